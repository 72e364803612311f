// Colour-cloud removal and banding removal: the bilateral average colour of
// a large window, kept back where the window's mean luminance difference is
// large (detail). Colour clouds rescale the result to the pixel's own
// luminance, so only the chroma is smoothed; banding smooths luminance and
// chroma alike. The workers write the scratch buffer, copied out at the end.
#include "MP_DNWindow.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>

namespace mp_denoise {
namespace {

// Picks the variant at compile time: the detail-table exponent, and whether the result is rescaled
// to the pixel's own luminance (Clouds) or not (Banding).
enum class CloudKind { Clouds, Banding };

// Curve, difference weights 1 / (i / 65535 + 0.01) and the detail table:
// pow(i / 65535, 0.05 + 1.95 s) squared (clouds) or pow(i / 65535, 0.05 + 1.45 s) (banding).
template <CloudKind Kind>
void cloudTables(const TaskFuncParams& t)
{
    // Here ystart and yend index table entries 0..65535, not image rows, and the strength is read
    // from the parameters rather than from the context.
    const float s = t.params->p[1][0];
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[2]);
    // The exponent runs from 0.05 at strength 0 to 2.0 (clouds) or 1.5 (banding) at strength 1;
    // the clouds table squares the power, which doubles it to 0.1..4.0.
    const float e = Kind == CloudKind::Clouds ? 0.05f + 1.95f * s : 0.05f + 1.45f * s;
    for (int i = t.ystart; i < t.yend; ++i) {
        const float x = float(i) * (1.0f / 65535.0f);
        // Weight by difference: 100 at a difference of 0, about 0.99 at the full 65535; only the
        // upper half from entry 65536 is written here.
        MP_DiffTableA[65536 + i] = 1.0f / (x + 0.010000001f);
        // pow(0, e) is 0 for every e here, so a flat window gives detail share 0 and full
        // smoothing; clouds at s = 0.5 and x = 0.5 give about 0.49, squared 0.24.
        const float p = std::pow(x, e);
        MP_SharedLUT[i] = Kind == CloudKind::Clouds ? p * p : p;
    }
}

// Steps 1 to 3 of the common part: the detail share P and the average colour A (0..65535).
struct CloudMix
{
    // Share of the pixel's own colour, 0..1, looked up by the window's mean difference.
    float P;
    float A[3];
};
MP_DN_INLINE CloudMix cloudMix(const WindowSums& s)
{
    // The mean weighted difference is scaled by 32, so a mean of 2048 or more already reaches the
    // last entry 65535; negative values read entry 0.
    const float mean = s.wd / s.w * 32.0f;
    const int t = mean < 65535.0f ? int(mean) : 65535;
    return {MP_SharedLUT[t < 0 ? 0 : t], {s.r / s.w, s.g / s.w, s.b / s.w}};
}

template <CloudKind Kind>
void cloudRows(const TaskFuncParams& t)
{
    const DNJobContext& c = dnContextOf(t);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            const uint16_t* src = c.source + i * 3;
            uint16_t* out = c.output + i * 3;
            // The pixel's luminance from the plane picks the curve value and is the target
            // luminance of the clouds rescale.
            const int centre = c.plane[i];
            const WindowSums s = windowSums<WindowRange::Absolute>(c, x, y, centre);
            if (!(s.w > 0.0f)) { // an empty window keeps the pixel
                copyPixel(src, out);
                continue;
            }
            const CloudMix mx = cloudMix(s);
            const float m = MP_CurveLUT[centre];
            if (Kind == CloudKind::Clouds) {
                // The detail share keeps the pixel's colour; the rest takes the window average.
                float N[3];
                for (int ch = 0; ch < 3; ++ch)
                    N[ch] = mx.P * float(src[ch]) + (1.0f - mx.P) * mx.A[ch];
                // k rescales N to the centre's luminance and scales it by the curve; the 0.001
                // keeps a black N from dividing by zero. Centre 30000 with an N of luminance 25000
                // gives k = 1.2 m.
                const float k = m * float(centre) / (c.lumr * N[0] + c.lumg * N[1] + c.lumb * N[2] + 0.001f);
                for (int ch = 0; ch < 3; ++ch) {
                    // With m = 1 the output's luminance is the centre's and only the chroma of N
                    // remains; values above 65535 are capped.
                    const float v = (1.0f - m) * float(src[ch]) + k * N[ch];
                    out[ch] = uint16_t(int(v < 65535.0f ? v : 65535.0f));
                }
            } else {
                // Expanded, this is (1 - m) * src + m * (P * src + (1 - P) * A): the clouds mix
                // without the luminance rescale.
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = uint16_t(int(float(src[ch]) * ((1.0f - m) + m * mx.P) + mx.A[ch] * (1.0f - mx.P) * m));
            }
        }
}

