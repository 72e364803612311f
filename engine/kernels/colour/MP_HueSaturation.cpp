// Hue, saturation and value: shifted by fixed amounts everywhere under a
// mask curve of the luminance, or only near a picked colour, weighted by the
// distance to it in hue, saturation and value.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"
#include "MP_HueConversion.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>

using namespace mp_colour;

namespace {

// The offsets of HSL and AdjustHSL: hue in turns, saturation and value.
struct HSLOffsets
{
    // The hue is in turns (1 turn is 360 degrees); saturation and value are added as they are.
    float hue, saturation, value;
};

// Reads the offsets that storeHSLOffsets wrote before the row passes.
HSLOffsets hslOffsetsOf(const MP_KernelJobContext& c)
{
    return {c.values.hsl.hue, c.values.hsl.saturation, c.values.hsl.value};
}

// The shifted colour of HSL before the mask: s (0..1) into o.
MP_COLOUR_INLINE void hslShifted(const float s[3], const HSLOffsets& off, float o[3])
{
    // Unlike the hue bands, HSL converts the unsquared channels.
    MP_HSVdeg hsv = MP_RGBtoHSVdeg(s[0], s[1], s[2]);
    const bool grey = hsv.saturation == 0.0f;
    hsv.value = std::clamp(hsv.value + off.value, 0.0f, 1.0f);
    // A coloured pixel is clamped to at least 0.001 (0.3 - 0.5 gives 0.001); a grey one to at
    // least 0, so a positive offset gives a grey saturation at hue 0.
    hsv.saturation = clampedSaturation(hsv.saturation + off.saturation, grey);
    // An offset of -0.5..0.5 turns is -180..180 degrees.
    hsv.hue += 360.0f * off.hue;
    if (hsv.hue < 0.0f)
        hsv.hue += 360.0f;
    // Preloaded with the source so that a hue that is not a number keeps the source colour.
    o[0] = s[0], o[1] = s[1], o[2] = s[2];
    MP_HSVdegtoRGB(hsv.hue, hsv.saturation, hsv.value, o);
}

// HSL's effect: the shifted colour mixed in by the mask curve at the
// luminance (index taken modulo 65536).
MP_COLOUR_INLINE void hslEffect(const float s[3], const HSLOffsets& off, const MP_Params* p, float e[3])
{
    const float l = p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2];
    float o[3];
    hslShifted(s, off, o);
    // Mask weight from the curve filled by MP_calcCurveLUTSliceP3 in MP_calcPixelHSL: w = 0 keeps
    // the source, w = 1 gives the shifted colour. A luminance of 1 reads entry 65535.
    const float w = MP_CurveLUT[lowBitsIndex(l * 65535.0f)];
    for (int i = 0; i < 3; ++i)
        e[i] = (1.0f - w) * s[i] + w * o[i];
}

// AdjustHSL's picked colour and tolerance, converted once per band.
struct PickedColour
{
    MP_HSVdeg hsv;
    float tolerance;
};

PickedColour pickedColourOf(const MP_KernelJobContext& c)
{
    const float* rgb = c.values.hsl.picked;
    return {MP_RGBtoHSVdeg(rgb[0], rgb[1], rgb[2]), c.values.hsl.tolerance};
}

MP_COLOUR_INLINE void adjustedColour(const float s[3], const HSLOffsets& off, const PickedColour& pick, float o[3])
{
    MP_HSVdeg hsv = MP_RGBtoHSVdeg(s[0], s[1], s[2]);
    const bool grey = hsv.saturation == 0.0f;
    const float d = std::fabs(pick.hsv.hue - hsv.hue);
    // Circular hue distance, at most 180: picked 350 and pixel 10 give d = 340 and 20.
    const float circular = std::min(d, 360.0f - d);
    // Hue term max(0, 1 - dist/360 - tol)/(1 - tol): with tol 0.75 a distance of 0 gives 1, 36
    // degrees gives 0.15/0.25 = 0.6, and 90 or more gives 0. Saturation and value distances scale
    // it down further.
    const float w = std::max(0.0f, 1.0f - circular / 360.0f - pick.tolerance) / (1.0f - pick.tolerance) *
                    (1.0f - std::fabs(pick.hsv.saturation - hsv.saturation)) *
                    (1.0f - std::fabs(pick.hsv.value - hsv.value));
    // Value moves by a quarter of its offset, scaled by w.
    hsv.value = std::clamp(hsv.value + w * off.value * 0.25f, 0.0f, 1.0f);
    // The saturation change is proportional to the current saturation (0.4 + 1 x 0.5 x 0.4 x 2 =
    // 0.8), so a grey with saturation 0 stays grey.
    hsv.saturation = clampedSaturation(hsv.saturation + w * off.saturation * hsv.saturation * 2.0f, grey);
    hsv.hue += 360.0f * off.hue * w;
    if (hsv.hue < 0.0f)
        hsv.hue += 360.0f;
    o[0] = s[0], o[1] = s[1], o[2] = s[2];
    MP_HSVdegtoRGB(hsv.hue, hsv.saturation, hsv.value, o);
}

