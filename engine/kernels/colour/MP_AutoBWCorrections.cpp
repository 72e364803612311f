// Automatic black and white corrections: the weighed stretch between points
// from a spread value or from the histogram of all channel values, the white
// correction by gradation passes placed around the median luminance, and
// the fog reduction chaining a stretch, light and shadow and local contrast.
#include "MP_ColourComposite.h"
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

using namespace mp_colour;

namespace {

constexpr int weighedBWBands = 8;

// The common tail of the weighed stretches: the stretch of lummin..lummax
// (full or half) into the destination, or into a work image laid over the
// source by the layer of p[1] and the area masks of p[2]. Reports at half
// and at the end. The caller's record is only read: the points go into a copy.
int weighedStretch(int width, int height, const uint16_t* source, uint16_t* destination, const MP_Params* params,
                   float lummin, float lummax, const char* stretchName, MP_KernelDriver stretch)
{
    // Half progress is reported as soon as the stretch tail starts, so the drivers' own measuring
    // counts as the first half of the step.
    MP_ReportKernelProgress(0.5f);
    MP_KernelJobContext& decision = beginJob(width, height, source, destination, params);
    // The layer settings of p[1] decide below whether the stretch goes straight to the destination
    // or through a work image; a failing layer setup returns before anything is allocated.
    if (const int r = prepareLayer(decision, 1, params); r != MP_SUCCESS)
        return r;
    const bool blend = decision.blend;
    const bool masksOrMode = decision.masks || decision.blendMode != 0;
    const float opacity = decision.opacity;
    // The lummin and lummax points are written into this copy, so the caller's MP_Params is never
    // changed.
    auto copy = copyRecord(params);
    if (!copy)
        return MP_OUTOFMEMORY;
    copy->lummin = lummin;
    copy->lummax = lummax;
    // Without blending, the stretch writes the destination directly, and any result that
    // endsComposite lets through is reported as success.
    if (!blend) {
        const int r = runSubKernel(stretchName, stretch, width, height, source, destination, *copy);
        if (endsComposite(r))
            return r;
        MP_ReportKernelProgress(1.0f);
        return MP_SUCCESS;
    }
    auto work = allocWorkImage(width, height);
    if (!work) {
        // Progress is closed at 1 before reporting the failed allocation, as the other drivers do.
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    if (const int r = runSubKernel(stretchName, stretch, width, height, source, work.get(), *copy); endsComposite(r))
        return r;
    int r;
    // Area masks or a blend mode need the full composite against the source with the masks from
    // slot 2; otherwise only opacity is left to apply.
    if (masksOrMode) {
        r = applyCompositeImage(width, height, source, work.get(), destination, params, 2);
    } else {
        // Opacity below 1 is the only reason to blend: a 14-bit mix.
        MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
        c.work = work.get();
        // The opacity in 14-bit fixed point, for example 0.75 gives 12288, so the slice takes work
        // times 12288 plus source times 4096, shifted right by 14.
        c.values.opacityMix.opacity14 = int32_t(opacity * 16384.0f);
        // The mix is one plain pass with no progress reports from the slices; the tail reports 1.0
        // itself.
        r = runRowPasses(MP_calcWeighedBWOpacitySlice, MP_ProgressCadence::Never);
    }
    if (r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}

// ---- white correction -------------------------------------------------------

// Six control points (0, 0), (x_k, x_k + o_k v), (1, 1).
void correctionCurve(const float x[4], const float o[4], float v, float points[12])
{
    // Points are stored as x, y pairs, so 12 floats hold six points; for example x = 0.5, o = 0.05
    // and v = 1 give the point (0.5, 0.55).
    points[0] = 0.0f;
    points[1] = 0.0f;
    for (int k = 0; k < 4; ++k) {
        points[2 + 2 * k] = x[k];
        points[3 + 2 * k] = x[k] + o[k] * v;
    }
    // The ends stay fixed at black and white, so only the four inner points move with v.
    points[10] = 1.0f;
    points[11] = 1.0f;
}

// The median bin of the luminance over every third pixel of every third row
// (16384 bins, weights x 16383, clamped to the bins).
int sampledMedianBin(int width, int height, const uint16_t* source, const MP_Params* params, uint32_t* histogram)
{
    // Luminance weights scaled to 14 bits; a 16-bit sample times a weight, shifted right by 16,
    // lands in 0..16383 when the weights sum to about 1.
    const int64_t wr = int64_t(params->lumr * 16383.0f), wg = int64_t(params->lumg * 16383.0f),
                  wb = int64_t(params->lumb * 16383.0f);
    std::fill(histogram, histogram + 16384, 0u);
    uint64_t n = 0;
    // Only every third pixel of every third row is counted, roughly a ninth of the image.
    for (int y = 0; y < height; y += 3) {
        const uint16_t* row = source + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += 3) {
            const uint16_t* px = row + size_t(x) * 3;
            const int64_t bin = (px[0] * wr + px[1] * wg + px[2] * wb) >> 16;
            // The clamp keeps weights that sum above 1 from indexing past the last bin.
            ++histogram[std::clamp<int64_t>(bin, 0, 16383)];
            ++n;
        }
    }
    // The median is the first bin whose cumulative count reaches n / 2, rounded down.
    const uint64_t half = n / 2;
    uint64_t count = 0;
    for (int i = 0; i < 16384; ++i) {
        count += histogram[i];
        if (count >= half)
            return i;
    }
    return 16383;
}

// Sliders within 0.001 of the centre count as unset, and their passes are skipped.
bool isSet(float v) { return std::fabs(v) > 0.001f; }

} // namespace

// ---- workers -------------------------------------------------------------------

void MP_calcWeighedBWHistogramSlice(TaskFuncParams t)
{
    // The histograms were cleared before the pass: an empty band starts no job.
    const MP_KernelJobContext& c = contextOf(t);
    // Each band counts into its own MP_LUT_SIZE block of the work buffer, so parallel bands never
    // share counters.
    uint32_t* histogram = static_cast<uint32_t*>(c.work) + size_t(t.band) * MP_LUT_SIZE;
    const uint16_t* px = c.source + size_t(t.ystart) * size_t(c.width) * 3;
    const uint16_t* end = c.source + size_t(t.yend) * size_t(c.width) * 3;
    // Every 16-bit sample of the band's rows is counted, with red, green and blue all going into
    // one histogram.
    for (; px < end; ++px)
        ++histogram[*px];
}

void MP_calcWeighedBWOpacitySlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const int32_t f = c.values.opacityMix.opacity14;
    const uint16_t* work = static_cast<const uint16_t*>(c.work);
    const size_t first = size_t(t.ystart) * size_t(c.width) * 3;
    const size_t end = size_t(t.yend) * size_t(c.width) * 3;
    for (size_t i = first; i < end; ++i)
        c.destination[i] = storeFixed((int64_t(work[i]) * f + int64_t(c.source[i]) * (16384 - f)) >> 14);
}

