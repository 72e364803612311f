/*
 * Recomputes the selective painter's layers on an interleaved three-channel 16-bit destination,
 * inside a rectangle set by the brush or over the whole image, one pixel at a time. calcLayers
 * first copies the source into that rectangle. It then runs Blur and EffectBlend, the composite
 * layers, the texture layers and the remaining paint effects in a fixed order, and each step reads
 * the destination the previous one left. Every layer weights its change by its mask, sampled by
 * nearest neighbour, times its amount or opacity. Maps such as luminance planes, blurs and the
 * relief always cover the whole image, though only pixels inside the rectangle are written.
 */
#pragma once
// A plain scalar reference of the selective painter's paint effects, written
// straight from their formulas: no bands, no regions, whole-image luminance
// planes and blurs, one pixel at a time. The engine's drivers are compared
// with it.

#include "engine/core/MP_Tables.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/kernels/colormodule/MP_SPEffectJob.h"
#include "engine/steps/MP_BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace spref {

using Image = std::vector<uint16_t>;

// A half-open rectangle in image pixels: loops run x0 <= x < x1, so x1 <= x0 or y1 <= y0 means
// nothing is painted.
struct Rect
{
    int x0, y0, x1, y1;
};

// Truncates toward zero through the int conversion, so -0.7 gives 0, not -1; every float-to-int
// step in this reference goes through it.
inline int truncf(float v)
{
    return int(v);
}

// Starts from the whole mask and, only when both brush coordinates are non-negative, narrows it to
// the brush position plus or minus r in mask space, clamped to the mask; a negative coordinate
// therefore means the whole image.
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
    // Maps a mask coordinate to image pixels by proportion, for example v = 50 on a 100-wide mask
    // and a 400-wide image gives 200; truncation puts each edge on or below that proportional
    // position.
    auto conv = [](int v, int m, int side) { return std::clamp(truncf(float(v) / float(m) * float(side)), 0, side); };
    return {conv(x0, Mw, W), conv(y0, Mh, H), conv(x1, Mw, W), conv(y1, Mh, H)};
}

// The mask value of image pixel (i, j) by nearest neighbour.
inline int maskAt(const SSePa_EffectJob& job, const uint16_t* mask, int i, int j)
{
    const int Mw = int(job.maskWidth), Mh = int(job.maskHeight);
    // The proportion truncates and is clamped to the last column, for example Mw = 100, W = 400, i
    // = 399 gives 99.75, then 99; the mask is row-major and Mw wide.
    const int mx = std::clamp(truncf(float(Mw) * float(i) / float(job.imageWidth)), 0, Mw - 1);
    const int my = std::clamp(truncf(float(Mh) * float(j) / float(job.imageHeight)), 0, Mh - 1);
    return mask[size_t(my) * size_t(Mw) + size_t(mx)];
}

constexpr float inv = 1.5259022e-05f;

inline uint16_t store(float x)
{
    // Clamping before scaling makes out-of-range results saturate at 0 or 65535 instead of
    // wrapping through uint16_t.
    return uint16_t(truncf(std::clamp(x, 0.0f, 1.0f) * 65535.0f));
}

// The destination's luminance over the whole image, optionally blurred over
// the whole plane.
inline Image luminance(const Image& d, int W, int H)
{
    // d holds three interleaved channels per pixel; the channel sum times 5461 stays below 2^31
    // for any inputs, so the int arithmetic cannot overflow.
    Image L(size_t(W) * size_t(H));
    for (size_t p = 0; p < L.size(); ++p)
        L[p] = uint16_t(((int(d[p * 3]) + d[p * 3 + 1] + d[p * 3 + 2]) * 5461) >> 14);
    return L;
}

inline Image blurredLuminance(const Image& d, int W, int H, int size, int passes)
{
    Image L = luminance(d, W, H);
    // The plane is blurred in place: source and target are the same buffer.
    MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, W, H, L.data(), L.data(), 2, 2);
    return L;
}

// The map an effect reads (empty for effects without one), from the current destination.
inline Image effectMap(const SSePa_EffectJob& job, int n, const Image& d)
{
    // Maps are rebuilt for each effect from the destination as it stands, so effects that ran
    // earlier change the maps of later ones; Blur is the exception and blurs job.sourceImage.
    const int W = int(job.imageWidth), H = int(job.imageHeight);
    if (n == MP_SP_SHARPEN)
        return luminance(d, W, H);
    if (n == MP_SP_DETAILS || n == MP_SP_DETAILS_NEG || n == MP_SP_BEAUTY) {
        // The kernel is 2% of the longer side, at least 3: a 1000x600 image gives 20, a 100x80
        // image gives 3.
        const int k = std::max(truncf(0.02f * float(std::max(W, H))), 3);
        return blurredLuminance(d, W, H, k, 3);
    }
    if (n == MP_SP_BLUR) {
        Image b(size_t(W) * size_t(H) * 3);
        // The kernel size is a tenth of the longer side, for example 100 for a 1000-pixel side,
        // and the output keeps three channels per pixel.
        MP_MT_BlurRGB48Buffer(std::max(W, H) / 10, 2, W, H, job.sourceImage, b.data(), 6, 6);
        return b;
    }
    return {};
}

