// Light and shadow: highlights and shadows clipped at two luminance levels,
// then reshaped by two power curves weighted by the pixel's own luminance
// (also without the clipping, for the iterative tone mapping); and the
// colouring variant that spreads or gathers the channels of the highlights
// and shadows while it keeps their sum.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>

using namespace mp_colour;

namespace {

// The highlight table HT lives in the shared float table, the shadow table
// ST in the shared curve table.
float* const lightShadowHighlights = MP_SharedLUT;
float* const lightShadowShadows = MP_CurveLUT;

template <bool Scaled>
void lightShadowTables(const TaskFuncParams& t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const float eh = c.values.lightShadow.highlightExponent;
    const float es = c.values.lightShadow.shadowExponent;
    const float scale = Scaled ? 65535.0f : 1.0f;
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int i = t.ystart; i < end; ++i) {
        const float x = float(i) * MP_INV65535;
        lightShadowHighlights[i] = std::clamp(std::pow(x, eh * eh), 0.0f, 1.0f) * scale;
        lightShadowShadows[i] = std::clamp(std::pow(0.999f * x + 0.001f, es), 0.0f, 1.0f) * scale;
    }
}

// The clipping of step 3 on channels v (either scale): above the highlight
// level the channels are scaled down to it, below the shadow level they turn
// black. Both tests read the luminance l measured before.
MP_COLOUR_INLINE void clipLightShadow(const MP_KernelJobContext& c, float l, float v[3])
{
    const float hc = c.values.lightShadow.highlightClip;
    if (l > hc) {
        const float k = hc / l;
        v[0] *= k;
        v[1] *= k;
        v[2] *= k;
    }
    if (l < c.values.lightShadow.shadowClip)
        v[0] = v[1] = v[2] = 0.0f;
}

// Steps 4 and 5 on channels v of the table's scale (scale = 65535 for raw
// values and the x 65535 tables, 1 for 0..1): both curves, each mixed in by
// a weight of the luminance l.
MP_COLOUR_INLINE void lightShadowCurves(float l, float scale, float v[3])
{
    const float a = l * l;
    const float b = (1.0f - l) * 0.5f;
    const float toIndex = 65535.0f / scale;
    for (int i = 0; i < 3; ++i) {
        const float h = a * lightShadowHighlights[lowBitsIndex(v[i] * toIndex)] + (1.0f - a) * v[i];
        v[i] = b * lightShadowShadows[lowBitsIndex(h * toIndex)] + (1.0f - b) * h;
    }
}

template <bool Clip>
void lightShadowRows(const TaskFuncParams& t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const MP_Params* p = t.params;
    plainRows(t, [&c, p](const uint16_t* src, uint16_t* dst) {
        float v[3] = {float(src[0]), float(src[1]), float(src[2])};
        const float l = (v[0] * p->lumr + v[1] * p->lumg + v[2] * p->lumb) * MP_INV65535;
        if (Clip)
            clipLightShadow(c, l, v);
        lightShadowCurves(l, 65535.0f, v);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeRaw(v[i], src[i]);
    });
}

template <bool Clip>
void lightShadowBlendRows(const TaskFuncParams& t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const MP_Params* p = t.params;
    // The base of the blend is the source before the clipping.
    blendRows(t, [&c, p](const float s[3], float e[3]) {
        const float l = s[0] * p->lumr + s[1] * p->lumg + s[2] * p->lumb;
        e[0] = s[0];
        e[1] = s[1];
        e[2] = s[2];
        if (Clip)
            clipLightShadow(c, l, e);
        lightShadowCurves(l, 1.0f, e);
    });
}

// Fills the context of LightShadow and its iterative variant, prepares the
// masks of p[5], takes the blend decision and runs the table pass in the
// scale the workers need. Returns MP_SUCCESS or the preparation's code.
int beginLightShadow(MP_KernelJobContext& c, const MP_Params* params)
{
    c.values.lightShadow.highlightClip = 0.5f + 0.5f * params->p[0][0];
    c.values.lightShadow.shadowClip = 0.5f * params->p[1][0];
    c.values.lightShadow.highlightExponent = (1.0f - params->p[2][0]) * 1.9f + 0.05f;
    c.values.lightShadow.shadowExponent = (1.0f - params->p[3][0]) * 1.9f + 0.05f;
    if (const int r = prepareLayer(c, 4, params); r != MP_SUCCESS)
        return r;
    runTablePass(c.blend ? MP_calcLightShadowBlendTableSlice : MP_calcLightShadowTableSlice, TableBands::UpTo16);
    return MP_SUCCESS;
}

