// Black and white points: a point table stretches every channel from
// lummin..lummax onto the full range (measured, chosen by two sliders or
// handed over by a composite), and the percentile variant bends the
// luminance through shadow, mid-tone and highlight points of its histogram.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

using namespace mp_colour;

namespace {

// Size of one point table: a 16-bit entry per LUT index.
constexpr uint64_t pointTableBytes = uint64_t(MP_LUT_SIZE) * sizeof(uint16_t);

// The point table travels in the job's work pointer; both the table workers and the row workers
// get it through here.
const uint16_t* pointTableOf(const MP_KernelJobContext& c) { return static_cast<const uint16_t*>(c.work); }

// Starts a point-table kernel on `table` with the stretch lummin..lummax.
MP_KernelJobContext& beginPointJob(int width, int height, const uint16_t* source, uint16_t* destination,
                                   const MP_Params* params, uint16_t* table, float lummin, float lummax)
{
    // Putting the range into the job lets a driver stretch by values that are not in the caller's
    // record.
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    c.work = table;
    c.values.points.lummin = lummin;
    c.values.points.lummax = lummax;
    return c;
}

// The stretch of the record's lummin..lummax on `table` with `rows` as row
// worker: the full and the half stretch, without layer and progress.
int runRecordStretch(int width, int height, const uint16_t* source, uint16_t* destination, const MP_Params* params,
                     uint16_t* table, MP_TaskFunc rows)
{
    // The table pass must finish before the row round, since each row worker may read any entry.
    beginPointJob(width, height, source, destination, params, table, params->lummin, params->lummax);
    runTablePass(MP_calcbwpointTableSlice, TableBands::UpTo16);
    return runSingleRound(rows, roundBands(), false);
}

// The blending worker of the slider and measured points: the effect is the
// table entry of each 16-bit source sample.
void pointTableBlendRows(const TaskFuncParams& t)
{
    const uint16_t* table = pointTableOf(contextOf(t));
    blendRows(t, [table](const float*, float e[3], const uint16_t* src) {
        for (int i = 0; i < 3; ++i)
            e[i] = float(table[src[i]]) * MP_INV65535;
    });
}

// ---- percentile points -------------------------------------------------------

struct PercentHistogramJob
{
    int width = 0;
    const uint16_t* source = nullptr;
    int32_t wr = 0, wg = 0, wb = 0; // weights x 16383, truncated
    uint32_t* counts = nullptr;     // one histogram of 65536 counters per band
};

// Weighted luminance bin of one pixel. The weights are scaled by 16383, the sum is shifted right
// by 14 bits, and the result is clamped to 0..65535. With weights summing to 1, a white pixel
// gives 65535 x 16383 >> 14 = 65531, so the topmost bins stay empty.
MP_COLOUR_INLINE int percentHistogramIndex(const uint16_t* px, const PercentHistogramJob& j)
{
    const int64_t v = (int64_t(px[0]) * j.wr + int64_t(px[1]) * j.wg + int64_t(px[2]) * j.wb) >> 14;
    return int(v < 0 ? 0 : (v > 65535 ? 65535 : v));
}

// A weight outside ±131072 would overflow int32 after scaling (131072 x 16383 is just below 2^31),
// so it counts as 0.
int32_t percentWeight16383(float v) { return (v > -131072.0f && v < 131072.0f) ? int32_t(v * 16383.0f) : 0; }

// The first index whose cumulative count reaches `threshold`; 65535 when none does.
int firstIndexReaching(const uint32_t* counts, int64_t threshold)
{
    // Held in 64 bits so that summing all counters cannot wrap.
    uint64_t cumulative = 0;
    for (int i = 0; i < MP_LUT_SIZE; ++i) {
        cumulative += counts[i];
        if (int64_t(cumulative) >= threshold)
            return i;
    }
    return MP_LUT_SIZE - 1;
}

// The three-piece tone curve as a gain at luminance l; false for a pixel
// below the shadow point, which turns black.
MP_COLOUR_INLINE bool percentGain(const MP_KernelJobContext& c, float l, float& gain)
{
    const float s = c.values.points.shadow, m = c.values.points.mid, h = c.values.points.highlight;
    float f;
    // Above the highlight the curve keeps rising as 1 - 0.5(l - h)^2. The lower and middle pieces
    // both give 0.5 at the mid point, and the middle piece reaches about 1 at h, so the pieces
    // join without steps.
    if (l >= h) {
        f = 1.0f - 0.5f * (l - h) * (l - h);
    } else if (l >= m) {
        // The 0.001 keeps the divisor positive when mid and highlight coincide.
        const float v = 1.0f - (l - m) / (h - m + 0.001f);
        f = 1.0f - 0.5f * v * v;
    } else if (l >= s) {
        // Example with s 0.1, m 0.5 and l 0.3: v = 0.2 / 0.401 ≈ 0.5, f ≈ 0.124, gain ≈ 0.124 /
        // 0.301 ≈ 0.41.
        const float v = (l - s) / (m - s + 0.001f);
        f = 0.5f * v * v;
    } else {
        return false;
    }
    // One gain for all three channels, so the channel ratios stay and the luminance becomes about
    // f. The 0.001 avoids dividing by zero at black.
    gain = f / (l + 0.001f);
    return true;
}

// Uses the record's float weights, not the truncated integer weights of the histogram.
MP_COLOUR_INLINE float percentLuminance(const float s[3], const MP_Params* p)
{
    return s[0] * p->lumr + s[1] * p->lumg + s[2] * p->lumb;
}

} // namespace

