/*
 * Turns one RGB48 exposure, with its weight and ghost maps, into the float pixels of an RGBF
 * bitmap in two passes over the requested rows. The first pass derives a weight per pixel, scales
 * the 16-bit colour to 0..1 by its share, writes it to the bitmap and tracks the smallest and
 * largest pixel mean. The second pass reads those rows back from the bitmap, stretches them to
 * that range and raises them to the engine gamma. The range comes only from the rows of this call.
 */
#include "MP_FloatImage.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace mp_float_image {

// Frees rows taken with std::malloc, so each FloatRow is released on every return path,
// MP_OUTOFMEMORY included.
struct FreeDeleter
{
    void operator()(float* p) const { std::free(p); }
};
using FloatRow = std::unique_ptr<float[], FreeDeleter>;

// An empty FloatRow when malloc fails, which the caller tests before any use.
FloatRow allocateRow(size_t floats) { return FloatRow(static_cast<float*>(std::malloc(floats * sizeof(float)))); }

bool usableOutput(const MP_FloatImageJob& job)
{
    FIBITMAP* out = job.output;
    // The bitmap may be larger than the job; only width x height of its pixels are written.
    return out && FreeImage_GetImageType(out) == FIT_RGBF && FreeImage_HasPixels(out) &&
           FreeImage_GetWidth(out) >= unsigned(job.width) && FreeImage_GetHeight(out) >= unsigned(job.height);
}

float* scanLine(const MP_FloatImageJob& job, int y)
{
    return reinterpret_cast<float*>(FreeImage_GetScanLine(job.output, job.height - y - 1));
}

} // namespace mp_float_image

int MP_CreateFloatImageFromExposures(const MP_FloatImageJob* job, int firstRow, int endRow, int stepId)
{
    using namespace mp_float_image;
    if (!job || !job->image || !job->weightMap || !job->ghostMap || job->width <= 0 || job->height <= 0 ||
        !usableOutput(*job))
        return MP_ZEROPOINTER;
    const int width = job->width;
    const int height = job->height;
    // endRow is held at or above firstRow, so a reversed or out-of-range span writes nothing
    // instead of reaching outside the buffers.
    firstRow = std::clamp(firstRow, 0, height);
    endRow = std::clamp(endRow, firstRow, height);

    // The row buffers of the weighting: weight sum, the exposure's weight and
    // the fused colour.
    const FloatRow sums = allocateRow(size_t(width));
    const FloatRow weights = allocateRow(size_t(width));
    const FloatRow colours = allocateRow(size_t(width) * 3);
    if (!sums || !weights || !colours)
        return MP_OUTOFMEMORY;

    // Means from the first pass lie in 0..1, so the first written pixel sets both extremes.
    float smallest = 100000.0f;
    float largest = 0.0f;
    const float fHeight = float(height);
    for (int y = firstRow; y < endRow; ++y) {
        if (y % 128 == 0)
            ProgressUpdate(stepId, float(y) / fHeight * 0.4f);
        const size_t base = size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            // The ghost value is shifted by 0x8000 so -32768..32767 indexes the table at 0..65535.
            const int k = MP_SignedCurveLUT[int(job->ghostMap[base + size_t(x)]) + 0x8000];
            // The weight plus twice the table value, brought to unit range and held at least
            // 1/65535, so the division below never meets a zero sum.
            const float t = std::max((float(job->weightMap[base + size_t(x)]) + 2.0f * float(k)) / 65535.0f,
                                     1.0f / 65535.0f) *
                            1.0f;
            weights[size_t(x)] = t;
            // The sum holds only this pixel's own weight, so the share below is t / t, which is
            // exactly 1.
            sums[size_t(x)] = t;
        }
        // The share is the weight over the weight sum, divided rather than
        // multiplied by a reciprocal: t * (1 / t) misses 1 by a unit for some
        // t, and a single exposure must come through exactly.
        const uint16_t* pixels = job->image + base * 3;
        for (int x = 0; x < width; ++x) {
            const float sum = sums[size_t(x)];
            const float share = sum > 0.0f ? weights[size_t(x)] / sum : 0.0f;
            for (int c = 0; c < 3; ++c)
                colours[size_t(x) * 3 + size_t(c)] = float(pixels[size_t(x) * 3 + size_t(c)]) / 65535.0f * share;
        }
        float* line = scanLine(*job, y);
        for (int x = 0; x < width; ++x) {
            const float* c = colours.get() + size_t(x) * 3;
            line[size_t(x) * 3] = c[0];
            line[size_t(x) * 3 + 1] = c[1];
            line[size_t(x) * 3 + 2] = c[2];
            // The range follows the channel mean, so one channel can still fall below the smallest
            // mean; the clamp at 0 in the second pass catches that.
            const float mean = (c[0] + c[1] + c[2]) / 3.0f;
            smallest = std::min(smallest, mean);
            largest = std::max(largest, mean);
        }
    }
    ProgressUpdate(stepId, 0.25f);

    const float gamma = MP_UI_GetGamma();
    // One mean for every pixel (or no row at all): nothing to normalise by.
    const bool normalise = largest > smallest;
    // Example: means from 0.1 to 0.6 give s = 2 and offset 0.1, so a channel value of 0.35 becomes
    // 0.5 before the gamma.
    const float s = normalise ? 1.0f / (largest - smallest) : 1.0f;
    const float offset = normalise ? smallest : 0.0f;
    for (int y = firstRow; y < endRow; ++y) {
        if (y % 128 == 0)
            ProgressUpdate(stepId, float(y) / fHeight * 0.4f + 0.4f);
        float* line = scanLine(*job, y);
        for (size_t i = 0; i < size_t(width) * 3; ++i)
            line[i] = std::pow(std::max(0.0f, (line[i] - offset) * s), gamma);
    }
    ProgressUpdate(stepId, 0.8f);
    return MP_SUCCESS;
}
