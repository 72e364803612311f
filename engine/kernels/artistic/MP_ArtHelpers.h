#pragma once
// Small helpers of the drawing, painting and generated-image kernels: a
// slider value held to 0..1, the column of a footprint offset in panorama
// mode, and an image or plane of their own that may fail to be allocated.

#include "MP_ArtFrame.h"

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

// `samples` 16-bit samples, or null when they cannot be had.
inline std::unique_ptr<uint16_t[]> ownSamples(size_t samples)
{
    return std::unique_ptr<uint16_t[]>(new (std::nothrow) uint16_t[samples]);
}

} // namespace mp_artistic