// Computes one gain f from the channel mean mu, the blurred luminance L and strength s, applies it
// to every channel, then rescales the original channels by the gained mean over mu, so channel
// proportions stay and only brightness moves.
inline void beautyLike(uint16_t* c, float s, int L, bool beauty, bool details, int variant)
{
    float ch[3];
    for (int k = 0; k < 3; ++k)
        ch[k] = std::max(float(c[k]) * inv, inv);
    float f;
    float mu;
    if (beauty) {
        mu = (ch[0] + ch[1] + ch[2]) * 0.333333f;
        // om is 1 at mu = 0.5 and falls linearly to 0 at 0 or 1, so only mid-tones get the full
        // gain and extremes keep f near 1.
        const float om = 1.0f - 2.0f * std::fabs(0.5f - mu);
        const float t = s;
        // lam is the reciprocal of the local blurred luminance; the 0.001 keeps it finite where L
        // is 0.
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
        // This weight also peaks at mu = 0.5 and reaches 0 at 0 and 1, but falls off as a parabola
        // instead of linearly.
        const float om = 1.0f - 4.0f * (0.5f - mu) * (0.5f - mu);
        f = (1.0f - om) + (1.0f - A + A * u) * om;
    }
    float X[3];
    for (int k = 0; k < 3; ++k)
        X[k] = std::clamp(f * ch[k], 0.0f, 1.0f);
    // Ratio of the clamped gained mean to the original mean; the 0.001 avoids division by zero.
    const float r = (X[0] + X[1] + X[2]) * 0.33333f / (mu + 0.001f);
    for (int k = 0; k < 3; ++k) {
        float x = std::clamp(r * ch[k], 0.0f, 1.0f);
        if (variant) {
            const float dd = std::fabs(x - ch[k]);
            // The variant pulls x back toward the original by 0.5(sqrt(dd) + dd) of the change,
            // for example dd = 0.04 undoes 12% of it, so larger changes are damped more.
            x = x - 0.5f * (std::sqrt(dd) + dd) * (x - ch[k]);
        }
        c[k] = store(x);
    }
}

