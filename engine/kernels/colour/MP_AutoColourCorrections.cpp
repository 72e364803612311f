// Automatic colour corrections built from other kernels: the polarising
// filter's chain ending in a measured black and white stretch, pastel
// colours in HSV, curves bent around a reference colour (with a diagram of
// them), and per-channel gammas searched towards a target median.
#include "MP_ColourComposite.h"
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

using namespace mp_colour;

namespace {

// Six x, y points that are 0 at black and white and 1 between 0.4 and 0.6.
const float bellCurve[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
// A curve that stays at 1 at every point.
const float flatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Zeroes the slots p[0] through p[last], last included.
void clearSlots(MP_Params& copy, int last)
{
    for (int i = 0; i <= last; ++i)
        std::memset(copy.p[i], 0, sizeof(copy.p[i]));
}

// ---- pastel colours ---------------------------------------------------------------

MP_COLOUR_INLINE void pastellPixel(const uint16_t* src, uint16_t* dst, float a)
{
    const float r = float(src[0]) * MP_INV65535, g = float(src[1]) * MP_INV65535, b = float(src[2]) * MP_INV65535;
    const float v = std::max(r, std::max(g, b));
    // The value is raised to 1 − 0.9a: a = 0 leaves it unchanged, and a = 1 lifts 0.25 to about
    // 0.87.
    const float vOut = std::clamp(std::pow(v, 1.0f - 0.9f * a), 0.0f, 1.0f);
    // Greys are detected on the exact 16-bit samples, before any float rounding.
    if (src[0] == src[1] && src[1] == src[2]) {
        // A grey keeps saturation 0: no hue, no cast.
        const uint16_t grey = uint16_t(int(vOut * 65535.0f));
        dst[0] = dst[1] = dst[2] = grey;
        return;
    }
    float delta = v - std::min(r, std::min(g, b));
    // Guards the hue division below against a zero spread.
    if (delta <= 0.0f)
        delta = 0.001f;
    float h = 0.0f, s = 0.0f;
    if (v != 0.0f) {
        s = delta / v;
        // Standard HSV hue: the sector is chosen by which channel holds the maximum, then wrapped
        // into 0..360.
        if (v == r)
            h = 60.0f * (g - b) / delta;
        else if (v == g)
            h = 60.0f * ((b - r) / delta + 2.0f);
        else
            h = 60.0f * ((r - g) / delta + 4.0f);
        if (h < 0.0f)
            h += 360.0f;
        if (h >= 360.0f)
            h -= 360.0f;
    }
    const float m = 0.95f * a;
    // The saturation is scaled by 1 − 0.7125a, so a = 1 keeps about 29% of it; the floor of 0.001
    // avoids exact zero.
    const float sOut = std::clamp(0.25f * m * s + (1.0f - m) * s, 0.001f, 1.0f);
    const float sector = h * (1.0f / 60.0f);
    // With h below 360 the sector is 0..5; the default case serves sector 5.
    const int i = int(std::floor(sector));
    const float f = sector - float(i);
    const float p = vOut * (1.0f - sOut), q = vOut * (1.0f - sOut * f), t = vOut * (1.0f - sOut * (1.0f - f));
    float out[3];
    switch (i) {
    case 0:
        out[0] = vOut, out[1] = t, out[2] = p;
        break;
    case 1:
        out[0] = q, out[1] = vOut, out[2] = p;
        break;
    case 2:
        out[0] = p, out[1] = vOut, out[2] = t;
        break;
    case 3:
        out[0] = p, out[1] = q, out[2] = vOut;
        break;
    case 4:
        out[0] = t, out[1] = p, out[2] = vOut;
        break;
    default:
        out[0] = vOut, out[1] = p, out[2] = q;
        break;
    }
    for (int ch = 0; ch < 3; ++ch)
        dst[ch] = uint16_t(int(out[ch] * 65535.0f));
}

// ---- tone calibration -----------------------------------------------------------------

// The curve around reference value c for slider s with the outer share o.
void calibrationCurve(float c, float s, float o, float points[12])
{
    // Four x points spread around c; c = 0.5 gives 0.27, 0.45, 0.55 and 0.73.
    const float x[4] = {(1.0f - 0.46f) * c, (1.0f - 0.1f) * c, (1.0f - c) * 0.1f + c, (1.0f - c) * 0.46f + c};
    // Lifting uses weight c and lowering uses 1 − c, so a reference near black or white bends the
    // curve less in that direction.
    const float w = (c == 0.5f || s == 0.0f) ? 1.0f : (s > 0.0f ? c : 1.0f - c);
    const float outer = o * s * w, inner = 0.5f * s * w;
    points[0] = 0.0f;
    points[1] = 0.0f;
    for (int k = 0; k < 4; ++k) {
        const float v = (k == 0 || k == 3) ? outer : inner;
        points[2 + 2 * k] = x[k];
        // Positive s pulls the points towards 1 and negative s scales them down; c = 0.5, s = 1
        // and o = 0.25 move x = 0.27 to 0.4525.
        points[3 + 2 * k] = s >= 0.0f ? (1.0f - v) * x[k] + v : (1.0f + v) * x[k];
    }
    points[10] = 1.0f;
    points[11] = 1.0f;
}

// The four curves as marks in the work image: red, green and blue marks in
// their channel, luminance marks in all three, mid-grey at the left to white
// at the right. Needs at least 3 x 3 pixels.
void drawCalibrationDiagram(int width, int height, uint16_t* image, float* tables, const float curves[4][12])
{
    // Each curve is turned into a full lookup table before it is drawn.
    for (int k = 0; k < 4; ++k)
        MP_calcSplineLUTFromSlot(0, MP_LUT_SIZE, tables + size_t(k) * MP_LUT_SIZE, curves[k]);
    for (int i = 0; i < MP_LUT_SIZE; ++i) {
        // x stays within 1..width − 2, so the marks one pixel to the left and right stay inside
        // the image.
        const int x = std::clamp(int(float(width) * (float(i) / 65536.0f)), 1, width - 2);
        // Mark brightness runs from mid-grey at level 0 to almost white at the top level.
        const uint16_t grey = uint16_t(int((float(i) / 65536.0f * 0.5f + 0.5f) * 65535.0f));
        for (int k = 0; k < 4; ++k) {
            const float value = tables[size_t(k) * MP_LUT_SIZE + size_t(i)];
            // The y axis is flipped, so output 0 is drawn at the bottom row, also clamped one
            // pixel in from the edges.
            const int y = std::clamp(height - int(float(height) * value) - 1, 1, height - 2);
            const int marks[5][2] = {{x, y}, {x, y - 1}, {x - 1, y}, {x + 1, y}, {x, y + 1}};
            for (const auto& m : marks) {
                uint16_t* px = image + (size_t(m[1]) * size_t(width) + size_t(m[0])) * 3;
                if (k == 3)
                    px[0] = px[1] = px[2] = grey;
                else
                    px[k] = grey;
            }
        }
    }
}

// ---- automatic RGB transform -------------------------------------------------------------

// The lowest level whose cumulative count reaches `count`; 65536 when none does.
int levelReaching(const uint32_t* histogram, int64_t count)
{
    int64_t cumulative = 0;
    for (int v = 0; v < MP_LUT_SIZE; ++v) {
        cumulative += histogram[v];
        if (cumulative >= count)
            return v;
    }
    // Returns 65536 when the total never reaches count; callers scale that level by 1/65535.
    return MP_LUT_SIZE;
}

// Histograms of the three channels over every step-th pixel of every step-th row.
int64_t channelHistograms(int width, int height, const uint16_t* image, int step, uint32_t* histograms)
{
    // Three consecutive MP_LUT_SIZE blocks, one per channel, cleared before each count.
    std::fill(histograms, histograms + 3 * size_t(MP_LUT_SIZE), 0u);
    int64_t samples = 0;
    for (int y = 0; y < height; y += step) {
        const uint16_t* row = image + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += step) {
            for (int ch = 0; ch < 3; ++ch)
                ++histograms[size_t(ch) * MP_LUT_SIZE + row[size_t(x) * 3 + ch]];
            ++samples;
        }
    }
    // The number of sampled pixels, not samples: each adds one count to every channel.
    return samples;
}

} // namespace

