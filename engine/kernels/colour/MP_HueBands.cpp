// Hue shift and hue exposure: six hue bands of 60 degrees, measured on the
// squared channels, each turned by its own angle or brightened by its own
// amount, weighted by the distance from the band's centre.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"
#include "MP_HueConversion.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>

using namespace mp_colour;

namespace {

// HueShift's power tables x^0.1, x^0.6, x^0.8 and x^0.5.
float* const huePower01 = MP_SharedLUT;
// Each table pointer reuses a shared buffer (the LightShadow kernels write MP_SharedLUT and
// MP_CurveLUT too), so these hold HueShift's powers only after MP_calcHueShiftTableSlice has run
// for the current job.
float* const huePower06 = MP_CurveLUT;
float* const huePower08 = MP_SharedFloatTable2;
float* const hueSquareRoot = MP_SharedFloatTable3;

// Scales a 0..1 value onto the tables' index range, where entry i holds its power of i/65535.
MP_COLOUR_INLINE int unitIndex(float v) { return clampedIndex(v * 65535.0f); }

// HueShift of one pixel s (0..1): the turned colour `turned` and its weight k.
// Blending takes the blue band's shape from sqrtf instead of the table.
template <bool Blending>
MP_COLOUR_INLINE float hueShifted(const float s[3], const float* shifts, float turned[3])
{
    // The hue is measured on the squared channels (0.5 becomes 0.25); the square-root table at the
    // end takes the turned colour back.
    const float sq[3] = {s[0] * s[0], s[1] * s[1], s[2] * s[2]};
    MP_HSVdeg hsv = MP_RGBtoHSVdeg(sq[0], sq[1], sq[2]);
    // The grey flag is taken before any change so that clampedSaturation can keep an exact grey at
    // saturation 0.
    const bool grey = hsv.saturation == 0.0f;
    float d;
    // With c = 1/30, d falls from 1 at the band centre to 0 at 30 degrees away: hue 75 lies in the
    // yellow band (centre 60), so d = 1 - 15/30 = 0.5.
    const int band = MP_hueBandOf(hsv.hue, 1.0f / 30.0f, d);
    // Red and yellow use d as it is; green takes d^0.8, cyan and violet d^0.6, blue d^0.5.
    float shape = d;
    if (band == BandGreen)
        shape = huePower08[unitIndex(d)];
    else if (band == BandCyan || band == BandViolet)
        shape = huePower06[unitIndex(d)];
    else if (band == BandBlue)
        shape = Blending ? std::sqrt(std::max(d, 0.0f)) : hueSquareRoot[unitIndex(d)];
    // The shift is in degrees and may take the hue below 0, which is wrapped here, or to 360 and
    // above, which MP_HSVdegtoRGB wraps once (350 + 100 = 450 becomes 90).
    hsv.hue += shifts[band];
    if (hsv.hue < 0.0f)
        hsv.hue += 360.0f;
    // Only the hue is turned; saturation is just clamped, so a grey stays at 0.
    hsv.saturation = clampedSaturation(hsv.saturation, grey);
    // The weight grows with saturation through its 0.1 power (0.5 gives about 0.93); a grey has
    // saturation 0 and table entry 0^0.1 = 0, so k = 0.
    const float k = shape * huePower01[unitIndex(hsv.saturation)];
    // Preloaded with the squared source so that a hue that is not a number leaves the squared
    // colour, which the square root turns back into the source.
    float rgb[3] = {sq[0], sq[1], sq[2]};
    MP_HSVdegtoRGB(hsv.hue, hsv.saturation, hsv.value, rgb);
    for (int i = 0; i < 3; ++i)
        turned[i] = hueSquareRoot[unitIndex(rgb[i])];
    return k;
}

// HueExpose's factor for one pixel s (0..1).
MP_COLOUR_INLINE float hueExposure(const float s[3], const float* amounts, const MP_Params* p)
{
    const float l = p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2];
    const MP_HSVdeg hsv = MP_RGBtoHSVdeg(s[0] * s[0], s[1] * s[1], s[2] * s[2]);
    float d;
    const int band = MP_hueBandOf(hsv.hue, 0.0333333f, d);
    // Factor = (sqrt(d) x saturation x amount + 1) x l / (l + 0.001). With d = 1, saturation 1 and
    // amount 0.5 it is 1.5 x l/(l + 0.001); black (l = 0) gets 0 and stays black.
    return (std::sqrt(std::max(d, 0.0f)) * hsv.saturation * amounts[band] + 1.0f) * l / (l + 0.001f);
}

