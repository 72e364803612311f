/*
 * Builds the 16-bit mask plane and computes the detail mask, then normalises, blurs and inverts
 * masks. Each per-pixel stage packs its inputs into a job struct and passes it as the task context
 * to the band runner. A band worker then handles rows ystart..yend. The detail mask looks its
 * values up in a file-scope power curve, which buildDetailCurve fills in parallel and which stays
 * as it is until a rebuild with a new strength. Normalisation runs twice over the mask: first it
 * gathers a minimum and maximum per band, then it maps every pixel through a 65536-entry table
 * built from the overall range.
 */
#include "MP_MaskHelpers.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
// 2^19 entries. The size is a power of two, so curveAt can reduce an index with a bit mask instead
// of a range check.
constexpr int CURVE_SIZE = 1 << 19;
int32_t detailCurve[CURVE_SIZE];
// Starts at -1, so the first call with rebuild set builds the curve for any real strength.
float detailCurveStrength = -1.0f;

struct CurveJob
{
    float exponent;
};

// Entry i holds (i / CURVE_SIZE)^e × 65535, limited to 0..65535. For example, e = 0.5 and i =
// 131072 give 0.25^0.5 × 65535 = 32767.
void curveBand(TaskFuncParams t)
{
    const float e = static_cast<const CurveJob*>(t.context)->exponent;
    for (int i = t.ystart; i < t.yend; ++i) {
        const float v = std::pow(float(i) * (1.0f / float(CURVE_SIZE)), e) * 65535.0f;
        detailCurve[i] = v >= 0.0f ? int32_t(std::min(v, 65535.0f)) : 0;
    }
}

void buildDetailCurve(float strength)
{
    // The exponent falls from 0.8 at strength 0 to about 0.005 at strength 1 (0.8 - 0.799 ×
    // sqrt(0.99)). Higher strength therefore lifts small variances more.
    CurveJob job{0.8f - 0.799f * std::pow(0.99f * strength, 0.5f)};
    TaskFuncParams task;
    task.context = &job;
    // The curve is split into 1 to 32 bands, whatever thread count is reported.
    const int bands = std::clamp(MP_UI_GetThreadCount(), 1, 32);
    for (int k = 1; k <= bands; ++k) {
        // Band k ends at k / bands of the table, so the last band ends exactly at CURVE_SIZE and
        // each entry is written once.
        task.yend = std::min(CURVE_SIZE, int(double(k) * double(CURVE_SIZE) / double(bands)));
        MP_MT_RunTask(curveBand, &task);
        task.ystart = task.yend;
    }
    // The wait must finish before detailBand reads detailCurve, or it would see a half-built
    // table.
    MP_MT_WaitAll();
}

struct DetailJob
{
    const uint16_t* plane;
    uint16_t* out;
    int w, h;
    float eps, amount, sign;
    bool panorama;
};

// The index mask keeps any product inside the table, so no value can read outside it.
inline int curveAt(float val) { return detailCurve[int(val * float(CURVE_SIZE)) & (CURVE_SIZE - 1)]; }

// A border column: only the neighbours that exist take part (in panorama mode
// the missing column comes from the opposite edge).
float borderVariance(const DetailJob& j, int x, int y)
{
    // A 1-2-1 kernel. Only the weights of neighbours that are present are summed, so the division
    // below uses the weight actually present: 12 at x = 0 outside panorama on an inner row.
    static const int weights[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
    int values[9];
    int wts[9];
    int count = 0;
    int sum = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= j.h)
            continue;
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            if (xx < 0 || xx >= j.w) {
                // A plane one pixel wide has no opposite edge to wrap to, so the missing column is
                // simply skipped.
                if (!j.panorama || j.w < 2)
                    continue;
                xx = xx < 0 ? j.w - 1 : 0;
            }
            values[count] = j.plane[size_t(yy) * size_t(j.w) + size_t(xx)];
            wts[count] = weights[dy + 1][dx + 1];
            sum += values[count];
            ++count;
        }
    }
    // The mean is unweighted over the samples present, as in the interior path of detailBand.
    const float mean = float(sum) / float(count);
    float var = 0.0f;
    int weightSum = 0;
    for (int k = 0; k < count; ++k) {
        const float d = mean - float(values[k]);
        var += float(wts[k]) * d * d;
        weightSum += wts[k];
    }
    // Dividing by 65535² brings the variance onto a 0..1 scale. It is then blended towards eps, so
    // the result is never below eps for eps ≤ 1.
    return var * MP_INV65535 * MP_INV65535 / float(weightSum) * (1.0f - j.eps) + j.eps;
}

