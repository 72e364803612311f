// The retinex drivers: the retinex image of the source, mixed with the source
// by the mask curve over the pixel's mean brightness, then laid over it by
// the layer mode, opacity and area masks.
#include "MP_RetinexCore.h"
#include "MP_ToneMapping.h"

#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"
#include "engine/core/MP_Buffers.h"
#include "engine/steps/MP_ColorMap.h"
#include "engine/steps/MP_LUT.h"
#include "engine/core/MP_Progress.h"
#include "engine/steps/MP_Spline.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mp_tonemap {
namespace {

// Produces the retinex image in a malloc'd effect buffer, then mixes it back into the source pixel
// by pixel. runRetinex first resets mixJob and builds MP_CurveLUT from the curve in params->p[5]
// scaled by the mix strength. It then runs multiScaleRetinex into effect and fills the rest of
// mixJob. Last, it picks mixRows or mixRowsBlend. The workers read mixJob and MP_CurveLUT as
// file-scope globals rather than through the task context, so the table and every field must be
// set before the mix pass starts.
struct MixJob
{
    int width = 0;
    int height = 0;
    const uint16_t* source = nullptr;
    const uint16_t* effect = nullptr;
    uint16_t* output = nullptr;
    float mixStrength = 0.0f;
    float opacity = 1.0f;
    int blendMode = 0;
    bool geometry = false;
};

// Shared with the band workers, which receive only params through TaskFuncParams.
MixJob mixJob;

// Each band computes its own index range of the spline table, then scales that range by the mix
// strength, so the bands never touch each other's entries.
void mixTableSlice(TaskFuncParams t)
{
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[5]);
    for (int i = t.ystart; i < t.yend; ++i)
        MP_CurveLUT[i] *= mixJob.mixStrength;
}

// The mean of the three source channels, truncated, indexes the curve. White gives 65535 x 3 x
// 0.33333, which is about 65534.3, so 65534. The min keeps any rounding inside the table.
inline float mixFactor(const uint16_t* s)
{
    const float v = float(int(s[0]) + int(s[1]) + int(s[2])) * 0.33333f;
    return MP_CurveLUT[std::min(65535, int(v))];
}

// f = 1 gives the retinex value and f = 0 the source. The result is truncated toward zero.
void mixRows(TaskFuncParams t)
{
    const MixJob& j = mixJob;
    const size_t first = size_t(t.ystart) * size_t(j.width), end = size_t(t.yend) * size_t(j.width);
    for (size_t p = first; p < end; ++p) {
        const uint16_t* s = j.source + p * 3;
        const uint16_t* e = j.effect + p * 3;
        uint16_t* o = j.output + p * 3;
        const float f = mixFactor(s);
        for (int c = 0; c < 3; ++c)
            o[c] = uint16_t(int(float(e[c]) * f + float(s[c]) * (1.0f - f)));
    }
}

void mixRowsBlend(TaskFuncParams t)
{
    const MixJob& j = mixJob;
    for (int y = t.ystart; y < t.yend; ++y) {
        for (int x = 0; x < j.width; ++x) {
            const size_t p = size_t(y) * size_t(j.width) + size_t(x);
            const uint16_t* s = j.source + p * 3;
            uint16_t* o = j.output + p * 3;
            float a = 1.0f;
            if (j.geometry) {
                // Pixels outside the area masks (opacity 0) are copied unchanged and skip the mix.
                a = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 7, t.params);
                if (a <= 0.0f) {
                    o[0] = s[0];
                    o[1] = s[1];
                    o[2] = s[2];
                    continue;
                }
            }
            const uint16_t* e = j.effect + p * 3;
            const float f = mixFactor(s);
            float base[3], mixed[3];
            for (int c = 0; c < 3; ++c) {
                base[c] = float(s[c]) * MP_INV65535;
                mixed[c] = (float(e[c]) * f + float(s[c]) * (1.0f - f)) * MP_INV65535;
            }
            // The layer mode and opacity blend mixed against base in place. The geometry opacity
            // is applied afterwards on top.
            MP_calcLayerMethodOpacity(base, mixed, j.blendMode, j.opacity);
            if (a < 1.0f)
                MP_calcGeometryMethodBlend(base, mixed, a);
            for (int c = 0; c < 3; ++c)
                o[c] = mixed[c] == base[c] ? s[c] : uint16_t(int(mixed[c] * 65535.0f));
        }
    }
}

