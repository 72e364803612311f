// Grey tint (each pixel mixed with white by a bleaching strength, weighed by
// a mask curve over the luminance) and red-eye reduction (red pulled towards
// the mean of green and blue where it dominates).
#include "MP_ColourFrame.h"
#include "MP_ColourPixelKernels.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>

using namespace mp_colour;

namespace {

// The mask curve of the grey tint in the shared float table.
float* const tintMask = MP_SharedLUT;

// The corrected red of a pixel; `floor` is the mean used when green and blue
// are both 0 (0.001 in the unit of the caller).
MP_COLOUR_INLINE float correctedRed(float q, float floor, float r, float g, float b)
{
    float a = (b + g) * 0.5f;
    if (a <= 0.0f)
        a = floor;
    const float ratio = r / a;
    if (!(ratio > q))
        return r;
    float t = (ratio - q) * 0.75f;
    t = t < 1.0f ? t : 1.0f;
    return (1.0f - t) * r + (b + g) * t * 0.5f;
}

} // namespace

// ---- workers -------------------------------------------------------------------

void MP_calcColorTintTableSlice(TaskFuncParams t)
{
    MP_calcSplineLUTFromSlot(t.ystart, std::min(t.yend, MP_LUT_SIZE), tintMask, t.params->p[1]);
}

void MP_calcColorTintSlice(TaskFuncParams t)
{
    const float k = contextOf(t).values.generic.f[0];
    const float white = k * 65535.0f;
    const FixedWeights w = fixedWeightsOf(t.params);
    plainRows(t, [k, white, &w](const uint16_t* src, uint16_t* dst) {
        const int32_t i = fixedLuminance(src, w);
        const float tm = tintMask[i < 0 ? 0 : (i > 65535 ? 65535 : i)];
        const float m = (1.0f - k) * tm + (1.0f - tm);
        // A bleaching outside 0..1 from a direct caller would leave 0..65535:
        // the store clamps.
        for (int ch = 0; ch < 3; ++ch)
            dst[ch] = storeRaw(float(src[ch]) * m + tm * white, src[ch]);
    });
}

void MP_calcColorTintBlendSlice(TaskFuncParams t)
{
    const float k = contextOf(t).values.generic.f[0];
    const MP_Params* p = t.params;
    blendRows(t, [k, p](const float s[3], float e[3]) {
        const float tm = tintMask[lowBitsIndex((s[1] * p->lumg + s[0] * p->lumr + s[2] * p->lumb) * 65535.0f)];
        for (int i = 0; i < 3; ++i)
            e[i] = (1.0f - tm) * s[i] + tm * ((1.0f - k) * s[i] + k);
    });
}

void MP_calcRedEyesSlice(TaskFuncParams t)
{
    const float q = contextOf(t).values.generic.f[0];
    plainRows(t, [q](const uint16_t* src, uint16_t* dst) {
        dst[0] = storeRaw(correctedRed(q, 0.001f, float(src[0]), float(src[1]), float(src[2])), src[0]);
        dst[1] = src[1];
        dst[2] = src[2];
    });
}

void MP_calcRedEyesBlendSlice(TaskFuncParams t)
{
    const float q = contextOf(t).values.generic.f[0];
    blendRows(t, [q](const float s[3], float e[3]) {
        e[0] = correctedRed(q, 0.001f, s[0], s[1], s[2]);
        e[1] = s[1];
        e[2] = s[2];
    });
}

// ---- drivers -------------------------------------------------------------------

int MP_calcPixelColorTint(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, 2, params); r != MP_SUCCESS)
        return r;
    runTablePass(MP_calcColorTintTableSlice, TableBands::PerThread);
    c.values.generic.f[0] = params->p[0][0];
    return runRowPasses(workerFor(c, MP_calcColorTintSlice, MP_calcColorTintBlendSlice));
}

int MP_calcPixelRedEyes(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                        const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, 1, params); r != MP_SUCCESS)
        return r;
    c.values.generic.f[0] = (1.0f - params->p[0][0]) * 5.0f;
    return runRowPasses(workerFor(c, MP_calcRedEyesSlice, MP_calcRedEyesBlendSlice));
}
