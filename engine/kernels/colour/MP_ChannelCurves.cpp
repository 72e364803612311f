// Per-channel tone curves read through three float tables: the channel
// gamma, the colour balance (powers moved along the complementary axes) and
// the channel sigmoid (a normalised logistic S-curve per channel).
#include "MP_ChannelTables.h"
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace mp_colour;

namespace {

// The power of a gamma-like slider: 1 at the centre, 0.005 at the high end,
// 1.995 at the low end.
float channelSliderPower(float p) { return (1.0f - p) * 1.99f + 0.005f; }

// The sigmoid of one channel at x, normalised so that 0 and 1 stay in place;
// not a number when the steepness leaves no range (hi = lo).
MP_COLOUR_INLINE float channelSigmoid(float x, float exponent, float steepness, float lo, float hi)
{
    const float y = std::pow(x, exponent);
    const float z = (y * 2.0f - 1.0f) * steepness;
    const float v = 1.0f / (std::exp(-z) + 1.0f);
    const float range = hi - lo;
    if (!(range != 0.0f))
        return std::numeric_limits<float>::quiet_NaN();
    return (v - lo) / range;
}

} // namespace

void MP_calcRGBPowerTableSlice(TaskFuncParams t)
{
    const float* power = contextOf(t).values.channelPowers.power;
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int i = t.ystart; i < end; ++i) {
        const float x = float(i) * MP_INV65535;
        for (int c = 0; c < 3; ++c)
            channelTableOf[c][i] = std::pow(x, power[c]);
    }
}

void MP_calcSigmoidColorTableSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int ch = 0; ch < 3; ++ch) {
        const float e = c.values.sigmoid.exponent[ch], s = c.values.sigmoid.steepness[ch];
        const float lo = 1.0f / (std::exp(s) + 1.0f);
        const float hi = 1.0f / (std::exp(-s) + 1.0f);
        float* table = channelTableOf[ch];
        for (int i = t.ystart; i < end; ++i)
            table[i] = channelSigmoid(float(i) * MP_INV65535, e, s, lo, hi);
    }
}

void MP_calcGammaColorSlice(TaskFuncParams t) { channelTablePlainRows(t); }
void MP_calcGammaColorBlendSlice(TaskFuncParams t) { channelTableBlendRows(t); }
void MP_calcColorBalanceSlice(TaskFuncParams t) { channelTablePlainRows(t); }
void MP_calcColorBalanceBlendSlice(TaskFuncParams t) { channelTableBlendRows(t); }
void MP_calcSigmoidColorSlice(TaskFuncParams t) { channelTablePlainRows(t); }
void MP_calcSigmoidColorBlendSlice(TaskFuncParams t) { channelTableBlendRows(t); }

namespace {

// The drivers of the channel-table kernels: layer, the context values that
// values(c) stores, one table pass, the row passes.
template <class Values>
int runChannelTableKernel(int width, int height, const uint16_t* source, uint16_t* destination,
                          const MP_Params* params, int layer, MP_TaskFunc table, MP_TaskFunc plain,
                          MP_TaskFunc blending, Values&& values)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, layer, params); r != MP_SUCCESS)
        return r;
    values(c);
    runTablePass(table, TableBands::PerThread);
    if (!c.blend && channelTables16Enabled) {
        runTablePass(channelTables16Slice, TableBands::PerThread);
        return runRowPasses(channelTable16Rows);
    }
    return runRowPasses(workerFor(c, plain, blending));
}

} // namespace

int MP_calcPixelGammaColor(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                           const MP_Params* params)
{
    return runChannelTableKernel(width, height, source, destination, params, 3, MP_calcRGBPowerTableSlice,
                                 MP_calcGammaColorSlice, MP_calcGammaColorBlendSlice, [params](MP_KernelJobContext& c) {
                                     for (int ch = 0; ch < 3; ++ch)
                                         c.values.channelPowers.power[ch] = channelSliderPower(params->p[ch][0]);
                                 });
}

int MP_calcPixelColorBalance(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    return runChannelTableKernel(
        width, height, source, destination, params, 3, MP_calcRGBPowerTableSlice, MP_calcColorBalanceSlice,
        MP_calcColorBalanceBlendSlice, [params](MP_KernelJobContext& c) {
            float g[3], d[3];
            for (int ch = 0; ch < 3; ++ch) {
                g[ch] = channelSliderPower(params->p[ch][0]);
                d[ch] = float(std::fabs(1.0 - double(g[ch])));
            }
            // Moving one axis also lifts the other two channels by half its deviation.
            for (int ch = 0; ch < 3; ++ch) {
                const float power = g[ch] - (d[(ch + 1) % 3] + d[(ch + 2) % 3]) * 0.5f;
                c.values.channelPowers.power[ch] = std::clamp(power, 0.0f, 4.0f);
            }
        });
}

// The curve depends on one 16-bit value per channel, so three tables give
// the per-pixel numbers without a power and an exponential per sample.
int MP_calcPixelSigmoidColor(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    return runChannelTableKernel(width, height, source, destination, params, 6, MP_calcSigmoidColorTableSlice,
                                 MP_calcSigmoidColorSlice, MP_calcSigmoidColorBlendSlice,
                                 [params](MP_KernelJobContext& c) {
                                     for (int ch = 0; ch < 3; ++ch) {
                                         c.values.sigmoid.exponent[ch] = 1.0f - params->p[2 * ch][0] + 0.5f;
                                         c.values.sigmoid.steepness[ch] = params->p[2 * ch + 1][0] * 3.0f + 1.0f;
                                     }
                                 });
}
