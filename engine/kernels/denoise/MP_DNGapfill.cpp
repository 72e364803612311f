// Gap-fill denoise ("Entrauschen (Gap Fill)"): up to ten passes of a 3 x 3
// filter that replaces a pixel by a mix of its window's median and mean only
// where the window's largest luminance difference lies between a lower
// bound and the pass's threshold (noise in otherwise flat areas), with
// threshold and smoothing falling from pass to pass. The passes alternate
// between the scratch buffer and a second buffer of the driver's own; a
// final pass applies the layer and the area masks, or the last result is
// copied out.
#include "MP_DNFrame.h"
#include "MP_DNMedian9.h"
#include "MP_DenoiseMedian.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <cstdlib>
#include <cstring>

namespace mp_denoise {
namespace {

MP_DN_INLINE uint16_t gapfillRoundTrip(uint16_t v) { return fromUnit(toUnit(v)); }

// One pass over rows [ystart, yend) of c.source into c.output, with the
// pass's threshold (c.strength) and smoothing (c.pull).
template <bool Masked, bool Network>
void gapfillPass(const TaskFuncParams& t)
{
    const DNJobContext& c = dnContextOf(t);
    const float Gj = c.strength, Zj = c.pull;
    const float lower = std::min(Gj * 0.25f, 0.02f);
    const float meanScale = Zj * kUnit * (1.0f / 9.0f);
    const size_t w = size_t(c.width);
    for (int y = t.ystart; y < t.yend; ++y) {
        const Rows3 ab = rowsAround(y, c.height);
        const uint16_t* rows[3] = {c.source + size_t(ab.above) * w * 3, c.source + size_t(y) * w * 3,
                                   c.source + size_t(ab.below) * w * 3};
        const MP_GeometryRow maskRow = Masked ? MP_geometryRow(y) : MP_GeometryRow{};
        for (int x = 0; x < c.width; ++x) {
            const uint16_t* centre = rows[1] + size_t(x) * 3;
            uint16_t* out = c.output + (size_t(y) * w + size_t(x)) * 3;
            if (Masked && !(MP_geometryOpacity(x, maskRow) > 0.0f)) {
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = gapfillRoundTrip(centre[ch]);
                continue;
            }
            const float f[3] = {toUnit(centre[0]), toUnit(centre[1]), toUnit(centre[2])};
            const int Yc = int((c.lumr * f[0] + c.lumg * f[1] + c.lumb * f[2]) * 65535.0f);
            const Columns3 cols = columnsAround(x, c.width, c.panorama);
            const int xs[3] = {cols.left, x, cols.right};
            const uint16_t* win[9];
            int D = 0;
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k) {
                    const uint16_t* p = rows[r] + size_t(xs[k]) * 3;
                    win[3 * r + k] = p;
                    const int Yn = int((int64_t(c.pr) * p[0] + int64_t(c.pg) * p[1] + int64_t(c.pb) * p[2]) >> 14);
                    D = std::max(D, std::abs(Yn - Yc));
                }
            const float td = float(D) * kUnit;
            if (!(Gj > td && td >= lower)) {
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = gapfillRoundTrip(centre[ch]);
                continue;
            }
            const float s = MP_CurveLUT[Yc < 0 ? 0 : (Yc > 65535 ? 65535 : Yc)];
            for (int ch = 0; ch < 3; ++ch) {
                int v[9], sum = 0;
                for (int k = 0; k < 9; ++k) {
                    v[k] = win[k][ch];
                    sum += v[k];
                }
                const int med = Network ? median9Network(v) : median9Rows(v);
                const float r =
                    (1.0f - s) * f[ch] + (float(med) * (1.0f - Zj) * kUnit + float(sum) * meanScale) * s;
                out[ch] = fromUnit(r);
            }
        }
    }
}

} // namespace
} // namespace mp_denoise

void MP_calcPixelDeNoiseGapfill_Rows(TaskFuncParams t) { mp_denoise::gapfillPass<false, false>(t); }
void MP_calcPixelDeNoiseGapfill_RowsPano(TaskFuncParams t) { mp_denoise::gapfillPass<false, true>(t); }
void MP_calcPixelDeNoiseGapfill_RowsMasked(TaskFuncParams t) { mp_denoise::gapfillPass<true, false>(t); }
void MP_calcPixelDeNoiseGapfill_RowsMaskedPano(TaskFuncParams t) { mp_denoise::gapfillPass<true, true>(t); }

// The layer and area masks over the call's input, with the last pass's result as the effect.
void MP_calcPixelDeNoiseGapfill_BlendRows(TaskFuncParams t)
{
    const mp_denoise::DNJobContext& c = mp_denoise::dnContextOf(t);
    mp_denoise::blendRows(c, t.ystart, t.yend, [&](int x, int y, const float*, float r[3]) {
        const uint16_t* p = c.result + (size_t(y) * size_t(c.width) + size_t(x)) * 3;
        for (int ch = 0; ch < 3; ++ch)
            r[ch] = mp_denoise::toUnit(p[ch]);
    });
}

int MP_gapfillPasses(float position)
{
    const float v = position * 9.0f + 0.1f;
    if (!(v >= 0.0f))
        return 1;
    return std::min(10, int(v) + 1);
}

int MP_calcPixelDeNoiseGapfill(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    namespace dn = mp_denoise;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int n = MP_gapfillPasses(params->p[1][0]);
    const float G = params->p[0][0], Z = params->p[2][0];

    // Both buffers before the area masks are prepared.
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return MP_OUTOFMEMORY;
    auto* second = static_cast<uint16_t*>(std::malloc(bytes));
    if (!second)
        return MP_OUTOFMEMORY;
    dn::DNJobContext c;
    uint16_t* scratch = nullptr;
    if (dn::beginCall(c, &scratch, {6, 5, false, true}, width, height, source, destination, params) != MP_SUCCESS) {
        std::free(second);
        return MP_OUTOFMEMORY;
    }
    const dn::Layer layer = dn::fillLayer(c, params, 4);
    dn::runTablePass(MP_calcCurveLUTSliceP3, &c, params, std::max(1, MP_UI_GetThreadCount()));
    const MP_TaskFunc worker =
        c.masks ? (c.panorama ? MP_calcPixelDeNoiseGapfill_RowsMaskedPano : MP_calcPixelDeNoiseGapfill_RowsMasked)
                : (c.panorama ? MP_calcPixelDeNoiseGapfill_RowsPano : MP_calcPixelDeNoiseGapfill_Rows);

    int result = MP_SUCCESS;
    for (int j = 0; j < n && result == MP_SUCCESS; ++j) {
        c.source = j == 0 ? source : c.output;
        c.output = j % 2 == 0 ? scratch : second;
        c.strength = (float(n - j) * G) / float(n);
        c.pull = (float(n - j) * Z) / float(n);
        result = dn::runRounds(worker, &c, params, height, MP_ProgressCadence::Never, width);
        MP_ReportKernelProgress(float(j + 1) / float(n));
    }
    if (result == MP_SUCCESS) {
        if (dn::blendCondition(layer, c.masks)) {
            c.result = c.output;
            c.source = source;
            c.output = destination;
            result = dn::runRounds(MP_calcPixelDeNoiseGapfill_BlendRows, &c, params, height,
                                   MP_ProgressCadence::Never, width);
        } else {
            std::memcpy(destination, c.output, bytes);
        }
    }
    std::free(second);
    return result;
}