void detailBand(TaskFuncParams t)
{
    const DetailJob& j = *static_cast<const DetailJob*>(t.context);
    // This equals (1 - eps) / (65535² × 16), so interior pixels get the same scaling as the border
    // path with its full weight sum of 16.
    const float scale = (1.0f - j.eps) * 1.4552359e-11f;
    const size_t w = size_t(j.w);
    for (int y = t.ystart; y < t.yend; ++y) {
        // The first and last rows read themselves in place of the missing row above or below; only
        // the columns need borderVariance.
        const uint16_t* up = j.plane + size_t(std::max(y - 1, 0)) * w;
        const uint16_t* mid = j.plane + size_t(y) * w;
        const uint16_t* down = j.plane + size_t(std::min(y + 1, j.h - 1)) * w;
        uint16_t* out = j.out + size_t(y) * w;
        for (int x = 0; x < j.w; ++x) {
            float val;
            // On a plane one pixel wide, x = 0 is also w - 1, so that pixel takes the border path
            // as well.
            if (x == 0 || x == j.w - 1) {
                val = borderVariance(j, x, y);
            } else {
                const int a = up[x - 1], b = up[x], c = up[x + 1];
                const int d = mid[x - 1], e = mid[x], f = mid[x + 1];
                const int g = down[x - 1], h = down[x], i = down[x + 1];
                const float mean = float(a + b + c + d + e + f + g + h + i) * 0.11111111f;
                auto sq = [mean](int v) {
                    const float dv = mean - float(v);
                    return dv * dv;
                };
                // The weights sum to 16, which matches the divisor folded into scale.
                const float var = sq(a) + 2.0f * sq(b) + sq(c) + 2.0f * sq(d) + 4.0f * sq(e) + 2.0f * sq(f) + sq(g)
                                + 2.0f * sq(h) + sq(i);
                val = var * scale + j.eps;
            }
            // The variance picks a curve entry, and the luminance term of the centre pixel is then
            // added to it.
            out[x] = uint16_t(MP_MaskLuminanceTerm(curveAt(val), mid[x], j.amount, j.sign));
        }
    }
}

// lo and hi hold one slot per band, filled by rangeBand. table is set only after the range is
// known, because mapBand reads it.
struct NormalizeJob
{
    uint16_t* mask;
    int w;
    uint16_t lo[MP_MAX_THREADS];
    uint16_t hi[MP_MAX_THREADS];
    const uint16_t* table;
};

// Each band writes only its own slot t.band, so the bands need no locking. The band count must
// stay below MP_MAX_THREADS.
void rangeBand(TaskFuncParams t)
{
    auto& j = *static_cast<NormalizeJob*>(t.context);
    const uint16_t* p = j.mask + size_t(t.ystart) * size_t(j.w);
    const uint16_t* end = j.mask + size_t(t.yend) * size_t(j.w);
    uint16_t lo = 65535;
    uint16_t hi = 0;
    for (; p < end; ++p) {
        lo = std::min(lo, *p);
        hi = std::max(hi, *p);
    }
    j.lo[t.band] = lo;
    j.hi[t.band] = hi;
}

void mapBand(TaskFuncParams t)
{
    const auto& j = *static_cast<const NormalizeJob*>(t.context);
    uint16_t* p = j.mask + size_t(t.ystart) * size_t(j.w);
    uint16_t* end = j.mask + size_t(t.yend) * size_t(j.w);
    for (; p < end; ++p)
        *p = j.table[*p];
}

struct InvertJob
{
    uint16_t* mask;
    int w;
};

// Maps each v to 65535 - v in place, so 0 and 65535 swap.
void invertBand(TaskFuncParams t)
{
    const auto& j = *static_cast<const InvertJob*>(t.context);
    uint16_t* p = j.mask + size_t(t.ystart) * size_t(j.w);
    uint16_t* end = j.mask + size_t(t.yend) * size_t(j.w);
    for (; p < end; ++p)
        *p = uint16_t(65535 - *p);
}

struct PlaneJob
{
    const uint16_t* source;
    // wr, wg and wb are the weights in 14-bit fixed point, as set by fixedLumWeight.
    const uint16_t* colorMap; // null: the record's luminance weights
    uint16_t* out;
    int w;
    int64_t wr, wg, wb;
};