// Effect n applied to the destination d inside r, as its formula says.
inline void applyEffect(const SSePa_EffectJob& job, int n, int variant, const Rect& r, Image& d)
{
    // The amount becomes a weight out of 16384, halved for Beauty and cut to 0.75 for DetailsNeg.
    // Per pixel, w = (m*e)>>16 is an integer weight and s a float strength: with m = 65535 and
    // amount 1, e = 16384, w = 16383 and s = 65535*inv. m is 64-bit so the product cannot
    // overflow.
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
            // Saturation as (max - min)/max; the 1e-20 keeps black pixels from dividing by zero.
            const float sat = (std::max({Rf, Gf, Bf}) - std::min({Rf, Gf, Bf})) / (std::max({Rf, Gf, Bf}) + 1e-20f);
            // EffectBlend runs before the zero-mask skip: with m = 0, w is 0 and the pixel becomes
            // the series image o, while at a full mask w = 16383 and the pixel keeps the
            // destination.
            if (n == MP_SP_EFFECTBLEND) {
                if (w < 16383)
                    for (int k = 0; k < 3; ++k)
                        c[k] = uint16_t((c[k] * w + o[k] * (16384 - w)) >> 14);
                continue;
            }
            // Every other effect leaves pixels with a zero mask untouched.
            if (m == 0)
                continue;
            switch (n) {
            case MP_SP_ORIGINALBLEND:
                // Moves the pixel toward the series image o by w/16384.
                if (w > 0)
                    for (int k = 0; k < 3; ++k)
                        c[k] = uint16_t((w * o[k] + (16384 - w) * c[k]) >> 14);
                break;
            case MP_SP_EXPOSE_NEG:
            case MP_SP_EXPOSE: {
                const float v = (Rf + Gf + Bf) * 0.333333f;
                // The variant mix weight g: for Expose it is 1 at v = 0 and 0 at v = 1; for
                // ExposeNeg it is the reverse.
                const float g = n == MP_SP_EXPOSE_NEG ? (std::sqrt(v) + v) * 0.5f : 1.0f - (v * v + v) * 0.5f;
                for (int k = 0; k < 3; ++k) {
                    const float ch = float(c[k]) * inv;
                    float std;
                    if (n == MP_SP_EXPOSE_NEG) {
                        const float q = 0.999f * ch;
                        // ExposeNeg raises the slightly scaled channel to the fourth power, and
                        // Expose looks it up in the fourth-root table; both then mix with the
                        // channel by s.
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
                    // Pushes the channel away from the grey mean: c = 40000, grey = 30000, w =
                    // 8192 gives step 5000 and, without the variant, 50000.
                    const int step = (w * (c[k] - grey)) >> 14;
                    // nn shrinks as saturation grows, so in the variant already saturated pixels
                    // gain less.
                    const int nn = 255 - truncf(sat * 255.0f);
                    const int v = variant ? c[k] + ((step * nn * 2) >> 8) : c[k] + 2 * step;
                    c[k] = uint16_t(std::clamp(v, 0, 65535));
                }
                break;
            case MP_SP_COLORINTENSITY_NEG:
                for (int k = 0; k < 3; ++k) {
                    if (!variant) {
                        // Moves each channel toward grey by w/16384.
                        c[k] = uint16_t(((16384 - w) * c[k] + grey * w) >> 14);
                    } else {
                        // w2 squares the weight in 14-bit fixed point (w = 8192 gives 4096); z
                        // scales it by saturation, and a second blend pushes more saturated pixels
                        // further toward grey.
                        const int w2 = (w * w) >> 14;
                        const int z = (w2 * truncf(sat * 255.0f)) >> 8;
                        c[k] = uint16_t((grey * z + (16384 - z) * ((grey * w2 + (16384 - w2) * c[k]) >> 14)) >> 14);
                    }
                }
                break;
            case MP_SP_COLORSHIFT:
                if (w > 0) {
                    // f reaches about 1 at w = 16383; k scales o by the ratio of the current
                    // channel sum to the series sum, and the 0.001 terms keep both sums non-zero.
                    const float f = 4.0f * float(w) / 65535.0f;
                    const float k = f * (float(R + G + B) + 0.001f) / (float(o[0] + o[1] + o[2]) + 0.001f);
                    for (int i = 0; i < 3; ++i)
                        c[i] = uint16_t(truncf(std::min((1.0f - f) * float(c[i]) + k * float(o[i]), 65535.0f)));
                }
                break;
            case MP_SP_SHARPEN: {
                // Local maximum and minimum of the luminance map over a 3x3 window whose edges are
                // clamped to the image.
                int F = 0, Gm = 65535;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int v = map[size_t(std::clamp(y + dy, 0, H - 1)) * size_t(W) +
                                          size_t(std::clamp(x + dx, 0, W - 1))];
                        F = std::max(F, v);
                        Gm = std::min(Gm, v);
                    }
                const int t = map[p];
                // Nothing changes without local contrast (F == Gm) or with zero luminance, which
                // would zero the denominator of q.
                if (F > Gm && t > 0) {
                    const float K = std::min(float(F - Gm) * 0.00045777066f, 1.5f);
                    const float q = float(t - (Gm >> 1)) / ((float(t) / 65535.0f) * float((F >> 1) - (Gm >> 1) + 32768));
                    float f = q * K + (1.0f - K);
                    f = f * s + (1.0f - s);
                    for (int k = 0; k < 3; ++k) {
                        const float ch = float(c[k]) * inv;
                        const float c1 = ch * f;
                        // The change is overshot by half of itself before clamping.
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
                // k above 16384 stretches about 32767 and below it compresses: with w = 8192, k =
                // 24576 and c = 42767 becomes 15000 + 32767 = 47767.
                const int k = n == MP_SP_CONTRAST ? w + 16384 : 16384 - w;
                // nn is how far the weighted luma (R + 2G + B)/4 lies from the middle; the variant
                // gives the stretched value weight 32767 - nn, so mid-tones change fully and
                // extremes keep more of the original.
                const int nn = std::abs(32767 - ((B + 2 * G + R) >> 2));
                for (int i = 0; i < 3; ++i) {
                    const int std = std::clamp((((c[i] - 32767) * k) >> 14) + 32767, 0, 65535);
                    c[i] = uint16_t(variant ? (int64_t(32767 - nn) * std + int64_t(nn) * c[i]) >> 15 : std);
                }
                break;
            }
            case MP_SP_REDEYES: {
                const float h = Gf + Bf;
                // R is compared with the mean of G and B; the fallback divisor avoids division by
                // zero when both are 0.
                const float dd = 0.5f * h > 0.0f ? 0.5f * h : 0.001f;
                const float ratio = Rf / dd;
                float Rn = Rf;
                if (ratio > 0.5000001f) {
                    // f grows by 0.75 per unit of ratio above the threshold, capped at 1, for
                    // example ratio 1.8 gives 0.975, and pulls R toward the mean of G and B.
                    const float f = std::min((ratio - 0.5000001f) * 0.75f, 1.0f);
                    Rn = (1.0f - f) * Rf + f * 0.5f * h;
                }
                Rn = std::clamp(Rn, 0.0f, 1.0f);
                // Only the red channel changes, blended with the original R by w.
                c[0] = uint16_t((truncf(Rn * 65535.0f) * w + R * (16384 - w)) >> 14);
                break;
            }
            default: break;
            }
        }
}

inline bool enabled(const SSePa_EffectJob& job, int n)
{
    // An effect runs only with a mask, an active flag of exactly 1 and a positive amount.
    return job.effectMask[n] && job.effectActive[n] == 1 && job.effectAmount[n] > 0.0f;
}


// ---- composite layers ---------------------------------------------------------

inline std::vector<int> compositeTable(float luminance)
{
    // The exponent follows from luminance: 1 gives exponent 1 (identity), 0 gives 4 (darker) and 2
    // gives 0.25 (lighter).
    const float p = 2.0f - luminance;
    const float gamma = p > 1.0f ? p * p : (p - 1.0f) * 0.75f + 1.0f;
    std::vector<int> T(65536);
    for (int i = 0; i < 65536; ++i)
        T[size_t(i)] = truncf(std::pow(float(i) * (1.0f / 65535.0f), gamma) * 65535.0f);
    return T;
}

// In 10-bit fixed point, l stretches each channel about 32768, weighted by f, which is 1024 at
// 32768 and 0 at the extremes, so black and white stay put; h then pushes channels away from their
// mean. l = 1024 and h = 0 leave the colour unchanged.
inline void adjustColor(int* rgb, int l, int h)
{
    int x1[3];
    for (int c = 0; c < 3; ++c) {
        const int x = rgb[c];
        const int f = (32768 - std::abs(32768 - x)) >> 5;
        x1[c] = ((((l * (x - 32768)) >> 10) + 32768) * f + (1024 - f) * x) >> 10;
    }
    const int mean = (x1[0] + x1[1] + x1[2]) / 3;
    for (int c = 0; c < 3; ++c)
        rgb[c] = std::clamp(x1[c] + ((h * (x1[c] - mean)) >> 10), 0, 65535);
}

inline void applyComposite(const SSePa_EffectJob& job, int n, const Rect& r, Image& d)
{
    const int W = int(job.imageWidth), H = int(job.imageHeight);
    const int Mw = int(job.maskWidth), Mh = int(job.maskHeight);
    const std::vector<int> T = compositeTable(job.compositeLuminance[n]);
    const float z = std::pow(job.compositeZoom[n], 5.0f);
    const float zeta = 1.0f / z;
    // Contrast 0.5 gives l = 1024, the identity; values below are compressed, so contrast 0 gives
    // 204 instead of 0.
    int l = truncf(job.compositeContrast[n] * 2.0f * 1024.0f);
    if (l < 1024)
        l = l * 80 / 100 + 204;
    // Saturation 0.5 gives h = 0; positive values are doubled, so 0.75 gives 512, then 1024.
    int h = truncf((job.compositeSaturation[n] - 0.5f) * 2.0f * 1024.0f);
    if (h > 0)
        h *= 2;
    float a;
    if (job.compositeAutoAspect[n] == 1) {
        // Auto aspect takes the square root of the mask aspect over the composite image aspect;
        // the max with 1 guards zero sizes.
        a = std::sqrt((float(std::max(Mw, 1)) / float(std::max(Mh, 1))) /
                      (float(std::max(job.compositeImageWidth[n], 1)) / float(std::max(job.compositeImageHeight[n], 1))));
    } else {
        a = job.compositeAspect[n];
        if (a > 1.0f)
            a = a * a;
        else if (a < 1.0f)
            a = std::sqrt(a);
    }
    // z is zoom to the fifth power; fx and fy are the share of the composite's span that crosses
    // the image, so larger zoom shows a smaller part of it.
    const float fx = a * zeta, fy = zeta / a;
    const float sx = job.compositeScrollH[n] * fx * 0.5f, sy = job.compositeScrollV[n] * fy * 0.5f;
    const int q = truncf(job.compositeOpacity[n] * 16384.0f);
    for (int j = r.y0; j < r.y1; ++j) {
        // The image row is normalised, centred, scaled, scrolled and mapped to composite rows,
        // which are addressed with the mask's dimensions.
        const float Y = ((float(j) / float(H) - 0.5f) * fy + 0.5f - sy) * float(Mh);
        const bool rowOut = Y < 0.0f || Y > float(Mh - 1);
        for (int i = r.x0; i < r.x1; ++i) {
            const int k = maskAt(job, job.compositeMask[n], i, j);
            if (k == 0)
                continue;
            const float X = ((float(i) * (1.0f / float(W)) - 0.5f) * fx + 0.5f - sx) * float(Mw);
            int rgb[3];
            // Tiling wraps the sample position; without it, positions outside the composite leave
            // the pixel unchanged.
            if (job.compositeTiling[n]) {
                MP_sampleBilinearRGB16SeamlessToInt(X, Y, Mw, Mh, job.compositeImage[n], &rgb[0], &rgb[1], &rgb[2]);
            } else {
                if (rowOut || X < 0.0f || X > float(Mw - 1))
                    continue;
                MP_sampleBilinearRGB16ToInt(X, Y, Mw, Mh, job.compositeImage[n], &rgb[0], &rgb[1], &rgb[2]);
            }
            adjustColor(rgb, l, h);
            // The weight comes from the mask value and opacity q; adjustColor's clamp keeps rgb
            // within the 65536-entry table T.
            const int w = (k * q) >> 16;
            uint16_t* c = &d[(size_t(j) * size_t(W) + size_t(i)) * 3];
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = uint16_t(((16383 - w) * c[ch] + w * T[size_t(rgb[ch])]) >> 14);
        }
    }
}

// ---- texture layers -------------------------------------------------------------

// The image's relief over the whole image: the luminance blurred with kernel
// size trunc(0.02 x longer side) in 2 passes, and slopes with neighbours
// clamped to the image.
struct Relief
{
    Image L;
    // Slopes are kept with an offset of 32768, so a flat area stores 32768.
    std::vector<int> gx, gy; // stored slopes (with +32768)
};

inline Relief imageRelief(const SSePa_EffectJob& job, const Image& d)
{
    const int W = int(job.imageWidth), H = int(job.imageHeight);
    Relief rel;
    rel.L = blurredLuminance(d, W, H, truncf(0.02f * float(std::max(W, H))), 2);
    // Slopes are scaled by the longer image side over the longer mask side to the power 0.9,
    // clamped to [0.001, 1], so only images smaller than the mask weaken them: a ratio of 0.5
    // gives about 0.54.
    const float s = std::clamp(
        std::pow(float(std::max(W, H)) / float(std::max(job.maskWidth, job.maskHeight)), 0.9f), 0.001f, 1.0f);
    rel.gx.resize(size_t(W) * size_t(H));
    rel.gy.resize(rel.gx.size());
    auto L = [&](int x, int y) { return int(rel.L[size_t(std::clamp(y, 0, H - 1)) * size_t(W) + size_t(std::clamp(x, 0, W - 1))]); };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Right column minus left column for gx and bottom row minus top row for gy, each over
            // three unweighted neighbours.
            const int gx = (L(x + 1, y - 1) + L(x + 1, y) + L(x + 1, y + 1)) - (L(x - 1, y - 1) + L(x - 1, y) + L(x - 1, y + 1));
            const int gy = (L(x - 1, y + 1) + L(x, y + 1) + L(x + 1, y + 1)) - (L(x - 1, y - 1) + L(x, y - 1) + L(x + 1, y - 1));
            // After scaling, the slope is shifted right by 4 and offset by 32768.
            rel.gx[size_t(y) * size_t(W) + size_t(x)] = (truncf(float(gx) * s) >> 4) + 32768;
            rel.gy[size_t(y) * size_t(W) + size_t(x)] = (truncf(float(gy) * s) >> 4) + 32768;
        }
    return rel;
}

// A slot's texels as 8 bits (a 6-byte slot by its high bytes) and its relief
// map: slope x + 128, grey, slope y + 128, over windows wrapped around.
struct TextureRef
{
    std::vector<uint8_t> texels, relief;
    int tw = 0, th = 0;
};

inline bool textureOf(int slot, TextureRef* t, bool flatSlopes = false)
{
    // Slots out of range, without pixels or with an empty size yield false, and the caller skips
    // the layer.
    if (slot < 0 || slot >= MP_TEXTURE_SLOTS)
        return false;
    const MP_TextureSlot& s = MP_TextureSlotTable[slot];
    if (!s.pixels || s.width < 1 || s.height < 1)
        return false;
    const int tw = s.width, th = s.height;
    t->tw = tw;
    t->th = th;
    t->texels.resize(size_t(tw) * size_t(th) * 3);
    for (size_t i = 0; i < t->texels.size(); ++i)
        t->texels[i] = s.bytesPerPixel == 6 ? uint8_t(static_cast<const uint16_t*>(s.pixels)[i] >> 8)
                                            : static_cast<const uint8_t*>(s.pixels)[i];
    // The relief starts at 128 in all three entries, so with flatSlopes both slopes stay flat and
    // only grey is filled.
    t->relief.assign(t->texels.size(), 128);
    auto grey = [&](int x, int y) {
        // The double modulo wraps negative coordinates as well, for example x = -1 with tw = 64
        // gives 63.
        x = ((x % tw) + tw) % tw;
        y = ((y % th) + th) % th;
        const uint8_t* p = &t->texels[(size_t(y) * size_t(tw) + size_t(x)) * 3];
        return (int(p[0]) + p[1] + p[2]) / 3;
    };
    // The slope window has radius 4 for textures at least 500 wide, else 3.
    const int r = tw >= 500 ? 4 : 3;
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            uint8_t* out = &t->relief[(size_t(y) * size_t(tw) + size_t(x)) * 3];
            out[1] = uint8_t(grey(x, y));
            if (flatSlopes)
                continue;
            int sx = 0, sy = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int g = grey(x + dx, y + dy);
                    sx += dx > 0 ? g : dx < 0 ? -g : 0;
                    sy += dy > 0 ? g : dy < 0 ? -g : 0;
                }
            // The window sum is shifted right by r + 1 (4 or 5 bits) and clamped to plus or minus
            // 127, so with the offset of 128 it fits a byte.
            out[0] = uint8_t(std::clamp(sx >> (r + 1), -127, 127) + 128);
            out[2] = uint8_t(std::clamp(sy >> (r + 1), -127, 127) + 128);
        }
    return true;
}

