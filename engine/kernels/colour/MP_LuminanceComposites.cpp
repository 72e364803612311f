// Luminance composites: the dynamic curve with its stretch (once or twice),
// the flattening of flat regions near a base luminance towards a softened,
// colour-reduced image, and the gradation bent towards the histogram.
#include "MP_ColourComposite.h"
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

using namespace mp_colour;

namespace {

// Six (x, y) pairs with x running from 0 to 1 in steps of 0.2 and every y equal to 1, so the curve
// maps every input to one; the flattening driver puts it into curve slots 1 and 2 of its copied
// record.
const float flatCurveAtOne[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// The dynamic curve of intensity i and compression c.
void dynamicCurve(float i, float c, float points[12])
{
    // l is the signed distance of the intensity from 0.5 scaled to -1..1, and d is its size times
    // the compression; at i = 0.5, l and d are both 0 and the four inner points fall on the
    // diagonal 0.2, 0.4, 0.6, 0.8.
    const float l = (i - 0.5f) * 2.0f;
    const float d = std::fabs(i - 0.5f) * 2.0f * c;
    const bool up = l >= 0.0f;
    // Brightening (l >= 0) and darkening use their own slopes per point, so the curve is not
    // mirrored around i = 0.5.
    const float a[4] = {up ? 0.16f : 0.15f, up ? 0.21f : 0.24f, up ? 0.19f : 0.26f, up ? 0.14f : 0.19f};
    // The d terms raise the lower two points and lower the upper two. Example with i = 0.75 and c
    // = 0.5: l = 0.5 and d = 0.25, which gives y = 0.32, 0.525, 0.675, 0.83.
    const float y[4] = {0.2f + 0.16f * d + a[0] * l, 0.4f + 0.08f * d + a[1] * l, 0.6f - 0.08f * d + a[2] * l,
                        0.8f - 0.16f * d + a[3] * l};
    // The end points stay fixed at (0, 0) and (1, 1), so only the four inner points move.
    points[0] = 0.0f;
    points[1] = 0.0f;
    for (int k = 0; k < 4; ++k) {
        points[2 + 2 * k] = 0.2f * float(k + 1);
        points[3 + 2 * k] = y[k];
    }
    points[10] = 1.0f;
    points[11] = 1.0f;
}

// The copy for the curve step: the dynamic curve in p[0], layer (0, 100).
void writeDynamicCurve(MP_Params& copy, const MP_Params* params)
{
    float curve[12];
    // p[0][0] is passed as the intensity and p[1][0] as the compression of the curve.
    dynamicCurve(params->p[0][0], params->p[1][0], curve);
    setCurve(copy, 0, curve);
    setSubKernelLayer(copy, 1);
}

// The copy for the stretch step: spread 0 (points 0 and 1), layer (0, 100).
void writeSpreadZero(MP_Params& copy)
{
    // The record has just been restored from the caller's, so only this field and the layer differ
    // from it.
    copy.p[0][0] = 0.0f;
    setSubKernelLayer(copy, 1);
}

// The dynamic curve curveRuns times, then the stretch at spread 0. The
// single curve decides first whether it blends and needs its work image; the
// double one always has it and decides before the stretch.
int dynamicLuminance(int width, int height, const uint16_t* source, uint16_t* destination, const MP_Params* params,
                     int curveRuns)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    // The sub-kernels get this copy, which is changed between steps, and the caller's record is
    // left as it was.
    auto copy = copyRecord(params);
    if (!copy)
        return MP_OUTOFMEMORY;
    const bool single = curveRuns == 1;
    bool blend = true;
    // The single run decides on blending before anything is allocated, so a run without blending
    // needs no work image and writes the curve straight into the destination.
    if (single) {
        MP_KernelJobContext& decision = beginJob(width, height, source, destination, params);
        if (const int r = prepareLayer(decision, 2, params); r != MP_SUCCESS)
            return r;
        blend = decision.blend;
    }
    // For the double run blend is still true here, so the work image is always allocated.
    std::unique_ptr<uint16_t[]> work;
    if (blend) {
        work = allocWorkImage(width, height);
        if (!work)
            return MP_OUTOFMEMORY;
    }
    uint16_t* image = blend ? work.get() : destination;
    writeDynamicCurve(*copy, params);
    const uint16_t* input = source;
    // The first run reads the source and each later run reads the image it has just written, so
    // the double variant applies the same curve twice.
    for (int run = 0; run < curveRuns; ++run) {
        const int r = runSubKernel("MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, width, height,
                                   input, image, *copy);
        if (endsComposite(r))
            return r;
        input = image;
    }
    // Resetting the copy to the caller's record drops the curve and layer that were set for the
    // curve step.
    std::memcpy(copy.get(), params, sizeof(MP_Params));
    writeSpreadZero(*copy);
    // The double run decides only after both curves; without blending the stretch goes from the
    // work image straight into the destination and its code is returned.
    if (!single) {
        MP_KernelJobContext& decision = beginJob(width, height, source, destination, params);
        if (const int r = prepareLayer(decision, 2, params); r != MP_SUCCESS)
            return r;
        blend = decision.blend;
        if (!blend)
            return runSubKernel("MP_calcPixelWeighedBW", MP_calcPixelWeighedBW, width, height, image, destination,
                                *copy);
    }
    // The stretch works in place on the image, which is either the work image or, in a single run
    // without blending, the destination itself.
    if (const int r = runSubKernel("MP_calcPixelWeighedBW", MP_calcPixelWeighedBW, width, height, image, image, *copy);
        endsComposite(r))
        return r;
    // Here the image is the destination, so the result is already in place and only the abort flag
    // remains to report.
    if (!blend)
        return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
    // The untouched source and the processed work image are handed to the composite step with
    // layer index 3.
    return applyCompositeImage(width, height, source, image, destination, params, 3);
}

} // namespace

