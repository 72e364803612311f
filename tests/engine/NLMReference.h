/*
 * Computes the expected images for the non-local-means denoise and sharpen kernels, pixel by pixel
 * in float. run converts the source to floats, adding a luminance entry for the luminance kernels,
 * and builds a weight table from h and a curve from the spline slot. For each pixel it calls
 * windowSums to gather the weighted candidate sums, then mixes the estimate with the source by the
 * curve. The blending variant finishes through ref::tail, and interiorDiff lets tests compare
 * images away from the borders.
 */
#pragma once
// Scalar references of the non-local-means denoise and sharpen kernels,
// written from their definitions: the general steps (patch and window clipped, distances
// normalised by the weights used) for every pixel, the tables computed here,
// area-mask opacities from MP_calcGeometryMethodOpacity (prepared by the
// kernel call just before).

#include "DenoiseReference.h"

#include "engine/kernels/denoise/MP_DenoiseHD.h"

#include <cmath>
#include <vector>

namespace nlmref {

using kit::Image;

// K is the patch radius and L the search radius, both diamond shaped through |u| + |v| limits. The
// three slots name the parameter entries for layer mode, mask and spline.
struct Setup
{
    int K, L;
    float h;
    int layerSlot, maskSlot, splineSlot;
};

inline std::vector<float> weightTable(float h)
{
    // Entry i is exp(-(i x kUnit)^2 / h^2), the weight for a scaled distance i. A larger h keeps
    // weights near 1 for longer distances.
    std::vector<float> t(65536);
    for (int i = 0; i < 65536; ++i) {
        const float f = float(i);
        t[size_t(i)] = std::exp(-(((f * ref::kUnit) * f) * ref::kUnit) * (1.0f / (h * h)));
    }
    return t;
}

// Scaled distances are truncated and capped at entry 65535, so any larger distance gets that last
// weight.
inline float lookup(const std::vector<float>& t, float scaled) { return t[size_t(std::min(65535, int(scaled)))]; }
inline int curveIndex(float lum) { return std::clamp(int(lum * 65535.0f), 0, 65535); }

// The divisor is 1, so offset (0,0) weighs 1 and offset (1,0) weighs e^-1.
inline float spatial(int u, int v) { return std::exp(-float(u * u + v * v) * (1.0f / (1.0f * 1.0f))); }

// One pixel's weighted sums over its clipped window: for the luminance
// kernels one weight per candidate (lum true), else one per channel.
inline void windowSums(const std::vector<float>& F, int w, int h, int x, int y, const Setup& s,
                       const std::vector<float>& T, bool lum, float num[3], float den[3])
{
    const int stride = lum ? 4 : 3;
    auto at = [&](int cx, int cy, int ch) { return F[(size_t(cy) * size_t(w) + size_t(cx)) * size_t(stride) + size_t(ch)]; };
    const int K = s.K, L = s.L;
    // The patch offsets are clipped to the image. At x = 0 with K = 2, kx0 = 0 and kx1 = 2.
    const int kx0 = std::max(0, x - K) - x, kx1 = std::min(w - 1, x + K) - x;
    const int ky0 = std::max(0, y - K) - y, ky1 = std::min(h - 1, y + K) - y;
    float sw = 0.0f;
    // sw sums the spatial weights of the clipped patch only, so the distances are normalised by
    // the weights actually used.
    for (int v = ky0; v <= ky1; ++v)
        for (int u = std::max(kx0, -(K - std::abs(v))); u <= std::min(kx1, K - std::abs(v)); ++u)
            sw += spatial(u, v);
    for (int ch = 0; ch < 3; ++ch)
        num[ch] = den[ch] = 0.0f;
    // The search offsets are limited so that the whole clipped patch, shifted by dx and dy, stays
    // inside the image.
    for (int dy = std::max(0, y + ky0 - L) - (y + ky0); dy <= std::min(h - 1, y + ky1 + L) - (y + ky1); ++dy) {
        const int r = L - std::abs(dy);
        for (int dx = std::max(-r, -(x + kx0)); dx <= std::min(r, w - 1 - x - kx1); ++dx) {
            float sd[3] = {0.0f, 0.0f, 0.0f};
            for (int v = ky0; v <= ky1; ++v)
                for (int u = std::max(kx0, -(K - std::abs(v))); u <= std::min(kx1, K - std::abs(v)); ++u)
                    for (int ch = 0; ch < (lum ? 1 : 3); ++ch) {
                        const int c = lum ? 3 : ch;
                        const float d = at(x + dx + u, y + dy + v, c) - at(x + u, y + v, c);
                        sd[ch] += spatial(u, v) * (d * d);
                    }
            for (int ch = 0; ch < 3; ++ch) {
                // The luminance kernels compute one distance and give its weight to all three
                // channels, while the others weigh each channel by its own distance. Each distance
                // is scaled by 65535 / sw before the lookup.
                const float wt = lum ? lookup(T, 65535.0f / sw * sd[0]) : lookup(T, sd[ch] / sw * 65535.0f);
                num[ch] += wt * at(x + dx, y + dy, ch);
                den[ch] += wt;
            }
        }
    }
}

// The kernel's result; `masks` when the call prepared area masks, `blend`
// when the blending variant runs, `sharpen` for the sharpen kernels (the
// pixel pushed away from the estimate; the plain variant clamps, the blend
// sees the unclamped value).
inline Image run(const Image& src, int w, int h, const MP_Params& p, const Setup& s, bool lum, bool blend, bool masks,
                 bool sharpen = false)
{
    const std::vector<float> T = weightTable(s.h);
    const std::vector<float> curve = ref::splineTable(p.p[s.splineSlot]);
    // F holds R, G and B in 0..1 and, for the luminance kernels, a fourth entry with the weighted
    // luminance.
    std::vector<float> F(size_t(w) * size_t(h) * (lum ? 4 : 3));
    for (size_t i = 0; i < size_t(w) * size_t(h); ++i) {
        const float R = float(src[i * 3]) * ref::kUnit, G = float(src[i * 3 + 1]) * ref::kUnit,
                    B = float(src[i * 3 + 2]) * ref::kUnit;
        float* f = &F[i * (lum ? 4 : 3)];
        f[0] = R, f[1] = G, f[2] = B;
        if (lum)
            f[3] = (p.lumg * G + p.lumr * R) + p.lumb * B;
    }
    const ref::Geometry geo{w, h, false};
    const int mode = int(p.p[s.layerSlot][0]);
    const float opacity = p.p[s.layerSlot][1] * 0.01f;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            uint16_t* o = &out[i * 3];
            // Only the blending variant reads the mask. The plain one treats every pixel as fully
            // covered.
            const float m = blend ? ref::maskOpacity(masks, x, y, geo, s.maskSlot, p) : 1.0f;
            if (!(m > 0.0f)) {
                o[0] = src[i * 3], o[1] = src[i * 3 + 1], o[2] = src[i * 3 + 2];
                continue;
            }
            const float* P = &F[i * (lum ? 4 : 3)];
            float num[3], den[3];
            windowSums(F, w, h, x, y, s, T, lum, num, den);
            float r[3];
            if (lum && sharpen) {
                const float f = curve[size_t(curveIndex((p.lumg * P[1] + p.lumr * P[0]) + p.lumb * P[2]))];
                for (int ch = 0; ch < 3; ++ch) {
                    // den[0] is the shared weight sum. t = 2P - N pushes the pixel away from the
                    // estimate N, and t2 adds another 20% of that push: P = 0.5 and N = 0.4 give t
                    // = 0.6 and t2 = 0.62.
                    const float N = num[ch] * (1.0f / den[0]);
                    const float t = 2.0f * P[ch] - N;
                    const float t2 = t + 0.2f * (t - P[ch]);
                    r[ch] = t2 * f + (1.0f - f) * P[ch];
                }
            } else if (sharpen) {
                const float f = curve[size_t(curveIndex(p.lumr * P[0] + p.lumg * P[1] + p.lumb * P[2]))];
                for (int ch = 0; ch < 3; ++ch)
                    r[ch] = f * ((P[ch] + P[ch]) - num[ch] / den[ch]) + (1.0f - f) * P[ch];
            } else if (lum) {
                const float v = curve[size_t(curveIndex((p.lumg * P[1] + p.lumr * P[0]) + p.lumb * P[2]))];
                for (int ch = 0; ch < 3; ++ch)
                    r[ch] = (1.0f - v) * P[ch] + (v / den[0]) * num[ch];
            } else {
                const float v = curve[size_t(curveIndex(p.lumr * P[0] + p.lumg * P[1] + p.lumb * P[2]))];
                for (int ch = 0; ch < 3; ++ch)
                    r[ch] = v * (num[ch] / den[ch]) + (1.0f - v) * P[ch];
            }
            const float S[3] = {P[0], P[1], P[2]};
            if (blend)
                ref::tail(S, r, mode, opacity, m, o);
            else
                for (int ch = 0; ch < 3; ++ch)
                    o[ch] = uint16_t(int((sharpen ? std::clamp(r[ch], 0.0f, 1.0f) : r[ch]) * 65535.0f));
        }
    return out;
}

// The largest difference between two images over pixels at least `margin` from every border.
inline int interiorDiff(const Image& a, const Image& b, int w, int h, int margin)
{
    // Only pixels with margin <= x < w - margin and margin <= y < h - margin count. An empty
    // interior returns 0.
    int m = 0;
    for (int y = margin; y < h - margin; ++y)
        for (int x = margin; x < w - margin; ++x)
            for (int c = 0; c < 3; ++c)
                m = std::max(m, std::abs(int(kit::at(a, w, x, y)[c]) - int(kit::at(b, w, x, y)[c])));
    return m;
}

} // namespace nlmref
