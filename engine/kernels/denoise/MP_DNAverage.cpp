// Average denoise: the edge-preserving 3 x 3 average ("Entrauschen") and the
// integer smoothing sub-step of the detail iterations. Both write the scratch
// buffer and copy it out at the end, so in-place calls are safe.
#include "MP_DNAvx2.h"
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

// What the window of a pixel needs of each column of a chunk, for the three
// rows around it: the 14-bit luminance (lum x 16383 weights) of each row's
// sample and the column's channel sums. Entry k stands for column x0 - 1 + k.
constexpr int kChunk = 512;
struct ColumnData
{
    int lum[3][kChunk + 2];
    int sum[3][kChunk + 2];
};

MP_DN_INLINE int luminance14(const DNJobContext& c, const uint16_t* p)
{
    return int((int64_t(c.wr) * p[0] + int64_t(c.wg) * p[1] + int64_t(c.wb) * p[2]) >> 14);
}

// Rows [ystart, yend) in chunks of columns: the column data first (columns
// outside the image clamped, or wrapped in panorama mode), then
// lanes(x, y, end, data) for a run of pixels it may take in groups (it
// returns the first pixel it left), then pixel(x, y, k, data) for each
// remaining pixel with its entry k.
template <class Lanes, class Pixel>
MP_DN_INLINE void averageRows(const DNJobContext& c, int ystart, int yend, Lanes&& lanes, Pixel&& pixel)
{
    ColumnData d;
    const int w = c.width;
    for (int y = ystart; y < yend; ++y) {
        const Rows3 ab = rowsAround(y, c.height);
        const uint16_t* rows[3] = {c.source + size_t(ab.above) * size_t(w) * 3, c.source + size_t(y) * size_t(w) * 3,
                                   c.source + size_t(ab.below) * size_t(w) * 3};
        for (int x0 = 0; x0 < w; x0 += kChunk) {
            const int x1 = std::min(w, x0 + kChunk);
            for (int k = 0; k <= x1 - x0 + 1; ++k) {
                int col = x0 - 1 + k;
                if (col < 0)
                    col = columnsAround(0, w, c.panorama).left;
                else if (col >= w)
                    col = columnsAround(w - 1, w, c.panorama).right;
                const uint16_t* p[3] = {rows[0] + size_t(col) * 3, rows[1] + size_t(col) * 3,
                                        rows[2] + size_t(col) * 3};
                for (int j = 0; j < 3; ++j) {
                    d.lum[j][k] = luminance14(c, p[j]);
                    d.sum[j][k] = p[0][j] + p[1][j] + p[2][j];
                }
            }
            for (int x = lanes(x0, y, x1, d); x < x1; ++x)
                pixel(x, y, x - x0 + 1, d);
        }
    }
}

// Steps 1 to 7 of the average denoise: the result r of the centre s at entry k.
MP_DN_INLINE void averagePixel(const DNJobContext& c, const ColumnData& d, int k, const float s[3], float r[3])
{
    int Yc = int((c.lumr * s[0] + c.lumg * s[1] + c.lumb * s[2]) * 65535.0f);
    Yc = std::clamp(Yc, 0, 65535);
    // The neighbours in the order of their sum: the row above, the two side
    // pixels of the own row, the row below.
    const int Yn[8] = {d.lum[0][k - 1], d.lum[0][k], d.lum[0][k + 1], d.lum[1][k - 1],
                       d.lum[1][k + 1], d.lum[2][k - 1], d.lum[2][k], d.lum[2][k + 1]};
    float K = 0.0f;
    for (int n = 0; n < 8; ++n)
        K += MP_SharedLUT[std::abs(Yc - Yn[n]) & 0xFFFF];
    const float keep = K * (1.0f / 9.0f);
    const float meanScale = (1.0f - keep) * 1.6954469e-6f;
    const float sp = MP_CurveLUT[Yc];
    for (int ch = 0; ch < 3; ++ch) {
        const int sum = d.sum[ch][k - 1] + d.sum[ch][k] + d.sum[ch][k + 1];
        const float m = float(sum) * meanScale + keep * s[ch];
        r[ch] = (1.0f - sp) * s[ch] + sp * m;
    }
}

