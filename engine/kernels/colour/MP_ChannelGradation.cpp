// Channel gradation and tonal adjustment: curves turned into gain tables
// read at the pixel's luminance, one curve per channel (also on squared
// points), or one curve through eight sliders at fixed tonal positions.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>

using namespace mp_colour;

namespace {
// The three gain tables sit back to back, red, green then blue, each MP_LUT_SIZE floats long, so
// channel ch starts at ch * MP_LUT_SIZE in both the table pass and the row passes.
constexpr uint64_t channelTablesBytes = 3 * uint64_t(MP_LUT_SIZE) * sizeof(float);
constexpr uint64_t luminanceTableBytes = uint64_t(MP_LUT_SIZE) * sizeof(float);

// The channel curves of p[0..2] into the context (squared for the logarithmic
// axis, in the job's copy: the caller's record stays as it is), the area
// masks of p[4] and the table pass; then the row passes.
int runChannelGradation(int width, int height, const uint16_t* source, uint16_t* destination,
                        const MP_Params* params, bool squared)
{
    // An empty image returns before any buffer is requested or any context is started.
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    float* tables = static_cast<float*>(MP_GetBuffer(channelTablesBytes));
    if (!tables)
        return MP_OUTOFMEMORY;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    // Twelve points per channel are copied; on the logarithmic axis a point value of 0.5 is stored
    // as 0.25.
    for (int ch = 0; ch < 3; ++ch)
        for (int i = 0; i < 12; ++i) {
            const float v = params->p[ch][i];
            c.values.channels.points[ch][i] = squared ? v * v : v;
        }
    if (const int r = prepareLayer(c, 3, params); r != MP_SUCCESS)
        return r;
    // The table pass and both row workers reach the tables only through the context's work
    // pointer.
    c.work = tables;
    // The tables must be complete before the row passes, which read any entry a pixel's luminance
    // selects.
    runTablePass(MP_calcColorGradationTableSlice, TableBands::UpTo16);
    return runRowPasses(workerFor(c, MP_calcColorGradationSlice, MP_calcColorGradationBlendSlice));
}
} // namespace

void MP_calcColorGradationTableSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    float* tables = static_cast<float*>(c.work);
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int ch = 0; ch < 3; ++ch) {
        float* table = tables + size_t(ch) * MP_LUT_SIZE;
        // The spline writes curve outputs for entries ystart..end; dividing each by its input x
        // turns it into a gain. For example, at i = 32768 (x about 0.5) an output of 0.6 becomes a
        // gain of about 1.2. Entry 0 is set to 0 rather than divided by zero.
        MP_calcSplineLUTFromSlot(t.ystart, end, table, c.values.channels.points[ch]);
        for (int i = t.ystart; i < end; ++i)
            table[i] = i > 0 ? table[i] * (1.0f / (float(i) * MP_INV65535)) : 0.0f;
    }
}

void MP_calcColorGradationSlice(TaskFuncParams t)
{
    const float* tables = static_cast<const float*>(contextOf(t).work);
    const MP_Params* p = t.params;
    plainRows(t, [tables, p](const uint16_t* src, uint16_t* dst) {
        const float r = float(src[0]), g = float(src[1]), b = float(src[2]);
        // All three channels take their gain at one shared luminance index, so each channel is
        // scaled by its own curve at the pixel's brightness rather than mapped by its own value.
        const int index = lowBitsIndex(r * p->lumr + g * p->lumg + b * p->lumb);
        // The product is capped at 65535, so gains above 1 clip bright samples.
        dst[0] = storeRaw(std::min(r * tables[index], 65535.0f), src[0]);
        dst[1] = storeRaw(std::min(g * tables[MP_LUT_SIZE + index], 65535.0f), src[1]);
        dst[2] = storeRaw(std::min(b * tables[2 * MP_LUT_SIZE + index], 65535.0f), src[2]);
    });
}

void MP_calcColorGradationBlendSlice(TaskFuncParams t)
{
    const float* tables = static_cast<const float*>(contextOf(t).work);
    const MP_Params* p = t.params;
    blendRows(t, [tables, p](const float s[3], float e[3]) {
        // The blending form works on 0..1, so the luminance is scaled by 65535 to reach the same
        // table index as the plain rows, and results are capped at 1.
        const int index = lowBitsIndex((s[0] * p->lumr + s[1] * p->lumg + s[2] * p->lumb) * 65535.0f);
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = std::min(s[ch] * tables[size_t(ch) * MP_LUT_SIZE + index], 1.0f);
    });
}

void MP_calcAdjustLuminanceSlice(TaskFuncParams t)
{
    const float* gain = static_cast<const float*>(contextOf(t).work);
    const MP_Params* p = t.params;
    plainRows(t, [gain, p](const uint16_t* src, uint16_t* dst) {
        float s[3];
        unitPixel(src, s);
        // One gain multiplies all three channels, so their ratios hold unless the cap at 1 clips
        // one of them.
        const float k = gain[lowBitsIndex((s[0] * p->lumr + s[1] * p->lumg + s[2] * p->lumb) * 65535.0f)];
        for (int ch = 0; ch < 3; ++ch)
            dst[ch] = storeUnit(std::min(s[ch] * k, 1.0f), src[ch]);
    });
}

// The effect is the gradation curves' blending effect on the luminance gain.
void MP_calcAdjustLuminanceBlendSlice(TaskFuncParams t) { MP_calcGradationBlendSlice(t); }

int MP_calcPixelColorGradation(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    return runChannelGradation(width, height, source, destination, params, false);
}

int MP_calcPixelLogColorGradation(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                  const MP_Params* params)
{
    return runChannelGradation(width, height, source, destination, params, true);
}

int MP_calcPixelAdjustLuminance(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    float* gain = static_cast<float*>(MP_GetBuffer(luminanceTableBytes));
    if (!gain)
        return MP_OUTOFMEMORY;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, 8, params); r != MP_SUCCESS)
        return r;
    // Ten points: black, the eight sliders at k / 9, white.
    float xs[10], ys[10];
    // The x positions are k / 9 for k = 0..9, and the last one is pinned to 1.
    for (int k = 0; k < 10; ++k)
        xs[k] = float(k) / 9.0f;
    xs[9] = 1.0f;
    ys[0] = 0.0f;
    // Sliders p[0]..p[7] give the outputs at x = 1/9 .. 8/9, between fixed ends of 0 and 1.
    for (int k = 0; k < 8; ++k)
        ys[k + 1] = params->p[k][0];
    ys[9] = 1.0f;
    // The curve is turned into a gain by dividing by x. A slider at 0.2 over x = 1/9 gives a gain
    // of 1.8 there. Entry 0 is set to 0, since it has no x to divide by.
    MP_calcCurveTable(0.0f, 1.0f, MP_LUT_SIZE - 1, gain, 10, xs, ys);
    gain[0] = 0.0f;
    for (int i = 1; i < MP_LUT_SIZE; ++i)
        gain[i] = gain[i] / (float(i) * MP_INV65535);
    c.work = gain;
    return runRowPasses(workerFor(c, MP_calcAdjustLuminanceSlice, MP_calcAdjustLuminanceBlendSlice));
}
