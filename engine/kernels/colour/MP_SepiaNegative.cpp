// Sepia toning (each pixel's luminance times tint factors centred on 1,
// weighed by a mask curve over the luminance) and the negative.
#include "MP_ColourFrame.h"
#include "MP_ColourPixelKernels.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>

using namespace mp_colour;

namespace {

// The mask curve in the shared float table.
float* const sepiaMask = MP_SharedLUT;

// The tint factors x 16383 for the fixed-point worker (0 where a factor is
// not a number or too large for the int range).
MP_COLOUR_INLINE int32_t sepiaFixedTint(float t)
{
    // Example: a tint of 1.2 gives 19659. NaN fails both comparisons, so it lands on 0.
    const float v = t * 16383.0f;
    return (v > -2147483648.0f && v < 2147483648.0f) ? int32_t(v) : 0;
}

} // namespace

// ---- workers -------------------------------------------------------------------

void MP_calcSepiaTableSlice(TaskFuncParams t)
{
    // The mask curve comes from the spline of slot p[0]; each band fills its own part of the
    // shared table.
    MP_calcSplineLUTFromSlot(t.ystart, std::min(t.yend, MP_LUT_SIZE), sepiaMask, t.params->p[0]);
}

void MP_calcSepiaSlice(TaskFuncParams t)
{
    const float* tint = contextOf(t).values.generic.f;
    const FixedWeights w = fixedWeightsOf(t.params);
    // The factors are held in 64 bits so that tint x luminance cannot overflow.
    const int64_t tr[3] = {sepiaFixedTint(tint[0]), sepiaFixedTint(tint[1]), sepiaFixedTint(tint[2])};
    plainRows(t, [&w, &tr](const uint16_t* src, uint16_t* dst) {
        const int64_t y = fixedLuminance(src, w);
        // The luminance is clamped to an index of 0..65535, and the mask is scaled so that 1
        // becomes 16384, meaning full tint. Example: mask 0.5 (a = 8192), tint 1.0 (tr = 16383),
        // src = y = 40000 gives (tr y) >> 14 = 39997, and (8192 x 40000 + 8192 x 39997) >> 14 =
        // 39998.
        const int64_t a = int64_t(sepiaMask[y < 0 ? 0 : (y > 65535 ? 65535 : y)] * 16384.0f);
        // Tints outside 1/3..5/3 (a colour outside 0..1) may leave 0..65535:
        // the store clamps both ends.
        for (int i = 0; i < 3; ++i)
            dst[i] = storeFixed(((16384 - a) * src[i] + a * ((tr[i] * y) >> 14)) >> 14);
    });
}

void MP_calcSepiaBlendSlice(TaskFuncParams t)
{
    const float* tint = contextOf(t).values.generic.f;
    const MP_Params* p = t.params;
    blendRows(t, [tint, p](const float s[3], float e[3]) {
        // This is the same mix in floats on the 0..1 scale, without the fixed-point rounding.
        const float y = s[1] * p->lumg + s[0] * p->lumr + s[2] * p->lumb;
        const float w = sepiaMask[lowBitsIndex(y * 65535.0f)];
        for (int i = 0; i < 3; ++i)
            e[i] = (1.0f - w) * s[i] + y * w * tint[i];
    });
}

void MP_calcNegativeSlice(TaskFuncParams t)
{
    plainRows(t, [](const uint16_t* src, uint16_t* dst) {
        // 65535 - v stays within 0..65535 for any 16-bit input, so no clamp is needed.
        dst[0] = uint16_t(65535 - src[0]);
        dst[1] = uint16_t(65535 - src[1]);
        dst[2] = uint16_t(65535 - src[2]);
    });
}

void MP_calcNegativeBlendSlice(TaskFuncParams t)
{
    blendRows(t, [](const float s[3], float e[3]) {
        for (int i = 0; i < 3; ++i)
            e[i] = 1.0f - s[i];
    });
}

// ---- drivers -------------------------------------------------------------------

int MP_calcPixelSepia(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                      const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, 2, params); r != MP_SUCCESS)
        return r;
    // The mask table is built before the row passes, which read it.
    runTablePass(MP_calcSepiaTableSlice, TableBands::PerThread);
    const float cr = params->p[1][2], cg = params->p[1][3], cb = params->p[1][4];
    // Subtracting the mean centres the factors on 1. A colour of (0.9, 0.6, 0.3) has mean 0.6 and
    // gives 1.3, 1.0 and 0.7, and a grey colour gives 1 for each channel.
    const float m = (cg + cr + cb) / 3.0f;
    c.values.generic.f[0] = cr - m + 1.0f;
    c.values.generic.f[1] = cg - m + 1.0f;
    c.values.generic.f[2] = cb - m + 1.0f;
    return runRowPasses(workerFor(c, MP_calcSepiaSlice, MP_calcSepiaBlendSlice));
}

int MP_calcPixelNegative(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                         const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, 0, params); r != MP_SUCCESS)
        return r;
    return runRowPasses(workerFor(c, MP_calcNegativeSlice, MP_calcNegativeBlendSlice));
}
