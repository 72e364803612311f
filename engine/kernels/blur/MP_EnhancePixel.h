#pragma once
// The per-pixel steps of the three edge enhancers and the two bilateral
// smoothers (private to this folder): the values their tables hold, the tone
// match of the colour enhancer and each kernel's effect on one pixel once its
// footprint sums are known.
#include "MP_BlurFrame.h"

#include "engine/steps/MP_LUT.h"

#include <cmath>

namespace mp_blur {

// ---- table values, for |d| = i -----------------------------------------------

// The enhancers' range weight 1 / (|d| / 65535 + 0.001).
inline float enhanceRange(int i) { return 1.0f / (float(i) / 65535.0f + 0.001f); }
// The smoothers' range weight 1 / (|d| / 65535 + 0.05): 20 at d = 0.
inline float smoothRange(int i) { return 1.0f / (float(i) / 65535.0f + 0.05f); }
// (|d| / 65535)^power: the magnitude of the signed power tables and the
// smoother's difference measure.
inline float differencePower(int i, float power) { return std::pow(float(i) / 65535.0f, power); }
// The tone curve of the colour enhancer, (i / 65535)^24.
inline float toneCurve(int i) { return std::pow(float(i) / 65535.0f, 24.0f); }

// Writes a two-sided difference table for its slice: entry 65536 + i holds
// the value of d = i, entry 65536 - i that of d = -i.
template <class Positive, class Negative>
inline void fillDifferenceSlice(float* table, int first, int end, Positive&& positive, Negative&& negative)
{
    for (int i = first; i < end; ++i) {
        table[65536 + i] = positive(i);
        table[65536 - i] = negative(i);
    }
}

// ---- the colour enhancer's tone match ------------------------------------------

// t of the unit colour c against the normalised tone colour u: (a^24 - 0.1) /
// 0.9 from the tone curve T, a the closeness of c's direction to u. At t <= 0
// the pixel keeps its colour.
MP_BLUR_INLINE float toneMatch(const float u[3], const float c[3], const float* T)
{
    const float length = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) + 0.001f;
    const float a = 1.0f
                  - (std::fabs(u[0] - c[0] / length) + std::fabs(u[1] - c[1] / length)
                     + std::fabs(u[2] - c[2] / length))
                        * 0.333333f;
    const float v = a * 65535.0f;
    const int i = v >= 65535.0f ? 65535 : (v > 0.0f ? int(v) : 0);
    return (T[i] - 0.1f) / 0.9f;
}

// ---- effects -------------------------------------------------------------------

MP_BLUR_INLINE float colourLength(const float c[3]) { return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]); }

MP_BLUR_INLINE void scaleColour(const float c[3], float gain, float e[3])
{
    e[0] = c[0] * gain;
    e[1] = c[1] * gain;
    e[2] = c[2] * gain;
}

// The edge enhancer's gain from the mean luminance detail and the mask V(L0).
MP_BLUR_INLINE float enhanceGain(float lumdet, float length, float detail, float microdetail, float V)
{
    const float micro = 1.0f + 5.0f * lumdet / (length + 0.001f);
    const float macro = 1.0f + 1.3f * lumdet;
    return ((micro * microdetail + macro * (1.0f - microdetail)) * detail + (1.0f - detail)) * V + (1.0f - V);
}

// The colour enhancer's gain at tone factor t > 0.
MP_BLUR_INLINE float colorEnhanceGain(float lumsum, float length, float microcontrast, float t)
{
    return ((1.0f + lumsum) * (1.0f - microcontrast) + (1.0f + 5.0f * lumsum / (length + 0.001f)) * microcontrast)
             * t
         + (1.0f - t);
}

// The bilateral sums of the smoothers (colours in 16-bit units).
struct SmoothSums
{
    float r = 0.0f, g = 0.0f, b = 0.0f, s = 0.0f, total = 0.0f;
};

// The bilateral sums of pixel i: colours and, when `withDifference`, the
// difference measure S of table B.
template <bool withDifference>
MP_BLUR_INLINE SmoothSums smoothSums(const MP_KernelContext& c, size_t i)
{
    const int x = int(i % size_t(c.width)), y = int(i / size_t(c.width));
    const int L0 = c.plane[i];
    const float* S = MP_DiffTableB + (65536 - L0);
    const uint16_t* src = c.source;
    SmoothSums m;
    m.total = rangeWeightedWalk(c, x, y, L0, MP_DiffTableA, [&](size_t j, int L1, float wt) {
        const uint16_t* px = src + j * 3;
        m.r += wt * float(px[0]);
        m.g += wt * float(px[1]);
        m.b += wt * float(px[2]);
        if constexpr (withDifference)
            m.s += wt * S[L1];
    });
    return m;
}

// Channel smoothing in 16-bit units: each channel mixed with its bilateral
// mean by its own amount.
MP_BLUR_INLINE void channelSmoothEffect(const uint16_t* src, const SmoothSums& m, const float amounts[3], float e[3])
{
    const float A[3] = {m.r / m.total, m.g / m.total, m.b / m.total};
    for (int k = 0; k < 3; ++k)
        e[k] = float(src[k]) * (1.0f - amounts[k]) + A[k] * amounts[k];
}

// Edge-preserving smoothing in 16-bit units: the mean mixed toward the source
// by the mean difference s, then the source toward that by the mask V.
MP_BLUR_INLINE void imageSmoothEffect(const uint16_t* src, const SmoothSums& m, float V, float e[3])
{
    const float A[3] = {m.r / m.total, m.g / m.total, m.b / m.total};
    const float s = m.s / m.total;
    const float keep = 1.0f - V + V * s;
    const float mix = V * (1.0f - s);
    for (int k = 0; k < 3; ++k)
        e[k] = float(src[k]) * keep + A[k] * mix;
}

// ---- focus --------------------------------------------------------------------

// The sharpness a at (x, y): the fourth power of the cosine between (dx, dy,
// g) and the z axis, 1 at the centre.
MP_BLUR_INLINE float focusSharpness(const MP_KernelContext& c, int x, int y)
{
    const float m = float(std::min(c.width, c.height));
    const float dx = (float(x) / float(c.width) - c.focusCentre[0]) * float(c.width) / m;
    const float dy = (float(y) / float(c.height) - c.focusCentre[1]) * float(c.height) / m;
    const float g = c.focusG;
    const float q = dx * dx + dy * dy + g * g;
    return g * g * g * g / (q * q);
}

} // namespace mp_blur
