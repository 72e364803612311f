// Brightness, contrast and gamma in one pass, weighted per pixel by a mask
// curve of the luminance so the correction can keep to shadows, mid-tones or
// highlights.
#include "MP_ChannelTables16.h"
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

// One corrected channel on 0..1 under mask value m: brightness scaled by the
// mask before the contrast acts about 0.5, mixed with the input by the mask,
// then the gamma.
MP_COLOUR_INLINE float basicToolsChannel(const MP_KernelJobContext& c, float m, float s)
{
    const float b = c.values.basic.brightness, k = c.values.basic.contrast;
    const float v = std::clamp(((m * b + s - 0.5f) * k + 0.5f) * m + (1.0f - m) * s, 0.0f, 1.0f);
    return basicToolsGamma[clampedIndex(v * 65535.0f)] * m + (1.0f - m) * s;
}

// The corrected pixel on 0..1, the mask looked up by the pixel's luminance.
MP_COLOUR_INLINE void basicToolsPixel(const MP_KernelJobContext& c, const MP_Params* p, const float s[3], float out[3])
{
    const float m = basicToolsMask[lowBitsIndex((p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2]) * 65535.0f)];
    for (int i = 0; i < 3; ++i)
        out[i] = basicToolsChannel(c, m, s[i]);
}

// With a mask curve of one value everywhere the mask no longer depends on the
// pixel, and every channel's stored result is a function of its own sample:
// the table pass stores it for all 65536 samples (the same for each channel).
void basicToolsTableSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const float m = basicToolsMask[0];
    for (int v = t.ystart; v < t.yend; ++v) {
        const uint16_t sample = uint16_t(v);
        const float s = float(sample) * MP_INV65535;
        MP_ChannelTables16[0][v] = storeUnit(basicToolsChannel(c, m, s), sample);
    }
}

bool maskIsConstant()
{
    const float m = basicToolsMask[0];
    return std::all_of(basicToolsMask, basicToolsMask + MP_LUT_SIZE, [m](float v) { return v == m; });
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
    if (!c.blend && channelTables16Enabled && maskIsConstant()) {
        runTablePass(basicToolsTableSlice, TableBands::PerThread);
        return runRowPasses(sharedTable16Rows);
    }
    return runRowPasses(workerFor(c, MP_calcBasicToolsSlice, MP_calcBasicToolsBlendSlice));
}
