// The paint effects that read a luminance plane of the destination: Sharpen
// (unblurred), Details, Details_Neg and Beauty (blurred neighbourhood), and the
// preparation of those planes in the scratch map.
#include "MP_SPEffects.h"
#include "MP_SPPixel.h"

#include <cmath>

bool MP_SPPrepareEffectMap(const SSePa_EffectJob* job, int n, const MP_SPRect& rect, uint16_t* scratch,
                           MP_SPRegion* map)
{
    map->data = scratch;
    if (n == MP_SP_SHARPEN) {
        MP_CalcSPLuminanceMap(job, map, rect.x0, rect.y0, rect.x1, rect.y1, 1);
        return true;
    }
    const float longer = float(std::max(job->imageWidth, job->imageHeight));
    const int k = std::max(MP_SPTrunc(0.02f * longer), 3);
    return MP_SPBlurredLuminance(job, scratch, rect, k, k, 3, 0, map);
}

namespace {
// The shared tail of Details, Details_Neg and Beauty: every channel scaled by
// f, then all by one common factor so that the hue stays; the variant pulls
// large changes back toward the old value.
void spCommonScale(uint16_t* c, const float* ch, float mu, float f, int variant)
{
    float x[3];
    for (int k = 0; k < 3; ++k)
        x[k] = std::clamp(f * ch[k], 0.0f, 1.0f);
    const float r = (x[0] + x[1] + x[2]) * 0.33333f / (mu + 0.001f);
    for (int k = 0; k < 3; ++k) {
        float v = std::clamp(r * ch[k], 0.0f, 1.0f);
        if (variant) {
            const float d = std::fabs(v - ch[k]);
            v = v - 0.5f * (std::sqrt(d) + d) * (v - ch[k]);
        }
        c[k] = MP_SPStore(v);
    }
}

// The channels as fractions raised to at least 1/65535.
void spRaisedChannels(const uint16_t* c, float* ch)
{
    for (int k = 0; k < 3; ++k)
        ch[k] = std::max(float(c[k]) * MP_INV65535, MP_INV65535);
}

// Pulls the brightness toward the blurred neighbourhood's in two steps.
void spBeautyRun(const SSePa_EffectJob* job, int n, const MP_SPRect& r, const int32_t* colMap,
                 const int32_t* rowMap, const MP_SPRegion* map, int variant, float strengthScale)
{
    const int e = MP_SPStrength(job->effectAmount[n], strengthScale);
    const MP_SPRegion L = *map;
    MP_SPWalkEffect(job, n, r.x0, r.y0, r.x1, r.y1, colMap, rowMap, [=](uint16_t* c, uint32_t m, int x, int y) {
        if (m == 0)
            return;
        float ch[3];
        spRaisedChannels(c, ch);
        const float mu = (ch[0] + ch[1] + ch[2]) * 0.333333f;
        const float omega = 1.0f - 2.0f * std::fabs(0.5f - mu);
        const float t = MP_SPFraction(m, e);
        const float lambda = 1.0f / (float(*L.at(x, y)) * MP_INV65535 + 0.001f);
        const float v = 1.0f + t - lambda * mu * t;
        const float f = (1.0f - omega) + (1.0f + t - v * mu * lambda * t) * v * omega;
        spCommonScale(c, ch, mu, f, variant);
    });
}
} // namespace

void MP_CalcSPEffects_Sharpen(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                              const int32_t* colMap, const int32_t* rowMap, const MP_SPRegion* map, int variant)
{
    const int e = MP_SPStrength(job->effectAmount[n]);
    const MP_SPRegion L = *map;
    const int lastX = int(job->imageWidth) - 1;
    const int lastY = int(job->imageHeight) - 1;
    MP_SPWalkEffect(job, n, X0, Y0, X1, Y1, colMap, rowMap, [=](uint16_t* c, uint32_t m, int x, int y) {
        if (m == 0)
            return;
        int hi = 0;
        int lo = 65535;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int v = *L.at(std::clamp(x + dx, 0, lastX), std::clamp(y + dy, 0, lastY));
                hi = std::max(hi, v);
                lo = std::min(lo, v);
            }
        const int t = *L.at(x, y);
        // A flat neighbourhood keeps the pixel; so does a black pixel in a
        // non-flat one, whose factor would divide by zero.
        if (hi <= lo || t == 0)
            return;
        const float s = MP_SPFraction(m, e);
        const float K = std::min(float(hi - lo) * 0.00045777066f, 1.5f);
        const float q = float(t - (lo >> 1)) / ((float(t) * MP_INV65535) * float((hi >> 1) - (lo >> 1) + 32768));
        float f = q * K + (1.0f - K);
        f = f * s + (1.0f - s);
        for (int k = 0; k < 3; ++k) {
            const float old = float(c[k]) * MP_INV65535;
            const float c1 = old * f;
            float v = std::clamp(c1 + 0.5f * (c1 - old), 0.0f, 1.0f);
            if (variant)
                v = v - std::sqrt(std::fabs(v - old)) * (v - old);
            c[k] = MP_SPStore(v);
        }
    });
}

void MP_CalcSPEffects_Details(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                              const int32_t* colMap, const int32_t* rowMap, const MP_SPRegion* map, int variant)
{
    const int e = MP_SPStrength(job->effectAmount[n]);
    const MP_SPRegion L = *map;
    MP_SPWalkEffect(job, n, X0, Y0, X1, Y1, colMap, rowMap, [=](uint16_t* c, uint32_t m, int x, int y) {
        if (m == 0)
            return;
        float ch[3];
        spRaisedChannels(c, ch);
        const float mu = (ch[0] + ch[1] + ch[2]) * 0.33333f;
        const float t = MP_SPFraction(m, e);
        const float lambda = 1.0f / (float(*L.at(x, y)) * MP_INV65535 + 0.001f);
        // Two steps pushing the brightness away from the neighbourhood's.
        const float u1 = 1.0f - t + lambda * mu * t;
        const float u = u1 * (1.0f - t + u1 * mu * lambda * t);
        const float v = std::min(u * mu, 1.0f);
        const float A = 1.0f - std::fabs(mu - v);
        const float omega = 1.0f - 4.0f * (0.5f - mu) * (0.5f - mu);
        const float f = (1.0f - omega) + (1.0f - A + A * u) * omega;
        spCommonScale(c, ch, mu, f, variant);
    });
}

void MP_CalcSPEffects_Details_Neg(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                  const int32_t* colMap, const int32_t* rowMap, const MP_SPRegion* map,
                                  int variant)
{
    spBeautyRun(job, n, {X0, Y0, X1, Y1}, colMap, rowMap, map, variant, 0.75f);
}

void MP_CalcSPEffects_Beauty(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                             const int32_t* colMap, const int32_t* rowMap, const MP_SPRegion* map, int variant)
{
    spBeautyRun(job, n, {X0, Y0, X1, Y1}, colMap, rowMap, map, variant, 0.5f);
}
