#pragma once
// A plain scalar reference of the selective painter's paint effects, written
// straight from their formulas: no bands, no regions, whole-image luminance
// planes and blurs, one pixel at a time. The engine's drivers are compared
// with it.

#include "engine/core/MP_Tables.h"
#include "engine/kernels/colormodule/MP_SPEffectJob.h"
#include "engine/steps/MP_BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace spref {

using Image = std::vector<uint16_t>;

struct Rect
{
    int x0, y0, x1, y1;
};

inline int truncf(float v)
{
    return int(v);
}

inline Rect updateRect(const SSePa_EffectJob& job)
{
    const int Mw = int(job.maskWidth), Mh = int(job.maskHeight);
    const int W = int(job.imageWidth), H = int(job.imageHeight);
    int x0 = 0, x1 = Mw, y0 = 0, y1 = Mh;
    if (job.brushX >= 0 && job.brushY >= 0) {
        const int r = truncf(job.brushRadius * 707.0f);
        x0 = std::clamp(job.brushX - r, 0, Mw);
        x1 = std::clamp(job.brushX + r, 0, Mw);
        y0 = std::clamp(job.brushY - r, 0, Mh);
        y1 = std::clamp(job.brushY + r, 0, Mh);
    }
    auto conv = [](int v, int m, int side) { return std::clamp(truncf(float(v) / float(m) * float(side)), 0, side); };
    return {conv(x0, Mw, W), conv(y0, Mh, H), conv(x1, Mw, W), conv(y1, Mh, H)};
}

// The mask value of image pixel (i, j) by nearest neighbour.
inline int maskAt(const SSePa_EffectJob& job, const uint16_t* mask, int i, int j)
{
    const int Mw = int(job.maskWidth), Mh = int(job.maskHeight);
    const int mx = std::clamp(truncf(float(Mw) * float(i) / float(job.imageWidth)), 0, Mw - 1);
    const int my = std::clamp(truncf(float(Mh) * float(j) / float(job.imageHeight)), 0, Mh - 1);
    return mask[size_t(my) * size_t(Mw) + size_t(mx)];
}

constexpr float inv = 1.5259022e-05f;

inline uint16_t store(float x)
{
    return uint16_t(truncf(std::clamp(x, 0.0f, 1.0f) * 65535.0f));
}

// The destination's luminance over the whole image, optionally blurred over
// the whole plane.
inline Image luminance(const Image& d, int W, int H)
{
    Image L(size_t(W) * size_t(H));
    for (size_t p = 0; p < L.size(); ++p)
        L[p] = uint16_t(((int(d[p * 3]) + d[p * 3 + 1] + d[p * 3 + 2]) * 5461) >> 14);
    return L;
}

inline Image blurredLuminance(const Image& d, int W, int H, int size, int passes)
{
    Image L = luminance(d, W, H);
    MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, W, H, L.data(), L.data(), 2, 2);
    return L;
}

// The map an effect reads (empty for effects without one), from the current destination.
inline Image effectMap(const SSePa_EffectJob& job, int n, const Image& d)
{
    const int W = int(job.imageWidth), H = int(job.imageHeight);
    if (n == MP_SP_SHARPEN)
        return luminance(d, W, H);
    if (n == MP_SP_DETAILS || n == MP_SP_DETAILS_NEG || n == MP_SP_BEAUTY) {
        const int k = std::max(truncf(0.02f * float(std::max(W, H))), 3);
        return blurredLuminance(d, W, H, k, 3);
    }
    if (n == MP_SP_BLUR) {
        Image b(size_t(W) * size_t(H) * 3);
        MP_MT_BlurRGB48Buffer(std::max(W, H) / 10, 2, W, H, job.sourceImage, b.data(), 6, 6);
        return b;
    }
    return {};
}

inline void beautyLike(uint16_t* c, float s, int L, bool beauty, bool details, int variant)
{
    float ch[3];
    for (int k = 0; k < 3; ++k)
        ch[k] = std::max(float(c[k]) * inv, inv);
    float f;
    float mu;
    if (beauty) {
        mu = (ch[0] + ch[1] + ch[2]) * 0.333333f;
        const float om = 1.0f - 2.0f * std::fabs(0.5f - mu);
        const float t = s;
        const float lam = 1.0f / (float(L) * inv + 0.001f);
        const float v = 1.0f + t - lam * mu * t;
        f = (1.0f - om) + (1.0f + t - v * mu * lam * t) * v * om;
    } else {
        (void)details;
        mu = (ch[0] + ch[1] + ch[2]) * 0.33333f;
        const float t = s;
        const float lam = 1.0f / (float(L) * inv + 0.001f);
        const float u1 = 1.0f - t + lam * mu * t;
        const float u = u1 * (1.0f - t + u1 * mu * lam * t);
        const float v = std::min(u * mu, 1.0f);
        const float A = 1.0f - std::fabs(mu - v);
        const float om = 1.0f - 4.0f * (0.5f - mu) * (0.5f - mu);
        f = (1.0f - om) + (1.0f - A + A * u) * om;
    }
    float X[3];
    for (int k = 0; k < 3; ++k)
        X[k] = std::clamp(f * ch[k], 0.0f, 1.0f);
    const float r = (X[0] + X[1] + X[2]) * 0.33333f / (mu + 0.001f);
    for (int k = 0; k < 3; ++k) {
        float x = std::clamp(r * ch[k], 0.0f, 1.0f);
        if (variant) {
            const float dd = std::fabs(x - ch[k]);
            x = x - 0.5f * (std::sqrt(dd) + dd) * (x - ch[k]);
        }
        c[k] = store(x);
    }
}