int runRetinex(bool luminance, int width, int height, const uint16_t* source, uint16_t* destination,
               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    const MP_RetinexSettings set = MP_retinexSettings(params, luminance);

    size_t bytes = 0;
    uint16_t* effect = nullptr;
    uint16_t* colourMap = nullptr;
    // Six bytes per pixel is RGB48. A zero or negative size leaves effect null and ends in
    // MP_OUTOFMEMORY.
    if (width > 0 && height > 0 && MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes)) {
        effect = static_cast<uint16_t*>(std::malloc(bytes));
        if (luminance && effect)
            colourMap = static_cast<uint16_t*>(std::malloc(bytes));
    }
    // Every exit goes through here, so progress always ends at 1 and both buffers are freed.
    // Either may still be null.
    auto finish = [&](int code) {
        MP_ReportKernelProgress(1.0f);
        std::free(effect);
        std::free(colourMap);
        return code;
    };
    if (!effect || (luminance && !colourMap))
        return finish(MP_OUTOFMEMORY);
    // The colour map is computed only for the luminance variant with option bits above 0, and only
    // then passed to the core.
    const bool mapped = luminance && MP_UI_GetOptionBits() > 0;
    if (mapped)
        MP_TMcalcColmap(0.25f, source, colourMap, width, height, bytesPerPixelIn, bytesPerPixelOut);

    // Reset before the table pass, since mixTableSlice reads mixStrength from it.
    mixJob = MixJob{};
    mixJob.mixStrength = set.mixStrength;
    {
        TaskFuncParams t;
        t.params = params;
        MP_MT_RunTableBands(mixTableSlice, &t, MP_LUT_SIZE, std::max(1, MP_UI_GetThreadCount()));
    }

    const int core = multiScaleRetinex(source, effect, width, height, set.stretch, set.scales, luminance, params,
                                       mapped ? colourMap : nullptr);
    if (core != MP_SUCCESS)
        return finish(core);

    // A failed geometry preparation is fatal only when the area masks are actually needed.
    if (MP_prepareGeometry(width, height, 7, params) == MP_OUTOFMEMORY && params->geometry_needed)
        return finish(MP_OUTOFMEMORY);
    mixJob.width = width;
    mixJob.height = height;
    mixJob.source = source;
    mixJob.effect = effect;
    mixJob.output = destination;
    mixJob.blendMode = int(params->p[6][0]);
    // Opacity is a percentage, so 50 becomes 0.5.
    mixJob.opacity = params->p[6][1] * 0.01f;
    mixJob.geometry = params->geometry_needed != 0;
    // The plain mixRows path is used only when there is no layer mode, full opacity and no area
    // mask.
    const bool blend = mixJob.blendMode > 0 || mixJob.opacity < 1.0f || mixJob.geometry;
    TaskFuncParams t;
    t.params = params;
    return finish(MP_MT_RunPasses(blend ? mixRowsBlend : mixRows, &t, height, false));
}
} // namespace
} // namespace mp_tonemap

MP_RetinexSettings MP_retinexSettings(const MP_Params* params, bool luminance)
{
    MP_RetinexSettings s;
    const float q = params->p[0][0] * 4.0f + 1.0f;
    s.scales = q >= 5.0f ? 5 : (q > 1.0f ? int(q) : 1);
    s.mixStrength = luminance ? std::pow(params->p[1][0], 0.8f) : params->p[1][0];
    s.stretch = luminance ? params->p[2][0] * 2.25f + 1.25f : params->p[2][0] * 1.5f + 1.0f;
    s.stretchLow = 20.0f - 3.0f * s.stretch;
    const float span = 6.0f * s.stretch;
    // A zero span would make the stretch divide by zero, so it becomes 1, as in the core.
    s.stretchHigh = s.stretchLow + (span == 0.0f ? 1.0f : span);
    return s;
}

int MP_calcPixelRetinex(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                        int bytesPerPixelOut, const MP_Params* params)
{
    return mp_tonemap::runRetinex(false, width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut,
                                  params);
}

int MP_calcPixelLumRetinex(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                           int bytesPerPixelOut, const MP_Params* params)
{
    return mp_tonemap::runRetinex(true, width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut,
                                  params);
}
