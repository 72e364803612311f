// RGB transform and weighed channels: each channel mapped through its own
// black point, gamma and white point, or stretched so that a chosen share of
// its darkest pixels turns black; both through a temporary image.
#include "MP_ColourComposite.h"
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

using namespace mp_colour;

namespace {
// The gamma exponent of a slider value g: |t|^1.5 x 0.99 x sign(t) + 1 with
// t = (1 - g) x 2 - 1.
float rgbTransformGamma(float g)
{
    // The slider is reversed and centred. g = 0 gives a gamma of 1.99, g = 0.5 gives exactly 1,
    // and g = 1 gives 0.01. For g = 0.25, t = 0.5 and 0.5^1.5 x 0.99 = 0.35, so the gamma is 1.35.
    const float t = (1.0f - g) * 2.0f - 1.0f;
    const float sign = t > 0.0f ? 1.0f : (t < 0.0f ? -1.0f : 0.0f);
    return std::pow(std::fabs(t), 1.5f) * 0.99f * sign + 1.0f;
}
} // namespace

// The mapping of every 16-bit value per channel: powf depends on one value
// per channel, so three tables of 65536 entries give the per-pixel numbers.
void MP_calcRGBTransformTableSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    // The clamp keeps each band's end inside the tables.
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int ch = 0; ch < 3; ++ch) {
        // White minus b is always positive, because the driver keeps black at or below white and
        // 0.975 x black then lies below white. Example: black 0.4 and white 0.8 give b = 0.39 and
        // f = 1 / 0.41 = 2.44, so v = 32768 maps to x = (0.5 - 0.39) x 2.44 = 0.27.
        const float b = 0.975f * c.values.rgbTransform.black[ch];
        const float f = 1.0f / (c.values.rgbTransform.white[ch] - b);
        const float gamma = c.values.rgbTransform.gamma[ch];
        for (int v = t.ystart; v < end; ++v) {
            // Clamping to 0..1 keeps pow away from negative bases and keeps the entries within
            // 0..65535.
            const float x = std::clamp((float(v) * MP_INV65535 - b) * f, 0.0f, 1.0f);
            MP_ChannelTables[ch][v] = int32_t(std::pow(x, gamma) * 65535.0f);
        }
    }
}

void MP_calcRGBTransformSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    // When blending, the mapped image goes to the work image for the later blend pass. Otherwise
    // it goes straight to the destination.
    uint16_t* out = c.blend ? static_cast<uint16_t*>(c.work) : c.destination;
    const size_t first = size_t(t.ystart) * size_t(c.width), end = size_t(t.yend) * size_t(c.width);
    // A 16-bit channel value is itself the table index, so the tables must be filled before this
    // pass runs.
    for (size_t i = first; i < end; ++i)
        for (int ch = 0; ch < 3; ++ch)
            out[i * 3 + ch] = uint16_t(MP_ChannelTables[ch][c.source[i * 3 + ch]]);
}

void MP_calcWeighedRGBSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    // Each round handles one channel. Only that channel of the work image is written here; the
    // driver's other rounds write the other two. Example: low 0.1 gives a factor of 1 / 0.9, so
    // 0.55 maps to (0.55 - 0.1) / 0.9 = 0.5 and is stored as 32767.
    const int ch = c.values.weighedRGB.channel;
    const float low = c.values.weighedRGB.low, k = c.values.weighedRGB.factor;
    uint16_t* work = static_cast<uint16_t*>(c.work);
    const size_t first = size_t(t.ystart) * size_t(c.width), end = size_t(t.yend) * size_t(c.width);
    for (size_t i = first; i < end; ++i) {
        const float v = std::clamp((float(c.source[i * 3 + ch]) * MP_INV65535 - low) * k, 0.0f, 1.0f);
        work[i * 3 + ch] = uint16_t(int(v * 65535.0f));
    }
}

