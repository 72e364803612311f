// Average denoise: the edge-preserving 3 x 3 average ("Entrauschen") and the
// integer smoothing sub-step of the detail iterations. Both write the scratch
// buffer and copy it out at the end, so in-place calls are safe.
#include "MP_DNFrame.h"
#include "MP_DenoiseSharpen.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mp_denoise;

namespace {

// The nine window pixels around column x of three rows, in the order the
// keep-weight sums them: the row above, the two side pixels of the own row,
// the row below; the centre last.
struct Window3x3
{
    const uint16_t* p[9];
};
MP_DN_INLINE Window3x3 window(const uint16_t* above, const uint16_t* row, const uint16_t* below, int x,
                              const Columns3& cols)
{
    const size_t l = size_t(cols.left) * 3, m = size_t(x) * 3, r = size_t(cols.right) * 3;
    return {{above + l, above + m, above + r, row + l, row + r, below + l, below + m, below + r, row + m}};
}

// Steps 1 to 7 of the average denoise: the result r of the centre s.
MP_DN_INLINE void averagePixel(const DNJobContext& c, const Window3x3& w, const float s[3], float r[3])
{
    int Yc = int((c.lumr * s[0] + c.lumg * s[1] + c.lumb * s[2]) * 65535.0f);
    Yc = std::clamp(Yc, 0, 65535);
    float K = 0.0f;
    for (int k = 0; k < 8; ++k) {
        const uint16_t* n = w.p[k];
        const int Yn = int((int64_t(c.wr) * n[0] + int64_t(c.wg) * n[1] + int64_t(c.wb) * n[2]) >> 14);
        K += MP_SharedLUT[std::abs(Yc - Yn) & 0xFFFF];
    }
    const float keep = K * (1.0f / 9.0f);
    const float meanScale = (1.0f - keep) * 1.6954469e-6f;
    const float sp = MP_CurveLUT[Yc];
    for (int ch = 0; ch < 3; ++ch) {
        int sum = 0;
        for (int k = 0; k < 9; ++k)
            sum += w.p[k][ch];
        const float m = float(sum) * meanScale + keep * s[ch];
        r[ch] = (1.0f - sp) * s[ch] + sp * m;
    }
}

const uint16_t* rowPtr(const DNJobContext& c, int y) { return c.source + size_t(y) * size_t(c.width) * 3; }

// ---- the sub-step ------------------------------------------------------------------

// Steps 1 to 9 of the sub-step before the truncation: the new channel values
// of pixel (x, y) in float.
MP_DN_INLINE void subAveragePixel(const DNJobContext& c, int x, int y, const uint16_t* centre, float v[3])
{
    int cols[3], rows[3];
    int nc = 0, nr = 0;
    if (c.panorama) {
        const Columns3 lr = columnsAround(x, c.width, true);
        cols[0] = lr.left, cols[1] = x, cols[2] = lr.right;
        nc = 3;
        for (int yy = y - 1; yy <= y + 1; ++yy)
            if (yy >= 0 && yy < c.height)
                rows[nr++] = yy;
    } else {
        for (int xx = x - 1; xx <= x + 1; ++xx)
            if (xx >= 0 && xx < c.width)
                cols[nc++] = xx;
        const Rows3 ab = rowsAround(y, c.height);
        rows[0] = ab.above, rows[1] = y, rows[2] = ab.below;
        nr = 3;
    }
    const int n = nc * nr;
    int64_t sum[3] = {0, 0, 0};
    for (int j = 0; j < nr; ++j) {
        const uint16_t* row = rowPtr(c, rows[j]);
        for (int i = 0; i < nc; ++i) {
            const uint16_t* p = row + size_t(cols[i]) * 3;
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
        }
    }
    const int64_t Yc = (int64_t(c.wr) * centre[0] + int64_t(c.wg) * centre[1] + int64_t(c.wb) * centre[2]) >> 14;
    const int64_t Ym = ((int64_t(c.wr) * sum[0] + int64_t(c.wg) * sum[1] + int64_t(c.wb) * sum[2]) / n) >> 14;
    const float P = c.pull;
    const float A = c.amount;
    const int64_t U = int64_t(int(P * 16384.0f));
    const int64_t M = ((16384 - U) * Yc + U * Ym) >> 14;
    const int64_t D = Yc - M / n;
    const float inv = 1.0f / float(n);
    const float L = float(D < 0 ? -D : D) * inv * kUnit;
    const float q = inv * P * (1.0f - L) * A;
    const float cc = 1.0f - A + ((1.0f - P) * (1.0f - L) + L) * A;
    for (int ch = 0; ch < 3; ++ch)
        v[ch] = float(sum[ch]) * q + float(centre[ch]) * cc;
}

const DNJobContext& contextOf(const TaskFuncParams& t) { return *static_cast<const DNJobContext*>(t.context); }

} // namespace

// ---- workers -----------------------------------------------------------------------------

