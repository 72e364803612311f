/*
 * Recomputes, one pixel at a time, what the structure kernels' overlay step should produce, so
 * tests can compare kernel output with it. colour() shifts an effect colour's hue and saturation
 * through HSV. rows() weights the overlay by a luminance spline taken from the record, and it can
 * also blend the result by layer mode and area-mask opacity.
 */
#pragma once
// A scalar reference of the light overlays' colour step and overlay rows,
// written straight from their description with powf and the spline routine,
// one pixel at a time, for the tests of the structure kernels.

#include "KernelRunKit.h"

#include "engine/core/MP_Params.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>

namespace overlay_ref {

// Scales a 16-bit sample into the float range; rows() multiplies by 65535.0f to go back and to
// quantise.
constexpr float k16 = 1.5259022e-05f;

// The hue and saturation shift of an overlay colour through HSV.
inline void colour(float c[3], float hue, float saturation, bool full = true)
{
    const float r = c[0], g = c[1], b = c[2];
    // With full set, black returns at once, so S = D / V below is never reached with V of 0 on
    // that path.
    if (full && r == 0.0f && g == 0.0f && b == 0.0f)
        return;
    const float V = std::max(r, std::max(g, b));
    float D = V - std::min(r, std::min(g, b));
    // A grey pixel gets a tiny D so the hue divisions stay finite; the branch is chosen by
    // whichever channel equals V.
    if (D <= 0.0f)
        D = 0.001f;
    float H;
    if (V == r)
        H = (g - b) / D;
    else if (V == g)
        H = (b - r) / D + 2.0f;
    else
        H = (r - g) / D + 4.0f;
    // Example: c = (1, 0.5, 0) gives V = 1, D = 1, H = 0.5 before scaling, so 30 degrees.
    H = H * 60.0f;
    if (H < 0.0f)
        H = H + 360.0f;
    float S = D / V;
    S = S + saturation;
    if (S > 1.0f)
        S = 1.0f;
    if (S < 0.001f)
        S = 0.001f;
    // hue is a fraction of a full turn; for hue in -1..1 one wrap each way brings H back into
    // 0..360.
    H = H + hue * 360.0f;
    if (H < 0.0f)
        H = H + 360.0f;
    if (H >= 360.0f)
        H = H - 360.0f;
    // h counts sixths of the circle, i picks the HSV sector and f the place inside it. For the 30
    // degree example h = 0.5, i = 0, f = 0.5, p = 0, q = t = 0.5, so o = (1, 0.5, 0) and the
    // colour comes back unchanged when hue and saturation are 0.
    const float h = H * 0.016666666f;
    const int i = int(std::floor(h));
    const float f = h - float(i);
    const float p = V * (1.0f - S), q = V * (1.0f - S * f), t = V * (1.0f - S * (1.0f - f));
    float o[3] = {r, g, b};
    if (i == 0)
        o[0] = V, o[1] = t, o[2] = p;
    else if (i == 1)
        o[0] = q, o[1] = V, o[2] = p;
    else if (i == 2)
        o[0] = p, o[1] = V, o[2] = t;
    else if (i == 3)
        o[0] = p, o[1] = q, o[2] = V;
    else if (i == 4)
        o[0] = t, o[1] = p, o[2] = V;
    else if (i == 5)
        o[0] = V, o[1] = p, o[2] = q;
    // A positive saturation shift is pulled back toward the input by its mean m: with m = 0.5 the
    // result is half new colour, half old.
    if (full && saturation > 0.0f) {
        const float m = (r + g + b) * 0.33333f;
        for (int k = 0; k < 3; ++k)
            o[k] = (1.0f - m) * o[k] + m * c[k];
    }
    c[0] = o[0], c[1] = o[1], c[2] = o[2];
}

// Settings of one overlay call; splineSlot and geometrySlot index parameter rows of the record.
struct Overlay
{
    int splineSlot = 7;
    int geometrySlot = 9; // prepared by the caller when `blend` is set
    float power = 1.0f;
    float power2 = 1.0f;
    bool window = false; // darken by the second power table
    float intensity = 0.0f;
    float hue = 0.0f, saturation = 0.0f;
    bool blend = false;
    int layertype = 0;
    float layeropa = 1.0f;
};

// The overlay rows over the whole image.
inline kit::Image rows(const kit::Image& src, const kit::Image& effect, int w, int h, const MP_Params& p,
                       const Overlay& o)
{
    kit::Image out(src.size());
    const float* sp = p.p[o.splineSlot];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
            // J stays 1 when no mask applies, so the geometry blend keeps r in full.
            float J = 1.0f;
            if (o.blend && p.geometry_needed) {
                J = MP_calcGeometryMethodOpacity(x, y, w, h, o.geometrySlot, &p);
                // Pixels the mask leaves at opacity 0 copy the source samples exactly, without any
                // float round trip.
                if (J <= 0.0f) {
                    for (int c = 0; c < 3; ++c)
                        out[i + size_t(c)] = src[i + size_t(c)];
                    continue;
                }
            }
            float s[3], e[3];
            for (int c = 0; c < 3; ++c) {
                s[c] = float(src[i + size_t(c)]) * k16;
                e[c] = float(effect[i + size_t(c)]) * k16;
            }
            // Luminance is cut to a whole 16-bit step before it feeds the spline. The spline takes
            // x values from even indices and y values from odd ones, the layout
            // RecordBuilder::spline writes.
            const int L = int((s[0] * p.lumr + s[1] * p.lumg + s[2] * p.lumb) * 65535.0f);
            const float M = MP_cubicSpline(float(L) * k16, sp[0], sp[2], sp[4], sp[6], sp[8], sp[10], sp[1], sp[3],
                                           sp[5], sp[7], sp[9], sp[11], 1);
            colour(e, o.hue, o.saturation);
            float r[3];
            for (int c = 0; c < 3; ++c) {
                const float oc = e[c] * o.intensity;
                // j is s cut to a whole 16-bit step, so powf sees the quantised input.
                const float j = float(int(s[c] * 65535.0f)) * k16;
                const float P = powf(j, o.power);
                // Example: s = 0.5, effect 1, intensity 0.2, power 1, no window and M = 1 give oc
                // = 0.2 and y1 of about 0.1 + 0.4 + 0.2 = 0.7, so r = 0.7; with intensity 0, y1
                // equals s and the pixel keeps its value.
                const float y1 = o.window ? oc * P + (1.0f - oc) * powf(j, o.power2) + oc
                                          : oc * P + (1.0f - oc) * s[c] + oc;
                r[c] = (1.0f - M) * s[c] + M * y1;
                // Only the upper bound is clamped before blending; the store below clamps both
                // ends and truncates toward zero.
                if (r[c] > 1.0f)
                    r[c] = 1.0f;
            }
            // Layer mode and opacity mix r with s first, then J is applied through the geometry
            // blend.
            if (o.blend) {
                MP_calcLayerMethodOpacity(s, r, o.layertype, o.layeropa);
                MP_calcGeometryMethodBlend(s, r, J);
            }
            for (int c = 0; c < 3; ++c)
                out[i + size_t(c)] = uint16_t(int(std::clamp(r[c], 0.0f, 1.0f) * 65535.0f));
        }
    return out;
}

} // namespace overlay_ref