// Stores a plain worker's effect e of the source s: trunc(e x 65535), the
// source sample where the effect left the channel as it was.
MP_COLOUR_INLINE void storeHueEffect(const float s[3], const float e[3], const uint16_t* src, uint16_t* dst)
{
    // The exact comparison returns the original sample for a channel the conversion left as it
    // was, instead of truncating it again.
    for (int i = 0; i < 3; ++i)
        dst[i] = e[i] == s[i] ? src[i] : storeUnit(e[i], src[i]);
}

} // namespace

// ---- workers -------------------------------------------------------------------

void MP_calcHSLSlice(TaskFuncParams t)
{
    const HSLOffsets off = hslOffsetsOf(contextOf(t));
    const MP_Params* p = t.params;
    // The lambda holds references to the slice's copies, which stay valid while plainRows runs.
    plainRows(t, [&off, p](const uint16_t* src, uint16_t* dst) {
        float s[3], e[3];
        unitPixel(src, s);
        hslEffect(s, off, p, e);
        storeHueEffect(s, e, src, dst);
    });
}

void MP_calcHSLBlendSlice(TaskFuncParams t)
{
    const HSLOffsets off = hslOffsetsOf(contextOf(t));
    const MP_Params* p = t.params;
    blendRows(t, [&off, p](const float s[3], float e[3]) { hslEffect(s, off, p, e); });
}

void MP_calcAdjustHSLSlice(TaskFuncParams t)
{
    const HSLOffsets off = hslOffsetsOf(contextOf(t));
    // The picked colour is converted once per slice, not per pixel.
    const PickedColour pick = pickedColourOf(contextOf(t));
    plainRows(t, [&off, &pick](const uint16_t* src, uint16_t* dst) {
        float s[3], e[3];
        unitPixel(src, s);
        adjustedColour(s, off, pick, e);
        storeHueEffect(s, e, src, dst);
    });
}

void MP_calcAdjustHSLBlendSlice(TaskFuncParams t)
{
    const HSLOffsets off = hslOffsetsOf(contextOf(t));
    const PickedColour pick = pickedColourOf(contextOf(t));
    blendRows(t, [&off, &pick](const float s[3], float e[3]) { adjustedColour(s, off, pick, e); });
}

// ---- drivers -------------------------------------------------------------------

namespace {
void storeHSLOffsets(MP_KernelJobContext& c, const MP_Params* params)
{
    // Sliders 0..1 become a hue of -0.5..0.5 turns and saturation and value offsets of -1..1 (a
    // saturation slider of 0.75 gives 0.5).
    c.values.hsl.hue = params->p[0][0] - 0.5f;
    c.values.hsl.saturation = params->p[1][0] * 2.0f - 1.0f;
    c.values.hsl.value = params->p[2][0] * 2.0f - 1.0f;
}
} // namespace

int MP_calcPixelHSL(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                    const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, 4, params); r != MP_SUCCESS)
        return r;
    // Fills the mask curve that hslEffect reads; it has to finish before the row passes.
    runTablePass(MP_calcCurveLUTSliceP3, TableBands::PerThread);
    storeHSLOffsets(c, params);
    return runRowPasses(workerFor(c, MP_calcHSLSlice, MP_calcHSLBlendSlice));
}

int MP_calcPixelAdjustHSL(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, 5, params); r != MP_SUCCESS)
        return r;
    storeHSLOffsets(c, params);
    // For p[3][0] in 0..1 the tolerance runs from 0.55 to 0.95 (0.5 gives about 0.92), so 1 - tol
    // never reaches 0 in that range.
    c.values.hsl.tolerance = std::pow(params->p[3][0], 0.1f) * 0.4f + 0.55f;
    // The picked colour is read from p[4][2..4] as 0..1 channels for MP_RGBtoHSVdeg.
    c.values.hsl.picked[0] = params->p[4][2];
    c.values.hsl.picked[1] = params->p[4][3];
    c.values.hsl.picked[2] = params->p[4][4];
    // AdjustHSL runs no table pass: its weight comes from the picked colour alone.
    return runRowPasses(workerFor(c, MP_calcAdjustHSLSlice, MP_calcAdjustHSLBlendSlice));
}
