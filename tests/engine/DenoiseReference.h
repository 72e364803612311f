/*
 * Each reference walks every pixel in row order and writes a new image of the same size, with
 * three 16-bit samples per pixel. The float kernels use Geometry to wrap or clamp neighbour
 * positions, while the sub-steps and the sharpen range skip positions outside the image. Float
 * kernels read strength, curve knots and blend settings from slots 0, 1 and 2 and finish through
 * tail. Sub-steps read slots 0 and 1, blend only with the area mask, and use mask slot 2 where
 * float kernels use slot 3. A pixel with mask opacity 0 or less is copied unchanged.
 */
#pragma once
// Scalar references of the average denoise and sharpen kernels, written
// pixel by pixel from their definitions: no bands, no column tables, powers
// per sample, spline values from MP_calcSplineLUT, area-mask opacities from
// MP_calcGeometryMethodOpacity (prepared by the kernel call just before).

#include "KernelRunKit.h"

#include "engine/core/MP_Params.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>
#include <vector>

namespace ref {

using kit::Image;

constexpr float kUnit = 1.5259022e-5f;

// k is one 12-float slot: entries 1, 3, 5, 7, 9 and 11 are the six values, and entries 2, 4, 6 and
// 8 are the four inner knots. k[0] and k[10] are not read here.
inline std::vector<float> splineTable(const float* k)
{
    std::vector<float> t(65536);
    MP_calcSplineLUT(0, 65536, t.data(), k[2], k[4], k[6], k[8], k[1], k[3], k[5], k[7], k[9], k[11]);
    return t;
}

// In panorama mode columns wrap; with w = 10, -1 becomes 9 and 10 becomes 0. (x + w) % w holds
// only for x >= -w, which one-pixel offsets keep. Otherwise columns clamp to the border, and rows
// clamp in both modes.
struct Geometry
{
    int w, h;
    bool panorama;
    int col(int x) const
    {
        if (panorama)
            return (x + w) % w;
        return std::clamp(x, 0, w - 1);
    }
    int row(int y) const { return std::clamp(y, 0, h - 1); }
};

// Samples are interleaved RGB in row-major order. The size_t arithmetic keeps the offset out of
// int range limits.
inline const uint16_t* px(const Image& img, int w, int x, int y) { return &img[(size_t(y) * size_t(w) + size_t(x)) * 3]; }

inline float maskOpacity(bool masks, int x, int y, const Geometry& g, int slot, const MP_Params& p)
{
    return masks ? MP_calcGeometryMethodOpacity(x, y, g.w, g.h, slot, &p) : 1.0f;
}

// The blending tail of a float kernel: mode, opacity, clamp, area mask, store.
inline void tail(const float s[3], float r[3], int mode, float o, float m, uint16_t* out)
{
    if (mode > 0)
        MP_calcLayerMethod(s, r, mode);
    for (int i = 0; i < 3; ++i) {
        if (o < 1.0f)
            r[i] = (1.0f - o) * s[i] + o * r[i];
        r[i] = std::clamp(r[i], 0.0f, 1.0f);
        if (m < 1.0f)
            r[i] = (1.0f - m) * s[i] + m * r[i];
        out[i] = uint16_t(int(r[i] * 65535.0f));
    }
}

// When mode, opacity and masks all have no effect, the kernels skip tail and only clamp and store.
inline bool blends(int mode, float o, bool masks) { return mode > 0 || o < 1.0f || masks; }

// ---- average denoise ---------------------------------------------------------------------

inline Image deNoiseAverage(const Image& src, int w, int h, const MP_Params& p, bool panorama, bool masks)
{
    // Neighbour contrast decides how much of the centre survives in the 3 x 3 mean. The spline
    // value at the centre luminance then decides how far the pixel moves toward that mean. The
    // opacity in slot 2 is given in percent.
    const Geometry g{w, h, panorama};
    const std::vector<float> curve = splineTable(p.p[1]);
    const float S = p.p[0][0];
    const int mode = int(p.p[2][0]);
    const float o = p.p[2][1] * 0.01f;
    // Neighbour luminance uses 14-bit integer weights (lum * 16383, then >> 14). The centre's Yc
    // below is computed in float and scaled to 0..65535.
    const int wr = int(p.lumr * 16383.0f), wg = int(p.lumg * 16383.0f), wb = int(p.lumb * 16383.0f);
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = px(src, w, x, y);
            uint16_t* dst = &out[(size_t(y) * w + x) * 3];
            const float m = maskOpacity(masks, x, y, g, 3, p);
            if (m <= 0.0f) {
                std::copy(c, c + 3, dst);
                continue;
            }
            const float f[3] = {c[0] * kUnit, c[1] * kUnit, c[2] * kUnit};
            const int Yc = int((p.lumr * f[0] + p.lumg * f[1] + p.lumb * f[2]) * 65535.0f);
            // Neighbours: the row above, the two sides, the row below.
            const int offs[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
            float K = 0.0f;
            for (const auto& d : offs) {
                const uint16_t* n = px(src, w, g.col(x + d[0]), g.row(y + d[1]));
                const int Yn = (wr * n[0] + wg * n[1] + wb * n[2]) >> 14;
                // Each term is the scaled luminance difference raised to S + 0.005. Equal
                // luminances add 0, so for S >= 0 a flat area gives keep = 0.
                K += powf(float(std::abs(Yc - Yn) & 0xFFFF) * kUnit, S + 0.005f);
            }
            // keep mixes the centre back into the mean below: 0 uses the 3 x 3 sum term alone, and
            // 1 keeps the centre alone.
            const float keep = K * (1.0f / 9.0f);
            // std::min guards the table index when the weights push Yc past 65535.
            const float sp = curve[std::min(Yc, 65535)];
            float r[3];
            for (int ch = 0; ch < 3; ++ch) {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        sum += px(src, w, g.col(x + dx), g.row(y + dy))[ch];
                // The sum covers nine samples, the centre included. Geometry repeats or wraps
                // samples at the borders.
                const float mean = float(sum) * ((1.0f - keep) * 1.6954469e-6f) + keep * f[ch];
                // sp = 0 leaves the channel unchanged, and sp = 1 takes the blended mean.
                r[ch] = (1.0f - sp) * f[ch] + sp * mean;
            }
            if (blends(mode, o, masks)) {
                tail(f, r, mode, o, m, dst);
            } else {
                for (int ch = 0; ch < 3; ++ch)
                    dst[ch] = uint16_t(int(std::clamp(r[ch], 0.0f, 1.0f) * 65535.0f));
            }
        }
    return out;
}

// The sub-step before its clamp and truncation, for checking that values out
// of range do occur.
inline void subDeNoiseAverageRaw(const Image& src, int w, int h, const MP_Params& p, bool panorama, int x, int y,
                                 float v[3])
{
    const float A = p.p[0][0], P = p.p[1][0];
    const int wr = int(p.lumr * 16383.0f), wg = int(p.lumg * 16383.0f), wb = int(p.lumb * 16383.0f);
    const int U = int(P * 16384.0f);
    const uint16_t* c = px(src, w, x, y);
    const int64_t Yc = (int64_t(wr) * c[0] + int64_t(wg) * c[1] + int64_t(wb) * c[2]) >> 14;
    int64_t S[3] = {0, 0, 0};
    int n = 0;
    // n counts the samples actually taken. It is 9 inside and 6 along an edge where a row
    // (panorama) or a column (normal) falls outside, for images at least two pixels wide and tall.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx, yy = y + dy;
            if (panorama) {
                if (yy < 0 || yy >= h)
                    continue; // rows outside are left out
                xx = (xx + w) % w;
            } else {
                if (xx < 0 || xx >= w)
                    continue; // columns outside are left out
                yy = std::clamp(yy, 0, h - 1);
            }
            const uint16_t* q = px(src, w, xx, yy);
            for (int ch = 0; ch < 3; ++ch)
                S[ch] += q[ch];
            ++n;
        }
    // 64-bit arithmetic is needed because a 14-bit weight times a window sum of up to 9 * 65535
    // exceeds the 32-bit range.
    const int64_t Ym = ((int64_t(wr) * S[0] + int64_t(wg) * S[1] + int64_t(wb) * S[2]) / n) >> 14;
    const int64_t M = ((16384 - U) * Yc + int64_t(U) * Ym) >> 14;
    const int64_t D = Yc - M / n;
    const float L = float(std::llabs(D)) * (1.0f / float(n)) * kUnit;
    const float q = (1.0f / float(n)) * P * (1.0f - L) * A;
    // With A = 0, q is 0 and cc is 1, so v equals the source pixel; P = 0 gives the same result.
    const float cc = 1.0f - A + ((1.0f - P) * (1.0f - L) + L) * A;
    for (int ch = 0; ch < 3; ++ch)
        v[ch] = float(S[ch]) * q + float(c[ch]) * cc;
}

