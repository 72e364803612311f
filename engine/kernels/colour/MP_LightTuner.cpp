// Light tuner: the luminance read as a relief, its surface normal compared
// with a light direction, and the pixel scaled by a power of the cosine
// between them. Surfaces that face the light get brighter, others darker.
#include "MP_ColourKernels.h"
#include "MP_ColourRelief.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <cmath>

using namespace mp_colour;

namespace {

// The light table lives in the shared float table.
const float* const tunerLightTable = MP_SharedLUT;

// The factor of pixel (x, y) from the light table at its cosine.
MP_COLOUR_INLINE float lightFactor(const MP_KernelJobContext& c, const ReliefWalk& relief, int x, int y)
{
    const auto& r = c.values.relief;
    float gx, gy;
    relief.gradient(x, y, relief.luminance(x, y), gx, gy);
    const float a = (gx * r.Lx + gy * r.Ly + r.Lz) / (std::sqrt(gx * gx + gy * gy + 1.0f) * r.length);
    return tunerLightTable[clampedIndex(std::fabs(a) * 65535.0f)];
}

} // namespace

int MP_lightTunerRows(const MP_Params* params)
{
    return reliefRows(params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
}

void MP_calcLightTunerLumSlice(TaskFuncParams t) { MP_calcLumPlaneFloat(t); }

void MP_calcLightTunerSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const ReliefWalk relief(c, t.params, MP_UI_GetPanoramaMode() != 0);
    plainRowsAt(t, [&](int x, int y, const uint16_t* src, uint16_t* dst) {
        const float f = lightFactor(c, relief, x, y);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeRaw(float(src[i]) * f, src[i]);
    });
}

void MP_calcLightTunerBlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const ReliefWalk relief(c, t.params, MP_UI_GetPanoramaMode() != 0);
    blendRowsAt(t, [&](int x, int y, const float s[3], float e[3]) {
        const float f = lightFactor(c, relief, x, y);
        for (int i = 0; i < 3; ++i)
            e[i] = s[i] * f;
    });
}

int MP_calcPixelLightTuner(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                           const MP_Params* params)
{
    return runReliefDriver(
        width, height, source, destination, params, 3, MP_calcLightTunerLumSlice, MP_calcLightTunerSlice,
        MP_calcLightTunerBlendSlice,
        [params](MP_KernelJobContext& c) {
            c.values.relief.K = MP_lightTunerRows(params);
            c.values.relief.exponent = 2.0f * params->p[1][0] + 0.001f;
            reliefLight(c, params->p[2][0], params->p[2][1], 0.1f);
        },
        [](MP_KernelJobContext& c) {
            MP_PowerTableJob job;
            job.power = c.values.relief.exponent;
            runTablePass(MP_calcPowerTableBoostSlice, TableBands::PerThread, &job);
        });
}
