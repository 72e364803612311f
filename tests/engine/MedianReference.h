/*
 * Builds the expected images for the median, gap-fill and min-max kernels, so tests can compare
 * the kernel output bit for bit. window and median serve all three. window reads one channel's 3x3
 * neighbourhood through ref::Geometry, and median takes its fifth smallest value. gapfillPass and
 * minMax compute luminance with 14-bit fixed-point weights and mix filtered and source values by a
 * spline curve indexed by luminance. Their mask paths read ref::maskOpacity, so they only hold
 * after a kernel call has prepared the masks.
 */
#pragma once
// Naive references of the median, gap-fill and min-max denoise kernels,
// written pixel by pixel from their definitions: the window gathered with
// clamped rows and clamped or wrapped columns, medians by std::nth_element,
// spline values from MP_calcSplineLUT, area-mask opacities from
// MP_calcGeometryMethodOpacity (prepared by the kernel call just before).

#include "DenoiseReference.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace medref {

using kit::Image;

// The nine samples of channel ch around (x, y) in row order.
inline std::array<int, 9> window(const Image& img, int w, int h, int x, int y, int ch, bool panorama)
{
    // Geometry's col and row bring an offset such as x - 1 at column 0 back inside the image, so
    // even corner pixels fill all nine entries.
    const ref::Geometry g{w, h, panorama};
    std::array<int, 9> v{};
    int k = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            v[size_t(k++)] = ref::px(img, w, g.col(x + dx), g.row(y + dy))[ch];
    return v;
}

inline int median(std::array<int, 9> v)
{
    // nth_element only partly orders this copy, and position 4 of nine then holds the median:
    // {5,1,9,3,7,2,8,4,6} gives 5.
    std::nth_element(v.begin(), v.begin() + 4, v.end());
    return v[4];
}

inline Image medianImage(const Image& src, int w, int h, bool panorama)
{
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] = uint16_t(median(window(src, w, h, x, y, c, panorama)));
    return out;
}

// One gap-fill pass with threshold gj and smoothing zj.
inline Image gapfillPass(const Image& src, int w, int h, const MP_Params& p, float gj, float zj, bool panorama,
                         bool masks, const std::vector<float>& curve)
{
    // The weights become 14-bit fixed point, so a weight of 0.25 becomes 4096, and (wr*R + wg*G +
    // wb*B) >> 14 gives an integer luminance in 0..65535.
    const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    const ref::Geometry g{w, h, panorama};
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = ref::px(src, w, x, y);
            uint16_t* o = &out[(size_t(y) * size_t(w) + size_t(x)) * 3];
            const float f[3] = {float(c[0]) * ref::kUnit, float(c[1]) * ref::kUnit, float(c[2]) * ref::kUnit};
            // Without masks every pixel is a candidate. With masks, only pixels whose slot-5
            // opacity is above zero are candidates, and a NaN opacity also excludes the pixel.
            bool filter = !(masks && !(ref::maskOpacity(true, x, y, g, 5, p) > 0.0f));
            // Yc uses the float weights, while the neighbours below use the integer form, so D
            // compares the integer luminances against this float-derived centre.
            const int Yc = int((p.lumr * f[0] + p.lumg * f[1] + p.lumb * f[2]) * 65535.0f);
            if (filter) {
                int D = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const uint16_t* n = ref::px(src, w, g.col(x + dx), g.row(y + dy));
                        // D ends as the largest absolute luminance difference between Yc and any
                        // of the nine window samples, the centre sample included.
                        D = std::max(D, std::abs(((wr * n[0] + wg * n[1] + wb * n[2]) >> 14) - Yc));
                    }
                const float t = float(D) * ref::kUnit;
                // A pixel is filtered only when its contrast t is below gj and at least min(gj /
                // 4, 0.02). For example, gj = 0.1 needs 0.02 <= t < 0.1.
                filter = gj > t && t >= std::min(gj * 0.25f, 0.02f);
            }
            for (int ch = 0; ch < 3; ++ch) {
                if (!filter) {
                    // Unfiltered samples are not copied: they are rebuilt as int(f * 65535) from
                    // the float value.
                    o[ch] = uint16_t(int(f[ch] * 65535.0f));
                    continue;
                }
                const std::array<int, 9> v = window(src, w, h, x, y, ch, panorama);
                int sum = 0;
                for (int a : v)
                    sum += a;
                // The curve is indexed by the centre's luminance, clamped to the table, and gives
                // the mix strength s.
                const float s = curve[size_t(std::clamp(Yc, 0, 65535))];
                // The filtered value is the median weighted by 1 - zj plus the window mean
                // weighted by zj, so zj = 0 gives the pure median. s = 0 keeps the source.
                const float r = (1.0f - s) * f[ch] +
                                (float(median(v)) * (1.0f - zj) * ref::kUnit + float(sum) * (zj * ref::kUnit * (1.0f / 9.0f))) * s;
                o[ch] = uint16_t(int(r * 65535.0f));
            }
        }
    return out;
}

