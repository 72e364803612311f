#pragma once
// The hue/saturation/value model with the hue in degrees that the hue, hue
// band and palette kernels share (private to this folder). An exactly grey
// pixel has saturation 0 and converts back to that grey; every other pixel
// keeps a saturation of at least 0.001 through a kernel's change.

#include "MP_ColourFrame.h"

#include <algorithm>
#include <cmath>

namespace mp_colour {

struct MP_HSVdeg
{
    float hue = 0.0f;        // 0..360
    float saturation = 0.0f; // 0 only for exact greys and black
    float value = 0.0f;
};

// Hue, saturation and value of (r, g, b) on 0..1. The channel spread is
// floored at 0.001 for the hue and saturation of coloured pixels; red is
// tested before green.
MP_COLOUR_INLINE MP_HSVdeg MP_RGBtoHSVdeg(float r, float g, float b)
{
    MP_HSVdeg hsv;
    const float mx = std::max(r, std::max(g, b));
    const float mn = std::min(r, std::min(g, b));
    if (!(mx > 0.0f))
        return hsv;
    hsv.value = mx;
    if (mx == mn)
        return hsv;
    float delta = mx - mn;
    if (delta <= 0.0f)
        delta = 0.001f;
    float h;
    if (r == mx)
        h = (g - b) / delta;
    else if (g == mx)
        h = 2.0f + (b - r) / delta;
    else
        h = 4.0f + (r - g) / delta;
    h *= 60.0f;
    if (h < 0.0f)
        h += 360.0f;
    hsv.hue = h;
    hsv.saturation = delta / mx;
    return hsv;
}

// A saturation after a kernel's change: at most 1, at least 0.001 for a
// coloured pixel and at least 0 for a grey one (whose saturation was 0).
MP_COLOUR_INLINE float clampedSaturation(float s, bool grey)
{
    const float floor = grey ? 0.0f : 0.001f;
    return s > 1.0f ? 1.0f : (s < floor ? floor : s);
}

// The sextant rule: x is the hue in sixths of the circle, i its integer
// part. Sextants outside 0..5 (a hue that is not a number) keep rgb as it is.
MP_COLOUR_INLINE void hsvSextant(int i, float f, float s, float v, float rgb[3])
{
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0: rgb[0] = v, rgb[1] = t, rgb[2] = p; break;
    case 1: rgb[0] = q, rgb[1] = v, rgb[2] = p; break;
    case 2: rgb[0] = p, rgb[1] = v, rgb[2] = t; break;
    case 3: rgb[0] = p, rgb[1] = q, rgb[2] = v; break;
    case 4: rgb[0] = t, rgb[1] = p, rgb[2] = v; break;
    case 5: rgb[0] = v, rgb[1] = p, rgb[2] = q; break;
    default: break;
    }
}

MP_COLOUR_INLINE int sextantOf(float x)
{
    const float i = std::floor(x);
    return (i >= 0.0f && i <= 5.0f) ? int(i) : -1;
}

// Back to (r, g, b): rgb holds the source colour on entry, which stays where
// the hue is not a number. A hue of 360 or more loses 360 once; the hue is
// scaled by 0.016666666.
MP_COLOUR_INLINE void MP_HSVdegtoRGB(float h, float s, float v, float rgb[3])
{
    if (s == 0.0f) {
        rgb[0] = rgb[1] = rgb[2] = v;
        return;
    }
    float x = h;
    if (x >= 360.0f)
        x -= 360.0f;
    x *= 0.016666666f;
    const int i = sextantOf(x);
    hsvSextant(i, x - std::floor(x), s, v, rgb);
}

// The six hue bands of the hue band kernels.
enum HueBand { BandRed, BandYellow, BandGreen, BandCyan, BandBlue, BandViolet };

// The band of a hue in 0..360 and its distance weight d = 1 - |centre - H| c:
// each band runs from 30 degrees below its centre (included) to 30 above.
MP_COLOUR_INLINE int MP_hueBandOf(float h, float c, float& d)
{
    if (h >= 330.0f) {
        d = 1.0f - (360.0f - h) * c;
        return BandRed;
    }
    if (h < 30.0f) {
        d = 1.0f - h * c;
        return BandRed;
    }
    const int band = h < 90.0f    ? BandYellow
                     : h < 150.0f ? BandGreen
                     : h < 210.0f ? BandCyan
                     : h < 270.0f ? BandBlue
                                  : BandViolet;
    d = 1.0f - std::fabs(60.0f * float(band) - h) * c;
    return band;
}

} // namespace mp_colour