void MP_calcPastellSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    // The strength a, set by the driver in the generic values before the row passes.
    const float a = c.values.generic.f[0];
    uint16_t* work = static_cast<uint16_t*>(c.work);
    // Indexes are pixels, and the results go to the work image, not the destination.
    const size_t first = size_t(t.ystart) * size_t(c.width), end = size_t(t.yend) * size_t(c.width);
    for (size_t i = first; i < end; ++i)
        pastellPixel(c.source + i * 3, work + i * 3, a);
}

int MP_calcPixelPolfilter(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    // Sliders d, l and f feed the contrast steps, light and shadow, and the colour light and
    // shadow.
    const float d = params->p[0][0], l = params->p[1][0], f = params->p[2][0];
    auto work = allocWorkImage(width, height);
    auto copy = copyRecord(params);
    if (!work || !copy)
        return MP_OUTOFMEMORY;
    uint16_t* image = work.get();
    auto run = [&](const char* name, MP_KernelDriver driver, const uint16_t* in, uint16_t* out) {
        return runSubKernel(name, driver, width, height, in, out, *copy);
    };

    // The chain starts from the source into the work image; every later step works in place.
    copy->p[0][0] = 1.0f;
    copy->p[1][0] = 0.75f * d + 0.25f;
    setCurve(*copy, 2, bellCurve);
    setSubKernelLayer(*copy, 3);
    if (const int r = run("MP_calcPixelLocalContrast", MP_calcPixelLocalContrast, source, image); endsComposite(r))
        return r;
    copy->p[0][0] = 1.0f;
    copy->p[1][0] = 0.5f - 0.15f * d;
    setCurve(*copy, 2, bellCurve);
    setSubKernelLayer(*copy, 3);
    if (const int r = run("MP_calcPixelSoftContrast", MP_calcPixelSoftContrast, image, image); endsComposite(r))
        return r;
    copy->p[0][0] = 1.0f;
    copy->p[1][0] = 0.0f;
    copy->p[2][0] = l;
    copy->p[3][0] = 0.5f;
    setSubKernelLayer(*copy, 4);
    if (const int r = run("MP_calcPixelLightShadow", MP_calcPixelLightShadow, image, image); endsComposite(r))
        return r;
    copy->p[0][0] = f;
    copy->p[1][0] = 0.5f;
    setSubKernelLayer(*copy, 2);
    if (const int r = run("MP_calcPixelColorLightShadow", MP_calcPixelColorLightShadow, image, image);
        endsComposite(r))
        return r;
    // Lowers the four inner curve points by up to 40% as l rises, darkening everything between
    // black and white.
    const float g = 1.0f - 0.4f * l;
    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.2f * g, 0.4f, 0.4f * g, 0.6f, 0.6f * g, 0.8f, 0.8f * g, 1.0f, 1.0f};
    setCurve(*copy, 0, curve);
    setSubKernelLayer(*copy, 1);
    if (const int r = run("MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, image, image);
        endsComposite(r))
        return r;

    // The layer of p[3] is prepared only after the chain, because it decides only where the final
    // stretch writes.
    MP_KernelJobContext& decision = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(decision, 3, params); r != MP_SUCCESS)
        return r;
    const bool blend = decision.blend;
    // The luminance range of the chain's result becomes the automatic black and white points.
    MP_MT_GetLuminanceMinMax(float(width), float(height), image, &copy->lummin, &copy->lummax);
    setSubKernelLayer(*copy, 0);
    if (!blend)
        return run("MP_calcPixelautomaticbwpoint", MP_calcPixelautomaticbwpoint, image, destination);
    if (const int r = run("MP_calcPixelautomaticbwpoint", MP_calcPixelautomaticbwpoint, image, image);
        endsComposite(r))
        return r;
    // With blending, the stretched work image is mixed over the source through slot 4.
    return applyCompositeImage(width, height, source, image, destination, params, 4);
}

