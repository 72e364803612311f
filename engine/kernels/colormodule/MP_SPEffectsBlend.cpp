// The paint effects that mix in another image: the series image (OriginalBlend,
// ColorShift, EffectBlend), the blurred source (Blur), and the red-eye fix.
#include "MP_SPEffects.h"
#include "MP_SPPixel.h"

namespace {
// c <- (k x o + (16384 - k) x c) >> 14 toward the other image's pixel o, with
// k = weight(w) of the pixel's 14-bit weight w; a negative k leaves the pixel.
template <class Other, class Weight>
void spMixToward(const SSePa_EffectJob* job, int n, const MP_SPRect& r, const int32_t* colMap,
                 const int32_t* rowMap, Other other, Weight weight)
{
    const int e = MP_SPStrength(job->effectAmount[n]);
    MP_SPWalkEffect(job, n, r.x0, r.y0, r.x1, r.y1, colMap, rowMap, [=](uint16_t* c, uint32_t m, int x, int y) {
        const int k = weight(MP_SPWeight(m, e));
        if (k < 0)
            return;
        const uint16_t* o = other(x, y);
        for (int i = 0; i < 3; ++i)
            c[i] = uint16_t((k * int(o[i]) + (16384 - k) * int(c[i])) >> 14);
    });
}

// Only painted pixels move toward the other image.
int spPaintedWeight(int w)
{
    return w > 0 ? w : -1;
}
} // namespace

void MP_CalcSPEffects_OriginalBlend(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                    const int32_t* colMap, const int32_t* rowMap)
{
    const size_t width = job->imageWidth;
    const uint16_t* series = job->seriesImage;
    spMixToward(
        job, n, {X0, Y0, X1, Y1}, colMap, rowMap,
        [=](int x, int y) { return series + (size_t(y) * width + size_t(x)) * 3; }, spPaintedWeight);
}

void MP_CalcSPEffects_ColorShift(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                 const int32_t* colMap, const int32_t* rowMap)
{
    const int e = MP_SPStrength(job->effectAmount[n]);
    const size_t width = job->imageWidth;
    const uint16_t* series = job->seriesImage;
    MP_SPWalkEffect(job, n, X0, Y0, X1, Y1, colMap, rowMap, [=](uint16_t* c, uint32_t m, int x, int y) {
        const int w = MP_SPWeight(m, e);
        if (w <= 0)
            return;
        // The series image's colour at the destination's brightness.
        const uint16_t* o = series + (size_t(y) * width + size_t(x)) * 3;
        const float f = float(4 * w) / 65535.0f;
        const float k = f * (float(c[0]) + float(c[1]) + float(c[2]) + 0.001f) /
                        (float(o[0]) + float(o[1]) + float(o[2]) + 0.001f);
        for (int i = 0; i < 3; ++i)
            c[i] = uint16_t(std::clamp((1.0f - f) * float(c[i]) + k * float(o[i]), 0.0f, 65535.0f));
    });
}

void MP_CalcSPEffects_Blur(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                           const int32_t* colMap, const int32_t* rowMap, const MP_SPRegion* blurred)
{
    const MP_SPRegion b = *blurred;
    spMixToward(
        job, n, {X0, Y0, X1, Y1}, colMap, rowMap, [=](int x, int y) { return b.at(x, y); }, spPaintedWeight);
}

void MP_CalcSPEffects_EffectBlend(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                  const int32_t* colMap, const int32_t* rowMap)
{
    const size_t width = job->imageWidth;
    const uint16_t* series = job->seriesImage;
    // Every pixel, mask 0 included, moves toward the series image by what its
    // weight lacks: unpainted pixels show the series image, fully painted ones
    // (w = 16383) keep the processed result.
    spMixToward(
        job, n, {X0, Y0, X1, Y1}, colMap, rowMap,
        [=](int x, int y) { return series + (size_t(y) * width + size_t(x)) * 3; },
        [](int w) { return w < 16383 ? 16384 - w : -1; });
}

void MP_CalcSPEffects_Redeyes(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                              const int32_t* colMap, const int32_t* rowMap)
{
    const int e = MP_SPStrength(job->effectAmount[n]);
    // Red only: green and blue are never written.
    MP_SPWalkEffect(job, n, X0, Y0, X1, Y1, colMap, rowMap, [=](uint16_t* c, uint32_t m, int, int) {
        const int w = MP_SPWeight(m, e);
        if (w <= 0)
            return;
        const float r = float(c[0]) * MP_INV65535;
        const float h = float(c[1]) * MP_INV65535 + float(c[2]) * MP_INV65535;
        const float d = 0.5f * h > 0.0f ? 0.5f * h : 0.001f;
        const float ratio = r / d;
        float red = r;
        if (ratio > 0.5000001f) {
            const float f = std::min((ratio - 0.5000001f) * 0.75f, 1.0f);
            red = (1.0f - f) * r + f * 0.5f * h;
        }
        const int fixed = int(MP_SPStore(red));
        c[0] = uint16_t((fixed * w + int(c[0]) * (16384 - w)) >> 14);
    });
}
