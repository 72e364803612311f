// Mixing something into the image pixel by pixel: the original image of the
// stack back into the current one (or the current one pushed away from it),
// and one colour scaled to each pixel's luminance.
#include "MP_ColourFrame.h"
#include "MP_ColourPixelKernels.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

using namespace mp_colour;

namespace {

// ---- original blend ----
// The source holds the original image, the destination the current image,
// which is read and then overwritten at the same position.

// n = (1 - u) c + u ((1 - k) c + k o) per channel.
MP_COLOUR_INLINE void originalMixed(float k, float u, const float cur[3], const float orig[3], float n[3])
{
    for (int i = 0; i < 3; ++i)
        n[i] = (1.0f - u) * cur[i] + u * ((1.0f - k) * cur[i] + k * orig[i]);
}

// ---- colour mix ----

struct MixColour
{
    float r, g, b, f, s;
};

// The colour of the job, a black one replaced by neutral grey, and the
// factor strength / (lum(colour) + 0.001): once per band.
MixColour mixColourOf(const MP_KernelJobContext& c, const MP_Params* p)
{
    const float* v = c.values.generic.f;
    MixColour m{v[1], v[2], v[3], 0.0f, v[0]};
    if (!(m.r * m.r + m.g * m.g + m.b * m.b > 0.0f))
        m.r = m.g = m.b = 0.57734996f;
    m.f = (1.0f / (m.g * p->lumg + m.r * p->lumr + m.b * p->lumb + 0.001f)) * m.s;
    return m;
}

MP_COLOUR_INLINE void mixedPixel(const MixColour& m, const MP_Params* p, const float s[3], float n[3])
{
    const float y = (s[1] * p->lumg + s[0] * p->lumr + s[2] * p->lumb) * m.f;
    n[0] = (1.0f - m.s) * s[0] + y * m.r;
    n[1] = (1.0f - m.s) * s[1] + y * m.g;
    n[2] = (1.0f - m.s) * s[2] + y * m.b;
}

} // namespace

// ---- workers -------------------------------------------------------------------

void MP_calcOriginalBlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const float k = c.values.generic.f[0];
    const MP_Params* p = t.params;
    const size_t first = size_t(t.ystart) * size_t(c.width);
    const size_t pixels = size_t(t.yend - t.ystart) * size_t(c.width);
    const uint16_t* orig = c.source + first * 3;
    uint16_t* cur = c.destination + first * 3;
    for (size_t i = 0; i < pixels; ++i, orig += 3, cur += 3) {
        const float cv[3] = {float(cur[0]), float(cur[1]), float(cur[2])};
        const float ov[3] = {float(orig[0]), float(orig[1]), float(orig[2])};
        const float u = MP_CurveLUT[clampedIndex(cv[1] * p->lumg + cv[0] * p->lumr + cv[2] * p->lumb)];
        float n[3];
        originalMixed(k, u, cv, ov, n);
        for (int ch = 0; ch < 3; ++ch)
            cur[ch] = storeRaw(n[ch], cur[ch]);
    }
}

void MP_calcOriginalBlendBlendSlice(TaskFuncParams t)
{
    const float k = contextOf(t).values.generic.f[0];
    const MP_Params* p = t.params;
    blendRowWalk(t, [k, p](const MP_KernelJobContext& c, const MP_GeometryRow& row, int x, const uint16_t* orig,
                           uint16_t* cur) {
        // The base is the current pixel: where the area masks leave it alone
        // it stays in the destination as it is.
        const float a = c.masks ? MP_geometryOpacity(x, row) : 1.0f;
        if (!(a > 0.0f))
            return;
        float cv[3], ov[3];
        unitPixel(cur, cv);
        unitPixel(orig, ov);
        const float u = MP_CurveLUT[lowBitsIndex((cv[1] * p->lumg + cv[0] * p->lumr + cv[2] * p->lumb) * 65535.0f)];
        float e[3];
        originalMixed(k, u, cv, ov, e);
        blendAndStore(c, cv, e, a, cur, cur);
    });
}

void MP_calcColorMixSlice(TaskFuncParams t)
{
    const MP_Params* p = t.params;
    const MixColour m = mixColourOf(contextOf(t), p);
    plainRows(t, [&m, p](const uint16_t* src, uint16_t* dst) {
        float s[3], n[3];
        unitPixel(src, s);
        mixedPixel(m, p, s, n);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeUnit(n[i], src[i]);
    });
}

void MP_calcColorMixBlendSlice(TaskFuncParams t)
{
    const MP_Params* p = t.params;
    const MixColour m = mixColourOf(contextOf(t), p);
    blendRows(t, [&m, p](const float s[3], float e[3]) { mixedPixel(m, p, s, e); });
}

// ---- drivers -------------------------------------------------------------------

int MP_calcPixelOriginalBlend(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, 2, params); r != MP_SUCCESS)
        return r;
    runTablePass(MP_calcCurveLUTSlice, TableBands::PerThread);
    c.values.generic.f[0] = params->p[0][0] * 2.0f - 1.0f;
    return runRowPasses(workerFor(c, MP_calcOriginalBlendSlice, MP_calcOriginalBlendBlendSlice));
}

int MP_calcPixelColorMix(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                         const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, 2, params); r != MP_SUCCESS)
        return r;
    c.values.generic.f[0] = params->p[0][0];
    c.values.generic.f[1] = params->p[1][2];
    c.values.generic.f[2] = params->p[1][3];
    c.values.generic.f[3] = params->p[1][4];
    return runRowPasses(workerFor(c, MP_calcColorMixSlice, MP_calcColorMixBlendSlice));
}
