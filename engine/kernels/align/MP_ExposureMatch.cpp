// Exposure matching of the series' latitude optimisation: a re-exposure or a
// gain is searched on a quarter-size copy of the preview and then applied to
// the full image and the preview. Everything runs in the job's own thread.
#include "MP_AlignServices.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Types.h"
#include "engine/kernels/exposure/MP_ReExpose.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Statistics.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {
using ExposureTable = std::unique_ptr<uint16_t[]>;

// One entry per 16-bit value; returns null instead of throwing when memory is short.
ExposureTable allocExposureTable() { return ExposureTable(new (std::nothrow) uint16_t[65536]); }

void applyExposureTable(const uint16_t* table, int width, int height, const uint16_t* source, uint16_t* destination)
{
    // Three samples per pixel; each source value indexes the table directly.
    const size_t n = size_t(width) * size_t(height) * 3;
    for (size_t i = 0; i < n; ++i)
        destination[i] = table[source[i]];
}

void fillGainTable(uint16_t* table, float p)
{
    // a runs from -1 to 1 over p = 0..1. p = 0.75 gives a gain of 6, p = 0.25 gives 1/6, and p =
    // 0.5 gives 1. Results cap at 65535.
    const float a = (p - 0.5f) * 2.0f;
    const float g = a >= 0.0f ? std::fabs(a) * 10.0f + 1.0f : 1.0f / (std::fabs(a) * 10.0f + 1.0f);
    for (int i = 0; i < 65536; ++i)
        table[i] = uint16_t(int(std::min(float(i) * g, 65535.0f)));
}

bool validExposureSize(int width, int height) { return width > 0 && height > 0; }

// A per-value table routine: refuses null images, fails without its table,
// fills the table and maps every channel of the image through it.
template <typename FillTable>
int applyExposureRoutine(int width, int height, const uint16_t* source, uint16_t* destination,
                         const MP_Params* params, FillTable fillTable)
{
    // Order matters: the table is allocated before the size check, so an empty image still reports
    // MP_OUTOFMEMORY when the table cannot be had.
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    ExposureTable table = allocExposureTable();
    if (!table)
        return MP_OUTOFMEMORY;
    if (!validExposureSize(width, height))
        return MP_SUCCESS;
    fillTable(table.get());
    applyExposureTable(table.get(), width, height, source, destination);
    return MP_SUCCESS;
}

// The quarter-size working copy of the preview the searches measure.
struct QuarterCopy
{
    int width = 0;
    int height = 0;
    std::unique_ptr<uint16_t[]> pixels;

    bool make(int previewWidth, int previewHeight, const uint16_t* preview)
    {
        // At least 2 x 2; a 1000 x 750 preview gives 250 x 187. The whole preview is scaled into
        // it.
        width = std::max(2, previewWidth / 4);
        height = std::max(2, previewHeight / 4);
        pixels.reset(new (std::nothrow) uint16_t[size_t(width) * size_t(height) * 3]);
        if (!pixels)
            return false;
        MP_CropAndScaleRGB48(float(width), float(height), float(width), float(previewWidth), float(previewHeight),
                             0.0f, 0.0f, float(previewWidth), float(previewHeight), preview, pixels.get());
        return true;
    }
    size_t samples() const { return size_t(width) * size_t(height) * 3; }
};

MP_Params matchParams()
{
    // 0.5 in every slot is neutral for both routines, since a gain of 0.5 copies.
    MP_Params p{};
    for (auto& row : p.p)
        for (float& v : row)
            v = 0.5f;
    // The gain luminance weighs the channels; a zeroed record would weigh
    // every image 0 and make the gain scan blind.
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    return p;
}
} // namespace

int MP_ReExposeRGB48(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                     const MP_Params* params)
{
    return applyExposureRoutine(width, height, source, destination, params, [params](uint16_t* table) {
        // Formed and evaluated as the re-exposure kernel does, so both agree
        // word for word.
        const float exponent = MP_reExposeExponent(params->p[0][0], params->p[1][0]);
        for (int i = 0; i < 65536; ++i)
            table[i] = uint16_t(int(std::pow(float(i) * MP_INV65535, exponent) * 65535.0f));
    });
}

int MP_ApplyExposureGainRGB48(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    return applyExposureRoutine(width, height, source, destination, params,
                                [params](uint16_t* table) { fillGainTable(table, params->p[1][0]); });
}

float MP_GetExposureGainLuminance(int width, int height, const uint16_t* image, const MP_Params* params)
{
    if (!image || !params || !validExposureSize(width, height))
        return 0.0f;
    ExposureTable table = allocExposureTable();
    if (!table)
        return 0.0f;
    fillGainTable(table.get(), params->p[1][0]);
    const uint16_t* t = table.get();
    // 12-bit fixed-point weights. A weighted pixel stays well inside 64 bits, and only the running
    // sum is float.
    const int64_t wr = int64_t(params->lumr * 4096.0f), wg = int64_t(params->lumg * 4096.0f),
                  wb = int64_t(params->lumb * 4096.0f);
    auto weighted = [&](const uint16_t* p) { return wr * t[p[0]] + wg * t[p[1]] + wb * t[p[2]]; };
    float sum = 0.0f;
    for (int y = 0; y < height; ++y) {
        const uint16_t* p = image + size_t(y) * size_t(width) * 3;
        int x = 0;
        // Four pixels per step, then the remainder of the row one at a time.
        for (; x + 4 <= width; x += 4, p += 12)
            sum += float(weighted(p) + weighted(p + 3) + weighted(p + 6) + weighted(p + 9));
        for (; x < width; ++x, p += 3)
            sum += float(weighted(p));
    }
    // Dividing by the pixel count, 65535 and 4096 gives 0..1 when the weights sum to 1.
    return sum / (float(width) * float(height)) * (1.0f / 65535.0f) * (1.0f / 4096.0f);
}