// ---- drivers -------------------------------------------------------------------

int MP_calcPixelWeighedBW(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    // An empty image succeeds at once, with no progress reports.
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    // The points are symmetric around the middle: p = 0.5 gives lummin 0.225 and lummax 0.775.
    const float lummin = 0.45f * params->p[0][0];
    return weighedStretch(width, height, source, destination, params, lummin, 1.0f - lummin, "MP_calcPixelbwpoint",
                          MP_calcPixelbwpoint);
}

int MP_calcPixelHalfWeighedBW(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    const float s = params->p[0][0];
    // The clipped share grows with the square of the slider: s = 0 gives 0.00005 and s = 1 gives
    // about 0.25.
    const float m = std::clamp(s * s * 0.25f + 0.00005f, 0.0f, 1.0f);
    // The trailing () zeroes all eight histograms, which the histogram slice relies on.
    std::unique_ptr<uint32_t[]> histograms(new (std::nothrow) uint32_t[size_t(weighedBWBands) * MP_LUT_SIZE]());
    if (!histograms)
        return MP_OUTOFMEMORY;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    c.work = histograms.get();
    runSingleRound(MP_calcWeighedBWHistogramSlice, weighedBWBands, false);
    // An abort during the histogram pass ends the step before any stretch.
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    uint32_t* total = histograms.get();
    // All bands are summed into the first block, which then holds the whole image's histogram.
    for (int b = 1; b < weighedBWBands; ++b) {
        const uint32_t* band = histograms.get() + size_t(b) * MP_LUT_SIZE;
        for (int i = 0; i < MP_LUT_SIZE; ++i)
            total[i] += band[i];
    }
    // Each pixel adds three samples, so the share of one count is 1 / (width × height × 3).
    const float share = 1.0f / (float(width) * float(height) * 3.0f);
    float lummin = 0.0f, lummax = 1.0f;
    bool maxFound = false;
    uint64_t cumulative = 0;
    for (int j = 0; j < MP_LUT_SIZE; ++j) {
        cumulative += total[j];
        const float q = float(cumulative) * share;
        // lummin becomes the last level at or below the clipped share m, and lummax the first
        // level above 1 − m/4, so four times as much is clipped at the dark end.
        if (q <= m)
            lummin = float(j) / 65535.0f;
        if (!maxFound && q > 1.0f - 0.25f * m) {
            lummax = float(j) / 65535.0f;
            maxFound = true;
        }
    }
    // The histograms are freed before the stretch allocates its own buffers.
    histograms.reset();
    return weighedStretch(width, height, source, destination, params, lummin, lummax, "MP_calcPixelbwpointHalf",
                          MP_calcPixelbwpointHalf);
}