// ---- workers -------------------------------------------------------------------

void MP_calcbwpointTableSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    uint16_t* table = static_cast<uint16_t*>(c.work);
    const float lummin = c.values.points.lummin;
    const float d = c.values.points.lummax - lummin;
    const int end = std::min(t.yend, MP_LUT_SIZE);
    // The negated test also catches a NaN range, which then gives the identity table.
    if (!(d > 0.0f)) {
        for (int i = t.ystart; i < end; ++i)
            table[i] = uint16_t(i);
        return;
    }
    const float k = 1.0f / d;
    for (int i = t.ystart; i < end; ++i) {
        const float v = std::clamp(k * (float(i) * MP_INV65535 - lummin), 0.0f, 1.0f);
        table[i] = uint16_t(int(v * 65535.0f));
    }
}

// Maps every sample of rows ystart..yend through the finished table, three samples per pixel.
void MP_calcbwpointSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const uint16_t* table = pointTableOf(c);
    const size_t first = size_t(t.ystart) * size_t(c.width) * 3;
    const size_t end = size_t(t.yend) * size_t(c.width) * 3;
    for (size_t i = first; i < end; ++i)
        c.destination[i] = table[c.source[i]];
}

// Half strength: each output is the mean of the table entry and the source sample. The sum is
// taken in 32 bits so that 65535 + 65535 does not wrap.
void MP_calcbwpointHalfSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const uint16_t* table = pointTableOf(c);
    const size_t first = size_t(t.ystart) * size_t(c.width) * 3;
    const size_t end = size_t(t.yend) * size_t(c.width) * 3;
    for (size_t i = first; i < end; ++i) {
        const uint16_t v = c.source[i];
        c.destination[i] = uint16_t((uint32_t(table[v]) + v) >> 1);
    }
}

// The manual and automatic points share these workers; only the ranges set by their drivers
// differ.
void MP_calcmanualbwpointSlice(TaskFuncParams t) { MP_calcbwpointSlice(t); }
void MP_calcmanualbwpointBlendSlice(TaskFuncParams t) { pointTableBlendRows(t); }
void MP_calcautomaticbwpointBlendSlice(TaskFuncParams t) { pointTableBlendRows(t); }