struct PhongTables
{
    // Tables of 65536 entries indexed by 16-bit values: H for highlight strength, and TR, TG and
    // TB for per-channel power curves.
    std::vector<float> H, TR, TG, TB;
};

inline PhongTables phongTables(const SSePa_EffectJob& job, int n)
{
    // Ratio of image area to mask area; the +1 keeps the divisor non-zero.
    const float ratio = float(uint64_t(job.imageHeight) * job.imageWidth) / float(uint64_t(job.maskHeight) * job.maskWidth + 1);
    const float e = std::pow((job.textureSpecularity[n] - 1.0f) / 255.0f, 1.5f);
    const float P = (e * 255.0f + 1.0f) * ratio * 0.2f + 1.0f;
    // Gamma 0.5 gives exponent 1; 0 gives 1.995 and 1 gives 0.005. Each channel's exponent is then
    // lowered by half of the other two channels' departures from 1 and clamped to [0, 4].
    const float gR = (1.0f - job.textureGammaR[n]) * 1.99f + 0.005f;
    const float gG = (1.0f - job.textureGammaG[n]) * 1.99f + 0.005f;
    const float gB = (1.0f - job.textureGammaB[n]) * 1.99f + 0.005f;
    const float dR = std::fabs(1.0f - gR), dG = std::fabs(1.0f - gG), dB = std::fabs(1.0f - gB);
    const float xR = std::clamp(gR - (dG + dB) * 0.5f, 0.0f, 4.0f);
    const float xG = std::clamp(gG - (dR + dB) * 0.5f, 0.0f, 4.0f);
    const float xB = std::clamp(gB - (dR + dG) * 0.5f, 0.0f, 4.0f);
    PhongTables t;
    t.H.resize(65536);
    t.TR.resize(65536);
    t.TG.resize(65536);
    t.TB.resize(65536);
    for (int i = 0; i < 65536; ++i) {
        const float u = float(i) * (1.0f / 65535.0f);
        t.H[size_t(i)] = std::pow(u, P) + 0.5f;
        t.TR[size_t(i)] = std::pow(u, xR);
        t.TG[size_t(i)] = std::pow(u, xG);
        t.TB[size_t(i)] = std::pow(u, xB);
    }
    return t;
}