int MP_calcPixelBWcorrection(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    const auto& p = params->p;
    // A slider of 0..1 becomes −1.1..1.1; the colour sliders are reversed, so p = 0 gives 1.1 and
    // p = 1 gives −1.1.
    const float w = (p[0][0] * 2.0f - 1.0f) * 1.1f;
    const float wc = ((1.0f - p[1][0]) * 2.0f - 1.0f) * 1.1f, wm = ((1.0f - p[2][0]) * 2.0f - 1.0f) * 1.1f,
                wy = ((1.0f - p[3][0]) * 2.0f - 1.0f) * 1.1f;
    const float k = (p[4][0] * 2.0f - 1.0f) * 1.1f;
    const float kc = ((1.0f - p[5][0]) * 2.0f - 1.0f) * 1.1f, km = ((1.0f - p[6][0]) * 2.0f - 1.0f) * 1.1f,
                ky = ((1.0f - p[7][0]) * 2.0f - 1.0f) * 1.1f;

    auto work = allocWorkImage(width, height);
    std::unique_ptr<uint32_t[]> histogram(new (std::nothrow) uint32_t[16384]);
    auto copy = copyRecord(params);
    // All three buffers are requested before the one check, and progress is closed at 1 on
    // failure.
    if (!work || !histogram || !copy) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    const float t = float(sampledMedianBin(width, height, source, params, histogram.get()));
    // u is the median's offset from mid-grey in −1..1; bin 8192 gives 0.
    const float u = (t / 16384.0f - 0.5f) * 2.0f;
    // The light points follow the median; u = 1 moves them to 0.25, 0.62, 0.74 and 0.84.
    const float lightX[4] = {0.2f + 0.05f * u, 0.5f + 0.12f * u, 0.65f + 0.09f * u, 0.8f + 0.04f * u};
    const float lightO[4] = {0.02f, 0.05f, 0.1f, 0.15f};
    // The shadow points move the opposite way, so a bright image pushes them down.
    const float shadowX[4] = {0.2f - 0.04f * u, 0.35f - 0.09f * u, 0.5f - 0.12f * u, 0.8f - 0.05f * u};
    const float shadowO[4] = {0.15f, 0.1f, 0.05f, 0.02f};

    // The first pass reads the source, later passes work in place.
    const uint16_t* input = source;
    // Slots p[0] to p[10] are cleared before each pass, so an earlier pass's curves cannot reach
    // the next sub-kernel.
    auto clearSlots = [&copy] {
        for (int i = 0; i <= 10; ++i)
            std::memset(copy->p[i], 0, sizeof(copy->p[i]));
    };
    // Each channel's curve uses the mean of the two other correction sliders, in the order (y + m)
    // for the first channel, (y + c) for the second and (m + c) for the third, with the layer in
    // slot 3.
    auto castPass = [&](const float x[4], const float o[4], float c, float m, float y) {
        clearSlots();
        float curve[12];
        correctionCurve(x, o, (y + m) * 0.5f, curve);
        setCurve(*copy, 0, curve);
        correctionCurve(x, o, (y + c) * 0.5f, curve);
        setCurve(*copy, 1, curve);
        correctionCurve(x, o, (m + c) * 0.5f, curve);
        setCurve(*copy, 2, curve);
        setSubKernelLayer(*copy, 3);
        const int r = runSubKernel("MP_calcPixelColorGradation", MP_calcPixelColorGradation, width, height, input,
                                   work.get(), *copy);
        // After the first pass, input is the work image, so later passes read and write it in
        // place.
        input = work.get();
        return r;
    };
    // A single curve in slot 0 through the Lagrange gradation, with the layer in slot 1.
    auto levelPass = [&](const float x[4], const float o[4], float v) {
        clearSlots();
        float curve[12];
        correctionCurve(x, o, v, curve);
        setCurve(*copy, 0, curve);
        setSubKernelLayer(*copy, 1);
        const int r = runSubKernel("MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, width, height,
                                   input, work.get(), *copy);
        input = work.get();
        return r;
    };
    // Each pass that runs, then its progress mark (always reported).
    struct Pass
    {
        bool runs;
        float mark;
    };
    // The passes run in a fixed order: light cast, light level, shadow cast, shadow level; each
    // takes its mark even when skipped, so progress still rises.
    const Pass passes[4] = {{isSet(wc) || isSet(wm) || isSet(wy), 0.3f},
                            {isSet(w), 0.5f},
                            {isSet(kc) || isSet(km) || isSet(ky), 0.8f},
                            {isSet(k), 0.9f}};
    for (int i = 0; i < 4; ++i) {
        if (passes[i].runs) {
            int r = MP_SUCCESS;
            switch (i) {
            case 0:
                r = castPass(lightX, lightO, wc, wm, wy);
                break;
            case 1:
                r = levelPass(lightX, lightO, w);
                break;
            case 2:
                r = castPass(shadowX, shadowO, kc, km, ky);
                break;
            default:
                r = levelPass(shadowX, shadowO, k);
                break;
            }
            if (endsComposite(r))
                return r;
        }
        MP_ReportKernelProgress(passes[i].mark);
    }
    // If no pass ran, input is still the source and the composite in slot 9 mixes the source with
    // itself.
    if (const int r = applyCompositeImage(width, height, source, input, destination, params, 9); r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}

int MP_calcPixelReduceFog(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    const float s = params->p[0][0];
    auto work = allocWorkImage(width, height);
    auto copy = copyRecord(params);
    if (!work || !copy)
        return MP_OUTOFMEMORY;
    // The sub-kernels share the step in thirds; the scale stays divided.
    SubKernelProgress progress(3.0f);

    // First a weighed stretch at a quarter of the strength; its layer gets √s × 100 as third
    // value, for example s = 0.25 gives 50.
    copy->p[0][0] = 0.25f * s;
    setSubKernelLayer(*copy, 1, std::sqrt(s) * 100.0f);
    if (const int r = runSubKernel("MP_calcPixelWeighedBW", MP_calcPixelWeighedBW, width, height, source, work.get(),
                                   *copy);
        endsComposite(r))
        return r;
    progress.advance();

    copy->p[0][0] = 1.0f;
    copy->p[1][0] = 0.0f;
    // The light-and-shadow setting falls as the slider rises: s = 0 gives 0.5 and s = 1 gives 0.
    copy->p[2][0] = 0.5f - 0.5f * s;
    copy->p[3][0] = 0.5f;
    setSubKernelLayer(*copy, 4);
    if (const int r = runSubKernel("MP_calcPixelLightShadow", MP_calcPixelLightShadow, width, height, work.get(),
                                   work.get(), *copy);
        endsComposite(r))
        return r;
    progress.advance();

    // Local contrast is skipped for a near-zero slider, but the third share of progress is still
    // advanced.
    if (s >= 0.001f) {
        copy->p[0][0] = 0.5f;
        // Kernel widths are based on 250, scaled by the preview factor and the unit multiplier.
        MP_calcKernelWidths(int(copy->previewscalingfactor * 250.0f * copy->unit_kernel_multiplier), copy.get());
        copy->p[1][0] = 0.25f + 0.5f * s;
        // The mask curve is 0 at both ends and 0.8 between 0.4 and 0.6, so the contrast acts
        // mainly on the midtones.
        const float mask[12] = {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.0f};
        std::memset(copy->p[2], 0, sizeof(copy->p[2]));
        setCurve(*copy, 2, mask);
        setSubKernelLayer(*copy, 3);
        if (const int r = runSubKernel("MP_calcPixelLocalContrast", MP_calcPixelLocalContrast, width, height,
                                       work.get(), work.get(), *copy);
            endsComposite(r))
            return r;
    }
    progress.advance();
    // The fog chain's result is mixed over the source with the masks from slot 2.
    return applyCompositeImage(width, height, source, work.get(), destination, params, 2);
}