// Multiplies each channel by the factor and clamps the result to 0..1.
MP_COLOUR_INLINE void hueExposed(const float s[3], float factor, float e[3])
{
    for (int i = 0; i < 3; ++i)
        e[i] = std::clamp(s[i] * factor, 0.0f, 1.0f);
}

} // namespace

// ---- workers -------------------------------------------------------------------

void MP_calcHueShiftTableSlice(TaskFuncParams t)
{
    // Slices that reach past the table size stop at its end.
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int i = t.ystart; i < end; ++i) {
        const float x = float(i) * MP_INV65535;
        huePower01[i] = std::pow(x, 0.1f);
        huePower06[i] = std::pow(x, 0.6f);
        huePower08[i] = std::pow(x, 0.8f);
        hueSquareRoot[i] = std::sqrt(x);
    }
}

void MP_calcHueShiftSlice(TaskFuncParams t)
{
    const float* shifts = contextOf(t).values.hueBands.amount;
    plainRows(t, [shifts](const uint16_t* src, uint16_t* dst) {
        float s[3], turned[3];
        unitPixel(src, s);
        const float k = hueShifted<false>(s, shifts, turned);
        // A zero weight copies the source samples as they are.
        if (k == 0.0f) {
            copyPixel(src, dst);
            return;
        }
        // k65 x turned + (65535 - k65) x s is 65535 x (k x turned + (1 - k) x s), the mix in the
        // raw 0..65535 scale.
        const float k65 = k * 65535.0f;
        for (int i = 0; i < 3; ++i)
            dst[i] = storeRaw(k65 * turned[i] + (65535.0f - k65) * s[i], src[i]);
    });
}

// Same mix on the 0..1 values of blendRows; its blue band uses sqrt instead of the table.
void MP_calcHueShiftBlendSlice(TaskFuncParams t)
{
    const float* shifts = contextOf(t).values.hueBands.amount;
    blendRows(t, [shifts](const float s[3], float e[3]) {
        float turned[3];
        const float k = hueShifted<true>(s, shifts, turned);
        for (int i = 0; i < 3; ++i)
            e[i] = k == 0.0f ? s[i] : k * turned[i] + (1.0f - k) * s[i];
    });
}

void MP_calcHueExposeSlice(TaskFuncParams t)
{
    const float* amounts = contextOf(t).values.hueBands.amount;
    const MP_Params* p = t.params;
    plainRows(t, [amounts, p](const uint16_t* src, uint16_t* dst) {
        float s[3], e[3];
        unitPixel(src, s);
        hueExposed(s, hueExposure(s, amounts, p), e);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeUnit(e[i], src[i]);
    });
}

void MP_calcHueExposeBlendSlice(TaskFuncParams t)
{
    const float* amounts = contextOf(t).values.hueBands.amount;
    const MP_Params* p = t.params;
    blendRows(t, [amounts, p](const float s[3], float e[3]) { hueExposed(s, hueExposure(s, amounts, p), e); });
}

// ---- drivers -------------------------------------------------------------------

namespace {
// The drivers differ in the per-band value (slider x scale + offset), the
// table pass and the workers.
int runHueBands(int width, int height, const uint16_t* source, uint16_t* destination, const MP_Params* params,
                float scale, float offset, MP_TaskFunc table, MP_TaskFunc plain, MP_TaskFunc blending)
{
    // An empty image returns success before the context is touched.
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    // A failed preparation returns its code before any table or row pass.
    if (const int r = prepareLayer(c, 6, params); r != MP_SUCCESS)
        return r;
    // HueExpose passes no table function, since hueExposure reads no table.
    if (table)
        runTablePass(table, TableBands::UpTo16);
    for (int k = 0; k < 6; ++k)
        c.values.hueBands.amount[k] = params->p[k][0] * scale + offset;
    return runRowPasses(workerFor(c, plain, blending));
}
} // namespace

int MP_calcPixelHueShift(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                         const MP_Params* params)
{
    // Slider 0..1 gives a shift of -180..180 degrees per band.
    return runHueBands(width, height, source, destination, params, 360.0f, -180.0f, MP_calcHueShiftTableSlice,
                       MP_calcHueShiftSlice, MP_calcHueShiftBlendSlice);
}

int MP_calcPixelHueExpose(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    // Slider 0..1 gives an amount of -1..1 per band.
    return runHueBands(width, height, source, destination, params, 2.0f, -1.0f, nullptr, MP_calcHueExposeSlice,
                       MP_calcHueExposeBlendSlice);
}
