// The brightness match of a developed RAW image to its embedded preview.
#include "RawExposureMatch.h"

#include "ExposureKernelRunner.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/pixels/MP_Statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace {
// Channel maxima counted in 4096 steps of 16 values: fine enough for a white
// level, small enough for one table per band on the stack.
constexpr int kWhiteBins = 4096;
constexpr int kWhiteShift = 4;

struct WhiteJob
{
    const uint16_t* pixels = nullptr;
    int width = 0;
    std::mutex* lock = nullptr;
    uint64_t* counts = nullptr;
};

void whiteRows(const WhiteJob& job, int first, int end)
{
    std::array<uint32_t, kWhiteBins> local{};
    const uint16_t* px = job.pixels + size_t(first) * size_t(job.width) * 3;
    const uint16_t* stop = job.pixels + size_t(end) * size_t(job.width) * 3;
    for (; px < stop; px += 3)
        ++local[std::max({px[0], px[1], px[2]}) >> kWhiteShift];
    const std::lock_guard<std::mutex> guard(*job.lock);
    for (int i = 0; i < kWhiteBins; ++i)
        job.counts[i] += local[size_t(i)];
}

struct FreeDeleter
{
    void operator()(uint16_t* p) const { std::free(p); }
};

float reExposedLuminance(const uint16_t* pixels, uint16_t* scratch, int width, int height, float value)
{
    MP_Params params;
    PrepareExposureParams(&params);
    params.p[0][0] = 0.5f;
    params.p[1][0] = value;
    // The kernel reads its source only; the runner's signature is not const.
    RunExposureKernel("MP_calcPixelReExposePicture", width, height, const_cast<uint16_t*>(pixels), scratch, &params);
    return MP_MT_GetAverageLuminance(float(width), float(height), scratch);
}
} // namespace

float RawMatchFirstEstimate(float target, float current)
{
    const float d = target - current;
    return MP_clampf(0.5f + 0.5f * MP_signf(d) * std::pow(std::fabs(d), 0.175f), kRawMatchLowest, kRawMatchHighest);
}

float RawWhiteLevel(const uint16_t* pixels, int width, int height)
{
    if (!pixels || width < 1 || height < 1)
        return 0.0f;
    std::array<uint64_t, kWhiteBins> counts{};
    std::mutex lock;
    const WhiteJob job{pixels, width, &lock, counts.data()};
    MP_RunRowBands<WhiteJob, whiteRows>(job, height, std::max(1, std::min(MP_UI_GetThreadCount(), height)));
    const uint64_t total = uint64_t(width) * uint64_t(height);
    const uint64_t allowedAbove = total / 10000;
    uint64_t above = 0;
    for (int bin = kWhiteBins - 1; bin > 0; --bin) {
        above += counts[size_t(bin)];
        if (above > allowedAbove)
            return std::min(1.0f, float((bin + 1) << kWhiteShift) / 65535.0f);
    }
    return 0.0f;
}

void StretchToWhiteLevel(uint16_t* pixels, int width, int height, float white)
{
    if (!pixels || width < 1 || height < 1 || !(white > 0.0f) || white >= 1.0f)
        return;
    MP_Params params;
    PrepareExposureParams(&params);
    params.lummin = 0.0f;
    params.lummax = white;
    MP_calcPixelbwpoint(width, height, pixels, pixels, 6, 6, &params);
}

SRawMatch RefineRawExposure(const uint16_t* pixels, int width, int height, float target, float first)
{
    SRawMatch best;
    best.value = MP_clampf(first, kRawMatchLowest, kRawMatchHighest);
    size_t bytes = 0;
    if (!pixels || width < 1 || height < 1 || !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return best;
    const std::unique_ptr<uint16_t, FreeDeleter> scratch(static_cast<uint16_t*>(std::calloc(bytes, 1)));
    if (!scratch)
        return best;

    const auto measure = [&](float v) {
        const float l = reExposedLuminance(pixels, scratch.get(), width, height, v);
        ++best.runs;
        if (best.runs == 1 || std::fabs(l - target) < std::fabs(best.luminance - target)) {
            best.value = v;
            best.luminance = l;
        }
        return l;
    };
    const auto close = [target](float l) { return std::fabs(l - target) <= kRawMatchTolerance * target; };

    float v = best.value;
    float l = measure(v);
    if (close(l))
        return best;
    // The mean grows with the value: bracket the target between a darker
    // and a brighter value, or stop at the clamp it lies beyond.
    float vLow = v, lLow = l, vHigh = v, lHigh = l;
    if (l < target) {
        vHigh = kRawMatchHighest;
        lHigh = v < vHigh ? measure(vHigh) : l;
        if (lHigh <= target || close(lHigh))
            return best;
    } else {
        vLow = kRawMatchLowest;
        lLow = v > vLow ? measure(vLow) : l;
        if (lLow >= target || close(lLow))
            return best;
    }
    // Regula falsi with the Illinois step: an end kept twice has its
    // distance to the target halved, so neither end stalls.
    int kept = 0; // -1: the low end moved last, +1: the high end
    while (best.runs < kRawMatchMaxRuns) {
        const float span = lHigh - lLow;
        v = span > 0.0f ? vLow + (target - lLow) * (vHigh - vLow) / span : 0.5f * (vLow + vHigh);
        l = measure(v);
        if (close(l))
            break;
        if (l < target) {
            vLow = v;
            lLow = l;
            if (kept == -1)
                lHigh = target + 0.5f * (lHigh - target);
            kept = -1;
        } else {
            vHigh = v;
            lHigh = l;
            if (kept == 1)
                lLow = target - 0.5f * (target - lLow);
            kept = 1;
        }
    }
    return best;
}