inline void applyTexture(const SSePa_EffectJob& job, int n, const Rect& r, Image& d, const Relief& rel,
                         const TextureRef& tex)
{
    // Each quality level sets the rows above and below the centre and each row's half-width; the
    // sample counts are 1, 5 (1+3+1), 9, 13 (1+3+5+3+1) and 21 (3+5+5+5+3). samplesOf must match
    // them because p divides the sums by it.
    static const int rowsOf[5] = {0, 1, 1, 2, 2};
    static const int widths[5][5] = {{0}, {0, 1, 0}, {1, 1, 1}, {0, 1, 2, 1, 0}, {1, 2, 2, 2, 1}};
    static const int samplesOf[5] = {1, 5, 9, 13, 21};
    const int level = std::clamp(job.textureQuality[n], 0, 4);
    const int Rq = rowsOf[level];
    const int M = widths[level][Rq];
    // Sample spacing in pixels from the centre row's half-width M; at level 2, M = 1 gives (1 -
    // 1/3)*0.5 = 1/3.
    const float delta = (1.0f - 1.0f / float(2 * M + 1)) * 0.5f / float(std::max(Rq, 1));
    const float p = 1.0f / (float(samplesOf[level]) * 65535.0f);
    const PhongTables T = phongTables(job, n);
    const int W = int(job.imageWidth), H = int(job.imageHeight);
    const float spec = job.textureSpecularity[n], structure = job.textureStructure[n], scale = job.textureScale[n];
    const float S = std::max(std::sqrt((spec - 1.0f) / 255.0f), std::sqrt(structure * 0.5f));
    const float k = structure * 1000.0f / 65535.0f;
    const float lift = spec / 2048.0f;
    const float B = 2.0f * std::pow(job.textureLuminance[n] * 0.5f, 1.5f);
    const float tc = job.textureContrast[n] >= 0.0f ? job.textureContrast[n] * 2.0f : job.textureContrast[n] * 0.75f;
    // Scale stretch: 0 gives 1, 0.5 gives 4 and -1 gives 0.1.
    auto stretch = [](float v) { return v >= 0.0f ? (2.0f * v + 1.0f) * (2.0f * v + 1.0f) : (v + 1.0f) * 0.9f + 0.1f; };
    const float Z = std::pow(scale, 1.1f);
    const float fx = float(tex.tw) / float(std::max(W, H)) * Z * stretch(job.textureScaleH[n]);
    const float fy = float(tex.th) / float(std::max(W, H)) * Z * stretch(job.textureScaleV[n]);
    const float ox = float(tex.tw) * job.textureOffsetH[n], oy = float(tex.th) * job.textureOffsetV[n];
    const float dx = float(tex.tw) * (1.0f / 65535.0f) * job.textureDistortH[n] * (scale * 0.25f + 1.0f);
    const float dy = float(tex.th) * (1.0f / 65535.0f) * job.textureDistortV[n] * (scale * 0.25f + 1.0f);
    const float om = job.textureColorSource[n];
    const int e = truncf(job.textureAmount[n] * 16384.0f);
    // Truncates and keeps the low 16 bits, so any position, even a negative one, indexes inside
    // the 65536-entry tables.
    auto index = [](float v) { return size_t(uint32_t(truncf(v)) & 0xFFFFu); };
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const int64_t m = maskAt(job, job.textureMask[n], x, y);
            if (m == 0)
                continue;
            const size_t px = size_t(y) * size_t(W) + size_t(x);
            uint16_t* c = &d[px * 3];
            const float s = float((m * e) >> 14) * inv;
            float ch[3] = {float(c[0]) * inv, float(c[1]) * inv, float(c[2]) * inv};
            const float l = float(rel.L[px]);
            // The texture is displaced by the blurred luminance times the distortion, plus the
            // offset.
            const float bx = l * dx + ox, by = l * dy + oy;
            int sums[5] = {0, 0, 0, 0, 0};
            for (int j = -Rq; j <= Rq; ++j)
                for (int i = -widths[level][j + Rq]; i <= widths[level][j + Rq]; ++i) {
                    const float xs = float(x) + float(i) * delta, ys = float(y) + float(j) * delta;
                    MP_sampleSeamlessRGB8Accumulate((xs - float(W) * 0.5f) * fx - bx, (ys - float(H) * 0.5f) * fy - by,
                                                    tex.tw, tex.th, tex.texels.data(), tex.relief.data(), sums);
                }
            float t[3];
            for (int i = 0; i < 3; ++i) {
                t[i] = float(sums[i]) * p;
                // The first three sums become the averaged texture colour, with contrast stretched
                // about 0.5 and clamped.
                t[i] = std::clamp(t[i] + (t[i] - 0.5f) * tc, 0.0f, 1.0f);
            }
            // The last two sums feed the surface normal together with the image relief.
            const float ax = float(sums[3]) * p, ay = float(sums[4]) * p;
            float tau[3] = {T.TR[index(t[0] * 65535.0f)], T.TG[index(t[1] * 65535.0f)], T.TB[index(t[2] * 65535.0f)]};
            const float V = (l / 65535.0f * 1.5f + lift + std::max({ch[0], ch[1], ch[2]})) * B;
            for (float& v : tau)
                v *= V;
            float sum = ch[0] + ch[1] + ch[2];
            // The negated test also catches NaN; black pixels get a small sum instead of dividing
            // by zero.
            if (!(sum > 0.0f))
                sum = 0.001f;
            // alpha is the tinted texture brightness over the pixel brightness, weighted by 1 -
            // om; om instead adds the texture colour directly.
            const float alpha = (1.0f - om) * (tau[0] + tau[1] + tau[2]) / sum;
            const float nx = float(rel.gx[px] - 32768) * k + (1.0f - 2.0f * ax);
            const float ny = float(rel.gy[px] - 32768) * k + (1.0f - 2.0f * ay);
            // A flat normal (nx = ny = 0) indexes 65535 and gives H = 1.5; steeper normals lower
            // the index toward 0.5.
            const float h = T.H[index(65535.0f / (nx * nx + ny * ny + 1.0f))];
            const float light = (S * h + (1.0f - S)) * s;
            // Keeps 1 - s of the old channel and adds the lit texture term, capped at 1.
            for (int i = 0; i < 3; ++i)
                c[i] = store(std::min((1.0f - s) * ch[i] + light * (alpha * ch[i] + om * tau[i]), 1.0f));
        }
}

