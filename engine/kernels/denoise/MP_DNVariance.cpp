// Variance denoise: over the whole window (no loop step), the bilateral
// average colour and the weighted mean v of (luminance difference)^p. Flat
// windows (v near 0) take the average, varied ones keep the pixel. The tables
// are the edge-preserving smoothing's (range weight and power of a signed
// difference); the workers write the scratch buffer, copied out at the end.
#include "MP_DNWindow.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurKernels.h"

namespace mp_denoise {
namespace {

// The window's result for the pixel (x, y) around the plane luminance centre:
// false for an empty window, else v and the average colour (0..65535).
struct VarianceMix
{
    float v;
    float A[3];
};
MP_DN_INLINE bool varianceMix(const DNJobContext& c, int x, int y, int centre, VarianceMix* mix)
{
    const WindowSums s = windowSums<WindowRange::SignedPower>(c, x, y, centre);
    if (!(s.w > 0.0f))
        return false;
    mix->v = s.wd / s.w;
    mix->A[0] = s.r / s.w;
    mix->A[1] = s.g / s.w;
    mix->A[2] = s.b / s.w;
    return true;
}

} // namespace
} // namespace mp_denoise

void MP_calcPixelDeNoiseVariance_Rows(TaskFuncParams t)
{
    using namespace mp_denoise;
    const DNJobContext& c = dnContextOf(t);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            const uint16_t* src = c.source + i * 3;
            uint16_t* out = c.output + i * 3;
            const int centre = c.plane[i];
            VarianceMix mx;
            if (!varianceMix(c, x, y, centre, &mx)) { // an empty window keeps the pixel
                copyPixel(src, out);
                continue;
            }
            const float m = MP_CurveLUT[centre];
            for (int ch = 0; ch < 3; ++ch) {
                const float v = float(src[ch]);
                out[ch] = uint16_t(int((1.0f - m) * v + m * (mx.A[ch] * (1.0f - mx.v) + mx.v * v)));
            }
        }
}

void MP_calcPixelDeNoiseVariance_RowsBlend(TaskFuncParams t)
{
    using namespace mp_denoise;
    const DNJobContext& c = dnContextOf(t);
    blendRows(c, t.ystart, t.yend, [&](int x, int y, const float S[3], float M[3]) {
        const int centre = c.plane[size_t(y) * size_t(c.width) + size_t(x)];
        VarianceMix mx;
        if (!varianceMix(c, x, y, centre, &mx))
            return false;
        const float m = MP_CurveLUT[centre];
        for (int ch = 0; ch < 3; ++ch) {
            const float N = (1.0f - mx.v) * mx.A[ch] * kUnit + mx.v * S[ch];
            M[ch] = m * N + (1.0f - m) * S[ch];
        }
        return true;
    });
}

int MP_calcPixelDeNoiseVariance(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                const MP_Params* params)
{
    using namespace mp_denoise;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int threads = std::max(1, MP_UI_GetThreadCount());
    DNJobContext c;
    uint16_t* scratch = nullptr;
    uint16_t* plane = nullptr;
    if (beginWindowCall(c, &scratch, &plane, MP_deNoiseVarianceSizes(params), width, height, source, destination,
                        params, threads) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const Layer layer = fillLayer(c, params, 3);
    MP_calcImageSmoothTables(params->p[1][0] * 0.999f + 0.001f, params, threads);
    const MP_TaskFunc worker =
        blendCondition(layer, c.masks) ? MP_calcPixelDeNoiseVariance_RowsBlend : MP_calcPixelDeNoiseVariance_Rows;
    const int r = runRounds(worker, &c, params, height, MP_ProgressCadence::EveryPass);
    return endWindowCall(r, scratch, plane, destination, width, height);
}