int MP_calcPixelRGBTransform(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    for (int ch = 0; ch < 3; ++ch) {
        // Slots 3ch, 3ch + 1 and 3ch + 2 hold black, gamma and white, so green reads p[3], p[4]
        // and p[5]. White lies in 0.001..1 and black in 0..0.999.
        const float white = params->p[3 * ch + 2][0] * 0.999f + 0.001f;
        float black = params->p[3 * ch][0] * 0.999f;
        // A black point above white is moved just under it: black 0.8 with white 0.3 gives 0.299.
        if (black > white)
            black = white - 0.001f;
        c.values.rgbTransform.white[ch] = white;
        c.values.rgbTransform.black[ch] = black;
        c.values.rgbTransform.gamma[ch] = rgbTransformGamma(params->p[3 * ch + 1][0]);
    }
    auto temporary = allocWorkImage(width, height);
    if (!temporary) {
        // The step is still marked complete.
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    if (const int r = prepareLayer(c, 9, params); r != MP_SUCCESS)
        return r;
    // c.work only borrows the buffer. temporary keeps owning it until the driver returns, which
    // covers both the row pass and the blend pass.
    c.work = temporary.get();
    // The tables come first because the row pass reads them.
    runTablePass(MP_calcRGBTransformTableSlice, TableBands::PerThread);
    if (const int r = runRowPasses(MP_calcRGBTransformSlice); r != MP_SUCCESS)
        return r;
    if (c.blend)
        if (const int r = MP_calcEffectBlendSlice(c, params, 10); r != MP_SUCCESS)
            return r;
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}

int MP_calcPixelWeighedRGB(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                           const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    auto temporary = allocWorkImage(width, height);
    // The histogram lives on the heap: a driver may run on a pool thread.
    std::unique_ptr<uint32_t[]> histogram(new (std::nothrow) uint32_t[MP_LUT_SIZE]);
    if (!temporary || !histogram)
        return MP_OUTOFMEMORY;
    const size_t pixels = size_t(width) * size_t(height);
    // r turns a histogram count into a share of all pixels.
    const float r = 1.0f / (float(width) * float(height));
    for (int ch = 0; ch < 3; ++ch) {
        // e is the share of the darkest pixels to turn black: 0.0001 at p = 0, about 0.089 at p =
        // 0.5 and 0.2501 at p = 1.
        const float e = std::pow(params->p[ch][0], 1.5f) * 0.25f + 0.0001f;
        std::fill(histogram.get(), histogram.get() + MP_LUT_SIZE, 0u);
        for (size_t i = 0; i < pixels; ++i)
            ++histogram[source[i * 3 + ch]];
        float low = 0.0f;
        uint64_t cumulative = 0;
        // The running share only grows, so low ends as the highest level whose share is at most e.
        // Example: with 1000 pixels and e = 0.05, if 50 pixels lie at or below level 100 and 60 at
        // or below level 101, low is 100 / 65535. If level 0 alone holds more than e, low stays 0.
        for (int v = 0; v < MP_LUT_SIZE; ++v) {
            cumulative += histogram[v];
            if (float(cumulative) * r <= e)
                low = float(v) / 65535.0f;
        }
        MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
        c.work = temporary.get();
        c.values.weighedRGB.channel = ch;
        c.values.weighedRGB.low = low;
        // The fallback factor of 1 covers low = 1, where 1 - low would be 0.
        c.values.weighedRGB.factor = 1.0f - low > 0.0f ? 1.0f / (1.0f - low) : 1.0f;
        if (const int result = runSingleRound(MP_calcWeighedRGBSlice, std::max(1, MP_UI_GetThreadCount()), false);
            result != MP_SUCCESS)
            return result;
    }
    MP_ReportKernelProgress(0.5f);
    if (const int result = applyCompositeImage(width, height, source, temporary.get(), destination, params, 4);
        result != MP_SUCCESS)
        return result;
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