// trunc(weight x 16384), 0 for a weight that is not a number; the weights
// are limited so that no sum can overflow.
int64_t fixedLumWeight(float weight)
{
    // A NaN weight fails the self-comparison and contributes 0.
    if (!(weight == weight))
        return 0;
    // Clamping to ±1024 caps a weight at 2^24, so three products with 16-bit pixels stay far
    // inside int64.
    return int64_t(std::clamp(weight, -1024.0f, 1024.0f) * 16384.0f);
}

inline uint16_t clampedPlaneValue(int64_t sum) { return uint16_t(std::clamp<int64_t>(sum, 0, 65535)); }

void planeBand(TaskFuncParams t)
{
    const auto& j = *static_cast<const PlaneJob*>(t.context);
    const size_t first = size_t(t.ystart) * size_t(j.w);
    const size_t end = size_t(t.yend) * size_t(j.w);
    const uint16_t* p = j.source + first * 3;
    if (j.colorMap) {
        const uint16_t* m = j.colorMap + first * 3;
        for (size_t i = first; i < end; ++i, p += 3, m += 3)
            j.out[i] = clampedPlaneValue((int64_t(p[0]) * m[0] + int64_t(p[1]) * m[1] + int64_t(p[2]) * m[2]) >> 15);
        return;
    }
    // Each pixel is at most 65535, and the weights sum to at most 65535, so the sum is below 2^32.
    // For example, weights 0.299, 0.587 and 0.114 become 4898, 9617 and 1867, and white gives
    // 65535 × 16382 >> 14 = 65527.
    if (j.wr >= 0 && j.wg >= 0 && j.wb >= 0 && j.wr + j.wg + j.wb <= 65535) {
        // No sum can leave 32 bits: the usual weights take this road.
        const uint32_t wr = uint32_t(j.wr), wg = uint32_t(j.wg), wb = uint32_t(j.wb);
        for (size_t i = first; i < end; ++i, p += 3)
            j.out[i] = uint16_t(std::min<uint32_t>((p[0] * wr + p[1] * wg + p[2] * wb) >> 14, 65535u));
        return;
    }
    // Negative or large weights take the 64-bit road, where a negative sum clamps to 0 instead of
    // wrapping to a bright value.
    for (size_t i = first; i < end; ++i, p += 3)
        j.out[i] = clampedPlaneValue((p[0] * j.wr + p[1] * j.wg + p[2] * j.wb) >> 14);
}

// The seamless blur of panorama mode, shared by both mask blurs.
void blurMaskSeamless(uint16_t* mask, int width, int height, float radius, int passes)
{
    MP_Params record;
    // The record is zeroed so the seamless blur reads zeros in every slot except the radius and
    // the pass count.
    std::memset(&record, 0, sizeof record);
    record.p[0][0] = radius;
    record.p[1][0] = float(passes);
    MP_BlurUnsignedShortSeamless(width, height, mask, mask, 2, 2, &record);
}
} // namespace

// The caps are tested from smallest upward, so the tightest one that applies wins. For example, n
// = 24 with 400000 pixels skips the 8 cap (the image has too many pixels) and gets 12. An n of 0
// or less gives 1.
int MP_MaskBandCount(int n, int64_t pixels)
{
    if (n > 8 && pixels < 250000)
        return 8;
    if (n > 12 && pixels < 500000)
        return 12;
    if (n > 16 && pixels < 1000000)
        return 16;
    if (n > 32 && pixels < 1500000)
        return 32;
    return std::max(1, n);
}

int MP_MaskStageBands(int width, int height)
{
    return MP_MaskBandCount(MP_MT_BandCount(MP_UI_GetThreadCount()), int64_t(width) * height);
}

void MP_MT_CalcMaskPlane(const uint16_t* source, const uint16_t* colorMap, uint16_t* out, int width, int height,
                         const MP_Params* params)
{
    if (!source || !out || width <= 0 || height <= 0)
        return;
    // The colour map is used only when the option word is above 0. Otherwise the luminance path
    // runs, and its weights stay 0 when params is null, which gives an all-zero plane.
    PlaneJob job{source, MP_UI_GetOptionBits() > 0 ? colorMap : nullptr, out, width, 0, 0, 0};
    if (params) {
        job.wr = fixedLumWeight(params->lumr);
        job.wg = fixedLumWeight(params->lumg);
        job.wb = fixedLumWeight(params->lumb);
    }
    TaskFuncParams task;
    task.params = params;
    task.context = &job;
    MP_MT_RunSinglePass(planeBand, &task, height, MP_MaskStageBands(width, height));
}

