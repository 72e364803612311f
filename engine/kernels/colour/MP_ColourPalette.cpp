// Colour palette and colour spectrum: the saturation of a colour raised or
// lowered by its likeness to eight reference colours (the direction of the
// colour vector, not the hue); the spectrum also moves the value the other
// way.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"
#include "MP_HueConversion.h"

#include "engine/core/MP_Maths.h"

#include <algorithm>
#include <cmath>

using namespace mp_colour;

namespace {

constexpr int paletteColours = 8;
// Red, orange, yellow, green, sky blue, royal blue, purple, magenta.
constexpr float paletteReference[paletteColours][3] = {
    {1.0f, 0.01f, 0.01f}, {1.0f, 0.5f, 0.01f},  {1.0f, 1.0f, 0.01f},  {0.01f, 1.0f, 0.01f},
    {0.01f, 1.0f, 1.0f},  {0.01f, 0.01f, 1.0f}, {1.0f, 0.01f, 1.0f}, {1.0f, 0.05f, 0.5f},
};
constexpr int paletteExponent[paletteColours] = {4, 12, 12, 3, 7, 2, 12, 12};

// The reference colours at unit length, normalised by each band.
struct PaletteReferences
{
    MP_Float3 c[paletteColours];
    PaletteReferences()
    {
        for (int k = 0; k < paletteColours; ++k) {
            MP_Float3 v{paletteReference[k][0], paletteReference[k][1], paletteReference[k][2]};
            MP_normalize3(&c[k], &v);
        }
    }
};

// The palette sum I = sum of w_k a_k for the pixel s (0..1).
MP_COLOUR_INLINE float paletteSum(const float s[3], const PaletteReferences& refs, const float* amounts)
{
    const float r = s[0] + 0.001f, g = s[1] + 0.001f, b = s[2] + 0.001f;
    const float inv = 1.0f / std::sqrt(r * r + g * g + b * b);
    const float n[3] = {r * inv, g * inv, b * inv};
    float sum = 0.0f;
    for (int k = 0; k < paletteColours; ++k) {
        const MP_Float3& c = refs.c[k];
        const float d = std::fabs(n[0] - c.x) + std::fabs(n[1] - c.y) + std::fabs(n[2] - c.z);
        const float like = 1.0f - d * 0.3333f;
        float w = like;
        for (int e = 1; e < paletteExponent[k]; ++e)
            w *= like;
        sum += w * amounts[k];
    }
    return sum;
}

// The changed colour: saturation S + sqrt(S) I, with the spectrum also the
// value V - I / 2; back by the sextant rule on H / 60 without a wrap.
template <bool Spectrum>
MP_COLOUR_INLINE void paletteColour(const float s[3], const PaletteReferences& refs, const float* amounts, float e[3])
{
    const float sum = paletteSum(s, refs, amounts);
    MP_HSVdeg hsv = MP_RGBtoHSVdeg(s[0], s[1], s[2]);
    const bool grey = hsv.saturation == 0.0f;
    hsv.saturation = clampedSaturation(hsv.saturation + std::sqrt(hsv.saturation) * sum, grey);
    if (Spectrum)
        hsv.value = std::clamp(hsv.value - 0.5f * sum, 0.001f, 1.0f);
    e[0] = s[0], e[1] = s[1], e[2] = s[2];
    if (hsv.saturation == 0.0f) {
        e[0] = e[1] = e[2] = hsv.value;
        return;
    }
    const double x = double(hsv.hue) / 60.0;
    const double i = std::floor(x);
    hsvSextant(i >= 0.0 && i <= 5.0 ? int(i) : -1, float(x - i), hsv.saturation, hsv.value, e);
}

template <bool Spectrum>
void paletteRows(const TaskFuncParams& t)
{
    const PaletteReferences refs;
    const float* amounts = contextOf(t).values.palette.amount;
    plainRows(t, [&refs, amounts](const uint16_t* src, uint16_t* dst) {
        float s[3], e[3];
        unitPixel(src, s);
        paletteColour<Spectrum>(s, refs, amounts, e);
        for (int i = 0; i < 3; ++i)
            dst[i] = e[i] == s[i] ? src[i] : storeUnit(e[i], src[i]);
    });
}

template <bool Spectrum>
void paletteBlendRows(const TaskFuncParams& t)
{
    const PaletteReferences refs;
    const float* amounts = contextOf(t).values.palette.amount;
    blendRows(t, [&refs, amounts](const float s[3], float e[3]) { paletteColour<Spectrum>(s, refs, amounts, e); });
}

int runPalette(int width, int height, const uint16_t* source, uint16_t* destination, const MP_Params* params,
               MP_TaskFunc plain, MP_TaskFunc blending)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, 8, params); r != MP_SUCCESS)
        return r;
    for (int k = 0; k < paletteColours; ++k)
        c.values.palette.amount[k] = params->p[k][0] * 2.0f - 1.0f;
    return runRowPasses(workerFor(c, plain, blending), MP_ProgressCadence::Every4th);
}

} // namespace

void MP_calcColorPaletteSlice(TaskFuncParams t) { paletteRows<false>(t); }
void MP_calcColorPaletteBlendSlice(TaskFuncParams t) { paletteBlendRows<false>(t); }
void MP_calcColorSpectrumSlice(TaskFuncParams t) { paletteRows<true>(t); }
void MP_calcColorSpectrumBlendSlice(TaskFuncParams t) { paletteBlendRows<true>(t); }

int MP_calcPixelColorPalette(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    return runPalette(width, height, source, destination, params, MP_calcColorPaletteSlice,
                      MP_calcColorPaletteBlendSlice);
}

int MP_calcPixelColorSpectrum(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    return runPalette(width, height, source, destination, params, MP_calcColorSpectrumSlice,
                      MP_calcColorSpectrumBlendSlice);
}
