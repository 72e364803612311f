// Shadow and light normalisation: each channel stretched between a black
// level from the darkest and a white level from the brightest samples of
// the image, with one pair of strengths (levels bent) or one per channel.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

using namespace mp_colour;

namespace {

// The measured means of the dark and the bright samples per channel.
struct BalanceLevels
{
    // When measuring finds no dark or no bright samples, a channel keeps 0 and 1 here, which means
    // no stretch.
    float dark[3] = {0.0f, 0.0f, 0.0f};
    float bright[3] = {1.0f, 1.0f, 1.0f};
};

// Histogram of the sample means, thresholds, and the second scan. The
// histogram lives on the heap (a driver may run on a pool thread); false
// without memory.
bool measureBalanceLevels(int width, int height, const uint16_t* source, float shadowStrength, float lightStrength,
                          BalanceLevels& levels)
{
    // The trailing () zeroes every bin before counting.
    std::unique_ptr<uint32_t[]> histogram(new (std::nothrow) uint32_t[MP_LUT_SIZE]());
    if (!histogram)
        return false;
    // Only every f-th row and every f-th column are sampled; both scans below visit the same
    // samples.
    const int f = MP_calcBalanceSamplingStep(width, height);
    auto forEachSample = [&](auto&& visit) {
        for (int y = 0; y < height; y += f) {
            const uint16_t* row = source + size_t(y) * size_t(width) * 3;
            for (int x = 0; x < width; x += f)
                visit(row + size_t(x) * 3);
        }
    };
    int64_t n = 0;
    forEachSample([&](const uint16_t* px) {
        // Bin of the channel mean. The sum times 0.33333 stays just below 65535, and the min
        // guards the top bin.
        const int sum = int(px[0]) + int(px[1]) + int(px[2]);
        ++histogram[int(std::min(65535.0f, float(sum) * 0.33333f))];
        ++n;
    });
    // The number of darkest samples the black bin must cover. Strength 2 on 10000 samples gives
    // 50, that is 0.5%. Strength 0 gives 0, which selects bin 0.
    const int64_t a = int64_t(shadowStrength * 0.0025f * float(n));
    int blackBin = 65535;
    int64_t running = 0;
    for (int i = 0; i < MP_LUT_SIZE; ++i) {
        running += histogram[i];
        if (running >= a) {
            blackBin = i;
            break;
        }
    }
    // Scanning down, remainder counts the samples in bins below i. The white bin is the first,
    // from the top, with at most b samples below it, so at least n - b samples lie at or above it.
    // For example, strength 2 on 10000 samples gives b = 9950, so at least 50 samples lie at or
    // above it.
    const int64_t b = int64_t((1.0f - lightStrength * 0.0025f) * float(n));
    int whiteBin = 0;
    int64_t remainder = n;
    for (int i = MP_LUT_SIZE - 1; i >= 0; --i) {
        remainder -= histogram[i];
        if (remainder <= b) {
            whiteBin = i;
            break;
        }
    }
    // Bin indexes turned back into 0..1 means, for comparison with each sample's mean in the
    // second scan.
    const float blackMean = float(blackBin) / 65535.0f, whiteMean = float(whiteBin) / 65535.0f;
    float darkSum[3] = {}, brightSum[3] = {};
    int64_t darkCount = 0, brightCount = 0;
    // Second scan: per-channel averages of the samples at or below the black mean and of those at
    // or above the white mean. When the two thresholds cross, one sample can count on both sides.
    forEachSample([&](const uint16_t* px) {
        const float c[3] = {float(px[0]) / 65535.0f, float(px[1]) / 65535.0f, float(px[2]) / 65535.0f};
        const float m = (c[1] + c[0] + c[2]) * 0.33333f;
        if (m <= blackMean) {
            for (int ch = 0; ch < 3; ++ch)
                darkSum[ch] += c[ch];
            ++darkCount;
        }
        if (m >= whiteMean) {
            for (int ch = 0; ch < 3; ++ch)
                brightSum[ch] += c[ch];
            ++brightCount;
        }
    });
    for (int ch = 0; ch < 3; ++ch) {
        levels.dark[ch] = darkCount >= 1 ? darkSum[ch] / float(darkCount) : 0.0f;
        levels.bright[ch] = brightCount >= 1 ? brightSum[ch] / float(brightCount) : 1.0f;
    }
    return true;
}

// lo and hi of channel ch from its strengths and levels.
MP_COLOUR_INLINE void balanceRange(const MP_KernelJobContext& c, int ch, float& lo, float& hi)
{
    const auto& v = c.values.balance;
    // Strengths above 1 are capped here, and strength 0 gives lo 0 and hi 1, which is no stretch.
    // Example with black 0.05, white 0.9 and both strengths 0.5: lo 0.025, hi 0.45 + 0.5 = 0.95.
    const float cs = std::min(1.0f, v.shadowStrength[ch]), ds = std::min(1.0f, v.lightStrength[ch]);
    lo = cs * v.black[ch];
    hi = ds * v.white[ch] + (1.0f - ds);
    // Keeps hi - lo positive for the divisions in the table and blend workers.
    if (lo >= hi)
        hi = lo + 0.001f;
}

// Fills the three channel tables for entries ystart..yend, clamping the stretch to 0..1. Each
// int32 entry holds a uint16 value.
void balanceTables(const TaskFuncParams& t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int ch = 0; ch < 3; ++ch) {
        float lo, hi;
        balanceRange(c, ch, lo, hi);
        for (int i = t.ystart; i < end; ++i) {
            const float x = std::clamp((float(i) / 65535.0f - lo) / (hi - lo), 0.0f, 1.0f);
            MP_ChannelTables[ch][i] = int32_t(uint16_t(int(x * 65535.0f)));
        }
    }
}