// Effect n applied to the destination d inside r, as its formula says.
inline void applyEffect(const SSePa_EffectJob& job, int n, int variant, const Rect& r, Image& d)
{
    const int W = int(job.imageWidth), H = int(job.imageHeight);
    const Image map = effectMap(job, n, d);
    const float a = job.effectAmount[n];
    int e = truncf(a * 16384.0f);
    if (n == MP_SP_BEAUTY)
        e = truncf(a * 0.5f * 16384.0f);
    if (n == MP_SP_DETAILS_NEG)
        e = truncf(a * 0.75f * 16384.0f);
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const int64_t m = maskAt(job, job.effectMask[n], x, y);
            const int w = int((m * e) >> 16);
            const float s = float((m * e) >> 14) * inv;
            const size_t p = size_t(y) * size_t(W) + size_t(x);
            uint16_t* c = &d[p * 3];
            const uint16_t* o = job.seriesImage + p * 3;
            const int R = c[0], G = c[1], B = c[2];
            const int grey = (R + G + B) / 3;
            const float Rf = float(R) * inv, Gf = float(G) * inv, Bf = float(B) * inv;
            const float sat = (std::max({Rf, Gf, Bf}) - std::min({Rf, Gf, Bf})) / (std::max({Rf, Gf, Bf}) + 1e-20f);
            if (n == MP_SP_EFFECTBLEND) {
                if (w < 16383)
                    for (int k = 0; k < 3; ++k)
                        c[k] = uint16_t((c[k] * w + o[k] * (16384 - w)) >> 14);
                continue;
            }
            if (m == 0)
                continue;
            switch (n) {
            case MP_SP_ORIGINALBLEND:
                if (w > 0)
                    for (int k = 0; k < 3; ++k)
                        c[k] = uint16_t((w * o[k] + (16384 - w) * c[k]) >> 14);
                break;
            case MP_SP_EXPOSE_NEG:
            case MP_SP_EXPOSE: {
                const float v = (Rf + Gf + Bf) * 0.333333f;
                const float g = n == MP_SP_EXPOSE_NEG ? (std::sqrt(v) + v) * 0.5f : 1.0f - (v * v + v) * 0.5f;
                for (int k = 0; k < 3; ++k) {
                    const float ch = float(c[k]) * inv;
                    float std;
                    if (n == MP_SP_EXPOSE_NEG) {
                        const float q = 0.999f * ch;
                        std = s * (q * q * q * q) + (1.0f - s) * ch;
                    } else {
                        std = s * MP_FourthRootTable[truncf((0.999f * ch + 0.001f) * 65535.0f)] + (1.0f - s) * ch;
                    }
                    c[k] = store(variant ? std * g + (1.0f - g) * ch : std);
                }
                break;
            }
            case MP_SP_COLORINTENSITY:
                for (int k = 0; k < 3; ++k) {
                    const int step = (w * (c[k] - grey)) >> 14;
                    const int nn = 255 - truncf(sat * 255.0f);
                    const int v = variant ? c[k] + ((step * nn * 2) >> 8) : c[k] + 2 * step;
                    c[k] = uint16_t(std::clamp(v, 0, 65535));
                }
                break;
            case MP_SP_COLORINTENSITY_NEG:
                for (int k = 0; k < 3; ++k) {
                    if (!variant) {
                        c[k] = uint16_t(((16384 - w) * c[k] + grey * w) >> 14);
                    } else {
                        const int w2 = (w * w) >> 14;
                        const int z = (w2 * truncf(sat * 255.0f)) >> 8;
                        c[k] = uint16_t((grey * z + (16384 - z) * ((grey * w2 + (16384 - w2) * c[k]) >> 14)) >> 14);
                    }
                }
                break;
            case MP_SP_COLORSHIFT:
                if (w > 0) {
                    const float f = 4.0f * float(w) / 65535.0f;
                    const float k = f * (float(R + G + B) + 0.001f) / (float(o[0] + o[1] + o[2]) + 0.001f);
                    for (int i = 0; i < 3; ++i)
                        c[i] = uint16_t(truncf(std::min((1.0f - f) * float(c[i]) + k * float(o[i]), 65535.0f)));
                }
                break;
            case MP_SP_SHARPEN: {
                int F = 0, Gm = 65535;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int v = map[size_t(std::clamp(y + dy, 0, H - 1)) * size_t(W) +
                                          size_t(std::clamp(x + dx, 0, W - 1))];
                        F = std::max(F, v);
                        Gm = std::min(Gm, v);
                    }
                const int t = map[p];
                if (F > Gm && t > 0) {
                    const float K = std::min(float(F - Gm) * 0.00045777066f, 1.5f);
                    const float q = float(t - (Gm >> 1)) / ((float(t) / 65535.0f) * float((F >> 1) - (Gm >> 1) + 32768));
                    float f = q * K + (1.0f - K);
                    f = f * s + (1.0f - s);
                    for (int k = 0; k < 3; ++k) {
                        const float ch = float(c[k]) * inv;
                        const float c1 = ch * f;
                        float X = std::clamp(c1 + 0.5f * (c1 - ch), 0.0f, 1.0f);
                        if (variant)
                            X = X - std::sqrt(std::fabs(X - ch)) * (X - ch);
                        c[k] = store(X);
                    }
                }
                break;
            }
            case MP_SP_BLUR:
                for (int k = 0; k < 3; ++k)
                    c[k] = uint16_t((w * map[p * 3 + k] + (16384 - w) * c[k]) >> 14);
                break;
            case MP_SP_DETAILS: beautyLike(c, s, map[p], false, true, variant); break;
            case MP_SP_DETAILS_NEG:
            case MP_SP_BEAUTY: beautyLike(c, s, map[p], true, false, variant); break;
            case MP_SP_CONTRAST:
            case MP_SP_CONTRAST_NEG: {
                const int k = n == MP_SP_CONTRAST ? w + 16384 : 16384 - w;
                const int nn = std::abs(32767 - ((B + 2 * G + R) >> 2));
                for (int i = 0; i < 3; ++i) {
                    const int std = std::clamp((((c[i] - 32767) * k) >> 14) + 32767, 0, 65535);
                    c[i] = uint16_t(variant ? (int64_t(32767 - nn) * std + int64_t(nn) * c[i]) >> 15 : std);
                }
                break;
            }
            case MP_SP_REDEYES: {
                const float h = Gf + Bf;
                const float dd = 0.5f * h > 0.0f ? 0.5f * h : 0.001f;
                const float ratio = Rf / dd;
                float Rn = Rf;
                if (ratio > 0.5000001f) {
                    const float f = std::min((ratio - 0.5000001f) * 0.75f, 1.0f);
                    Rn = (1.0f - f) * Rf + f * 0.5f * h;
                }
                Rn = std::clamp(Rn, 0.0f, 1.0f);
                c[0] = uint16_t((truncf(Rn * 65535.0f) * w + R * (16384 - w)) >> 14);
                break;
            }
            default: break;
            }
        }
}