// ---- flattening ---------------------------------------------------------------

void MP_calcFlattenLuminanceMaskSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    // further[0] receives the flatness mask and further[1] the grey value per pixel, and both are
    // read again by the mix pass.
    uint16_t* flatness = static_cast<uint16_t*>(c.further[0]);
    uint16_t* grey = static_cast<uint16_t*>(c.further[1]);
    const int w = c.width, h = c.height;
    auto sumAt = [&c, w](int x, int y) {
        const uint16_t* p = c.source + (size_t(y) * size_t(w) + size_t(x)) * 3;
        return int32_t(p[0]) + int32_t(p[1]) + int32_t(p[2]);
    };
    for (int y = t.ystart; y < t.yend; ++y) {
        // The window is 7 by 7 and clipped at the borders; a corner pixel sees only 4 by 4 = 16
        // pixels, which n accounts for.
        const int y0 = std::max(0, y - 3), y1 = std::min(h - 1, y + 3);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::max(0, x - 3), x1 = std::min(w - 1, x + 3);
            const int32_t s = sumAt(x, y);
            int64_t total = 0;
            for (int yy = y0; yy <= y1; ++yy)
                for (int xx = x0; xx <= x1; ++xx)
                    total += std::abs(sumAt(xx, yy) - s);
            const int n = (y1 - y0 + 1) * (x1 - x0 + 1);
            // Dividing by 3 turns the channel-sum differences into a mean per channel, and
            // dividing by n and 65535 gives the mean absolute difference in 0..1.
            float d = float(total / 3) / float(n) / 65535.0f;
            // Differences up to 0.025 count as fully flat, and the rest is rescaled over the
            // remaining 0.975.
            d = std::clamp((d - 0.025f) / 0.975f, 0.0f, 1.0f);
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            // Every d of 0.25 or more gives flatness 0. Example: a mean difference of 0.05 gives d
            // ≈ 0.0256, 2·sqrt(d) ≈ 0.32 and flatness ≈ 0.68·65535 ≈ 44545.
            flatness[i] = uint16_t(int((1.0f - std::clamp(2.0f * std::sqrt(d), 0.0f, 1.0f)) * 65535.0f));
            grey[i] = uint16_t(s / 3);
        }
    }
}

void MP_calcFlattenLuminanceTable(float baseLuminance, float width, float strength)
{
    for (int i = 0; i < MP_LUT_SIZE; ++i) {
        // Clamping the distance to the width makes the weight fall to exactly 0 at and beyond that
        // distance from the base luminance.
        const float distance = std::clamp(std::fabs(baseLuminance - float(i) / 65535.0f), 0.0f, width);
        const float weight = std::clamp(std::sqrt(1.0f - distance / width), 0.0f, 1.0f);
        // Weights are 14-bit fixed point scaled by the strength. Example: base 0.5, width 0.25 and
        // grey 0.4375 give a distance of 0.0625, sqrt(0.75) ≈ 0.866 and about 14188·strength.
        MP_GrainWeightTable[i] = int32_t(weight * 16383.0f * strength);
    }
}

void MP_calcFlattenLuminancePowerTableSlice(TaskFuncParams t)
{
    // The exponent comes from the job's generic values, which the driver sets before this table
    // pass.
    const float k = contextOf(t).values.generic.f[0];
    const int end = std::min(t.yend, MP_LUT_SIZE);
    // An exponent of 1 gives the identity; smaller exponents brighten and larger ones darken the
    // softened image.
    for (int i = t.ystart; i < end; ++i)
        MP_SharedIntTable[i] = int32_t(std::pow(float(i) / 65535.0f, k) * 65535.0f);
}

