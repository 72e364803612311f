// Gradation curves: a curve of the luminance turned into a gain table
// S(u) / u, so that all three channels follow the curve alike and the
// channel ratios stay. The logarithmic variant squares the control points.
#include "MP_ColourAvx2.h"
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>

using namespace mp_colour;

namespace {
constexpr int layerSlot = 1; // mode and opacity; the area masks follow in slot 2
// 262144 bytes hold 65536 floats, one gain for each 16-bit luminance level. Only the logarithmic
// variant uses this scratch buffer for its table.
constexpr uint64_t scratchTableBytes = 262144;

// The gain at the pixel's luminance applied to its raw channels.
MP_COLOUR_INLINE void gradationPixel(const float* gain, const MP_Params* p, const uint16_t* src, uint16_t* dst)
{
    const float r = float(src[0]), g = float(src[1]), b = float(src[2]);
    // The one gain found at the pixel's weighted luminance scales all three raw channels. A gain
    // of 1.2 turns (1000, 2000, 3000) into (1200, 2400, 3600), so the ratios between channels are
    // kept.
    const float k = gain[lowBitsIndex(r * p->lumr + g * p->lumg + b * p->lumb)];
    dst[0] = storeRaw(r * k, src[0]);
    dst[1] = storeRaw(g * k, src[1]);
    dst[2] = storeRaw(b * k, src[2]);
}

#ifdef MP_COLOUR_AVX2_WALK
// gradationPixel for groups of eight pixels; returns how many it did.
__attribute__((target("avx2"))) size_t gradationPixels8(const float* gain, const MP_Params* p, const uint16_t* src,
                                                         uint16_t* dst, size_t pixels)
{
    // The luminance weights are broadcast once, outside the loop.
    const __m256 wr = _mm256_set1_ps(p->lumr), wg = _mm256_set1_ps(p->lumg), wb = _mm256_set1_ps(p->lumb);
    size_t i = 0;
    // Only whole groups of eight are done here. With 21 pixels the loop stops at i = 16 and
    // returns 16, leaving the last 5 untouched.
    for (; i + 8 <= pixels; i += 8) {
        const Pixels8 in = loadPixels8(src + 3 * i);
        const __m256 r = _mm256_cvtepi32_ps(in.r), g = _mm256_cvtepi32_ps(in.g), b = _mm256_cvtepi32_ps(in.b);
        const __m256 lum = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(r, wr), _mm256_mul_ps(g, wg)), _mm256_mul_ps(b, wb));
        // The gather scale of 4 is the size of a float, so the indices count table entries.
        const __m256 k = _mm256_i32gather_ps(gain, lowBitsIndex8(lum), 4);
        storePixels8(dst + 3 * i, {storeRaw8(_mm256_mul_ps(r, k), in.r), storeRaw8(_mm256_mul_ps(g, k), in.g),
                                   storeRaw8(_mm256_mul_ps(b, k), in.b)});
    }
    return i;
}
#endif

void gradationRows(const TaskFuncParams& t)
{
    // The gain table is whatever the driver put in c.work: the shared float table or the
    // logarithmic variant's scratch buffer.
    const float* gain = static_cast<const float*>(contextOf(t).work);
    plainRowsWalked(
        t,
        [&](const uint16_t* src, uint16_t* dst, size_t pixels) -> size_t {
#ifdef MP_COLOUR_AVX2_WALK
            // Without AVX2 at run time, or without it compiled in, this returns 0. No pixel is
            // then done in groups.
            if (useAvx2Walk())
                return gradationPixels8(gain, t.params, src, dst, pixels);
#endif
            (void)src, (void)dst, (void)pixels;
            return 0;
        },
        [&](size_t, const uint16_t* src, uint16_t* dst) { gradationPixel(gain, t.params, src, dst); });
}
} // namespace

void MP_calcGradationTableSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    float* table = static_cast<float*>(c.work);
    // The spline writes the curve S for this band's entries. The loop then turns each entry into
    // the gain S(u)/u with u = i/65535. Entry 32768 with S = 0.6 has u ≈ 0.5 and gets a gain of
    // about 1.2. Entry 0 is set to 0 rather than divided by zero.
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, table, c.values.gradation.points);
    for (int i = t.ystart; i < t.yend; ++i)
        table[i] = i > 0 ? table[i] / (float(i) * MP_INV65535) : 0.0f;
}

// Both variants share one row worker. They differ only in the control points their drivers copy
// before the table pass.
void MP_calcGradationLagrangeSlice(TaskFuncParams t) { gradationRows(t); }
void MP_calcLogGradationLagrangeSlice(TaskFuncParams t) { gradationRows(t); }

void MP_calcGradationBlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const float* gain = static_cast<const float*>(c.work);
    const MP_Params* p = t.params;
    blendRows(t, [gain, p](const float s[3], float e[3]) {
        // Blend rows carry channels on 0..1, so the luminance is scaled by 65535 to index the same
        // table.
        const float k = gain[lowBitsIndex((s[0] * p->lumr + s[1] * p->lumg + s[2] * p->lumb) * 65535.0f)];
        for (int i = 0; i < 3; ++i) {
            const float v = s[i] * k;
            // Only the top is capped, at 1.
            e[i] = v < 1.0f ? v : 1.0f;
        }
    });
}

int MP_calcPixelGradationLagrange(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                  const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, layerSlot, params); r != MP_SUCCESS)
        return r;
    // The job keeps its own copy of the 12 control points from p[0], and the table slices read
    // that copy.
    for (int i = 0; i < 12; ++i)
        c.values.gradation.points[i] = params->p[0][i];
    c.work = MP_SharedLUT;
    // The table pass finishes before any row reads the gains.
    runTablePass(MP_calcGradationTableSlice, TableBands::UpTo16);
    // Small images run on fewer bands, all rows in one round.
    const int bands = MP_LimitBands(MP_MT_BandCount(std::max(1, MP_UI_GetThreadCount())), double(width) * height,
                                    {{2, 125000.0}, {4, 250000.0}, {8, 500000.0}});
    return runSingleRound(workerFor(c, MP_calcGradationLagrangeSlice, MP_calcGradationBlendSlice), bands);
}

int MP_calcPixelLogGradationLagrange(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                     const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    // The logarithmic table is built in its own scratch buffer, not in the shared float table.
    float* table = static_cast<float*>(MP_GetBuffer(scratchTableBytes));
    if (!table)
        return MP_OUTOFMEMORY;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, layerSlot, params); r != MP_SUCCESS)
        return r;
    // The squares go into the job's copy of the points; the record stays as it is.
    for (int i = 0; i < 12; ++i)
        c.values.gradation.points[i] = params->p[0][i] * params->p[0][i];
    c.work = table;
    runTablePass(MP_calcGradationTableSlice, TableBands::UpTo16);
    // This variant runs the usual row passes instead of one round on bands limited by image size.
    return runRowPasses(workerFor(c, MP_calcLogGradationLagrangeSlice, MP_calcGradationBlendSlice));
}
