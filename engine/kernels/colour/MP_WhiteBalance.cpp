// White balance by a picked reference colour (channels it has in excess are
// lowered, those it lacks raised) and colour temperature (one slider turned
// into three channel power curves, masked by a curve of the luminance).
#include "MP_ChannelTables.h"
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>

using namespace mp_colour;

namespace {

// The channel factors (m - c)^2 around m, the reference mean plus one.
MP_COLOUR_INLINE void whitebalanceFactors(const MP_KernelJobContext& c, float mean, float f[3])
{
    const float m = mean + 1.0f;
    const float ref[3] = {c.values.reference.r, c.values.reference.g, c.values.reference.b};
    for (int i = 0; i < 3; ++i)
        f[i] = (m - ref[i]) * (m - ref[i]);
}

float referenceSum(const MP_KernelJobContext& c)
{
    return c.values.reference.g + c.values.reference.r + c.values.reference.b;
}

// The mask curve of the colour temperature, in the spline table.
float* const temperatureMask = MP_SplineLUT;

// The power curve weighted by the mask at the pixel's luminance.
MP_COLOUR_INLINE void temperaturePixel(const MP_Params* p, const float s[3], const uint16_t* src, float e[3])
{
    const float y = (s[1] * p->lumg + s[0] * p->lumr) + s[2] * p->lumb;
    const float v = temperatureMask[lowBitsIndex(y * 65535.0f)];
    for (int i = 0; i < 3; ++i)
        e[i] = (1.0f - v) * s[i] + v * channelTableOf[i][src[i]];
}

// The three channel powers of temperature t (the default 5777 K gives 1, 1, 1),
// cross-balanced and clamped to 0..4.
void temperaturePowers(float t, float power[3])
{
    float pr = 1.0f, pg = 1.0f, pb = 1.0f;
    // The slider's float default lies just above the double constant, so it
    // takes the second rule with d = 0.
    if (double(t) < 0.353851852) {
        const float d = 0.35385185f - t;
        pr = 1.0f + d * 0.4f / 0.35385185f;
        pg = 1.0f + d * 0.05f / 0.35385185f;
        pb = 1.0f - d * 0.3f / 0.35385185f;
    } else if (double(t) > 0.353851852) {
        const float d = t - 0.35385185f;
        pr = 1.0f - d * 0.7f / 0.64614815f;
        pg = 1.0f - d * 0.12f / 0.64614815f;
        pb = 1.0f + d * 0.6f / 0.64614815f;
    }
    const float ar = std::fabs(1.0f - pr), ag = std::fabs(1.0f - pg), ab = std::fabs(1.0f - pb);
    power[0] = std::clamp(pr - (ag - ab) * 0.5f, 0.0f, 4.0f);
    power[1] = std::clamp(pg - (ar - ab) * 0.5f, 0.0f, 4.0f);
    power[2] = std::clamp(pb - (ar - ag) * 0.5f, 0.0f, 4.0f);
}

} // namespace

void MP_calcWhitebalanceSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    float f[3];
    whitebalanceFactors(c, referenceSum(c) * 0.33333f, f);
    plainRows(t, [&f](const uint16_t* src, uint16_t* dst) {
        for (int i = 0; i < 3; ++i)
            dst[i] = storeUnit(float(src[i]) * MP_INV65535 * f[i], src[i]);
    });
}

void MP_calcWhitebalanceBlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    float f[3];
    whitebalanceFactors(c, referenceSum(c) / 3.0f, f);
    blendRows(t, [&f](const float s[3], float e[3]) {
        for (int i = 0; i < 3; ++i)
            e[i] = s[i] * f[i];
    });
}

void MP_calcColorTemperatureTableSlice(TaskFuncParams t)
{
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, temperatureMask, t.params->p[1]);
}

void MP_calcColorTemperatureSlice(TaskFuncParams t)
{
    const MP_Params* p = t.params;
    plainRows(t, [p](const uint16_t* src, uint16_t* dst) {
        float s[3], e[3];
        unitPixel(src, s);
        temperaturePixel(p, s, src, e);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeUnit(e[i], src[i]);
    });
}

void MP_calcColorTemperatureBlendSlice(TaskFuncParams t)
{
    const MP_Params* p = t.params;
    blendRows(t, [p](const float s[3], float e[3], const uint16_t* src) { temperaturePixel(p, s, src, e); });
}

int MP_calcPixelWhitebalance(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, 1, params); r != MP_SUCCESS)
        return r;
    c.values.reference.r = params->p[0][2];
    c.values.reference.g = params->p[0][3];
    c.values.reference.b = params->p[0][4];
    return runRowPasses(workerFor(c, MP_calcWhitebalanceSlice, MP_calcWhitebalanceBlendSlice));
}

int MP_calcPixelColorTemperature(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                 const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    temperaturePowers(params->p[0][0], c.values.channelPowers.power);
    if (const int r = prepareLayer(c, 2, params); r != MP_SUCCESS)
        return r;
    runTablePass(MP_calcColorTemperatureTableSlice, TableBands::UpTo16);
    runTablePass(MP_calcRGBPowerTableSlice, TableBands::UpTo16);
    return runRowPasses(workerFor(c, MP_calcColorTemperatureSlice, MP_calcColorTemperatureBlendSlice));
}
