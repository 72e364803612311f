// Surface flattening: inside a round window on the loop-step grid, the mean
// luminance and the mean absolute deviation from the pixel's own; a small
// deviation pulls the pixel's luminance to the mean. One gain for all three
// channels keeps the colour ratios. The workers write the destination.
#include "MP_DNWindow.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>

namespace mp_denoise {
namespace {

struct FlattenContext : DNJobContext
{
    float gamma = 1.0f;
};

// The gain of the pixel (x, y) with plane luminance A and luminance L
// (0..1); false for an empty window.
MP_DN_INLINE bool flattenGain(const DNJobContext& c, int x, int y, int A, float L, float* gain)
{
    int n = 0;
    int64_t S = 0, D = 0;
    walkWindow(c, x, y, [&](int, int, size_t j) {
        const int P = c.plane[j];
        ++n;
        S += P;
        D += std::abs(A - P);
    });
    if (n == 0)
        return false;
    const float k = kUnit / float(n);
    const float m = float(S) * k;
    const float e = float(D) * k * 1048560.0f;
    const int i = e < 65535.0f ? int(e) : 65535;
    const float W = MP_SharedLUT[i];
    const float T = MP_CurveLUT[A];
    *gain = (1.0f - T) + T * (W + (1.0f - W) * m / (L + 0.001f));
    return true;
}

} // namespace
} // namespace mp_denoise

void MP_calcPixelDeNoiseFlatten_LUTSlice(TaskFuncParams t)
{
    const auto& c = *static_cast<const mp_denoise::FlattenContext*>(t.context);
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[2]);
    for (int i = t.ystart; i < t.yend; ++i)
        MP_SharedLUT[i] = std::pow(float(i) * mp_denoise::kUnit, c.gamma);
}

void MP_calcPixelDeNoiseFlatten_Rows(TaskFuncParams t)
{
    using namespace mp_denoise;
    const DNJobContext& c = dnContextOf(t);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            const uint16_t* src = c.source + i * 3;
            uint16_t* out = c.output + i * 3;
            const int A = c.plane[i];
            float gain = 1.0f;
            if (!flattenGain(c, x, y, A, float(A) * kUnit, &gain)) { // an empty window keeps the pixel
                copyPixel(src, out);
                continue;
            }
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = toSample16(std::min(65535.0f, float(src[ch]) * gain));
        }
}

void MP_calcPixelDeNoiseFlatten_RowsBlend(TaskFuncParams t)
{
    using namespace mp_denoise;
    const DNJobContext& c = dnContextOf(t);
    blendRows(c, t.ystart, t.yend, [&](int x, int y, const float v[3], float f[3]) {
        const float L = c.lumr * v[0] + c.lumg * v[1] + c.lumb * v[2];
        float gain = 1.0f;
        if (!flattenGain(c, x, y, windowIndex(int(L * 65535.0f)), L, &gain))
            return false;
        for (int ch = 0; ch < 3; ++ch)
            f[ch] = std::min(1.0f, v[ch] * gain);
        return true;
    });
}

int MP_calcPixelDeNoiseFlatten(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    using namespace mp_denoise;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int threads = std::max(1, MP_UI_GetThreadCount());
    const MP_WindowSizes sizes = MP_deNoiseFlattenSizes(params);
    FlattenContext c;
    uint16_t* plane = nullptr;
    // The plane in the scratch buffer, then the area masks; the workers write the destination.
    if (beginCall(c, &plane, {2, 4, false, false}, width, height, source, destination, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    c.radius = sizes.size;
    c.loopStep = sizes.step;
    c.lx = params->lx;
    c.gamma = params->p[1][0] * 1.49f + 0.01f;
    const Layer layer = fillLayer(c, params, 3);
    MP_LumPlaneContext lc;
    lc.width = width;
    lc.source = source;
    lc.lumPlane16 = plane;
    TaskFuncParams lt;
    lt.params = params;
    lt.context = &lc;
    MP_MT_RunSinglePass(MP_calcLumPlane16, &lt, height, threads);
    runTablePass(MP_calcPixelDeNoiseFlatten_LUTSlice, &c, params, threads);
    const MP_TaskFunc worker =
        blendCondition(layer, c.masks) ? MP_calcPixelDeNoiseFlatten_RowsBlend : MP_calcPixelDeNoiseFlatten_Rows;
    return runRounds(worker, &c, params, height, MP_ProgressCadence::EveryPass);
}
