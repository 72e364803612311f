#pragma once
// Small helpers of the drawing, painting and generated-image kernels: a
// slider value held to 0..1, the column of a footprint offset in panorama
// mode, and an image or plane of their own that may fail to be allocated.

#include "MP_ArtFrame.h"

#include "engine/core/MP_Buffers.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace mp_artistic {

// A slider value within 0..1; not a number counts as 0.
inline float unitSlider(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

// col taken modulo width into 0..width - 1; inside the image it stays as it is.
MP_ART_INLINE int wrapColumn(int col, int width)
{
    if (col < 0 || col >= width) {
        col %= width;
        if (col < 0)
            col += width;
    }
    return col;
}

// The frame's opening checks for a driver with images of its own, and the
// sample count of an RGB48 image of the call. False with the call's result in
// *result when the call ends here.
inline bool callStartsWithSamples(int width, int height, const void* source, const void* target,
                                  const MP_Params* params, size_t* samples, int* result)
{
    if (!callStarts(width, height, source, target, params, result))
        return false;
    if (MP_SafeBufferSize(uint64_t(width), uint64_t(height), 3, samples))
        return true;
    *result = MP_OUTOFMEMORY;
    return false;
}

// `samples` 16-bit samples, or null when they cannot be had.
inline std::unique_ptr<uint16_t[]> ownSamples(size_t samples)
{
    return std::unique_ptr<uint16_t[]>(new (std::nothrow) uint16_t[samples]);
}

} // namespace mp_artistic

#include "engine/core/MP_Progress.h"

namespace mp_artistic {

// Runs a sub-kernel without its own progress reports, which would run back
// over the calling kernel's span.
template <class Call>
int withoutProgress(Call&& call)
{
    const int step = MP_GetKernelProgressStep();
    const float offset = MP_GetKernelProgressOffset(), span = MP_GetKernelProgressScale();
    MP_SetKernelProgress(-1, offset, span);
    const int r = call();
    MP_SetKernelProgress(step, offset, span);
    return r;
}

} // namespace mp_artistic
