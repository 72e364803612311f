#pragma once
// The 32-bit float image of an exposure series for the float file formats:
// the exposure weighted by its (normalised) weights, normalised by the darkest
// and brightest pixel mean and raised to the conversion gamma, written into
// a FreeImage RGBF bitmap.
#include <FreeImage.h>

#include <cstdint>

// Filled by the caller; the fields in this order.
struct MP_FloatImageJob
{
    int32_t width = 0;
    int32_t height = 0;
    const uint16_t* image = nullptr;    // RGB48, width x height
    const uint16_t* weightMap = nullptr; // one 16-bit weight per pixel
    const int16_t* ghostMap = nullptr;   // one signed ghost value per pixel
    FIBITMAP* output = nullptr;          // FIT_RGBF, at least width x height
};

// Rows firstRow..endRow-1 (the callers pass 0 and the height), reporting
// under progress step `stepId` (0..0.4 in the first pass, 0.25, 0.4..0.8 in
// the second, 0.8 at the end). Returns MP_SUCCESS; MP_ZEROPOINTER (nothing
// written) without a job, image, weight map or ghost map, or when the output
// is not an RGBF bitmap of at least width x height; MP_OUTOFMEMORY (bitmap
// unchanged) when a row buffer cannot be had. When every pixel mean is the
// same, the normalisation is skipped: each channel is only clamped at 0 and
// raised to the gamma.
int MP_CreateFloatImageFromExposures(const MP_FloatImageJob* job, int firstRow, int endRow, int stepId);