// The entry on the destination d (which holds the previous result outside the
// square): copy, Blur and EffectBlend, composites, textures, the other effects.
inline void calcLayers(const SSePa_EffectJob& job, int groups, Image& d)
{
    const Rect r = updateRect(job);
    // An empty rectangle returns before anything is written.
    if (r.x1 <= r.x0 || r.y1 <= r.y0)
        return;
    const size_t W = job.imageWidth;
    // Rows of the rectangle are copied from the source, 6 bytes per pixel; outside it d keeps the
    // previous result.
    if (job.sourceImage != job.resultImage)
        for (int y = r.y0; y < r.y1; ++y)
            std::memcpy(&d[(size_t(y) * W + size_t(r.x0)) * 3], job.sourceImage + (size_t(y) * W + size_t(r.x0)) * 3,
                        size_t(r.x1 - r.x0) * 6);
    // Group bits: 1 for paint effects, 4 for composites and 8 for textures; Blur and EffectBlend
    // run before composites and the rest after textures.
    if (groups & 1)
        for (int n : {MP_SP_BLUR, MP_SP_EFFECTBLEND})
            if (enabled(job, n))
                applyEffect(job, n, 0, r, d);
    if (groups & 4)
        for (int n = 0; n < MP_SP_COMPOSITE_COUNT; ++n)
            if (job.compositeMask[n] && job.compositeImage[n] && job.compositeActive[n] == 1 &&
                job.compositeOpacity[n] > 0.0f)
                applyComposite(job, n, r, d);
    if (groups & 8) {
        // The relief is built once, from d as the composites left it, and is shared by every
        // texture layer.
        Relief rel;
        bool made = false;
        for (int n = 0; n < MP_SP_TEXTURE_COUNT; ++n) {
            // Layers without a mask, inactive, with no positive amount or with a slot outside
            // 0..1279 are skipped before the relief is built; textureOf checks the slot again.
            if (!job.textureMask[n] || job.textureActive[n] != 1 || !(job.textureAmount[n] > 0.0f) ||
                job.textureSlot[n] < 0 || job.textureSlot[n] >= 1280)
                continue;
            if (!made)
                rel = imageRelief(job, d);
            made = true;
            TextureRef tex;
            if (textureOf(job.textureSlot[n], &tex))
                applyTexture(job, n, r, d, rel, tex);
        }
    }
    // The remaining effects run in this list order, each on the previous one's result.
    if (groups & 1)
        for (int n : {MP_SP_ORIGINALBLEND, MP_SP_REDEYES, MP_SP_BEAUTY, MP_SP_EXPOSE_NEG, MP_SP_EXPOSE, MP_SP_DETAILS,
                      MP_SP_DETAILS_NEG, MP_SP_COLORSHIFT, MP_SP_COLORINTENSITY, MP_SP_COLORINTENSITY_NEG,
                      MP_SP_CONTRAST, MP_SP_CONTRAST_NEG, MP_SP_SHARPEN})
            if (enabled(job, n))
                applyEffect(job, n, 0, r, d);
}

// The paint-effect group alone.
inline void calcEffects(const SSePa_EffectJob& job, Image& d)
{
    // Runs the paint effects alone, group bit 1, with no composites or textures.
    calcLayers(job, 1, d);
}

} // namespace spref