// The same mix in 0..1 units for blendRows: the centre index comes from the luminance of S through
// windowIndex rather than from the plane, and the average is divided by 65535 to match S.
template <CloudKind Kind>
void cloudRowsBlend(const TaskFuncParams& t)
{
    const DNJobContext& c = dnContextOf(t);
    blendRows(c, t.ystart, t.yend, [&](int x, int y, const float S[3], float M[3]) {
        const float lum0 = c.lumr * S[0] + c.lumg * S[1] + c.lumb * S[2];
        const int centre = windowIndex(int(lum0 * 65535.0f));
        const WindowSums s = windowSums<WindowRange::Absolute>(c, x, y, centre);
        if (!(s.w > 0.0f))
            return false; // an empty window keeps the pixel
        const CloudMix mx = cloudMix(s);
        const float m = MP_CurveLUT[centre];
        float N[3];
        for (int ch = 0; ch < 3; ++ch)
            N[ch] = mx.P * S[ch] + (1.0f - mx.P) * (mx.A[ch] * (1.0f / 65535.0f));
        if (Kind == CloudKind::Clouds) {
            // Rescales to the source luminance lum0, each channel capped at 1.
            const float denominator = c.lumr * N[0] + c.lumg * N[1] + c.lumb * N[2] + 0.001f;
            for (int ch = 0; ch < 3; ++ch)
                N[ch] = std::min(1.0f, N[ch] * lum0 / denominator);
        }
        for (int ch = 0; ch < 3; ++ch)
            M[ch] = m * N[ch] + (1.0f - m) * S[ch];
        return true;
    });
}

// Order: buffers, then the tables the workers read (curve, difference weights, detail), then the
// row rounds; endWindowCall then takes the result code and the buffers.
template <CloudKind Kind>
int cloudDriver(int width, int height, const uint16_t* source, uint16_t* destination, const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    DNJobContext c;
    uint16_t* scratch = nullptr;
    uint16_t* plane = nullptr;
    // Any failure to set up is reported as MP_OUTOFMEMORY.
    if (beginWindowCall(c, &scratch, &plane, MP_colorCloudSizes(params), width, height, source, destination,
                        params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const Layer layer = fillLayer(c, params, 3);
    c.strength = params->p[1][0];
    const bool clouds = Kind == CloudKind::Clouds;
    runTablePass(clouds ? MP_calcPixelColorClouds_LUTSlice : MP_calcPixelDeNoiseBanding_LUTSlice, &c, params,
                 std::clamp(MP_UI_GetThreadCount(), 1, 16));
    MP_TaskFunc worker = clouds ? MP_calcPixelColorClouds_Rows : MP_calcPixelDeNoiseBanding_Rows;
    if (blendCondition(layer, c.masks))
        worker = clouds ? MP_calcPixelColorClouds_RowsBlend : MP_calcPixelDeNoiseBanding_RowsBlend;
    const int r = runRounds(worker, &c, params, height, MP_ProgressCadence::EveryPass);
    return endWindowCall(r, scratch, plane, destination, width, height);
}

} // namespace
} // namespace mp_denoise

// Plain functions with the task signature, so the driver can pass each variant as an MP_TaskFunc.
void MP_calcPixelColorClouds_LUTSlice(TaskFuncParams t)
{
    mp_denoise::cloudTables<mp_denoise::CloudKind::Clouds>(t);
}
void MP_calcPixelColorClouds_Rows(TaskFuncParams t) { mp_denoise::cloudRows<mp_denoise::CloudKind::Clouds>(t); }
void MP_calcPixelColorClouds_RowsBlend(TaskFuncParams t)
{
    mp_denoise::cloudRowsBlend<mp_denoise::CloudKind::Clouds>(t);
}
void MP_calcPixelDeNoiseBanding_LUTSlice(TaskFuncParams t)
{
    mp_denoise::cloudTables<mp_denoise::CloudKind::Banding>(t);
}
void MP_calcPixelDeNoiseBanding_Rows(TaskFuncParams t) { mp_denoise::cloudRows<mp_denoise::CloudKind::Banding>(t); }
void MP_calcPixelDeNoiseBanding_RowsBlend(TaskFuncParams t)
{
    mp_denoise::cloudRowsBlend<mp_denoise::CloudKind::Banding>(t);
}

int MP_calcPixelColorClouds(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            const MP_Params* params)
{
    return mp_denoise::cloudDriver<mp_denoise::CloudKind::Clouds>(width, height, source, destination, params);
}
int MP_calcPixelDeNoiseBanding(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    return mp_denoise::cloudDriver<mp_denoise::CloudKind::Banding>(width, height, source, destination, params);
}
