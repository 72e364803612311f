// The paint effects that change exposure, saturation and contrast in place.
#include "MP_SPEffects.h"
#include "MP_SPPixel.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Tables.h"

#include <cmath>

namespace {
// Exposure up or down: the standard result, or with a variant the standard
// result weighed by g(v) of the pixel's mean v against the old value.
template <class Curve, class Weight>
void spExposure(const SSePa_EffectJob* job, int n, const MP_SPRect& r, const int32_t* colMap,
                const int32_t* rowMap, int variant, Curve curve, Weight weight)
{
    // The layer's amount becomes the strength e once per call, and the walk combines it with each
    // pixel's mask value m.
    const int e = MP_SPStrength(job->effectAmount[n]);
    MP_SPWalkEffect(job, n, r.x0, r.y0, r.x1, r.y1, colMap, rowMap, [=](uint16_t* c, uint32_t m, int, int) {
        // Unpainted pixels keep whatever the copy and the earlier layers left in them.
        if (m == 0)
            return;
        const float s = MP_SPFraction(m, e);
        float old[3];
        for (int k = 0; k < 3; ++k)
            old[k] = float(c[k]) * MP_INV65535;
        // g comes from the mean of the old fractions and is read before any channel is written, so
        // all three channels share one weight. Without a variant, g stays 1 and is not used.
        const float g = variant ? weight((old[0] + old[1] + old[2]) * 0.333333f) : 1.0f;
        for (int k = 0; k < 3; ++k) {
            // s mixes the curve's output with the old value. Under Expose_Neg with s = 0.25, a
            // channel of 0.5 becomes 0.25 x 0.0622 + 0.75 x 0.5, about 0.39.
            const float standard = s * curve(old[k]) + (1.0f - s) * old[k];
            c[k] = MP_SPStore(variant ? standard * g + (1.0f - g) * old[k] : standard);
        }
    });
}

// (max - min) / (max + 1e-20) of the pixel's fractions.
float spSaturation(const uint16_t* c)
{
    // Black gives 0 / 1e-20 = 0, so the tiny divisor only keeps the division defined. For example,
    // r = 1, g = 0.5, b = 0 gives 1.
    const float r = float(c[0]) * MP_INV65535;
    const float g = float(c[1]) * MP_INV65535;
    const float b = float(c[2]) * MP_INV65535;
    const float hi = std::max({r, g, b});
    const float lo = std::min({r, g, b});
    return (hi - lo) / (hi + 1e-20f);
}

// Contrast around 32767 with the factor k = 16384 + sign x w.
void spContrast(const SSePa_EffectJob* job, int n, const MP_SPRect& r, const int32_t* colMap,
                const int32_t* rowMap, int variant, int sign)
{
    const int e = MP_SPStrength(job->effectAmount[n]);
    MP_SPWalkEffect(job, n, r.x0, r.y0, r.x1, r.y1, colMap, rowMap, [=](uint16_t* c, uint32_t m, int, int) {
        if (m == 0)
            return;
        // k is a 14-bit factor. Contrast with w = 8192 gives k = 24576, which maps 49151 to
        // ((16384 x 24576) >> 14) + 32767 = 57343. Contrast_Neg's k = 8192 maps it to 40959.
        const int k = 16384 + sign * MP_SPWeight(m, e);
        // Pixels far from mid-grey change less in the variant.
        const int far = std::abs(32767 - ((int(c[2]) + 2 * int(c[1]) + int(c[0])) >> 2));
        for (int i = 0; i < 3; ++i) {
            const int standard = MP_clamp((((int(c[i]) - 32767) * k) >> 14) + 32767, 0, 65535);
            // The variant weighs the standard result by 32767 - far and the old value by far, then
            // shifts by 15. So mid-grey (far = 0) gets nearly the full standard change, while far
            // = 32767 gives back roughly the old value.
            c[i] = uint16_t(variant ? (int64_t(32767 - far) * standard + int64_t(far) * c[i]) >> 15 : standard);
        }
    });
}
} // namespace

