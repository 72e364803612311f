#pragma once
// The gains of the soft kernels, which scale all three channels of a pixel by
// one factor so that its hue stays: the overlay gain compares the pixel's
// luminance L with the blurred grey plane P through a soft-light overlay, the
// detail gain through the square root of their ratio. The mask weight comes
// from the running kernel's spline curve.

#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>

namespace mp_blur {

// Soft-light overlay of the luminance L over the plane value P (both 0..1).
__attribute__((always_inline)) inline float softOverlay(float L, float P)
{
    return L < 0.5f ? 2.0f * L * P : 1.0f - 2.0f * (1.0f - L) * (1.0f - P);
}

// The overlay gain for a strength magnitude a: L moves toward its overlay
// with the plane; never negative.
__attribute__((always_inline)) inline float softOverlayGain(float L, float P, float a)
{
    return std::max(softOverlay(L, P) / (L + 0.001f) * a + (1.0f - a), 0.0f);
}

// The detail gain for a signed strength s: above 0 it strengthens detail,
// below 0 it flattens it.
__attribute__((always_inline)) inline float softDetailGain(float L, float P, float s)
{
    return std::sqrt(L / (P + 0.001f)) * s + (1.0f - s);
}

// The mask weight of a luminance 0..1 from MP_CurveLUT.
__attribute__((always_inline)) inline float softMaskWeight(float L)
{
    return MP_CurveLUT[int(L * 65535.0f) & 0xffff];
}

} // namespace mp_blur