// The clamp runs before the truncating cast, so negative or overflowing raw values become 0 or
// 65535.
inline uint16_t clamp16(float v) { return uint16_t(int(std::clamp(v, 0.0f, 65535.0f))); }

// The mask mix happens in 16-bit units on the unclamped raw value, and clamp16 comes last. No
// layer mode or opacity is applied.
inline Image subDeNoiseAverage(const Image& src, int w, int h, const MP_Params& p, bool panorama, bool masks)
{
    const Geometry g{w, h, panorama};
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = px(src, w, x, y);
            uint16_t* dst = &out[(size_t(y) * w + x) * 3];
            const float m = maskOpacity(masks, x, y, g, 2, p);
            if (m <= 0.0f) {
                std::copy(c, c + 3, dst);
                continue;
            }
            float v[3];
            subDeNoiseAverageRaw(src, w, h, p, panorama, x, y, v);
            for (int ch = 0; ch < 3; ++ch)
                dst[ch] = clamp16(m < 1.0f ? (1.0f - m) * float(c[ch]) + m * v[ch] : v[ch]);
        }
    return out;
}

// ---- sharpen ---------------------------------------------------------------------------------

inline std::vector<int> plane(const Image& src, int w, int h, const MP_Params& p)
{
    // Weights here are lum * 16384, one more than the 16383 the denoise references use. The plane
    // feeds both sharpen references.
    const int pr = int(p.lumr * 16384.0f), pg = int(p.lumg * 16384.0f), pb = int(p.lumb * 16384.0f);
    std::vector<int> l(size_t(w) * h);
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = (pr * src[i * 3] + pg * src[i * 3 + 1] + pb * src[i * 3 + 2]) >> 14;
    return l;
}

