// Photo reflector: the luminance read as a relief, as the light tuner reads
// it, and light of the reflector's colour added to every pixel in
// proportion to how much its surface faces the reflector and to its own
// luminance.
#include "MP_ColourKernels.h"
#include "MP_ColourRelief.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <algorithm>
#include <cmath>

using namespace mp_colour;

namespace {

constexpr float reflectorExponent = 4.001f;

// The light q that pixel (x, y) takes (the reflector's colour multiplies it).
MP_COLOUR_INLINE float reflectedLight(const MP_KernelJobContext& c, const ReliefWalk& relief, int x, int y)
{
    const auto& r = c.values.relief;
    const float Y0 = relief.luminance(x, y);
    float gx, gy;
    relief.gradient(x, y, Y0, gx, gy);
    const float a =
        (gx * r.Lx + gy * r.Ly + 0.125f * r.Lz) / (std::sqrt(gx * gx + gy * gy + 0.015625f) * r.length);
    const float p = std::pow(std::fabs(a), r.exponent);
    return p * (1.0f + r.exponent / 2.0f) * Y0 * 0.95f * r.length;
}

} // namespace

int MP_addReflectorRows(const MP_Params* params)
{
    return reliefRows(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier);
}

void MP_calcAddReflectorSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const ReliefWalk relief(c, t.params, MP_UI_GetPanoramaMode() != 0);
    const float* n = c.values.relief.colour;
    plainRowsAt(t, [&](int x, int y, const uint16_t* src, uint16_t* dst) {
        const float q = reflectedLight(c, relief, x, y);
        float s[3];
        unitPixel(src, s);
        for (int i = 0; i < 3; ++i) {
            const float e = s[i] + q * n[i];
            // No light added: the sample stays as it was.
            dst[i] = e == s[i] ? src[i] : storeUnit(e, src[i]);
        }
    });
}

void MP_calcAddReflectorBlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const ReliefWalk relief(c, t.params, MP_UI_GetPanoramaMode() != 0);
    const float* n = c.values.relief.colour;
    blendRowsAt(t, [&](int x, int y, const float s[3], float e[3]) {
        const float q = reflectedLight(c, relief, x, y);
        for (int i = 0; i < 3; ++i)
            e[i] = s[i] + q * n[i];
    });
}

int MP_calcPixelAddReflector(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    return runReliefDriver(
        width, height, source, destination, params, 2, MP_calcLumPlaneFloat, MP_calcAddReflectorSlice,
        MP_calcAddReflectorBlendSlice,
        [params](MP_KernelJobContext& c) {
            auto& r = c.values.relief;
            r.K = MP_addReflectorRows(params);
            r.exponent = reflectorExponent;
            reliefLight(c, params->p[0][0], params->p[0][1], 0.15f);
            // The colour set against its strongest channel, just below 1 there.
            const float* colour = params->p[1] + 2;
            const float strongest = std::max({colour[0], colour[1], colour[2]}) + 0.001f;
            for (int i = 0; i < 3; ++i)
                r.colour[i] = colour[i] / strongest;
        },
        [](MP_KernelJobContext&) {});
}
