#pragma once
// The per-pixel steps of local contrast (private to this folder), each a small
// function of its inputs: the strength curve, the three tables, the bilateral
// mean over the footprint and the two ways of applying the change.
#include "MP_BlurFrame.h"

#include "engine/steps/MP_LUT.h"

#include <cmath>

namespace mp_blur {

// S of the strength slider p1: 5 t below t = p1 - 0.25 <= 0, else
// 7.5 (t / 0.75)^0.75 (formed as 5 x 2 x 0.75 x ...).
inline float localContrastStrength(float p1)
{
    const float t = p1 - 0.25f;
    if (t <= 0.0f)
        return 5.0f * t;
    return 5.0f * 2.0f * 0.75f * std::pow(t / 0.75f, 0.75f);
}

// R(d) of MP_DiffTableA for |d| = i: the range weight of a plane difference.
inline float rangeWeight(int i) { return 1.0f / (float(i) / 65535.0f + 0.01f); }

// U(i) of MP_AuxCurveTable: the contrast curve (i / 65535)^(1 + 4 i / 65535).
inline float contrastCurve(int i)
{
    return std::pow(float(i) * 1.5259022e-5f, float(i * 4) * 1.5259022e-5f + 1.0f);
}

inline int tableIndex(float v) { return v >= 65535.0f ? 65535 : (v > 0.0f ? int(v) : 0); }

// The bilateral mean of the plane around (x, y) with centre value P0; false
// when no sample carries weight (the pixel then stays as it is).
MP_BLUR_INLINE bool bilateralMean(const MP_KernelContext& c, int x, int y, int P0, float& avg)
{
    float sum = 0.0f;
    const float total =
        rangeWeightedWalk(c, x, y, P0, MP_DiffTableA, [&sum](size_t, int P, float wt) { sum += float(P) * wt; });
    if (!(total > 0.0f))
        return false;
    avg = sum / total;
    return true;
}

// The mask weight m = M x V(P0) / 65535.
MP_BLUR_INLINE float maskWeight(int M, float curveAtP0) { return float(M) * curveAtP0 / 65535.0f; }

// The plain worker's factor on the colour (16-bit units), never negative.
MP_BLUR_INLINE float plainFactor(int P0, float avg, float S, float m)
{
    const int d = int(float(P0) - avg);
    const float T = S * 65535.0f * MP_AuxCurveTable[std::min(d < 0 ? -d : d, 65535)];
    const float L = avg > float(P0) ? float(P0) - T : float(P0) + T;
    const float ratio = L / (float(P0) + 65.536f);
    const float f = (1.0f - m) + m * ratio;
    return f < 0.0f ? 0.0f : f;
}

// One channel of the plain worker.
MP_BLUR_INLINE uint16_t plainChannel(uint16_t v, float f) { return uint16_t(int(std::min(65535.0f, float(v) * f))); }

// The blending worker's luminance ratio (units of 1/65535).
MP_BLUR_INLINE float blendRatio(int P0, float avg, float S)
{
    const float W0 = float(P0) / 65535.0f;
    const float D = W0 - avg / 65535.0f;
    const float T = S * MP_AuxCurveTable[tableIndex(std::fabs(D) * 65535.0f)];
    const float L = D < 0.0f ? W0 - T : W0 + T;
    return L / (W0 + 0.001f);
}

// The blending worker's effect colour before blend mode, opacity and areas.
MP_BLUR_INLINE void blendEffect(const float c0[3], float ratio, float m, float e[3])
{
    for (int i = 0; i < 3; ++i) {
        float v = ratio * c0[i];
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        e[i] = m * v + (1.0f - m) * c0[i];
    }
}

} // namespace mp_blur