void MP_MT_CalcDetailMask(float strength, float amount, float sign, int rebuild, int bands, int width, int height,
                          const uint16_t* plane, uint16_t* out, const MP_Params* params)
{
    if (!plane || !out || width <= 0 || height <= 0)
        return;
    // The table is rebuilt only for a new strength. Calls with rebuild at 0 reuse whatever curve
    // is already there.
    if (rebuild && strength != detailCurveStrength) {
        detailCurveStrength = strength;
        buildDetailCurve(strength);
    }
    // eps runs from 1e-4 at strength 0 down to 1e-6 at strength 1.
    DetailJob job{plane, out, width, height, ((1.0f - strength) * 0.99f + 0.01f) * 1e-4f, amount, sign,
                  MP_UI_GetPanoramaMode() != 0};
    TaskFuncParams task;
    task.params = params;
    task.context = &job;
    MP_MT_RunSinglePass(detailBand, &task, height, MP_MaskBandCount(bands, int64_t(width) * height));
}

void MP_MT_NormalizeMask(uint16_t* mask, int width, int height, const MP_Params* params)
{
    if (!mask || width <= 0 || height <= 0)
        return;
    NormalizeJob job{};
    job.mask = mask;
    job.w = width;
    TaskFuncParams task;
    task.params = params;
    task.context = &job;
    // The band count is capped at MP_MAX_THREADS because the job's lo and hi arrays have that many
    // slots.
    const int bands =
        MP_MaskBandCount(std::clamp(MP_UI_GetThreadCount(), 1, MP_MAX_THREADS), int64_t(width) * height);
    MP_MT_RunSinglePass(rangeBand, &task, height, bands);
    // On abort the mapping pass is skipped, so the mask keeps its values.
    if (MP_UI_GetAbort())
        return;
    int lo = 65535;
    int hi = 0;
    // task.band is read as the number of band slots that rangeBand filled.
    for (int k = 0; k < task.band; ++k) {
        lo = std::min<int>(lo, job.lo[k]);
        hi = std::max<int>(hi, job.hi[k]);
    }
    // A flat mask (hi equal to lo) would divide by zero, so it is left unchanged.
    if (hi <= lo)
        return;
    // In 64 bits: a narrow range makes (v - lo) * 16383 * 4 far exceed an int.
    std::vector<uint16_t> table(65536);
    const int64_t range = int64_t(hi) - lo;
    for (int v = 0; v < 65536; ++v)
        table[size_t(v)] = uint16_t(std::clamp<int64_t>((int64_t(v) - lo) * 16383 / range * 4, 0, 65535));
    job.table = table.data();
    MP_MT_RunSinglePass(mapBand, &task, height, bands);
}

namespace {
// Both mask blurs: nothing below radius 1, one pass at radius 1, two above;
// the seamless blur in panorama mode, otherwise blur(trunc(radius), passes).
template <class Blur>
void blurMask(uint16_t* mask, int width, int height, float radius, Blur&& blur)
{
    // This also returns for a NaN radius, which fails every comparison.
    if (!(radius >= 1.0f))
        return;
    const int passes = radius > 1.0f ? 2 : 1;
    if (MP_UI_GetPanoramaMode() != 0) {
        blurMaskSeamless(mask, width, height, radius, passes);
        return;
    }
    // The radius is capped at 2^30 before conversion, so the int cast stays in range.
    blur(int(std::min(radius, 1073741824.0f)), passes);
}
} // namespace

void MP_BlurMaskTo(uint16_t* mask, int width, int height, float radius, uint16_t* tmp)
{
    blurMask(mask, width, height, radius, [&](int size, int passes) {
        MP_MT_BlurUnsignedShortBufferKernelSizeTmp(size, passes, width, height, mask, mask, 2, 2, tmp);
    });
}

void MP_BlurMask(uint16_t* mask, int width, int height, float radius)
{
    blurMask(mask, width, height, radius, [&](int size, int passes) {
        MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, width, height, mask, mask, 2, 2);
    });
}

// Only the flag's zero or non-zero state matters.
void MP_MT_InvertMask(uint16_t* mask, int width, int height, int flag, const MP_Params* params)
{
    if (flag == 0 || !mask || width <= 0 || height <= 0)
        return;
    InvertJob job{mask, width};
    TaskFuncParams task;
    task.params = params;
    task.context = &job;
    MP_MT_RunSinglePass(invertBand, &task, height, MP_MaskStageBands(width, height));
}
