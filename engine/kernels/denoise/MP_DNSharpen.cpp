// Sharpen ("Schärfen") and the sharpening sub-step of the detail iterations:
// each pixel's luminance is stretched inside the luminance range of its 3 x 3
// window, and all three channels take the one resulting gain, so colour
// ratios stay. The luminance plane lives in the scratch buffer; the workers
// write the destination directly and read only their own source pixel, so
// in-place calls are safe.
#include "MP_DNFrame.h"
#include "MP_DNSharpenAvx2.h"
#include "MP_DenoiseSharpen.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

using namespace mp_denoise;

namespace {


// No grouped lanes: every pixel takes the scalar steps.
int noLanes(size_t, const uint16_t*, const uint16_t*, int x, int) { return x; }

struct Range
{
    int M, N; // largest and smallest luminance of the window
};

// The window's range read straight from the plane. Rows outside the image are
// clamped, columns clamped or wrapped: for a largest and smallest value a
// repeated border sample is the same as leaving it out.
MP_DN_INLINE Range windowRange(const DNJobContext& c, int x, int y)
{
    const Rows3 ab = rowsAround(y, c.height);
    const Columns3 lr = columnsAround(x, c.width, c.panorama);
    const int rows[3] = {ab.above, y, ab.below};
    const int cols[3] = {lr.left, x, lr.right};
    int M = 0, N = 65535;
    for (int j : rows) {
        const uint16_t* p = c.plane + size_t(j) * size_t(c.width);
        for (int i : cols) {
            M = std::max(M, int(p[i]));
            N = std::min(N, int(p[i]));
        }
    }
    return {M, N};
}

// Rows [ystart, yend) in chunks of columns: the vertical range of every
// column first (a loop the compiler vectorises), then lanes(i, hi, lo, x, end)
// for a run of pixels it may take in groups (it returns the first pixel it
// left), then pixel(x, index, range) for each remaining pixel.
template <class Lanes, class Pixel>
MP_DN_INLINE void rangeRows(const DNJobContext& c, int ystart, int yend, Lanes&& lanes, Pixel&& pixel)
{
    constexpr int chunk = 1024;
    uint16_t hi[chunk + 2], lo[chunk + 2];
    const int w = c.width;
    for (int y = ystart; y < yend; ++y) {
        const Rows3 ab = rowsAround(y, c.height);
        const uint16_t* a = c.plane + size_t(ab.above) * size_t(w);
        const uint16_t* m = c.plane + size_t(y) * size_t(w);
        const uint16_t* b = c.plane + size_t(ab.below) * size_t(w);
        const size_t rowBase = size_t(y) * size_t(w);
        for (int x0 = 0; x0 < w; x0 += chunk) {
            const int x1 = std::min(w, x0 + chunk);
            // Entry k stands for column x0 - 1 + k.
            auto column = [&](int k, int col) {
                hi[k] = std::max(std::max(a[col], m[col]), b[col]);
                lo[k] = std::min(std::min(a[col], m[col]), b[col]);
            };
            column(0, x0 == 0 ? columnsAround(0, w, c.panorama).left : x0 - 1);
            int k = 1;
#ifdef MP_DN_AVX2
            if (useAvx2())
                k += verticalRange16(a + x0, m + x0, b + x0, hi + 1, lo + 1, x1 - x0);
#endif
            for (; k <= x1 - x0; ++k)
                column(k, x0 - 1 + k);
            column(x1 - x0 + 1, x1 == w ? columnsAround(w - 1, w, c.panorama).right : x1);
            for (int x = lanes(rowBase + size_t(x0), hi, lo, x0, x1); x < x1; ++x) {
                const int k = x - x0 + 1;
                const Range r{std::max(std::max(int(hi[k - 1]), int(hi[k])), int(hi[k + 1])),
                              std::min(std::min(int(lo[k - 1]), int(lo[k])), int(lo[k + 1]))};
                pixel(x, rowBase + size_t(x), r);
            }
        }
    }
}

// ---- Sharpen --------------------------------------------------------------------------

// Steps 3 to 5: the result r of the centre v with plane value A. A pixel of
// luminance 0 in a window that is not flat would divide 0 by 0: its result
// is 0 in all three channels.
MP_DN_INLINE void sharpenPixel(float s, int A, const Range& w, const float v[3], float r[3])
{
    float g = 1.0f;
    if (w.M - w.N > 0) {
        if (A == 0) {
            r[0] = r[1] = r[2] = 0.0f;
            return;
        }
        const float R = std::min(1.0f, float(w.M - w.N) * 0.00030518044f);
        const int hM = w.M >> 1, hN = w.N >> 1;
        const float t = float(A - hN) / ((float(A) * kUnit) * float(hM - hN + 32768));
        g = (1.0f - s) + s * ((1.0f - R) + R * t);
    }
    const float T = MP_CurveLUT[A];
    for (int i = 0; i < 3; ++i)
        r[i] = T * (g * v[i]) + (1.0f - T) * v[i];
}

// ---- SubSharpen --------------------------------------------------------------------

// Steps 2 to 7 with the lower clamp: the new raw channel values.
MP_DN_INLINE void subSharpenPixel(const DNJobContext& c, const uint16_t* src, int U, const Range& w, float nv[3])
{
    const int64_t P = int64_t(int(c.pull * 16384.0f));
    const int64_t V = (16384 - P) * U;
    const float lo = float(V + P * w.N) * 4.656684e-10f;
    const float hi = float(V + P * w.M) * 4.656684e-10f + 0.5f;
    const float Cn = float(U) * kUnit;
    const float s = c.strength;
    const float gain = (1.0f - s) + s * (Cn - lo) / ((hi - lo) * (Cn + 0.001f));
    for (int i = 0; i < 3; ++i) {
        // A window weight above 1 extrapolates: keep the result in the channel range.
        const float q = float(src[i]) * gain;
        nv[i] = q > 0.0f ? (q < 65535.0f ? q : 65535.0f) : 0.0f;
    }
}

} // namespace

