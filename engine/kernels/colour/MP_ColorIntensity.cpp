// Colour intensity and vibrance: each channel raised to a power on a
// logarithmic scale, renormalised to the pixel's channel sum and mixed in by
// a mask curve of the luminance; vibrance weighs that change by saturation
// and hue distance from orange, so skin tones and strong colours move less.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>

using namespace mp_colour;

namespace {

// The power table lives in the shared float table, the mask curve in the
// shared curve table.
float* const intensityPowers = MP_SharedLUT;
float* const intensityMask = MP_CurveLUT;

// The lifted input c' = c / 65535 x 0.999 + 0.001: the base of the whole
// computation, blend included.
MP_COLOUR_INLINE void liftedPixel(const uint16_t* src, float b[3])
{
    for (int i = 0; i < 3; ++i)
        b[i] = float(src[i]) * MP_INV65535 * 0.999f + 0.001f;
}

// The intensified pixel X masked by the curve at the luminance of b.
MP_COLOUR_INLINE void intensifiedPixel(const float b[3], const MP_Params* p, float x[3])
{
    const float pw[3] = {intensityPowers[clampedIndex(b[0] * 65535.0f)], intensityPowers[clampedIndex(b[1] * 65535.0f)],
                         intensityPowers[clampedIndex(b[2] * 65535.0f)]};
    const float sum = pw[0] + pw[1] + pw[2];
    const float k = sum > 0.0f ? (b[0] + b[1] + b[2]) / sum : 1.0f;
    const float l = b[0] * p->lumr + b[1] * p->lumg + b[2] * p->lumb;
    const float mask = intensityMask[clampedIndex(l * 65535.0f)];
    for (int i = 0; i < 3; ++i)
        x[i] = (1.0f - mask) * b[i] + mask * std::min(pw[i] * k, 1.0f);
}

// How much of the intensified pixel a vibrance kernel takes, from the
// saturation and the hue of b; strength is the slider p0.
template <bool Smart>
MP_COLOUR_INLINE float vibranceWeight(const float b[3], float strength)
{
    const float mx = std::max(b[0], std::max(b[1], b[2]));
    const float mn = std::min(b[0], std::min(b[1], b[2]));
    float chroma = mx - mn;
    if (!(chroma > 0.0f))
        chroma = 0.001f;
    float hue;
    if (mx == b[0])
        hue = (b[1] - b[2]) / chroma;
    else if (mx == b[1])
        hue = (b[2] - b[0]) / chroma + 2.0f;
    else
        hue = (b[0] - b[1]) / chroma + 4.0f;
    hue *= 60.0f;
    if (hue < 0.0f)
        hue += 360.0f;
    const float s = chroma / mx;
    const float a = hue >= 30.0f ? std::fabs(210.0f - hue) / 180.0f : (hue + 150.0f) / 180.0f;
    const bool strong = strength >= 0.5f;
    float w = strong ? 1.0f - (std::sqrt(a) + s) * 0.5f : 1.0f - (0.6f * s * s + 0.4f * strength);
    if (Smart)
        w *= strong ? 1.0f - s : s;
    return w;
}

// Entry i of the power table: ln(i / 65535 + 1)^e x n.
MP_COLOUR_INLINE void fillIntensityPowers(const MP_KernelJobContext& c, int first, int end)
{
    const float e = c.values.intensity.exponent, n = c.values.intensity.factor;
    for (int i = first; i < end; ++i)
        intensityPowers[i] = std::pow(std::log(float(i) * MP_INV65535 + 1.0f), e) * n;
}

template <bool Smart>
void vibranceRows(const TaskFuncParams& t)
{
    const float strength = contextOf(t).values.intensity.strength;
    const MP_Params* p = t.params;
    plainRows(t, [p, strength](const uint16_t* src, uint16_t* dst) {
        float b[3], x[3];
        liftedPixel(src, b);
        intensifiedPixel(b, p, x);
        const float w65 = vibranceWeight<Smart>(b, strength) * 65535.0f;
        for (int i = 0; i < 3; ++i)
            dst[i] = storeRaw(x[i] * w65 + (65535.0f - w65) * b[i], src[i]);
    });
}

template <bool Smart>
void vibranceBlendRows(const TaskFuncParams& t)
{
    const float strength = contextOf(t).values.intensity.strength;
    const MP_Params* p = t.params;
    blendRowsOverBase(t, liftedPixel, [p, strength](const float b[3], float e[3]) {
        float x[3];
        intensifiedPixel(b, p, x);
        const float w = vibranceWeight<Smart>(b, strength);
        for (int i = 0; i < 3; ++i)
            e[i] = (1.0f - w) * b[i] + w * x[i];
    });
}

// The vibrance kernels, which differ only in their row workers: the context,
// one table pass for both tables, the row passes.
int runVibrance(int width, int height, const uint16_t* source, uint16_t* destination, const MP_Params* params,
                MP_TaskFunc plain, MP_TaskFunc blending)
{
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    const float strength = params->p[0][0];
    const float e = strengthExponent(strength);
    c.values.intensity.exponent = e;
    c.values.intensity.factor = 1.0f / std::pow(std::log(2.0f), e);
    if (const int r = prepareLayer(c, 2, params); r != MP_SUCCESS)
        return r;
    runTablePass(MP_calcColorVibranceTableSlice, TableBands::UpTo16);
    c.values.intensity.strength = strength;
    return runRowPasses(workerFor(c, plain, blending));
}

} // namespace

