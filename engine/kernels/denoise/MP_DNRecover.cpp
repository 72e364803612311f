// Detail recovery: the destination on entry is the reference; where its
// luminance has structure (the Gaussian-weighted mean absolute deviation
// around the pixel on a grid of step 4), each channel is moved toward the
// value that gives the pixel the source's luminance. The workers write the
// scratch buffer, copied out at the end.
#include "MP_DNWindow.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_Spline.h"

namespace mp_denoise {
namespace {

// The recovered pixel (0..1) of (x, y): c the reference channels, s the
// source channels (0..1); false for an empty window.
MP_DN_INLINE bool recoverPixel(const DNJobContext& c, int x, int y, const float r[3], const float s[3], float m[3])
{
    const float K = c.lumr * r[0] + c.lumg * r[1] + c.lumb * r[2];
    const int A = windowIndex(int(K * 65535.0f));
    float wsum = 0.0f, dsum = 0.0f;
    walkWindow(c, x, y, [&](int ky, int kx, size_t j) {
        const float w = radialWeight(ky, kx);
        wsum += w;
        dsum += w * float(std::abs(A - int(c.plane[j])));
    });
    if (!(wsum > 0.0f))
        return false;
    const float d = clamp01((1.0f / wsum) * kUnit * dsum * 4.0f) * c.strength;
    const float S = c.lumr * s[0] + c.lumg * s[1] + c.lumb * s[2];
    const float q = K > 0.0f ? S / K : S;
    const float T = MP_CurveLUT[A];
    for (int ch = 0; ch < 3; ++ch) {
        const float n = std::min((1.0f - d * r[ch]) * r[ch] + d * r[ch] * (q * r[ch]), 1.0f);
        m[ch] = n * T + (1.0f - T) * r[ch];
    }
    return true;
}

} // namespace
} // namespace mp_denoise

void MP_calcPixelDeNoiseRecover_Rows(TaskFuncParams t)
{
    using namespace mp_denoise;
    const DNJobContext& c = dnContextOf(t);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            const uint16_t* ref = c.source + i * 3;
            const uint16_t* src = c.result + i * 3;
            uint16_t* out = c.output + i * 3;
            const float r[3] = {toUnit(ref[0]), toUnit(ref[1]), toUnit(ref[2])};
            const float s[3] = {toUnit(src[0]), toUnit(src[1]), toUnit(src[2])};
            float m[3];
            if (!recoverPixel(c, x, y, r, s, m)) { // an empty window keeps the reference pixel
                copyPixel(ref, out);
                continue;
            }
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = fromUnit(clamp01(m[ch]));
        }
}

void MP_calcPixelDeNoiseRecover_RowsBlend(TaskFuncParams t)
{
    using namespace mp_denoise;
    const DNJobContext& c = dnContextOf(t);
    blendRows(c, t.ystart, t.yend, [&](int x, int y, const float r[3], float m[3]) {
        const uint16_t* src = c.result + (size_t(y) * size_t(c.width) + size_t(x)) * 3;
        const float s[3] = {toUnit(src[0]), toUnit(src[1]), toUnit(src[2])};
        return recoverPixel(c, x, y, r, s, m);
    });
}

int MP_calcPixelDeNoiseRecover(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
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
    // The reference is the destination: its plane, its pixels in the window and the blend.
    if (beginWindowCall(c, &scratch, &plane, MP_deNoiseRecoverSizes(params), width, height, destination, destination,
                        params, threads) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    c.result = source;
    c.strength = params->p[1][0];
    const Layer layer = fillLayer(c, params, 3);
    runTablePass(MP_calcCurveLUTSliceP2, &c, params, threads);
    const MP_TaskFunc worker =
        blendCondition(layer, c.masks) ? MP_calcPixelDeNoiseRecover_RowsBlend : MP_calcPixelDeNoiseRecover_Rows;
    const int r = runRounds(worker, &c, params, height, MP_ProgressCadence::EveryPass);
    return endWindowCall(r, scratch, plane, destination, width, height);
}