// The window's range: rows outside the image and (in normal mode) columns
// outside it are left out; in panorama mode columns wrap.
inline void range(const std::vector<int>& l, const Geometry& g, int x, int y, int* M, int* N)
{
    *M = 0;
    *N = 65535;
    // M starts at 0 and N at 65535. The centre is always inside the window, so at least one real
    // value replaces them.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int yy = y + dy;
            int xx = x + dx;
            if (yy < 0 || yy >= g.h)
                continue;
            if (g.panorama)
                xx = (xx + g.w) % g.w;
            else if (xx < 0 || xx >= g.w)
                continue;
            const int v = l[size_t(yy) * g.w + xx];
            *M = std::max(*M, v);
            *N = std::min(*N, v);
        }
}

// The window range M - N and the centre luminance A give a gain, which strength s pulls toward 1.
// The spline value at A then mixes the gained colour with the original. A flat window (M == N)
// keeps gain 1, so r equals v before blending. curve[A] expects A within 0..65535.
inline Image sharpen(const Image& src, int w, int h, const MP_Params& p, bool panorama, bool masks)
{
    const Geometry g{w, h, panorama};
    const std::vector<float> curve = splineTable(p.p[1]);
    const std::vector<int> l = plane(src, w, h, p);
    const float s = p.p[0][0];
    const int mode = int(p.p[2][0]);
    const float o = p.p[2][1] * 0.01f;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = px(src, w, x, y);
            uint16_t* dst = &out[(size_t(y) * w + x) * 3];
            const float lm = maskOpacity(masks, x, y, g, 3, p);
            if (lm <= 0.0f) {
                std::copy(c, c + 3, dst);
                continue;
            }
            const float v[3] = {c[0] * (1.0f / 65535.0f), c[1] * (1.0f / 65535.0f), c[2] * (1.0f / 65535.0f)};
            const int A = l[size_t(y) * w + x];
            int M, N;
            range(l, g, x, y, &M, &N);
            float r[3];
            if (M - N > 0 && A == 0) {
                r[0] = r[1] = r[2] = 0.0f; // 0 / 0: the result is black
            } else {
                float gain = 1.0f;
                if (M - N > 0) {
                    // R grows with the window range and saturates at 1. t compares A with the
                    // halved range bounds, scaled by A's own level.
                    const float R = std::min(1.0f, float(M - N) * 0.00030518044f);
                    const int hM = M >> 1, hN = N >> 1;
                    const float t = float(A - hN) / ((float(A) * (1.0f / 65535.0f)) * float(hM - hN + 32768));
                    gain = (1.0f - s) + s * ((1.0f - R) + R * t);
                }
                const float T = curve[A];
                for (int i = 0; i < 3; ++i)
                    r[i] = T * (gain * v[i]) + (1.0f - T) * v[i];
            }
            if (blends(mode, o, masks)) {
                if (mode > 0)
                    MP_calcLayerMethod(v, r, mode);
                // The order matches tail: layer mode, opacity, clamp, then the area-mask mix
                // folded into the store.
                for (int i = 0; i < 3; ++i) {
                    if (o < 1.0f)
                        r[i] = r[i] * o + (1.0f - o) * v[i];
                    r[i] = std::clamp(r[i], 0.0f, 1.0f);
                    dst[i] = uint16_t(int((r[i] * lm + (1.0f - lm) * v[i]) * 65535.0f));
                }
            } else {
                for (int i = 0; i < 3; ++i)
                    dst[i] = uint16_t(int(std::clamp(r[i], 0.0f, 1.0f) * 65535.0f));
            }
        }
    return out;
}

