// Grey conversion by hue weights, a colour filter in front of the image and
// the bleach-bypass look (a contrast gain on the luminance, desaturation and
// a mask curve). All three report after every 4th round.
#include "MP_ColourFrame.h"
#include "MP_ColourPixelKernels.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>

using namespace mp_colour;

namespace {

// ---- grey conversion ----

// The grey value of a pixel in raw units: its channel mean raised or lowered
// by the interpolated weight of its hue in proportion to its saturation.
MP_COLOUR_INLINE float hueWeightedGrey(const float* w, float r, float g, float b)
{
    const float mx = std::max(r, std::max(g, b));
    const float mn = std::min(r, std::min(g, b));
    float d = mx - mn;
    if (d <= 0.0f)
        d = 0.001f;
    const float mean = (g + r + b) * 0.3333f;
    if (mx <= 0.0f)
        return mean; // S = 0
    const float s = d / mx;
    float h;
    if (mx == r)
        h = (g - b) / d;
    else if (mx == g)
        h = (b - r) / d + 2.0f;
    else
        h = (r - g) / d + 4.0f;
    h *= 60.0f;
    if (h < 0.0f)
        h += 360.0f;
    int j = int(h / 60.0f);
    j = j < 0 ? 0 : (j > 5 ? 5 : j);
    const float wsum = (60.0f * float(j + 1) - h) * w[j] + (h - 60.0f * float(j)) * w[j + 1];
    return (wsum * s * 0.016666668f + (1.0f - s)) * mean;
}

// ---- colour filter ----

// The filter colours of the hue circle: red, yellow, green, cyan, blue, magenta.
constexpr float filterColours[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                       {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

struct FilterValues
{
    float r, g, b, inv, keep;
};

FilterValues filterValuesOf(const MP_KernelJobContext& c)
{
    const float* f = c.values.generic.f;
    const float sum = f[1] + f[0] + f[2];
    return {f[0], f[1], f[2], sum > 0.0f ? 1.0f / sum : 1.0f, f[3]};
}

// The filtered pixel: luminance y through the filter (capped at `top`), the
// channel mean floored at 0.001 in the caller's unit, then the mix of the
// scaled colour and grey by keep.
MP_COLOUR_INLINE void filteredPixel(const FilterValues& v, float top, const float in[3], float out[3])
{
    float y = (in[1] * v.g + in[0] * v.r + in[2] * v.b) * v.inv;
    y = y < top ? y : top;
    float mean = (in[1] + in[0] + in[2]) * 0.33333f;
    mean = mean > 0.001f ? mean : 0.001f;
    const float q = y / mean * v.keep;
    const float grey = (1.0f - v.keep) * y;
    for (int i = 0; i < 3; ++i)
        out[i] = q * in[i] + grey;
}

// ---- bleach bypass ----

// The gain table K in the shared float table, the mask curve M in the shared
// curve table.
float* const bleachGain = MP_SharedLUT;
float* const bleachMask = MP_CurveLUT;

// The contrasted and desaturated pixel (before the mask mix) from the gain g.
MP_COLOUR_INLINE void bleachedPixel(const MP_Params* p, float keep, float g, float top, const float in[3],
                                    float out[3])
{
    float cc[3];
    for (int i = 0; i < 3; ++i) {
        const float v = g * in[i];
        cc[i] = v < top ? v : top;
    }
    const float f = (cc[1] * p->lumg + cc[0] * p->lumr + cc[2] * p->lumb) * (1.0f - keep);
    for (int i = 0; i < 3; ++i)
        out[i] = cc[i] * keep + f;
}

} // namespace

// ---- workers -------------------------------------------------------------------

void MP_calcGreyscaleSlice(TaskFuncParams t)
{
    const float* w = contextOf(t).values.generic.f;
    plainRows(t, [w](const uint16_t* src, uint16_t* dst) {
        const uint16_t g = storeRaw(hueWeightedGrey(w, float(src[0]), float(src[1]), float(src[2])), 0);
        dst[0] = dst[1] = dst[2] = g;
    });
}

void MP_calcGreyscaleBlendSlice(TaskFuncParams t)
{
    const float* w = contextOf(t).values.generic.f;
    blendRows(t, [w](const float*, float e[3], const uint16_t* src) {
        float g = hueWeightedGrey(w, float(src[0]), float(src[1]), float(src[2])) * MP_INV65535;
        g = g < 0.0f ? 0.0f : (g > 1.0f ? 1.0f : g);
        e[0] = e[1] = e[2] = g;
    });
}

void MP_calcColorFilterSlice(TaskFuncParams t)
{
    const FilterValues v = filterValuesOf(contextOf(t));
    plainRows(t, [&v](const uint16_t* src, uint16_t* dst) {
        const float in[3] = {float(src[0]), float(src[1]), float(src[2])};
        float out[3];
        filteredPixel(v, 65535.0f, in, out);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeRaw(out[i], src[i]);
    });
}

void MP_calcColorFilterBlendSlice(TaskFuncParams t)
{
    const FilterValues v = filterValuesOf(contextOf(t));
    blendRows(t, [&v](const float s[3], float e[3]) {
        filteredPixel(v, 1.0f, s, e);
        for (int i = 0; i < 3; ++i)
            e[i] = e[i] < 0.0f ? 0.0f : (e[i] > 1.0f ? 1.0f : e[i]);
    });
}

void MP_calcBleachBypassTableSlice(TaskFuncParams t)
{
    const float* y = contextOf(t).values.generic.f;
    const int end = std::min(t.yend, MP_LUT_SIZE);
    MP_calcSplineLUT(t.ystart, end, bleachGain, 0.2f, 0.4f, 0.6f, 0.8f, 0.0f, y[0], y[1], y[2], y[3], 1.0f);
    // Entry 0 divides by one step: the curve's value there is its gain.
    for (int i = t.ystart; i < end; ++i)
        bleachGain[i] /= float(std::max(i, 1)) * MP_INV65535;
    MP_calcSplineLUTFromSlot(t.ystart, end, bleachMask, t.params->p[2]);
}

void MP_calcBleachBypassSlice(TaskFuncParams t)
{
    const float keep = contextOf(t).values.generic.f[4];
    const MP_Params* p = t.params;
    plainRows(t, [p, keep](const uint16_t* src, uint16_t* dst) {
        const float in[3] = {float(src[0]), float(src[1]), float(src[2])};
        const int i = clampedIndex(in[1] * p->lumg + in[0] * p->lumr + in[2] * p->lumb);
        float out[3];
        bleachedPixel(p, keep, bleachGain[i], 65535.0f, in, out);
        const float m = bleachMask[i];
        for (int k = 0; k < 3; ++k)
            dst[k] = storeRaw(out[k] * m + (1.0f - m) * in[k], src[k]);
    });
}

void MP_calcBleachBypassBlendSlice(TaskFuncParams t)
{
    const float keep = contextOf(t).values.generic.f[4];
    const MP_Params* p = t.params;
    blendRows(t, [p, keep](const float s[3], float e[3]) {
        const int i = lowBitsIndex((s[1] * p->lumg + s[0] * p->lumr + s[2] * p->lumb) * 65535.0f);
        float out[3];
        bleachedPixel(p, keep, bleachGain[i], 1.0f, s, out);
        const float m = bleachMask[i];
        for (int k = 0; k < 3; ++k)
            e[k] = out[k] * m + (1.0f - m) * s[k];
    });
}

// ---- drivers -------------------------------------------------------------------

int MP_calcPixelGreyscale(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    // w0..w5 and w6 = w0, so the interpolation closes the circle at red.
    for (int i = 0; i < 6; ++i)
        c.values.generic.f[i] = params->p[i][0] * 2.0f;
    c.values.generic.f[6] = c.values.generic.f[0];
    if (const int r = prepareLayer(c, 6, params); r != MP_SUCCESS)
        return r;
    return runRowPasses(workerFor(c, MP_calcGreyscaleSlice, MP_calcGreyscaleBlendSlice),
                        MP_ProgressCadence::Every4th);
}

int MP_calcPixelColorFilter(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    const float hs = params->p[0][0] * 6.0f;
    const float k = params->p[1][0] * 4.0f;
    // The hue circle's index from the floor, wrapped into 0..5, so a position
    // below 0 from a direct caller stays on the circle (the same as the
    // truncated index for every position the slider gives).
    const float fl = std::isfinite(hs) ? std::floor(hs) : 0.0f;
    const float a = std::isfinite(hs) ? hs - fl : 0.0f;
    const int base = int(std::fmod(fl, 6.0f));
    const int i0 = (base % 6 + 6) % 6, i1 = (i0 + 1) % 6;
    for (int ch = 0; ch < 3; ++ch)
        c.values.generic.f[ch] =
            (a * filterColours[i1][ch] + (1.0f - a) * filterColours[i0][ch]) * k + (1.0f - k) * 0.5f;
    c.values.generic.f[3] = 1.0f - params->p[2][0];
    if (const int r = prepareLayer(c, 3, params); r != MP_SUCCESS)
        return r;
    return runRowPasses(workerFor(c, MP_calcColorFilterSlice, MP_calcColorFilterBlendSlice),
                        MP_ProgressCadence::Every4th);
}

int MP_calcPixelBleachBypass(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    const float e = params->p[0][0] + 1.0f;
    const float y1 = std::pow(0.2f, e), y2 = std::pow(0.4f, e);
    float* f = c.values.generic.f;
    f[0] = y1;
    f[1] = y2;
    f[2] = 1.0f - y2;
    f[3] = 1.0f - y1;
    if (const int r = prepareLayer(c, 3, params); r != MP_SUCCESS)
        return r;
    runTablePass(MP_calcBleachBypassTableSlice, TableBands::PerThread);
    f[4] = 1.0f - params->p[1][0];
    return runRowPasses(workerFor(c, MP_calcBleachBypassSlice, MP_calcBleachBypassBlendSlice),
                        MP_ProgressCadence::Every4th);
}