inline bool enabled(const SSePa_EffectJob& job, int n)
{
    return job.effectMask[n] && job.effectActive[n] == 1 && job.effectAmount[n] > 0.0f;
}

// The paint-effect group of the entry on the destination d (which holds the
// previous result outside the square).
inline void calcEffects(const SSePa_EffectJob& job, Image& d)
{
    const Rect r = updateRect(job);
    if (r.x1 <= r.x0 || r.y1 <= r.y0)
        return;
    const size_t W = job.imageWidth;
    for (int y = r.y0; y < r.y1; ++y)
        std::memcpy(&d[(size_t(y) * W + size_t(r.x0)) * 3], job.sourceImage + (size_t(y) * W + size_t(r.x0)) * 3,
                    size_t(r.x1 - r.x0) * 6);
    for (int n : {MP_SP_BLUR, MP_SP_EFFECTBLEND, MP_SP_ORIGINALBLEND, MP_SP_REDEYES, MP_SP_BEAUTY, MP_SP_EXPOSE_NEG,
                  MP_SP_EXPOSE, MP_SP_DETAILS, MP_SP_DETAILS_NEG, MP_SP_COLORSHIFT, MP_SP_COLORINTENSITY,
                  MP_SP_COLORINTENSITY_NEG, MP_SP_CONTRAST, MP_SP_CONTRAST_NEG, MP_SP_SHARPEN})
        if (enabled(job, n))
            applyEffect(job, n, 0, r, d);
}

} // namespace spref