// ---- workers -----------------------------------------------------------------------------

void MP_calcPixelSharpen_Rows(TaskFuncParams t)
{
    const DNJobContext& c = dnContextOf(t);
    const float s = c.strength;
    const auto lanes = [&c](size_t i0, const uint16_t* hi, const uint16_t* lo, int x, int end) {
#ifdef MP_DN_AVX2
        if (useAvx2())
            return sharpenPlain8(c, i0, hi, lo, x, end);
#endif
        (void)i0, (void)hi, (void)lo, (void)end;
        return x;
    };
    rangeRows(c, t.ystart, t.yend, lanes, [&](int, size_t i, const Range& w) {
        const uint16_t* src = c.source + i * 3;
        const float v[3] = {toUnit(src[0]), toUnit(src[1]), toUnit(src[2])};
        float r[3];
        sharpenPixel(s, c.plane[i], w, v, r);
        uint16_t* out = c.output + i * 3;
        out[0] = fromUnit(clamp01(r[0]));
        out[1] = fromUnit(clamp01(r[1]));
        out[2] = fromUnit(clamp01(r[2]));
    });
}

void MP_calcPixelSharpen_RowsBlend(TaskFuncParams t)
{
    const DNJobContext& c = dnContextOf(t);
    blendRows(c, t.ystart, t.yend, [&c](int x, int y, const float v[3], float r[3]) {
        sharpenPixel(c.strength, c.plane[size_t(y) * size_t(c.width) + size_t(x)], windowRange(c, x, y), v, r);
    });
}

void MP_calcPixelSubSharpen_Rows(TaskFuncParams t)
{
    const DNJobContext& c = dnContextOf(t);
    rangeRows(c, t.ystart, t.yend, noLanes, [&](int, size_t i, const Range& w) {
        const uint16_t* src = c.source + i * 3;
        float nv[3];
        subSharpenPixel(c, src, c.plane[i], w, nv);
        uint16_t* out = c.output + i * 3;
        out[0] = toSample16(nv[0]);
        out[1] = toSample16(nv[1]);
        out[2] = toSample16(nv[2]);
    });
}

void MP_calcPixelSubSharpen_RowsMasked(TaskFuncParams t)
{
    const DNJobContext& c = dnContextOf(t);
    maskedRows(c, t.ystart, t.yend, [&c](int x, int y, size_t i, const uint16_t* src, float v[3]) {
        subSharpenPixel(c, src, c.plane[i], windowRange(c, x, y), v);
    });
}

// ---- drivers -------------------------------------------------------------------------------

int MP_calcPixelSharpen(int width, int height, const uint16_t* source, uint16_t* destination,
                        int /*bytesPerPixelIn*/, int /*bytesPerPixelOut*/, const MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    DNJobContext c;
    uint16_t* plane = nullptr;
    if (beginCall(c, &plane, {2, 3, false, false}, width, height, source, destination, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const Layer layer = fillLayer(c, params, 2);
    c.strength = params->p[0][0];

    const int threads = std::max(1, MP_UI_GetThreadCount());
    runLuminancePlane(c, plane, params);
    runTablePass(MP_calcCurveLUTSlice, &c, params, std::min(16, threads));
    const MP_TaskFunc worker = blendCondition(layer, c.masks) ? MP_calcPixelSharpen_RowsBlend : MP_calcPixelSharpen_Rows;
    return runRounds(worker, &c, params, height, MP_ProgressCadence::Every8th);
}

int MP_calcPixelSubSharpen(int width, int height, const uint16_t* source, uint16_t* destination,
                           int /*bytesPerPixelIn*/, int /*bytesPerPixelOut*/, const MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    DNJobContext c;
    uint16_t* plane = nullptr;
    if (beginCall(c, &plane, {2, 2, true, false}, width, height, source, destination, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    c.strength = params->p[0][0];
    c.pull = params->p[1][0];

    runLuminancePlane(c, plane, params);
    const MP_TaskFunc worker = c.masks ? MP_calcPixelSubSharpen_RowsMasked : MP_calcPixelSubSharpen_Rows;
    return runRounds(worker, &c, params, height, MP_ProgressCadence::Every8th);
}

void MP_DNSetVectorLanes(bool on)
{
#ifdef MP_DN_AVX2
    mp_denoise::vectorLanesEnabled = on;
#else
    (void)on;
#endif
}