void MP_CalcSPEffects_Expose_Neg(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                 const int32_t* colMap, const int32_t* rowMap, int variant)
{
    // The curve darkens: a fraction c becomes (0.999 c)^4, so 0.5 goes to about 0.062. The
    // variant's weight (sqrt(v) + v) / 2 is 0.375 at a mean of 0.25.
    spExposure(
        job, n, {X0, Y0, X1, Y1}, colMap, rowMap, variant,
        [](float c) {
            const float x = 0.999f * c;
            return x * x * x * x;
        },
        [](float v) { return (std::sqrt(v) + v) * 0.5f; }); // dark pixels change less
}

void MP_CalcSPEffects_Expose(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                             const int32_t* colMap, const int32_t* rowMap, int variant)
{
    spExposure(
        job, n, {X0, Y0, X1, Y1}, colMap, rowMap, variant,
        [](float c) {
            // The index maps 0..1 onto the table. Black lands on trunc(0.001 x 65535) = 65 rather
            // than 0, and larger indices clamp to the last entry. The variant weight is 1 at black
            // and 0 at white.
            const int j = std::clamp(MP_SPTrunc((0.999f * c + 0.001f) * 65535.0f), 0, MP_TABLE_SIZE - 1);
            return MP_FourthRootTable[j];
        },
        [](float v) { return 1.0f - (v * v + v) * 0.5f; }); // bright pixels change less
}

void MP_CalcSPEffects_ColorIntensity(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                     const int32_t* colMap, const int32_t* rowMap, int variant)
{
    const int e = MP_SPStrength(job->effectAmount[n]);
    MP_SPWalkEffect(job, n, X0, Y0, X1, Y1, colMap, rowMap, [=](uint16_t* c, uint32_t m, int, int) {
        if (m == 0)
            return;
        const int w = MP_SPWeight(m, e);
        const int grey = (int(c[0]) + int(c[1]) + int(c[2])) / 3;
        // Saturated pixels change less in the variant.
        const int keep = variant ? 255 - MP_SPTrunc(spSaturation(c) * 255.0f) : 0;
        for (int k = 0; k < 3; ++k) {
            // step is the channel's distance from grey scaled by w. For c = 40000, grey = 30000
            // and w = 8192, step is 5000, so the standard formula adds 10000. The variant with
            // keep = 128 adds only 5000.
            const int step = (w * (int(c[k]) - grey)) >> 14;
            c[k] = uint16_t(MP_clamp(int(c[k]) + (variant ? (step * keep * 2) >> 8 : 2 * step), 0, 65535));
        }
    });
}

void MP_CalcSPEffects_ColorIntensity_Neg(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                         const int32_t* colMap, const int32_t* rowMap, int variant)
{
    const int e = MP_SPStrength(job->effectAmount[n]);
    MP_SPWalkEffect(job, n, X0, Y0, X1, Y1, colMap, rowMap, [=](uint16_t* c, uint32_t m, int, int) {
        if (m == 0)
            return;
        const int w = MP_SPWeight(m, e);
        const int grey = (int(c[0]) + int(c[1]) + int(c[2])) / 3;
        // The standard formula is a plain mix toward grey by w, so w = 8192 moves each channel
        // halfway.
        if (!variant) {
            for (int k = 0; k < 3; ++k)
                c[k] = uint16_t(((16384 - w) * int(c[k]) + grey * w) >> 14);
            return;
        }
        // The variant squares the weight (w = 8192 gives w2 = 4096) and then mixes toward grey
        // again by z, which grows with saturation, so saturated pixels lose more colour.
        const int w2 = (w * w) >> 14;
        const int z = (w2 * MP_SPTrunc(spSaturation(c) * 255.0f)) >> 8;
        for (int k = 0; k < 3; ++k) {
            const int towardGrey = (grey * w2 + (16384 - w2) * int(c[k])) >> 14;
            c[k] = uint16_t((grey * z + (16384 - z) * towardGrey) >> 14);
        }
    });
}

void MP_CalcSPEffects_Contrast(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                               const int32_t* colMap, const int32_t* rowMap, int variant)
{
    // sign +1 spreads the channels away from 32767.
    spContrast(job, n, {X0, Y0, X1, Y1}, colMap, rowMap, variant, 1);
}

void MP_CalcSPEffects_Contrast_Neg(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                   const int32_t* colMap, const int32_t* rowMap, int variant)
{
    // sign -1 makes k smaller than 16384, pulling the channels toward 32767.
    spContrast(job, n, {X0, Y0, X1, Y1}, colMap, rowMap, variant, -1);
}