// Each band counts into its own 65536 counters, chosen by t.band, so no two threads write the same
// counter.
void MP_calcpercentbwpointHistogramSlice(TaskFuncParams t)
{
    const PercentHistogramJob& j = *static_cast<const PercentHistogramJob*>(t.context);
    uint32_t* counts = j.counts + size_t(t.band) * MP_LUT_SIZE;
    const uint16_t* px = j.source + size_t(t.ystart) * size_t(j.width) * 3;
    const uint16_t* end = j.source + size_t(t.yend) * size_t(j.width) * 3;
    // Advances one pixel (three samples) at a time over rows ystart..yend.
    for (; px < end; px += 3)
        ++counts[percentHistogramIndex(px, j)];
}

// Pixels below the shadow point turn black; the others are scaled by the gain, and storeUnit also
// receives the source sample.
void MP_calcpercentbwpointSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const MP_Params* p = t.params;
    plainRows(t, [&c, p](const uint16_t* src, uint16_t* dst) {
        float s[3];
        unitPixel(src, s);
        float gain;
        if (!percentGain(c, percentLuminance(s, p), gain)) {
            dst[0] = dst[1] = dst[2] = 0;
            return;
        }
        for (int i = 0; i < 3; ++i)
            dst[i] = storeUnit(s[i] * gain, src[i]);
    });
}

// Same curve for the blending worker; it writes only the effect into e, and blendRows mixes that
// with the source.
void MP_calcpercentbwpointBlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const MP_Params* p = t.params;
    blendRows(t, [&c, p](const float s[3], float e[3]) {
        float gain;
        if (!percentGain(c, percentLuminance(s, p), gain)) {
            e[0] = e[1] = e[2] = 0.0f;
            return;
        }
        for (int i = 0; i < 3; ++i)
            e[i] = s[i] * gain;
    });
}

// Fills counts (MP_LUT_SIZE entries) with weighted luminance bins of every pixel. It zeroes them
// first, so an empty image yields an all-zero histogram. Returns MP_ABORTED if the UI asked to
// abort during the pass.
int MP_calcpercentbwpointHistogram(int width, int height, const uint16_t* source, const MP_Params* params,
                                   uint32_t* counts)
{
    std::fill(counts, counts + MP_LUT_SIZE, 0u);
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Banded counters, summed afterwards: integer counts do not depend on
    // the order, so every thread count gives the same histogram.
    const int bands = std::min(16, std::max(1, MP_UI_GetThreadCount()));
    // The trailing () zero-initialises every banded counter.
    std::unique_ptr<uint32_t[]> banded(new (std::nothrow) uint32_t[size_t(bands) * MP_LUT_SIZE]());
    if (!banded)
        return MP_OUTOFMEMORY;
    PercentHistogramJob j;
    j.width = width;
    j.source = source;
    j.wr = percentWeight16383(params->lumr);
    j.wg = percentWeight16383(params->lumg);
    j.wb = percentWeight16383(params->lumb);
    j.counts = banded.get();
    TaskFuncParams t;
    t.context = &j;
    MP_MT_RunSinglePass(MP_calcpercentbwpointHistogramSlice, &t, height, bands);
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    for (int b = 0; b < t.band; ++b) {
        const uint32_t* band = banded.get() + size_t(b) * MP_LUT_SIZE;
        for (int i = 0; i < MP_LUT_SIZE; ++i)
            counts[i] += band[i];
    }
    return MP_SUCCESS;
}

// ---- drivers -------------------------------------------------------------------

int MP_calcPixelbwpoint(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                        const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    // The table is owned here and released with std::free on every return path.
    std::unique_ptr<uint16_t, decltype(&std::free)> table(static_cast<uint16_t*>(std::malloc(pointTableBytes)),
                                                           &std::free);
    if (!table)
        return MP_OUTOFMEMORY;
    return runRecordStretch(width, height, source, destination, params, table.get(), MP_calcbwpointSlice);
}

int MP_calcPixelbwpointHalf(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    // Unlike the full stretch, this driver takes its table from MP_GetBuffer.
    auto* table = static_cast<uint16_t*>(MP_GetBuffer(pointTableBytes));
    if (!table)
        return MP_OUTOFMEMORY;
    return runRecordStretch(width, height, source, destination, params, table, MP_calcbwpointHalfSlice);
}