// ---- workers -------------------------------------------------------------------

void MP_calcColorIntensityTableSlice(TaskFuncParams t)
{
    fillIntensityPowers(contextOf(t), t.ystart, std::min(t.yend, MP_LUT_SIZE));
}

void MP_calcColorIntensitySlice(TaskFuncParams t)
{
    const MP_Params* p = t.params;
    plainRows(t, [p](const uint16_t* src, uint16_t* dst) {
        float b[3], x[3];
        liftedPixel(src, b);
        intensifiedPixel(b, p, x);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeUnit(x[i], src[i]);
    });
}

void MP_calcColorIntensityBlendSlice(TaskFuncParams t)
{
    const MP_Params* p = t.params;
    blendRowsOverBase(t, liftedPixel, [p](const float b[3], float e[3]) { intensifiedPixel(b, p, e); });
}

void MP_calcColorVibranceTableSlice(TaskFuncParams t)
{
    const int end = std::min(t.yend, MP_LUT_SIZE);
    fillIntensityPowers(contextOf(t), t.ystart, end);
    MP_calcSplineLUTFromSlot(t.ystart, end, intensityMask, t.params->p[1]);
}

void MP_calcColorVibranceSlice(TaskFuncParams t) { vibranceRows<false>(t); }
void MP_calcColorVibranceBlendSlice(TaskFuncParams t) { vibranceBlendRows<false>(t); }
void MP_calcSmartColorVibranceSlice(TaskFuncParams t) { vibranceRows<true>(t); }
void MP_calcSmartColorVibranceBlendSlice(TaskFuncParams t) { vibranceBlendRows<true>(t); }

// ---- drivers -------------------------------------------------------------------

int MP_calcPixelColorIntensity(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    const float e = strengthExponent(params->p[0][0]);
    c.values.intensity.exponent = e;
    // The normalising factor in double precision, stored as a float.
    c.values.intensity.factor = float(1.0 / std::pow(std::log(2.0), double(e)));
    if (const int r = prepareLayer(c, 2, params); r != MP_SUCCESS)
        return r;
    runTablePass(MP_calcColorIntensityTableSlice, TableBands::PerThread);
    runTablePass(MP_calcCurveLUTSlice, TableBands::PerThread);
    return runRowPasses(workerFor(c, MP_calcColorIntensitySlice, MP_calcColorIntensityBlendSlice));
}

int MP_calcPixelColorVibrance(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    return runVibrance(width, height, source, destination, params, MP_calcColorVibranceSlice,
                       MP_calcColorVibranceBlendSlice);
}

int MP_calcPixelSmartColorVibrance(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                   const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    return runVibrance(width, height, source, destination, params, MP_calcSmartColorVibranceSlice,
                       MP_calcSmartColorVibranceBlendSlice);
}