// ---- colouring ---------------------------------------------------------------

void colorLightShadowPixel(const float s[3], const uint16_t* src, const FixedWeights& w, float e[3])
{
    const int32_t y = fixedLuminance(src, w);
    const float yu = float(y) * MP_INV65535;
    const bool highlight = y >= 32767;
    const float* table = highlight ? lightShadowHighlights : lightShadowShadows;
    const float weight = highlight ? (yu - 0.5f) * 2.0f : (0.5f - yu) * 2.0f;
    const float t[3] = {table[src[0]], table[src[1]], table[src[2]]};
    const float sum = t[0] + t[1] + t[2];
    const float k = sum > 0.0f ? (s[0] + s[1] + s[2]) / sum : 1.0f;
    for (int i = 0; i < 3; ++i)
        e[i] = (1.0f - weight) * s[i] + weight * k * t[i];
}

} // namespace

// ---- workers -------------------------------------------------------------------

void MP_calcLightShadowBlendTableSlice(TaskFuncParams t) { lightShadowTables<false>(t); }
void MP_calcLightShadowTableSlice(TaskFuncParams t) { lightShadowTables<true>(t); }
void MP_calcLightShadowSlice(TaskFuncParams t) { lightShadowRows<true>(t); }
void MP_calcLightShadowBlendSlice(TaskFuncParams t) { lightShadowBlendRows<true>(t); }
void MP_calcLightShadowTMiterSlice(TaskFuncParams t) { lightShadowRows<false>(t); }
void MP_calcLightShadowTMiterBlendSlice(TaskFuncParams t) { lightShadowBlendRows<false>(t); }

void MP_calcColorLightShadowTableSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const float eh = c.values.lightShadow.highlightExponent;
    const float es = c.values.lightShadow.shadowExponent;
    const float ln2 = std::log(2.0f);
    const float nh = 1.0f / std::pow(ln2, eh), ns = 1.0f / std::pow(ln2, es);
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int i = t.ystart; i < end; ++i) {
        const float l = std::log(1.0f + float(i) * MP_INV65535);
        lightShadowHighlights[i] = std::pow(l, eh) * nh;
        lightShadowShadows[i] = std::pow(l, es) * ns;
    }
}

void MP_calcColorLightShadowSlice(TaskFuncParams t)
{
    const FixedWeights w = fixedWeightsOf(t.params);
    plainRows(t, [&w](const uint16_t* src, uint16_t* dst) {
        float s[3], e[3];
        unitPixel(src, s);
        colorLightShadowPixel(s, src, w, e);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeUnit(e[i], src[i]);
    });
}

void MP_calcColorLightShadowBlendSlice(TaskFuncParams t)
{
    const FixedWeights w = fixedWeightsOf(t.params);
    blendRows(t, [&w](const float s[3], float e[3], const uint16_t* src) { colorLightShadowPixel(s, src, w, e); });
}

// ---- drivers -------------------------------------------------------------------

int MP_calcPixelLightShadow(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = beginLightShadow(c, params); r != MP_SUCCESS)
        return r;
    return runRowPasses(workerFor(c, MP_calcLightShadowSlice, MP_calcLightShadowBlendSlice));
}

int MP_calcPixelLightShadow_TMiter(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                   const MP_Params* params, const uint16_t* plane, const uint16_t* colourMap)
{
    if (!plane || !colourMap || !hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = beginLightShadow(c, params); r != MP_SUCCESS)
        return r;
    // One round over the whole image, one report after it.
    return runSingleRound(workerFor(c, MP_calcLightShadowTMiterSlice, MP_calcLightShadowTMiterBlendSlice),
                          roundBands());
}

int MP_calcPixelColorLightShadow(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                 const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    c.values.lightShadow.highlightExponent = strengthExponent(0.99f * params->p[0][0] + 0.01f);
    c.values.lightShadow.shadowExponent = strengthExponent(0.99f * params->p[1][0] + 0.01f);
    if (const int r = prepareLayer(c, 2, params); r != MP_SUCCESS)
        return r;
    runTablePass(MP_calcColorLightShadowTableSlice, TableBands::UpTo16);
    return runRowPasses(workerFor(c, MP_calcColorLightShadowSlice, MP_calcColorLightShadowBlendSlice));
}
