// Brightness, contrast and gamma in one pass, weighted per pixel by a mask
// curve of the luminance so the correction can keep to shadows, mid-tones or
// highlights.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>

using namespace mp_colour;

namespace {

// The gamma table in the shared float table, the mask curve in the curve table.
const float* const basicToolsGamma = MP_SharedLUT;
const float* const basicToolsMask = MP_CurveLUT;

// The corrected pixel on 0..1: brightness scaled by the mask before the
// contrast acts about 0.5, mixed with the input by the mask, then the gamma.
MP_COLOUR_INLINE void basicToolsPixel(const MP_KernelJobContext& c, const MP_Params* p, const float s[3], float out[3])
{
    const float m = basicToolsMask[lowBitsIndex((p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2]) * 65535.0f)];
    const float b = c.values.basic.brightness, k = c.values.basic.contrast;
    for (int i = 0; i < 3; ++i) {
        const float v = std::clamp(((m * b + s[i] - 0.5f) * k + 0.5f) * m + (1.0f - m) * s[i], 0.0f, 1.0f);
        out[i] = basicToolsGamma[clampedIndex(v * 65535.0f)] * m + (1.0f - m) * s[i];
    }
}

} // namespace

void MP_calcBasicToolsSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const MP_Params* p = t.params;
    plainRows(t, [&c, p](const uint16_t* src, uint16_t* dst) {
        float s[3], out[3];
        unitPixel(src, s);
        basicToolsPixel(c, p, s, out);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeUnit(out[i], src[i]);
    });
}

void MP_calcBasicToolsBlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const MP_Params* p = t.params;
    blendRows(t, [&c, p](const float s[3], float e[3]) { basicToolsPixel(c, p, s, e); });
}

int MP_calcPixelBasicTools(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                           const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, 4, params); r != MP_SUCCESS)
        return r;
    // Linear from 0.005 to 1 in the slider's upper half, quadratic up to
    // 1.995^2 in its lower half.
    const float g = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
    MP_PowerTableJob gamma;
    gamma.power = g >= 1.0f ? g * g : g;
    runTablePass(MP_calcPowerTableSlice, TableBands::PerThread, &gamma);
    runTablePass(MP_calcCurveLUTSliceP3, TableBands::PerThread);
    c.values.basic.brightness = 2.0f * (params->p[0][0] - 0.5f);
    c.values.basic.contrast = 2.0f * params->p[1][0];
    return runRowPasses(workerFor(c, MP_calcBasicToolsSlice, MP_calcBasicToolsBlendSlice));
}