int MP_MatchExposureReExpose(int width, int height, int previewWidth, int previewHeight, float current,
                             float target, uint16_t* image, uint16_t* preview)
{
    if (!image || !preview)
        return MP_ZEROPOINTER;
    // The quarter copy stays untouched, and each trial re-exposes a fresh copy in work, so trials
    // never compound.
    QuarterCopy pristine;
    if (!pristine.make(previewWidth, previewHeight, preview))
        return MP_OUTOFMEMORY;
    std::unique_ptr<uint16_t[]> work(new (std::nothrow) uint16_t[pristine.samples()]);
    ExposureTable probe = allocExposureTable(); // the re-exposure's table, had before anything changes
    if (!work || !probe)
        return MP_OUTOFMEMORY;
    probe.reset();
    MP_Params params = matchParams();
    // h is in 64ths of the full swing: u = 0.5 +- h/128, so the first trial uses u = 0 or 1.
    int step = 64, h = 64;
    float bestParam = 0.5f, bestLum = current, err = std::fabs(current - target);
    while (err > 0.001f) {
        std::memcpy(work.get(), pristine.pixels.get(), pristine.samples() * 2);
        const float t = float(h) * 0.5f / 64.0f;
        const float u = current > target ? 0.5f - t : (current < target ? 0.5f + t : 0.5f);
        params.p[1][0] = u;
        if (MP_ReExposeRGB48(pristine.width, pristine.height, work.get(), work.get(), 6, 6, &params) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        const float v = MP_GetWeightedAverageLuminance(float(pristine.width), float(pristine.height), work.get());
        err = std::fabs(v - target);
        // bestLum starts at current, so a trial is kept only when it lands closer to the target
        // than doing nothing. bestParam 0.5 means no trial did.
        if (std::fabs(bestLum - target) > err) {
            bestParam = u;
            bestLum = v;
        }
        // Binary search: the step halves 64, 32, ..., 1 and then becomes 0, which ends the loop
        // after seven trials. It turns negative when the trial reached or passed the target, which
        // pulls h back. For current 0.3, target 0.5 and a first result of 0.7, h goes from 64 to
        // 32.
        step = std::abs(step) == 1 ? 0 : step / 2;
        step = std::abs(step);
        if (target <= v)
            step = -step;
        h = current <= target ? h + step : h - step;
        if (step == 0)
            break;
    }
    if (bestParam != 0.5f) {
        params.p[1][0] = bestParam;
        if (MP_ReExposeRGB48(width, height, image, image, 6, 6, &params) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        // The preview's result is not checked; only the full image can report a failure.
        MP_ReExposeRGB48(previewWidth, previewHeight, preview, preview, 6, 6, &params);
    }
    return MP_SUCCESS;
}

int MP_MatchExposureGain(int width, int height, int previewWidth, int previewHeight, float current, float target,
                         uint16_t* image, uint16_t* preview)
{
    if (!image || !preview)
        return MP_ZEROPOINTER;
    QuarterCopy copy;
    if (!copy.make(previewWidth, previewHeight, preview))
        return MP_OUTOFMEMORY;
    // The copy is made before this early exit, so a shortage is reported even when nothing needs
    // to change.
    if (std::fabs(current - target) <= 0.001f)
        return MP_SUCCESS;
    MP_Params params = matchParams();
    int bestK = 0;
    float bestErr = FLT_MAX;
    const auto trial = [&](int k) {
        params.p[1][0] = std::clamp(float(k) / 10000.0f, 0.0f, 1.0f);
        const float e = std::fabs(MP_GetExposureGainLuminance(copy.width, copy.height, copy.pixels.get(), &params) -
                                  target);
        if (e < bestErr) {
            bestErr = e;
            bestK = k;
        }
    };
    // Coarse scan over k = 0..10000 in steps of 1000 (11 trials).
    for (int k = 0; k <= 10000; k += 1000)
        trial(k);
    for (const int reach : {900, 90, 9}) {
        // Refines around the best k with strides 90, 9 and 1, since (reach + 1) / 10 gives 901/10,
        // 91/10 and 10/10. Best 7000 is next tried over 6100..7900. The strict < in trial keeps
        // the earlier k on ties.
        const int stride = (reach + 1) / 10, centre = bestK;
        for (int k = std::max(0, centre - reach); k <= std::min(10000, centre + reach); k += stride)
            trial(k);
    }
    const float g = std::clamp(float(bestK) / 10000.0f, 0.0f, 1.0f);
    // g = 0.5 is a gain of 1, so the image is left as it is.
    if (g != 0.5f) {
        params.p[1][0] = g;
        if (MP_ApplyExposureGainRGB48(width, height, image, image, 6, 6, &params) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        MP_ApplyExposureGainRGB48(previewWidth, previewHeight, preview, preview, 6, 6, &params);
    }
    return MP_SUCCESS;
}