void MP_calcFlattenLuminanceSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const uint16_t* flatness = static_cast<const uint16_t*>(c.further[0]);
    const uint16_t* grey = static_cast<const uint16_t*>(c.further[1]);
    uint16_t* work = static_cast<uint16_t*>(c.work);
    const size_t first = size_t(t.ystart) * size_t(c.width), end = size_t(t.yend) * size_t(c.width);
    for (size_t i = first; i < end; ++i) {
        // e weights the powered softened image against the source by how close the pixel's grey
        // value lies to the base luminance.
        const int64_t e = MP_GrainWeightTable[grey[i]];
        // Shifting the 16-bit flatness right by 2 makes it a 14-bit weight that matches the 16384
        // scale of e.
        const int64_t m = flatness[i] >> 2;
        for (int ch = 0; ch < 3; ++ch) {
            const int64_t s = c.source[i * 3 + ch];
            const int64_t p = MP_SharedIntTable[work[i * 3 + ch]];
            // First the source is mixed with the powered work value by e; then that mix replaces
            // the source in proportion to flatness. Example: e = 8192, m = 16383, s = 20000, p =
            // 40000 gives v = 30000 and a result of 29999.
            const int64_t v = ((16384 - e) * s + e * p) >> 14;
            // Each channel of work is read before it is overwritten at the same index, so the
            // in-place write does not disturb the pass.
            work[i * 3 + ch] = storeFixed((m * v + (16384 - m) * s) >> 14);
        }
    }
}

// ---- drivers -------------------------------------------------------------------

int MP_calcPixelDynamicLuminance(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                 const MP_Params* params)
{
    return dynamicLuminance(width, height, source, destination, params, 1);
}

int MP_calcPixelDoubleDynamicLuminance(int width, int height, const uint16_t* source, uint16_t* destination, int,
                                       int, const MP_Params* params)
{
    return dynamicLuminance(width, height, source, destination, params, 2);
}

int MP_calcPixelFlattenLuminance(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                 const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    // p[0][0] drives the colour reduction and the mix weight, p[1][0] the softening and the
    // luminance width, and p[2][0] the power curve.
    const float strength = params->p[0][0], smoothing = params->p[1][0], brightness = params->p[2][0];
    const size_t pixels = size_t(width) * size_t(height);
    auto work = allocWorkImage(width, height);
    std::unique_ptr<uint16_t[]> flatness(new (std::nothrow) uint16_t[pixels]);
    std::unique_ptr<uint16_t[]> grey(new (std::nothrow) uint16_t[pixels]);
    auto copy = copyRecord(params);
    // All four allocations are checked together; the owning pointers release whichever succeeded
    // when the driver returns early.
    if (!work || !flatness || !grey || !copy)
        return MP_OUTOFMEMORY;
    // The two sub-kernels share the step in halves; the scale stays halved.
    SubKernelProgress progress(2.0f);

    // Strength 0 gives 0.25 and strength 1 gives 0 for the colour intensity step.
    copy->p[0][0] = 0.25f - 0.25f * strength;
    setCurve(*copy, 1, flatCurveAtOne);
    setSubKernelLayer(*copy, 2);
    if (const int r = runSubKernel("MP_calcPixelColorIntensity", MP_calcPixelColorIntensity, width, height, source,
                                   work.get(), *copy);
        endsComposite(r))
        return r;
    progress.advance();

    // The soft detail step runs in place on the work image, so it softens the already
    // colour-reduced picture.
    copy->p[0][0] = smoothing;
    copy->p[1][0] = 0.0f;
    setCurve(*copy, 2, flatCurveAtOne);
    setSubKernelLayer(*copy, 3);
    if (const int r = runSubKernel("MP_calcPixelSoftDetail", MP_calcPixelSoftDetail, width, height, work.get(),
                                   work.get(), *copy);
        endsComposite(r))
        return r;
    progress.advance();

    // A fresh job is started for the mask pass, and it is pointed at the flatness, grey and work
    // buffers.
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    c.further[0] = flatness.get();
    c.further[1] = grey.get();
    c.work = work.get();
    if (const int r = runRowPasses(MP_calcFlattenLuminanceMaskSlice, MP_ProgressCadence::Never); r != MP_SUCCESS)
        return r;
    // The flatness mask is smoothed in place so that the mix weight does not jump between
    // neighbouring pixels.
    MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, flatness.get(), flatness.get(), 2, 2);

    // The base luminance is p[3][2..4] weighted by the record's luminance weights.
    const float base = params->p[3][2] * params->lumr + params->p[3][3] * params->lumg + params->p[3][4] * params->lumb;
    // The luminance width grows from 0.1 at smoothing 0 to 0.25 at smoothing 1.
    MP_calcFlattenLuminanceTable(base, 0.1f + 0.15f * smoothing, strength);
    // The mix pass starts its own job, so its buffer pointers and the exponent are set again here.
    MP_KernelJobContext& mix = beginJob(width, height, source, destination, params);
    mix.further[0] = flatness.get();
    mix.further[1] = grey.get();
    mix.work = work.get();
    // Brightness 0.5 gives an exponent of 1.0, brightness 0 gives 1.95 and brightness 1 gives
    // 0.05.
    mix.values.generic.f[0] = (1.0f - brightness) * 1.9f + 0.05f;
    // The power table must be complete before the mix pass reads it.
    runTablePass(MP_calcFlattenLuminancePowerTableSlice, TableBands::PerThread);
    if (const int r = runRowPasses(MP_calcFlattenLuminanceSlice, MP_ProgressCadence::Never); r != MP_SUCCESS)
        return r;
    // The source and the flattened work image go to the composite step with layer index 5.
    return applyCompositeImage(width, height, source, work.get(), destination, params, 5);
}