// The min-max filter of the plain (blend false) or blending variant.
inline Image minMax(const Image& src, int w, int h, const MP_Params& p, bool panorama, bool blend, bool masks)
{
    // Parameter slot 1 holds the curve, slot 0 sets the contrast response and slot 2 holds the
    // layer mode and opacity.
    const std::vector<float> curve = ref::splineTable(p.p[1]);
    const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    std::vector<int> plane(size_t(w) * size_t(h));
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = uint16_t((wr * src[i * 3] + wg * src[i * 3 + 1] + wb * src[i * 3 + 2]) >> 14);
    const ref::Geometry g{w, h, panorama};
    // For p[0][0] = 1: q = 0.99, k = (1 - 0.99^4) x 10 + 1 ≈ 1.394 and s = 0.99^0.25 ≈ 0.9975.
    const float q = 0.99f * std::pow(p.p[0][0], 0.25f);
    const float k = (1.0f - q * q * q * q) * 10.0f + 1.0f, s = std::pow(q, 0.25f);
    const int mode = int(p.p[2][0]);
    const float opacity = p.p[2][1] * 0.01f;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int mn = 65535, mx = 0, sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int v = plane[size_t(g.row(y + dy)) * size_t(w) + size_t(g.col(x + dx))];
                    mn = std::min(mn, v), mx = std::max(mx, v), sum += v;
                }
            const int c = plane[size_t(y) * size_t(w) + size_t(x)];
            float f = 1.0f;
            // A black centre or a flat window keeps f = 1, which leaves the pixel unchanged by the
            // factor.
            if (c > 0 && mx - mn > 0) {
                const float Y = std::min(1.0f, float(mx - mn) * (1.0f / 65535.0f) * k);
                // sum x 0.111111 / c is the window mean over the centre. As the scaled range Y
                // grows towards 1 this ratio fades out, and at Y = 1, f is exactly 1. s scales the
                // whole effect.
                f = (float(sum) * (0.111111f / (float(c) + 0.001f)) * (1.0f - Y) + Y) * s + (1.0f - s);
            }
            const float m = curve[size_t(c)];
            const uint16_t* v = ref::px(src, w, x, y);
            uint16_t* o = &out[(size_t(y) * size_t(w) + size_t(x)) * 3];
            if (!blend) {
                // The plain variant scales all three channels by one gain, which mixes f with 1 by
                // the curve value m, then clamps to 0..65535.
                const float gain = m * f + (1.0f - m);
                for (int ch = 0; ch < 3; ++ch)
                    o[ch] = uint16_t(int(std::clamp(float(v[ch]) * gain, 0.0f, 65535.0f)));
                continue;
            }
            // The blending variant reads its mask opacity from slot 3. A zero or NaN opacity
            // copies the source pixel.
            const float a = ref::maskOpacity(masks, x, y, g, 3, p);
            if (!(a > 0.0f)) {
                o[0] = v[0], o[1] = v[1], o[2] = v[2];
                continue;
            }
            const float S[3] = {float(v[0]) * ref::kUnit, float(v[1]) * ref::kUnit, float(v[2]) * ref::kUnit};
            float M[3];
            for (int ch = 0; ch < 3; ++ch)
                M[ch] = (1.0f - m) * S[ch] + m * (f * S[ch]);
            if (mode > 0)
                MP_calcLayerMethod(S, M, mode);
            for (int ch = 0; ch < 3; ++ch) {
                if (opacity < 1.0f)
                    M[ch] = (1.0f - opacity) * S[ch] + opacity * M[ch];
                M[ch] = std::clamp(M[ch], 0.0f, 1.0f);
                // The mask opacity mixes last, after the layer opacity and the clamp.
                if (a < 1.0f)
                    M[ch] = (1.0f - a) * S[ch] + a * M[ch];
                // A channel the filter and the layer leave at its source keeps its sample.
                o[ch] = M[ch] == S[ch] ? v[ch] : uint16_t(int(M[ch] * 65535.0f));
            }
        }
    return out;
}

} // namespace medref