int MP_calcPixelmanualbwpoint(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    auto* table = static_cast<uint16_t*>(MP_GetBuffer(pointTableBytes));
    if (!table) {
        // The step still completes for the progress display.
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    // The points live in the job, not in the caller's record: black covers
    // 0..0.499, white 0.501..1.
    MP_KernelJobContext& c = beginPointJob(width, height, source, destination, params, table,
                                           params->p[0][0] * 0.499f, params->p[1][0] * 0.499f + 0.501f);
    // Layer slot 2; a failure here returns before any table is built.
    if (const int r = prepareLayer(c, 2, params); r != MP_SUCCESS)
        return r;
    // The table is complete before the rows run; workerFor then picks the plain or the blending
    // worker.
    runTablePass(MP_calcbwpointTableSlice, TableBands::PerThread);
    return runSingleRound(workerFor(c, MP_calcmanualbwpointSlice, MP_calcmanualbwpointBlendSlice), roundBands());
}

int MP_calcPixelautomaticbwpoint(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                 const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    // Reporting success without a table would leave the image unstretched
    // while the caller believes it done.
    auto* table = static_cast<uint16_t*>(MP_GetBuffer(pointTableBytes));
    if (!table)
        return MP_OUTOFMEMORY;
    MP_KernelJobContext& c =
        beginPointJob(width, height, source, destination, params, table, params->lummin, params->lummax);
    // Layer slot 0; the range is the one the record carries.
    if (const int r = prepareLayer(c, 0, params); r != MP_SUCCESS)
        return r;
    runTablePass(MP_calcbwpointTableSlice, TableBands::PerThread);
    return runSingleRound(workerFor(c, MP_calcbwpointSlice, MP_calcautomaticbwpointBlendSlice), roundBands(), false);
}

int MP_calcPixelpercentbwpoint(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    const float p0 = params->p[0][0], p1 = params->p[1][0], p2 = params->p[2][0];
    // Each point is a fraction of the pixel count. Shadow is 0.33 p0^4 (p0 0.5 gives about 0.021),
    // mid is 0.335 + 0.33(1 - p1), highlight is 0.67 + 0.33 p2^0.25. For sliders on 0..1 these
    // fall in 0..0.33, 0.335..0.665 and 0.67..1, which keeps the three in order.
    const float fs = 0.33f * (p0 * p0 * p0 * p0);
    const float fm = 0.335f + 0.33f * (1.0f - p1);
    const float fh = 0.67f + 0.33f * std::pow(p2, 0.25f);

    // The histogram lives on the heap: a driver may run on a pool thread
    // with a small stack.
    std::unique_ptr<uint32_t[]> counts(new (std::nothrow) uint32_t[MP_LUT_SIZE]);
    if (!counts)
        return MP_OUTOFMEMORY;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    // The layer is prepared before the histogram, so a failure there returns before any counting.
    if (const int r = prepareLayer(c, 3, params); r != MP_SUCCESS)
        return r;
    if (const int r = MP_calcpercentbwpointHistogram(width, height, source, params, counts.get()); r != MP_SUCCESS)
        return r;
    const float n = float(int64_t(width) * int64_t(height));
    auto pointAt = [&counts, n](float fraction) {
        const float threshold = n * fraction;
        // A threshold outside the int64 range falls back to 0, which selects index 0.
        const int64_t th = (threshold > -9.0e18f && threshold < 9.0e18f) ? int64_t(threshold) : 0;
        // Points are a bin index divided by 65536, so even the top bin maps to just under 1.
        return float(firstIndexReaching(counts.get(), th)) / 65536.0f;
    };
    // All three points must be in the job before the row round, because percentGain reads them
    // from there.
    c.values.points.shadow = pointAt(fs);
    c.values.points.mid = pointAt(fm);
    c.values.points.highlight = pointAt(fh);
    return runSingleRound(workerFor(c, MP_calcpercentbwpointSlice, MP_calcpercentbwpointBlendSlice), roundBands(),
                          false);
}