// The sub-step's new value of channel i before any clamp.
inline float subSharpenRaw(const Image& src, const std::vector<int>& l, const Geometry& g, const MP_Params& p, int x,
                           int y, int i)
{
    // U recomputes the centre luminance with the plane's weights, so it equals l at (x, y).
    const uint16_t* c = px(src, g.w, x, y);
    const int pr = int(p.lumr * 16384.0f), pg = int(p.lumg * 16384.0f), pb = int(p.lumb * 16384.0f);
    const int U = (pr * c[0] + pg * c[1] + pb * c[2]) >> 14;
    int M, N;
    range(l, g, x, y, &M, &N);
    const float s = p.p[0][0];
    const int P = int(p.p[1][0] * 16384.0f);
    const int64_t V = int64_t(16384 - P) * U;
    // lo and hi mix U with the window minimum N and maximum M by P in 14-bit fixed point. For P >=
    // 0, hi - lo is at least 0.5, and Cn + 0.001 is positive, so the gain never divides by zero. s
    // = 0 gives gain 1 and leaves the sample unchanged.
    const float lo = float(V + int64_t(P) * N) * 4.656684e-10f;
    const float hi = float(V + int64_t(P) * M) * 4.656684e-10f + 0.5f;
    const float Cn = float(U) * (1.0f / 65535.0f);
    const float gain = (1.0f - s) + s * (Cn - lo) / ((hi - lo) * (Cn + 0.001f));
    return float(c[i]) * gain;
}

// Each channel calls subSharpenRaw, which recomputes the window range. The raw value is clamped to
// 0..65535 before the mask mix and the truncating store.
inline Image subSharpen(const Image& src, int w, int h, const MP_Params& p, bool panorama, bool masks)
{
    const Geometry g{w, h, panorama};
    const std::vector<int> l = plane(src, w, h, p);
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = px(src, w, x, y);
            uint16_t* dst = &out[(size_t(y) * w + x) * 3];
            const float o = maskOpacity(masks, x, y, g, 2, p);
            if (o <= 0.0f) {
                std::copy(c, c + 3, dst);
                continue;
            }
            for (int i = 0; i < 3; ++i) {
                const float nv = std::clamp(subSharpenRaw(src, l, g, p, x, y, i), 0.0f, 65535.0f);
                dst[i] = uint16_t(int(o < 1.0f ? (1.0f - o) * float(c[i]) + o * nv : nv));
            }
        }
    return out;
}

} // namespace ref
