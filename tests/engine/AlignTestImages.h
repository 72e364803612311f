#pragma once
// Images for the alignment tests: a textured RGB48 picture, a smooth scene
// that can be rendered under any geometric map, flat ones, and grey values
// with a chosen 14-bit luminance index.
#include "engine/core/MP_Maths.h"
#include "engine/kernels/align/MP_AlignBitmaps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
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

// A smooth scene: pseudo-random grey levels on a lattice of `cell` pixels,
// blended bilinearly in between, readable at any real position, so a rendered
// transform carries no resampling error of its own.
inline float alignSceneAt(float x, float y, uint32_t seed = 11, float cell = 7.0f)
{
    const auto node = [seed](int64_t i, int64_t j) {
        uint32_t h = uint32_t(i) * 73856093u ^ uint32_t(j) * 19349663u ^ seed * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return float(3000 + int(h % 58000u));
    };
    const float u = x / cell, v = y / cell;
    const float fu = std::floor(u), fv = std::floor(v);
    const int64_t i = int64_t(fu), j = int64_t(fv);
    const float a = u - fu, b = v - fv;
    return (node(i, j) * (1 - a) + node(i + 1, j) * a) * (1 - b) + (node(i, j + 1) * (1 - a) + node(i + 1, j + 1) * a) * b;
}

// Renders the scene: pixel (x, y) shows the scene at map(x, y) (a pair).
template <typename Map>
std::vector<uint16_t> alignRender(int width, int height, Map map, uint32_t seed = 11)
{
    std::vector<uint16_t> img(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto [sx, sy] = map(float(x), float(y));
            const int v = int(alignSceneAt(sx, sy, seed));
            uint16_t* p = &img[(size_t(y) * size_t(width) + size_t(x)) * 3];
            p[0] = uint16_t(std::min(65535, v + 300));
            p[1] = uint16_t(v);
            p[2] = uint16_t(std::max(0, v - 300));
        }
    return img;
}

inline std::vector<uint16_t> alignRender(int width, int height)
{
    return alignRender(width, height, [](float x, float y) { return std::pair<float, float>(x, y); });
}

// Mean absolute difference of the green channel over [x0, x1) x [y0, y1).
inline double alignMeanError(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, int width, int x0,
                             int y0, int x1, int y1)
{
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3 + 1;
            sum += std::abs(int(a[i]) - int(b[i]));
        }
    return sum / double(std::max(1, (x1 - x0) * (y1 - y0)));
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

// The master bitmap as the series builds it: classes, smoothed with radius 2.
inline std::vector<uint8_t> alignBitmap(const std::vector<uint16_t>& image, int width, int height)
{
    std::vector<uint8_t> mtb(size_t(width) * size_t(height)), scratch(mtb.size());
    MP_CalcMTB(-1, image.data(), mtb.data(), width, height, nullptr, nullptr, nullptr);
    MP_SmoothMTB(-1, 2, width, height, mtb.data(), scratch.data());
    return mtb;
}