int MP_calcPixelPastell(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                        const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    const float a = params->p[0][0], t = params->p[1][0], z = params->p[2][0];
    auto work = allocWorkImage(width, height);
    auto copy = copyRecord(params);
    if (!work || !copy) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    c.work = work.get();
    c.values.generic.f[0] = a;
    // The pastel pass writes the work image; the soft contrast then runs on it in place.
    if (const int r = runRowPasses(MP_calcPastellSlice); r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(0.4f);
    // z = 0 gives 0.05 and z = 1 gives 1; a = 1 and t = 1 set the second value to 0.125.
    copy->p[0][0] = 0.95f * z * z + 0.05f;
    copy->p[1][0] = 0.5f - (1.4f * t + 0.1f) * 0.25f * a;
    setCurve(*copy, 2, flatCurve);
    setSubKernelLayer(*copy, 3);
    if (const int r = runSubKernel("MP_calcPixelSoftContrast", MP_calcPixelSoftContrast, width, height, work.get(),
                                   work.get(), *copy);
        endsComposite(r))
        return r;
    MP_ReportKernelProgress(0.9f);
    if (const int r = applyCompositeImage(width, height, source, work.get(), destination, params, 4); r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}

int MP_calcPixelToneCalibrate(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    const auto& p = params->p;
    // The reference is kept within 0.01..0.99, so the points around it never fall onto 0 or 1.
    const float reference[3] = {std::clamp(p[6][2], 0.01f, 0.99f), std::clamp(p[6][3], 0.01f, 0.99f),
                                std::clamp(p[6][4], 0.01f, 0.99f)};
    const float luminance = (reference[0] + reference[1] + reference[2]) / 3.0f;
    // The outer share runs from 0.05 at p[4] = 0 to 0.25 at p[4] = 1.
    const float o = (0.4f * p[4][0] + 0.1f) * 0.5f;
    auto work = allocWorkImage(width, height);
    std::unique_ptr<float[]> tables(new (std::nothrow) float[4 * size_t(MP_LUT_SIZE)]);
    auto copy = copyRecord(params);
    if (!work || !tables || !copy) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    float curves[4][12];
    for (int k = 0; k < 3; ++k)
        calibrationCurve(reference[k], p[k][0] * 2.0f - 1.0f, o, curves[k]);
    calibrationCurve(luminance, p[3][0] * 2.0f - 1.0f, o, curves[3]);

    clearSlots(*copy, 10);
    for (int k = 0; k < 3; ++k)
        setCurve(*copy, k, curves[k]);
    setSubKernelLayer(*copy, 3);
    // The three channel curves first, from the source into the work image, then the luminance
    // curve in place.
    if (const int r = runSubKernel("MP_calcPixelColorGradation", MP_calcPixelColorGradation, width, height, source,
                                   work.get(), *copy);
        endsComposite(r))
        return r;
    clearSlots(*copy, 10);
    setCurve(*copy, 0, curves[3]);
    setSubKernelLayer(*copy, 1);
    if (const int r = runSubKernel("MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, width, height,
                                   work.get(), work.get(), *copy);
        endsComposite(r))
        return r;
    // The diagram's marks reach one pixel around their centre.
    if (p[5][0] >= 0.5f && width >= 3 && height >= 3)
        drawCalibrationDiagram(width, height, work.get(), tables.get(), curves);
    // Progress jumps to 0.9 after both gradations and the optional diagram.
    MP_ReportKernelProgress(0.9f);
    if (const int r = applyCompositeImage(width, height, source, work.get(), destination, params, 8); r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}

int MP_calcPixelAutoRGBTransform(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                 const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    // At least one run, whatever "Iterationen" holds.
    const int runs = std::max(1, 5 - int(params->p[1][0] * -6.0f));
    // The target median as a 16-bit level, with 0.5 giving 32768.
    const int target = int(params->p[0][0] * 65536.0f);
    auto work = allocWorkImage(width, height);
    std::unique_ptr<uint32_t[]> histograms(new (std::nothrow) uint32_t[3 * size_t(MP_LUT_SIZE)]);
    auto copy = copyRecord(params);
    if (!work || !histograms || !copy)
        return MP_OUTOFMEMORY;

    channelHistograms(width, height, source, 1, histograms.get());
    const float pixels = float(width);
    // The black point is the level reached by 0.25% of the pixels and the white point the level
    // reached by 99.999%, per channel.
    const int64_t blackCount = int64_t(pixels * 0.0025f * float(height));
    const int64_t whiteCount = int64_t(pixels * 0.99999f * float(height));
    float black[3], white[3], gamma[3] = {0.5f, 0.5f, 0.5f};
    for (int ch = 0; ch < 3; ++ch) {
        const uint32_t* h = histograms.get() + size_t(ch) * MP_LUT_SIZE;
        black[ch] = float(levelReaching(h, blackCount)) * MP_INV65535;
        white[ch] = float(levelReaching(h, whiteCount)) * MP_INV65535;
    }
    float step = 0.25f;
    SubKernelProgress progress{float(runs)};
    // Each run applies the transform to the source afresh, measures every channel's median on
    // every second pixel of every second row, and moves that gamma against the error by a step
    // that halves each time (0.25, 0.125, …).
    for (int run = 0; run < runs; ++run) {
        for (int ch = 0; ch < 3; ++ch) {
            // Each channel takes three slots: black at 3·ch, gamma at 3·ch + 1 and white at 3·ch +
            // 2, with the layer in slot 9.
            copy->p[3 * ch][0] = black[ch];
            copy->p[3 * ch + 1][0] = gamma[ch];
            copy->p[3 * ch + 2][0] = white[ch];
        }
        setSubKernelLayer(*copy, 9);
        if (const int r = runSubKernel("MP_calcPixelRGBTransform", MP_calcPixelRGBTransform, width, height, source,
                                       work.get(), *copy);
            endsComposite(r))
            return r;
        const int64_t samples = channelHistograms(width, height, work.get(), 2, histograms.get());
        for (int ch = 0; ch < 3; ++ch) {
            const int median = levelReaching(histograms.get() + size_t(ch) * MP_LUT_SIZE, int64_t(float(samples) * 0.5f));
            gamma[ch] += median > target ? -step : step;
        }
        step *= 0.5f;
        progress.advance();
    }
    // The work image holds the transform of the last run and is mixed over the source through slot
    // 3.
    return applyCompositeImage(width, height, source, work.get(), destination, params, 3);
}
