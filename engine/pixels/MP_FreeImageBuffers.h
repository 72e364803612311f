#pragma once
// Conversions between image-library bitmaps and engine buffers, in row bands.
// Bitmaps are stored bottom-up: engine row y is scan line height - 1 - y.
// A null pointer, an empty size, a size beyond the bitmap or a bitmap of
// another pixel form does nothing.

#include <FreeImage.h>

#include <cstdint>

// 48-bit RGB bitmap (pitch in bytes) to RGB48: scan lines copied unchanged.
void MP_MT_ConvertFIRGB16ToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst);
// 24- or 32-bit bitmap (bytes blue, green, red[, alpha]) to RGB48: byte << 8.
void MP_MT_ConvertFIBitmapToRGB48(int width, int height, FIBITMAP* bitmap, int unused, uint16_t* dst);
// 96-bit float RGB bitmap to RGB48, normalised to the bitmap's range with the
// engine gamma raised by the double logarithm of a range above 1. Negative
// values are set to 0 in the bitmap itself.
void MP_MT_ConvertFIRGBFToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst);
// RGB48 to a float bitmap: (c / 65535)^gamma.
void MP_MT_ConvertRGB48ToFIRGBF(int width, int height, FIBITMAP* bitmap, const uint16_t* src);
// Three floats per pixel to a float bitmap: v^gamma.
void MP_MT_ConvertRGBFloatToFIRGBF(int width, int height, FIBITMAP* bitmap, const float* src);

// Noise estimate (times 10) of the channel sum, sampling every step-th row
// and column; 0 for images too small to sample.
float MP_MT_EstimateDeNoise(int width, int height, const uint16_t* image, int step);
// sum[i] += image[i] for every channel value (32-bit sums, wrapping).
void MP_MT_AccumulateRGB48(int width, int height, const uint16_t* image, int32_t* sum);