void MP_calcPixelDeNoiseAverage_LUTSlice(TaskFuncParams t)
{
    const float e = contextOf(t).strength + 0.005f;
    for (int i = t.ystart; i < t.yend; ++i)
        MP_SharedLUT[i] = std::pow(float(i) * kUnit, e);
    const float* k = t.params->p[1];
    MP_calcSplineLUT(t.ystart, t.yend, MP_CurveLUT, k[2], k[4], k[6], k[8], k[1], k[3], k[5], k[7], k[9], k[11]);
}

void MP_calcPixelDeNoiseAverage_Rows(TaskFuncParams t)
{
    const DNJobContext& c = contextOf(t);
    for (int y = t.ystart; y < t.yend; ++y) {
        const Rows3 ab = rowsAround(y, c.height);
        const uint16_t* above = rowPtr(c, ab.above);
        const uint16_t* row = rowPtr(c, y);
        const uint16_t* below = rowPtr(c, ab.below);
        uint16_t* out = c.output + size_t(y) * size_t(c.width) * 3;
        for (int x = 0; x < c.width; ++x) {
            const uint16_t* src = row + size_t(x) * 3;
            const float s[3] = {toUnit(src[0]), toUnit(src[1]), toUnit(src[2])};
            float r[3];
            averagePixel(c, window(above, row, below, x, columnsAround(x, c.width, c.panorama)), s, r);
            for (int ch = 0; ch < 3; ++ch)
                out[size_t(x) * 3 + size_t(ch)] = fromUnit(clamp01(r[ch]));
        }
    }
}

void MP_calcPixelDeNoiseAverage_RowsBlend(TaskFuncParams t)
{
    const DNJobContext& c = contextOf(t);
    blendRows(c, t.ystart, t.yend, [&c](int x, int y, const float s[3], float r[3]) {
        const Rows3 ab = rowsAround(y, c.height);
        averagePixel(c,
                     window(rowPtr(c, ab.above), rowPtr(c, y), rowPtr(c, ab.below), x,
                            columnsAround(x, c.width, c.panorama)),
                     s, r);
    });
}

void MP_calcPixelSubDeNoiseAverage_Rows(TaskFuncParams t)
{
    const DNJobContext& c = contextOf(t);
    for (int y = t.ystart; y < t.yend; ++y) {
        const size_t base = size_t(y) * size_t(c.width);
        for (int x = 0; x < c.width; ++x) {
            const uint16_t* src = c.source + (base + size_t(x)) * 3;
            uint16_t* out = c.output + (base + size_t(x)) * 3;
            float v[3];
            subAveragePixel(c, x, y, src, v);
            out[0] = toSample16(v[0]);
            out[1] = toSample16(v[1]);
            out[2] = toSample16(v[2]);
        }
    }
}

void MP_calcPixelSubDeNoiseAverage_RowsMasked(TaskFuncParams t)
{
    const DNJobContext& c = contextOf(t);
    maskedRows(c, t.ystart, t.yend, [&c](int x, int y, size_t, const uint16_t* src, float v[3]) {
        subAveragePixel(c, x, y, src, v);
    });
}

// ---- drivers -------------------------------------------------------------------------------

int MP_calcPixelDeNoiseAverage(int width, int height, const uint16_t* source, uint16_t* destination,
                               int /*bytesPerPixelIn*/, int /*bytesPerPixelOut*/, const MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The workers write six bytes per pixel, whatever the caller says.
    DNJobContext c;
    uint16_t* scratch = nullptr;
    if (beginCall(c, &scratch, {6, 3, false, true}, width, height, source, destination, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const Layer layer = fillLayer(c, params, 2);
    c.strength = params->p[0][0];

    runTablePass(MP_calcPixelDeNoiseAverage_LUTSlice, &c, params, std::max(1, MP_UI_GetThreadCount()));
    const MP_TaskFunc worker =
        blendCondition(layer, c.masks) ? MP_calcPixelDeNoiseAverage_RowsBlend : MP_calcPixelDeNoiseAverage_Rows;
    if (runRounds(worker, &c, params, height, MP_ProgressCadence::Every4th) != MP_SUCCESS)
        return MP_ABORTED; // stale scratch rows never reach the destination
    std::memcpy(destination, scratch, size_t(width) * size_t(height) * 6);
    return MP_SUCCESS;
}

int MP_calcPixelSubDeNoiseAverage(int width, int height, const uint16_t* source, uint16_t* destination,
                                  int /*bytesPerPixelIn*/, int /*bytesPerPixelOut*/, const MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    DNJobContext c;
    uint16_t* scratch = nullptr;
    if (beginCall(c, &scratch, {6, 2, true, true}, width, height, source, destination, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    c.amount = params->p[0][0];
    c.pull = params->p[1][0];
    const MP_TaskFunc worker = c.masks ? MP_calcPixelSubDeNoiseAverage_RowsMasked : MP_calcPixelSubDeNoiseAverage_Rows;
    if (runRounds(worker, &c, params, height, MP_ProgressCadence::Every8th) != MP_SUCCESS)
        return MP_ABORTED;
    std::memcpy(destination, scratch, size_t(width) * size_t(height) * 6);
    return MP_SUCCESS;
}
