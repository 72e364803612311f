#pragma once
// Images for the alignment tests: a textured RGB48 picture, flat ones, and
// grey values with a chosen 14-bit luminance index.
#include "engine/core/MP_Maths.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

using std::size_t;

// Blocks of 6 x 6 pixels with pseudo-random grey levels and a slight tint.
inline std::vector<uint16_t> alignTexture(int width, int height, uint32_t seed = 7)
{
    std::vector<uint16_t> img(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t h = uint32_t(x / 6) * 73856093u ^ uint32_t(y / 6) * 19349663u ^ seed * 83492791u;
            h ^= h >> 13;
            h *= 0x5bd1e995u;
            h ^= h >> 15;
            const int v = 2000 + int(h % 60000u);
            uint16_t* p = &img[(size_t(y) * size_t(width) + size_t(x)) * 3];
            p[0] = uint16_t(std::min(65535, v + 300));
            p[1] = uint16_t(v);
            p[2] = uint16_t(std::max(0, v - 300));
        }
    return img;
}

inline std::vector<uint16_t> alignFlat(int width, int height, uint16_t v)
{
    return std::vector<uint16_t>(size_t(width) * size_t(height) * 3, v);
}

// The smallest grey value whose luminance index with the engine's weights is
// `index`.
inline uint16_t greyForIndex(int index)
{
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    const int64_t w = int64_t(r * 16384.0f) + int64_t(g * 16384.0f) + int64_t(b * 16384.0f);
    for (int v = 0; v < 65536; ++v)
        if ((w * v) >> 16 == index)
            return uint16_t(v);
    return 0;
}