#ifdef MP_DN_AVX2
// The plain worker's pixels [x0, end) of row y in groups of eight, each lane
// with the scalar pixel's operations in the same order. Returns the first
// pixel it left.
__attribute__((target("avx2"))) int averagePlain8(const DNJobContext& c, const ColumnData& d, int x0, int y,
                                                   int end)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 full = _mm256_set1_ps(65535.0f);
    const __m256 lr = _mm256_set1_ps(c.lumr), lg = _mm256_set1_ps(c.lumg), lb = _mm256_set1_ps(c.lumb);
    const __m256i low16 = _mm256_set1_epi32(0xFFFF);
    int x = x0;
    for (; x + 8 <= end; x += 8) {
        const int k = x - x0 + 1;
        const size_t i = size_t(y) * size_t(c.width) + size_t(x);
        __m256 s[3];
        unitChannels8(c.source + i * 3, s);
        const __m256 lum = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lr, s[0]), _mm256_mul_ps(lg, s[1])),
                                         _mm256_mul_ps(lb, s[2]));
        __m256i Yc = _mm256_cvttps_epi32(_mm256_mul_ps(lum, full));
        Yc = _mm256_min_epi32(_mm256_max_epi32(Yc, _mm256_setzero_si256()), low16);
        const int* neighbours[8] = {d.lum[0] + k - 1, d.lum[0] + k,     d.lum[0] + k + 1, d.lum[1] + k - 1,
                                    d.lum[1] + k + 1, d.lum[2] + k - 1, d.lum[2] + k,     d.lum[2] + k + 1};
        __m256 K = zero;
        for (const int* n : neighbours) {
            const __m256i Yn = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(n));
            const __m256i diff = _mm256_and_si256(_mm256_abs_epi32(_mm256_sub_epi32(Yc, Yn)), low16);
            K = _mm256_add_ps(K, _mm256_i32gather_ps(MP_SharedLUT, diff, 4));
        }
        const __m256 keep = _mm256_mul_ps(K, _mm256_set1_ps(1.0f / 9.0f));
        const __m256 meanScale = _mm256_mul_ps(_mm256_sub_ps(one, keep), _mm256_set1_ps(1.6954469e-6f));
        const __m256 sp = _mm256_i32gather_ps(MP_CurveLUT, Yc, 4);
        const __m256 rest = _mm256_sub_ps(one, sp);
        __m256 r[3];
        for (int j = 0; j < 3; ++j) {
            const __m256i sum = _mm256_add_epi32(
                _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(d.sum[j] + k - 1)),
                                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d.sum[j] + k))),
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d.sum[j] + k + 1)));
            const __m256 m = _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(sum), meanScale), _mm256_mul_ps(keep, s[j]));
            r[j] = _mm256_add_ps(_mm256_mul_ps(rest, s[j]), _mm256_mul_ps(sp, m));
        }
        storeUnit8(r, c.output + i * 3);
    }
    return x;
}
#endif

// Without grouped lanes every pixel takes the scalar steps.
int scalarOnly(int x, int, int, const ColumnData&) { return x; }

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


} // namespace

// ---- workers -----------------------------------------------------------------------------

void MP_calcPixelDeNoiseAverage_LUTSlice(TaskFuncParams t)
{
    const float e = dnContextOf(t).strength + 0.005f;
    for (int i = t.ystart; i < t.yend; ++i)
        MP_SharedLUT[i] = std::pow(float(i) * kUnit, e);
    const float* k = t.params->p[1];
    MP_calcSplineLUT(t.ystart, t.yend, MP_CurveLUT, k[2], k[4], k[6], k[8], k[1], k[3], k[5], k[7], k[9], k[11]);
}

void MP_calcPixelDeNoiseAverage_Rows(TaskFuncParams t)
{
    const DNJobContext& c = dnContextOf(t);
    const auto lanes = [&c](int x, int y, int end, const ColumnData& d) {
#ifdef MP_DN_AVX2
        if (useAvx2())
            return averagePlain8(c, d, x, y, end);
#endif
        (void)y, (void)end, (void)d;
        return x;
    };
    averageRows(c, t.ystart, t.yend, lanes, [&c](int x, int y, int k, const ColumnData& d) {
        const size_t i = size_t(y) * size_t(c.width) + size_t(x);
        const uint16_t* src = c.source + i * 3;
        const float s[3] = {toUnit(src[0]), toUnit(src[1]), toUnit(src[2])};
        float r[3];
        averagePixel(c, d, k, s, r);
        uint16_t* out = c.output + i * 3;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = fromUnit(clamp01(r[ch]));
    });
}

void MP_calcPixelDeNoiseAverage_RowsBlend(TaskFuncParams t)
{
    const DNJobContext& c = dnContextOf(t);
    MP_GeometryRow row;
    int rowY = -1;
    averageRows(c, t.ystart, t.yend, scalarOnly, [&](int x, int y, int k, const ColumnData& d) {
        if (c.masks && y != rowY) {
            row = MP_geometryRow(y);
            rowY = y;
        }
        const size_t i = size_t(y) * size_t(c.width) + size_t(x);
        blendPixel(c, row, x, c.source + i * 3, c.output + i * 3,
                   [&](const float s[3], float r[3]) { averagePixel(c, d, k, s, r); });
    });
}

void MP_calcPixelSubDeNoiseAverage_Rows(TaskFuncParams t)
{
    const DNJobContext& c = dnContextOf(t);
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
    const DNJobContext& c = dnContextOf(t);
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