// Computes the three ranges once per band rather than once per pixel.
void balanceBlendRows(const TaskFuncParams& t)
{
    const MP_KernelJobContext& c = contextOf(t);
    float lo[3], hi[3];
    for (int ch = 0; ch < 3; ++ch)
        balanceRange(c, ch, lo[ch], hi[ch]);
    blendRows(t, [&lo, &hi](const float s[3], float e[3]) {
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = (s[ch] - lo[ch]) / (hi[ch] - lo[ch]);
    });
}

// Both drivers: measure with the strengths that pick the thresholds, derive
// the levels, the table pass, then the masks of layerSlot + 1 and the rows.
int runBalance(int width, int height, const uint16_t* source, uint16_t* destination, const MP_Params* params,
               const float shadow[3], const float light[3], bool bendLevels, int layerSlot, MP_TaskFunc tableWorker,
               MP_TaskFunc blendWorker)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    // The thresholds use the strongest channel's strengths, so the per-channel variant still
    // measures only once.
    const float cs = std::max({shadow[0], shadow[1], shadow[2]});
    const float ds = std::max({light[0], light[1], light[2]});
    BalanceLevels levels;
    if (!measureBalanceLevels(width, height, source, cs, ds, levels))
        return MP_OUTOFMEMORY;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    auto& v = c.values.balance;
    // d is the largest dark level and p the smallest bright level, both clamped to 0.001..0.999;
    // they act as exponents when the levels are bent.
    const float d = std::clamp(std::max({levels.dark[0], levels.dark[1], levels.dark[2]}), 0.001f, 0.999f);
    const float p = std::clamp(std::min({levels.bright[0], levels.bright[1], levels.bright[2]}), 0.001f, 0.999f);
    for (int ch = 0; ch < 3; ++ch) {
        v.shadowStrength[ch] = shadow[ch];
        v.lightStrength[ch] = light[ch];
        // Bent levels: black = 1 - (1 - dark)^(1 - d) and white = bright^p. With every dark level
        // at 0.1, black is 1 - 0.9^0.9 ≈ 0.09. With every bright level at 0.8, white is 0.8^0.8 ≈
        // 0.84.
        v.black[ch] = bendLevels ? 1.0f - std::pow(1.0f - levels.dark[ch], 1.0f - d) : levels.dark[ch];
        v.white[ch] = bendLevels ? std::pow(levels.bright[ch], p) : levels.bright[ch];
    }
    // The tables are built before the layer is prepared, and both come before the row passes that
    // read them.
    runTablePass(tableWorker, TableBands::UpTo16);
    if (const int r = prepareLayer(c, layerSlot, params); r != MP_SUCCESS)
        return r;
    return runRowPasses(workerFor(c, MP_calcBalanceShadowLightSlice, blendWorker));
}

} // namespace

// Sampling step from the shorter side: up to 500 gives 1, up to 1000 gives 2, up to 1500 gives 3,
// beyond that 4. A 1200 x 800 image gets 2, which samples a quarter of its pixels.
int MP_calcBalanceSamplingStep(int width, int height)
{
    const int side = std::min(width, height);
    return side <= 500 ? 1 : (side <= 1000 ? 2 : (side <= 1500 ? 3 : 4));
}

void MP_calcBalanceShadowLightTableSlice(TaskFuncParams t) { balanceTables(t); }
void MP_calcBalanceRGBShadowLightTableSlice(TaskFuncParams t) { balanceTables(t); }

// Plain worker of both variants. Each channel goes through its own table, and the mask reduces the
// int32 entry to its 16-bit value.
void MP_calcBalanceShadowLightSlice(TaskFuncParams t)
{
    plainRows(t, [](const uint16_t* src, uint16_t* dst) {
        for (int ch = 0; ch < 3; ++ch)
            dst[ch] = uint16_t(MP_ChannelTables[ch][src[ch]] & 0xffff);
    });
}

void MP_calcBalanceShadowLightBlendSlice(TaskFuncParams t) { balanceBlendRows(t); }
void MP_calcBalanceRGBShadowLightBlendSlice(TaskFuncParams t) { balanceBlendRows(t); }

int MP_calcPixelBalanceShadowLight(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                   const MP_Params* params)
{
    // Slider values are doubled into strengths. One pair serves all channels, with bent levels and
    // layer slot 2.
    const float c = 2.0f * params->p[0][0], d = 2.0f * params->p[1][0];
    const float shadow[3] = {c, c, c}, light[3] = {d, d, d};
    return runBalance(width, height, source, destination, params, shadow, light, true, 2,
                      MP_calcBalanceShadowLightTableSlice, MP_calcBalanceShadowLightBlendSlice);
}

int MP_calcPixelBalanceRGBShadowLight(int width, int height, const uint16_t* source, uint16_t* destination, int,
                                      int, const MP_Params* params)
{
    // Shadow strengths come from parameters 0, 2 and 4, light strengths from 1, 3 and 5, for red,
    // green and blue. The levels are not bent, and the layer slot is 6.
    const float shadow[3] = {2.0f * params->p[0][0], 2.0f * params->p[2][0], 2.0f * params->p[4][0]};
    const float light[3] = {2.0f * params->p[1][0], 2.0f * params->p[3][0], 2.0f * params->p[5][0]};
    return runBalance(width, height, source, destination, params, shadow, light, false, 6,
                      MP_calcBalanceRGBShadowLightTableSlice, MP_calcBalanceRGBShadowLightBlendSlice);
}
