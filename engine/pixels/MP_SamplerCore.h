#pragma once
// The per-pixel core of the samplers (addressing, weights, the integer blend),
// inline so that transforms sampling every output pixel can use it directly.
// MP_Samplers.h is the public interface; this header is for engine routines.

#include "MP_ZoomTable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace mp_sampler {
constexpr int ONE = 16384; // 1.0 in 14-bit fixed point

// The two neighbours along one axis and the fraction between them.
struct Axis
{
    int i0;
    int i1;
    float frac;
};

// Clamp addressing. Coordinates left of -1 (and NaN) read the first pixel and
// those right of the last one read the last pixel, exactly as the clamped
// neighbours would; limiting them first keeps the int conversion defined.
[[gnu::always_inline]] inline Axis clampAxis(float v, int size)
{
    if (!(v >= -1.0f))
        v = -1.0f;
    if (v > float(size))
        v = float(size);
    const float f = std::floor(v);
    const int i = int(f);
    return {std::clamp(i, 0, size - 1), std::clamp(i + 1, 0, size - 1), v - f};
}

// Wrap addressing. Far coordinates, infinities and NaN are reduced with fmod
// first (NaN reads pixel 0), so the wrapping loops run at most eleven times.
[[gnu::always_inline]] inline Axis wrapAxis(float v, int size)
{
    const float s = float(size);
    if (!(std::fabs(v) <= 10.0f * s)) {
        v = std::fmod(v, s);
        if (std::isnan(v))
            v = 0.0f;
    }
    while (v < 0.0f)
        v += s;
    int i0 = int(v);
    const float frac = v - float(i0);
    while (i0 >= size)
        i0 -= size;
    int i1 = i0 + 1;
    if (i1 >= size)
        i1 = 0;
    return {i0, i1, frac};
}

[[gnu::always_inline]] inline int fractionWeight(float frac) { return int(frac * float(ONE)); }
inline int tableWeight(float frac) { return MP_ZoomTable[std::clamp(int(frac * 255.0f), 0, 255)]; }

// Sample offsets of the four pixels of a cell and its 14-bit weights.
struct Cell
{
    size_t p00; // (x0, y0)
    size_t p10; // (x1, y0)
    size_t p01; // (x0, y1)
    size_t p11; // (x1, y1)
    int wx;
    int wy;
};

[[gnu::always_inline]] inline Cell makeCell(const Axis& ax, const Axis& ay, int width, int wx, int wy)
{
    const size_t r0 = size_t(ay.i0) * size_t(width);
    const size_t r1 = size_t(ay.i1) * size_t(width);
    return {(r0 + size_t(ax.i0)) * 3, (r0 + size_t(ax.i1)) * 3, (r1 + size_t(ax.i0)) * 3, (r1 + size_t(ax.i1)) * 3,
            wx, wy};
}

[[gnu::always_inline]] inline Cell clampedCell(float x, float y, int width, int height)
{
    const Axis ax = clampAxis(x, width);
    const Axis ay = clampAxis(y, height);
    return makeCell(ax, ay, width, fractionWeight(ax.frac), fractionWeight(ay.frac));
}

[[gnu::always_inline]] inline Cell wrappedCell(float x, float y, int width, int height)
{
    const Axis ax = wrapAxis(x, width);
    const Axis ay = wrapAxis(y, height);
    return makeCell(ax, ay, width, fractionWeight(ax.frac), fractionWeight(ay.frac));
}

// Down both columns first, then across. 16-bit samples shift the first step by
// 14; 8-bit samples by 6, which lands the result on the 16-bit scale.
template <int FirstShift, typename T>
[[gnu::always_inline]] inline int blend(const T* p, const Cell& c, int ch)
{
    const int c0 = (int(p[c.p00 + ch]) * (ONE - c.wy) + int(p[c.p01 + ch]) * c.wy) >> FirstShift;
    const int c1 = (int(p[c.p10 + ch]) * (ONE - c.wy) + int(p[c.p11 + ch]) * c.wy) >> FirstShift;
    return (c0 * (ONE - c.wx) + c1 * c.wx) >> 14;
}

[[gnu::always_inline]] inline int blend16(const uint16_t* p, const Cell& c, int ch) { return blend<14>(p, c, ch); }
[[gnu::always_inline]] inline int blend8(const uint8_t* p, const Cell& c, int ch) { return blend<6>(p, c, ch); }

[[gnu::always_inline]] inline float toUnit(int v) { return float(v) / 65535.0f; }

template <int FirstShift, typename T>
[[gnu::always_inline]] inline void blendUnit3(const T* p, const Cell& c, float* r, float* g, float* b)
{
    *r = toUnit(blend<FirstShift>(p, c, 0));
    *g = toUnit(blend<FirstShift>(p, c, 1));
    *b = toUnit(blend<FirstShift>(p, c, 2));
}

[[gnu::always_inline]] inline void blendInt3(const uint16_t* p, const Cell& c, int* r, int* g, int* b)
{
    *r = blend16(p, c, 0);
    *g = blend16(p, c, 1);
    *b = blend16(p, c, 2);
}

// The clamped and wrapped bilinear samples as floats 0..1.
[[gnu::always_inline]] inline void bilinearUnit3(float x, float y, int width, int height, const uint16_t* src,
                                                 float* r, float* g, float* b)
{
    blendUnit3<14>(src, clampedCell(x, y, width, height), r, g, b);
}

[[gnu::always_inline]] inline void seamlessUnit3(float x, float y, int width, int height, const uint16_t* src,
                                                 float* r, float* g, float* b)
{
    blendUnit3<14>(src, wrappedCell(x, y, width, height), r, g, b);
}
} // namespace mp_sampler
