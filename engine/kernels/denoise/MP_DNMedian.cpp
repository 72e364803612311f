// Median denoise ("Entrauschen (Median)"): each channel moves toward the
// median of its 3 x 3 window by the strength, as far as the curve over the
// pixel's luminance allows. The medians of a row are taken a chunk at a time
// from three gathered window rows; the workers write the scratch buffer,
// which is copied out at the end, so in-place calls are safe (a destination
// apart from the source is written directly).
#include "MP_DNFrame.h"
#include "MP_DNMedian9.h"
#include "MP_DenoiseMedian.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <atomic>
#include <cstdint>
#include <cstring>

namespace mp_denoise {
namespace {

std::atomic<bool> g_medianLanes{true};

// Pixels per chunk of a row; the gathered rows hold one column more on
// either side and room for the last vector's reads.
constexpr int kMedianChunk = 256;
constexpr int kMedianRowSamples = (kMedianChunk + 2) * 3 + 16;

// The three window rows of row y for the columns x0 - 1 .. x0 + n into
// rows[0..2] (columns outside the image clamped, or wrapped in panorama mode).
void gatherWindowRows(const DNJobContext& c, int y, int x0, int n, uint16_t rows[3][kMedianRowSamples])
{
    const Rows3 ab = rowsAround(y, c.height);
    const int ys[3] = {ab.above, y, ab.below};
    const size_t w = size_t(c.width);
    for (int r = 0; r < 3; ++r) {
        const uint16_t* row = c.source + size_t(ys[r]) * w * 3;
        const Columns3 first = columnsAround(x0, c.width, c.panorama);
        const Columns3 last = columnsAround(x0 + n - 1, c.width, c.panorama);
        copyPixel(row + size_t(first.left) * 3, rows[r]);
        std::memcpy(rows[r] + 3, row + size_t(x0) * 3, size_t(n) * 3 * sizeof(uint16_t));
        copyPixel(row + size_t(last.right) * 3, rows[r] + 3 * (n + 1));
        std::memset(rows[r] + 3 * (n + 2), 0, 16 * sizeof(uint16_t));
    }
}

// Rows [ystart, yend): the medians of every chunk, then runMix(x0, y, n,
// med, v) for the chunk's n pixels from x0 (v: the own row's samples from
// pixel x0 on). A chunk whose window columns and vector reads stay inside the
// image reads the three source rows where they are; only the chunks at the
// left and right edge gather their rows with the edge columns. The panorama
// workers take the exchange network, the others the sorted rows.
template <bool Network, class RunMix>
MP_DN_INLINE void medianChunks(const DNJobContext& c, int ystart, int yend, RunMix&& runMix)
{
    uint16_t rows[3][kMedianRowSamples];
    uint16_t med[kMedianChunk * 3];
    const size_t w = size_t(c.width);
    for (int y = ystart; y < yend; ++y) {
        const Rows3 ab = rowsAround(y, c.height);
        const uint16_t* lines[3] = {c.source + size_t(ab.above) * w * 3, c.source + size_t(y) * w * 3,
                                    c.source + size_t(ab.below) * w * 3};
        for (int x0 = 0; x0 < c.width; x0 += kMedianChunk) {
            const int n = std::min(kMedianChunk, c.width - x0);
            // The runs read from pixel x0 - 1 to the first sample of pixel x0 + n + 5.
            const bool inside = x0 >= 1 && x0 + n + 6 <= c.width;
            const uint16_t* p[3];
            if (inside) {
                for (int r = 0; r < 3; ++r)
                    p[r] = lines[r] + size_t(x0) * 3;
            } else {
                gatherWindowRows(c, y, x0, n, rows);
                for (int r = 0; r < 3; ++r)
                    p[r] = rows[r] + 3;
            }
            medianRun<Network>(p[0], p[1], p[2], 3 * n, 3, med);
            runMix(x0, y, n, med, p[1]);
        }
    }
}

// As medianChunks with mix(x, y, med) for each pixel and its three medians.
template <bool Network, class Mix>
MP_DN_INLINE void medianRows(const DNJobContext& c, int ystart, int yend, Mix&& mix)
{
    medianChunks<Network>(c, ystart, yend, [&](int x0, int y, int n, const uint16_t* med, const uint16_t*) {
        for (int k = 0; k < n; ++k)
            mix(x0 + k, y, med + 3 * k);
    });
}

MP_DN_INLINE int medianCurveIndex(float lum)
{
    const int i = int(lum);
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}

// On 16-bit values in float: a = med S + (1 - S) v, r = s a + (1 - s) v.
template <bool Network>
void medianPlain(const TaskFuncParams& t)
{
    const DNJobContext& c = dnContextOf(t);
    const float S = c.strength;
    if (c.curveIsOne) {
        // No luminance needed: every sample mixes with its median by itself.
        medianChunks<Network>(c, t.ystart, t.yend, [&](int x0, int y, int n, const uint16_t* med, const uint16_t* v) {
            uint16_t* out = c.output + (size_t(y) * size_t(c.width) + size_t(x0)) * 3;
            int i = 0;
#ifdef MP_DN_MEDIAN_AVX2
            if (medianLanes())
                i = medianMixAvx2(med, v, 3 * n, S, out);
#endif
            for (; i < 3 * n; ++i)
                out[i] = uint16_t(int(float(med[i]) * S + (1.0f - S) * float(v[i])));
        });
        return;
    }
    medianRows<Network>(c, t.ystart, t.yend, [&](int x, int y, const uint16_t* m) {
        const size_t i = (size_t(y) * size_t(c.width) + size_t(x)) * 3;
        const uint16_t* v = c.source + i;
        const float s = MP_CurveLUT[medianCurveIndex(c.lumr * float(v[0]) + c.lumg * float(v[1]) + c.lumb * float(v[2]))];
        for (int ch = 0; ch < 3; ++ch) {
            const float centre = float(v[ch]);
            const float a = float(m[ch]) * S + (1.0f - S) * centre;
            c.output[i + size_t(ch)] = uint16_t(int(s * a + (1.0f - s) * centre));
        }
    });
}

// On the float form, then the blending tail (a pixel outside the area masks
// keeps its source samples).
template <bool Network>
void medianBlend(const TaskFuncParams& t)
{
    const DNJobContext& c = dnContextOf(t);
    const float S = c.strength;
    MP_GeometryRow maskRow;
    int maskY = -1;
    medianRows<Network>(c, t.ystart, t.yend, [&](int x, int y, const uint16_t* m) {
        if (c.masks && y != maskY) {
            maskRow = MP_geometryRow(y);
            maskY = y;
        }
        const size_t i = (size_t(y) * size_t(c.width) + size_t(x)) * 3;
        blendPixel(c, maskRow, x, c.source + i, c.output + i, [&](const float s[3], float r[3]) {
            const float sp =
                MP_CurveLUT[medianCurveIndex((c.lumr * s[0] + c.lumg * s[1] + c.lumb * s[2]) * 65535.0f)];
            for (int ch = 0; ch < 3; ++ch) {
                const float a = float(m[ch]) * S * kUnit + (1.0f - S) * s[ch];
                r[ch] = sp * a + (1.0f - sp) * s[ch];
            }
        });
    });
}

} // namespace

bool medianLanes()
{
#ifdef MP_DN_MEDIAN_AVX2
    static const bool has = __builtin_cpu_supports("avx2");
    return has && g_medianLanes.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

} // namespace mp_denoise

void MP_DNSetMedianLanes(bool on) { mp_denoise::g_medianLanes.store(on); }

void MP_calcPixelDeNoiseMedian_Rows(TaskFuncParams t) { mp_denoise::medianPlain<false>(t); }
void MP_calcPixelDeNoiseMedian_RowsPano(TaskFuncParams t) { mp_denoise::medianPlain<true>(t); }
void MP_calcPixelDeNoiseMedian_RowsBlend(TaskFuncParams t) { mp_denoise::medianBlend<false>(t); }
void MP_calcPixelDeNoiseMedian_RowsBlendPano(TaskFuncParams t) { mp_denoise::medianBlend<true>(t); }

int MP_calcPixelDeNoiseMedian(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    namespace dn = mp_denoise;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    dn::DNJobContext c;
    uint16_t* scratch = nullptr;
    if (dn::beginCall(c, &scratch, {6, 3, false, true}, width, height, source, destination, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The workers read only the source: apart from it they write the
    // destination directly and the copy-out is saved. The scratch image is
    // still claimed, so memory failures do not depend on the buffers given.
    const size_t bytes = size_t(width) * size_t(height) * 6;
    const auto from = reinterpret_cast<uintptr_t>(source), to = reinterpret_cast<uintptr_t>(destination);
    const bool apart = (from + bytes <= to || to + bytes <= from) && !MP_UI_GetAbort();
    if (apart)
        c.output = destination;
    const dn::Layer layer = dn::fillLayer(c, params, 2);
    c.strength = params->p[0][0];
    dn::runTablePass(MP_calcCurveLUTSlice, &c, params, std::clamp(MP_UI_GetThreadCount(), 1, 16));
    c.curveIsOne = std::all_of(MP_CurveLUT, MP_CurveLUT + MP_LUT_SIZE, [](float v) { return v == 1.0f; });
    const bool blend = dn::blendCondition(layer, c.masks);
    const MP_TaskFunc worker = blend ? (c.panorama ? MP_calcPixelDeNoiseMedian_RowsBlendPano
                                                   : MP_calcPixelDeNoiseMedian_RowsBlend)
                                     : (c.panorama ? MP_calcPixelDeNoiseMedian_RowsPano : MP_calcPixelDeNoiseMedian_Rows);
    // The median is light enough that a late band sets the pace: four times
    // the bands in a quarter of the rounds.
    if (dn::runRounds(worker, &c, params, height, MP_ProgressCadence::Every8th, width, 4) != MP_SUCCESS)
        return MP_ABORTED; // stale scratch rows never reach the destination
    if (!apart)
        MP_MT_CopyRGB48(scratch, destination, width, height);
    return MP_SUCCESS;
}
