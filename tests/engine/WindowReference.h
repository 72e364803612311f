/*
 * Computes the expected output of the three bilateral window kernels one pixel at a time in plain
 * scalar code. The 16-bit RGB source is first reduced to a luminance plane in 14-bit fixed point.
 * For each pixel the window rows and columns are walked on the step grid, and a weight built from
 * tonal similarity times radial distance is summed with the neighbours' colours. The pixel is then
 * written directly, or, in blend mode, a mixed colour M is handed to ref::tail with the blend
 * mode, opacity and mask opacity. Kind decides the window sizes, the tonal weight and the final
 * per-pixel step.
 */
#pragma once
// Scalar references of the bilateral window kernels (colour clouds, banding,
// colour denoise), written from their definitions: the luminance plane, the
// tables and the radial weights computed here, the window walked sample by
// sample with the grid rules, the per-pixel steps of each kernel; area-mask
// opacities from MP_calcGeometryMethodOpacity (prepared by the kernel call
// just before).

#include "DenoiseReference.h"

#include "engine/core/MP_Tables.h"
#include "engine/kernels/denoise/MP_DenoiseWindow.h"

#include <cmath>
#include <vector>

namespace winref {

using kit::Image;

// Colour uses the colour-denoise sizes and the signed weight V. Clouds and Banding share the cloud
// sizes and the weight D, and differ in the exponent of T and in their final step.
enum class Kind { Clouds, Banding, Colour };

// Returns the first offset -size + n*step with pos + offset >= 0, so clipped windows stay on the
// same grid as unclipped ones. Example: size 5, pos 2, step 2 tries -5 and -3 (both land before 0)
// and returns -1.
inline int firstOnGrid(int size, int pos, int step)
{
    int k = -size;
    while (pos + k < 0)
        k += step;
    return k;
}

inline Image run(Kind kind, const Image& src, int w, int h, const MP_Params& p, bool panorama, bool blend, bool masks)
{
    const MP_WindowSizes sz = kind == Kind::Colour ? MP_deNoiseColorSizes(&p) : MP_colorCloudSizes(&p);
    const int g = sz.size, step = sz.step;
    const float rs = sz.radialScale;
    // Strength s drives the exponent in T and how much of the window average the Colour kind mixes
    // in.
    const float s = p.p[1][0];
    // Tone curve from the third parameter row, indexed by the centre luminance c, which lies in
    // 0..65535.
    const std::vector<float> curve = ref::splineTable(p.p[2]);
    // Luminance weights scaled by 16384, so the sum shifted right by 14 is the weighted luminance;
    // for example lumr 0.25 becomes 4096.
    const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    std::vector<int> plane(size_t(w) * size_t(h));
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = uint16_t((wr * src[i * 3] + wg * src[i * 3 + 1] + wb * src[i * 3 + 2]) >> 14);
    // Squared distance times radialScale, truncated to an index into MP_ExpTable and capped at
    // 65535; offset (3, 4) reads index int(25 * rs).
    auto radial = [&](int kx, int ky) {
        const float v = float(kx * kx + ky * ky) * rs;
        return MP_ExpTable[v < 65535.0f ? int(v) : 65535];
    };
    // D falls from about 100 at difference 0 to about 0.99 at 65535. V folds negative differences
    // by -d - 1, so -1 and 0 both reach the largest weight of 1000.
    auto D = [](int d) { return 1.0f / (float(d) * (1.0f / 65535.0f) + 0.010000001f); };
    auto V = [](int d) {
        const int i = d >= 0 ? d : -d - 1;
        return 1.0f / (float(i) * (1.0f / 65535.0f) + 0.001f);
    };
    // Banding uses x^(0.05 + 1.45 s). The other kinds square x^(0.05 + 1.95 s); at s = 0 that is
    // x^0.1.
    auto T = [&](int i) {
        const float x = float(i) * (1.0f / 65535.0f);
        if (kind == Kind::Banding)
            return std::pow(x, 0.05f + 1.45f * s);
        const float q = std::pow(x, 0.05f + 1.95f * s);
        return q * q;
    };
    const int mode = int(p.p[3][0]);
    // The opacity parameter is a percentage: 80 becomes 0.8 for ref::tail.
    const float opacity = p.p[3][1] * 0.01f;
    const ref::Geometry geo{w, h, panorama};
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const uint16_t* v = &src[i * 3];
            uint16_t* o = &out[i * 3];
            const float S[3] = {float(v[0]) * ref::kUnit, float(v[1]) * ref::kUnit, float(v[2]) * ref::kUnit};
            const float a = blend ? ref::maskOpacity(masks, x, y, geo, 4, p) : 1.0f;
            // A mask opacity of 0, below 0 or NaN copies the source pixel; without blend a is 1
            // and this never happens.
            if (!(a > 0.0f)) {
                o[0] = v[0], o[1] = v[1], o[2] = v[2];
                continue;
            }
            const float lum0 = p.lumr * S[0] + p.lumg * S[1] + p.lumb * S[2];
            // For Clouds and Banding in blend mode the centre is the float luminance, clamped to
            // 0..65535; otherwise it is the fixed-point plane value, so the two paths can differ
            // by rounding.
            const int c = (blend && kind != Kind::Colour) ? std::clamp(int(lum0 * 65535.0f), 0, 65535) : plane[i];
            // The window.
            float fw = 0, fwd = 0, fr = 0, fg = 0, fb = 0;
            // Rows are clipped at the bottom; at the top, panorama clips to -y exactly, while
            // plain images stay on the step grid. Only columns wrap in panorama mode.
            const int r1 = y + g >= h - 1 ? h - 1 - y : g;
            const int r0 = panorama ? (y - g < 0 ? -y : -g) : firstOnGrid(g, y, step);
            for (int ky = r0; ky <= r1; ky += step) {
                // Each row's half-width comes from p.lx at ky + 500, clamped to 0..500. A wrapped
                // column for x 1, kx -3, w 10 is ((-2 % 10) + 10) % 10 = 8.
                const int L = std::clamp(int(p.lx[ky + 500]), 0, 500);
                const int k0 = panorama ? -L : firstOnGrid(L, x, step);
                const int k1 = panorama ? L : std::min(L, w - 1 - x);
                for (int kx = k0; kx <= k1; kx += step) {
                    const int col = panorama ? ((x + kx) % w + w) % w : x + kx;
                    const size_t j = size_t(y + ky) * size_t(w) + size_t(col);
                    const int n = plane[j];
                    const float wt = (kind == Kind::Colour ? V(n - c) : D(std::abs(c - n))) * radial(kx, ky);
                    fw += wt;
                    // fwd collects the weighted absolute difference, whose mean later picks the T
                    // value for Clouds and Banding.
                    fwd += wt * float(std::abs(c - n));
                    fr += wt * float(src[j * 3]);
                    fg += wt * float(src[j * 3 + 1]);
                    fb += wt * float(src[j * 3 + 2]);
                }
            }
            // An empty or zero-weight window leaves the pixel as it was.
            if (!(fw > 0.0f)) {
                o[0] = v[0], o[1] = v[1], o[2] = v[2];
                continue;
            }
            const float A[3] = {fr / fw, fg / fw, fb / fw};
            const float m = curve[size_t(c)];
            float M[3];
            if (kind == Kind::Colour) {
                if (!blend) {
                    // Without blend, Colour scales the window average to the centre luminance and
                    // mixes it in by s times the curve value, clamped at 65535.
                    const float k = float(c) / (p.lumr * A[0] + p.lumg * A[1] + p.lumb * A[2] + 0.001f) * s * m;
                    for (int ch = 0; ch < 3; ++ch)
                        o[ch] = uint16_t(int(std::min(65535.0f, float(v[ch]) * ((1.0f - m) + (1.0f - s) * m) + k * A[ch])));
                    continue;
                }
                // With blend the same mix is formed on 0..1 values, capped at 1, and softened
                // toward the source only where the curve is below 1.
                const float A1[3] = {A[0] / 65535.0f, A[1] / 65535.0f, A[2] / 65535.0f};
                const float q = s * (float(c) / 65535.0f) / (p.lumr * A1[0] + p.lumg * A1[1] + p.lumb * A1[2] + 0.001f);
                for (int ch = 0; ch < 3; ++ch) {
                    M[ch] = std::min(1.0f, A1[ch] * q + (1.0f - s) * S[ch]);
                    if (m < 1.0f)
                        M[ch] = m * M[ch] + (1.0f - m) * S[ch];
                }
            } else {
                // Mean weighted difference times 32 selects T; a mean difference of 100 gives
                // index 3200, and anything from 65535 up uses 65535.
                const float t = fwd / fw * 32.0f;
                const float P = T(t < 65535.0f ? int(t) : 65535);
                if (!blend) {
                    // Banding without blend writes source and window average mixed by P, weighted
                    // by the curve, with no clamp before the cast.
                    if (kind == Kind::Banding) {
                        for (int ch = 0; ch < 3; ++ch)
                            o[ch] = uint16_t(int(float(v[ch]) * ((1.0f - m) + m * P) + A[ch] * (1.0f - P) * m));
                        continue;
                    }
                    float N[3];
                    for (int ch = 0; ch < 3; ++ch)
                        N[ch] = P * float(v[ch]) + (1.0f - P) * A[ch];
                    const float k = m * float(c) / (p.lumr * N[0] + p.lumg * N[1] + p.lumb * N[2] + 0.001f);
                    for (int ch = 0; ch < 3; ++ch)
                        o[ch] = uint16_t(int(std::min(65535.0f, (1.0f - m) * float(v[ch]) + k * N[ch])));
                    continue;
                }
                float N[3];
                for (int ch = 0; ch < 3; ++ch)
                    N[ch] = P * S[ch] + (1.0f - P) * (A[ch] / 65535.0f);
                // For Clouds, N is rescaled to carry the centre luminance lum0, each channel
                // capped at 1, before the curve mix.
                if (kind == Kind::Clouds) {
                    const float den = p.lumr * N[0] + p.lumg * N[1] + p.lumb * N[2] + 0.001f;
                    for (int ch = 0; ch < 3; ++ch)
                        N[ch] = std::min(1.0f, N[ch] * lum0 / den);
                }
                for (int ch = 0; ch < 3; ++ch)
                    M[ch] = m * N[ch] + (1.0f - m) * S[ch];
            }
            ref::tail(S, M, mode, opacity, a, o);
        }
    return out;
}

} // namespace winref