int MP_calcPixelHistogramEqualize(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                  const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    auto copy = copyRecord(params);
    // The trailing () zero-fills the 16384 bins before counting.
    std::unique_ptr<uint32_t[]> histogram(new (std::nothrow) uint32_t[16384]());
    if (!copy || !histogram)
        return MP_OUTOFMEMORY;
    // The weights are 14-bit fixed point, and shifting the 16-bit products right by 16 yields a
    // 14-bit bin. Example: white (65535) with weights summing to 1 lands in bin 16382.
    const int64_t wr = int64_t(params->lumr * 16383.0f), wg = int64_t(params->lumg * 16383.0f),
                  wb = int64_t(params->lumb * 16383.0f);
    // Only every third row and column is sampled, which is one pixel in nine.
    for (int y = 0; y < height; y += 3) {
        const uint16_t* row = source + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += 3) {
            const uint16_t* px = row + size_t(x) * 3;
            ++histogram[std::clamp<int64_t>((px[0] * wr + px[1] * wg + px[2] * wb) >> 16, 0, 16383)];
        }
    }
    // Cumulative counts over bins 10..16374 only; the curve reads them at
    // four bins.
    const int samples[4] = {3276, 6553, 9830, 13107};
    uint64_t at[4] = {};
    uint64_t q = 0;
    // Bins below 10 and above 16374 are left out, so near-black and near-white pixels do not pull
    // the curve; at[k] is the count up to and including its sample bin.
    for (int i = 10; i <= 16374; ++i) {
        q += histogram[i];
        for (int k = 0; k < 4; ++k)
            if (i == samples[k])
                at[k] = q;
    }
    // Because only bins 10..16374 are counted, a picture whose samples all lie near white also
    // takes this path.
    if (q == 0) {
        // Nothing to equalise (an all-black image): the diagonal curve would
        // still change pixels, so the image is passed on as it is.
        if (MP_UI_GetAbort())
            return MP_ABORTED;
        if (source != destination)
            std::memcpy(destination, source, size_t(width) * size_t(height) * 3 * sizeof(uint16_t));
        return MP_SUCCESS;
    }
    // n(k) is the share of the counted samples at or below sample bin k.
    auto n = [&at, q](int k) { return float(at[k]) / float(q); };
    const float s = params->p[0][0];
    // Each inner point moves from the diagonal towards its cumulative share, by 0.35·s at the
    // outer points and 0.7·s at the middle ones. Example: s = 1 and n(1) = 0.6 give 0.4 + 0.2·0.7
    // = 0.54.
    const float curve[12] = {0.0f, 0.0f,
                             0.2f, 0.2f - (0.2f - n(0)) * 0.35f * s,
                             0.4f, 0.4f - (0.4f - n(1)) * 0.7f * s,
                             0.6f, 0.6f - (0.6f - n(2)) * 0.7f * s,
                             0.8f, 0.8f - (0.8f - n(3)) * 0.35f * s,
                             1.0f, 1.0f};
    setCurve(*copy, 0, curve);
    const int r = runSubKernel("MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, width, height, source,
                               destination, *copy);
    // The gradation step's code is returned unchanged, so its abort or error status reaches the
    // caller.
    return r;
}
