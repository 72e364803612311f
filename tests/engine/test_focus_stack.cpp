/*
 * Tests the focus-stack weight-map kernels and the linear plane blur that runs across rows and
 * then down columns. focusRecord fills the parameter record as the kernel runner would, and run
 * passes that record with an image to weightMapOf. The results are checked against fixed
 * expectations, against references written out here (the single-scale mce mean, the pyramid as the
 * mean of three resampled levels, and the plane blur), and across thread counts, abort and
 * exhausted memory. Any test that restarts the engine or sets the abort or panorama flag sets them
 * back before it ends.
 */
#include "AddressSpaceLimit.h"
#include "EngineFixture.h"
#include "WeightMapTestKit.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Types.h"
#include "engine/kernels/exposure/MP_FocusStack.h"
#include "engine/kernels/exposure/MP_HDRWeightMaps.h"
#include "engine/pixels/MP_Resample.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <tuple>
#include <vector>

namespace focus_stack_test {

namespace {

using Map = std::vector<uint16_t>;
using Image = std::vector<uint16_t>;

// The ten focus-stack kernels that the loops below cover: six single-scale measures and their four
// pyramid variants.
const char* const kKernels[] = {"MP_calcPixelHDRfocusstacklin",        "MP_calcPixelHDRfocusstacklum",
                                "MP_calcPixelHDRfocusstackmce",        "MP_calcPixelHDRfocusstackmse",
                                "MP_calcPixelHDRfocusstackvar",        "MP_calcPixelHDRfocusstackrgb",
                                "MP_calcPixelHDRfocusstackpyramidmce", "MP_calcPixelHDRfocusstackpyramidmse",
                                "MP_calcPixelHDRfocusstackpyramidvar", "MP_calcPixelHDRfocusstackpyramidrgb"};

// The record as the kernel runner completes it: footprint of radius
// trunc(p0 x 50), loop step 1 + m / 1000.
MP_Params focusRecord(float p0, float p2, float p3)
{
    // The record is zeroed first, so every field not set below reads as 0 in the kernels.
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = p0;
    p.p[2][0] = p2;
    p.p[3][0] = p3;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 1000.0f;
    p.kernel_exponent = 2.0f;
    // The radius is max(1, trunc(p0 × 50)): p0 = 0.1 gives 5, and p0 = 0 is raised to 1.
    // mceReference later reads row half-widths from p.lx[500 + k] of this record.
    MP_calcKernelWidths(std::max(1, int(p0 * 50.0f)), &p);
    // The luminance weights are copied from the engine's current settings, so the kernels that
    // weigh by luminance see the same weights a real run would.
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    return p;
}

// The optional result pointer receives the kernel's status code. When it is null, weightMapOf
// handles the status itself.
Map run(const char* kernel, const Image& src, int w, int h, const MP_Params& p, int* result = nullptr)
{
    return weightMapOf(kernel, src, w, h, p, result);
}

// All three channels of each pixel are equal, so the image is grey. Values fall in (65536 −
// spread) / 2 up to that plus spread − 1: spread 40000 gives 12768 .. 52767, and the default gives
// the full 0 .. 65535. A fixed seed makes every image reproducible.
Image randomImage(int w, int h, uint32_t seed, int spread = 65536)
{
    std::mt19937 rng(seed);
    Image img(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        const uint16_t v = uint16_t(int(rng() % uint32_t(spread)) + (65536 - spread) / 2);
        img[i] = img[i + 1] = img[i + 2] = v;
    }
    return img;
}

// This averages columns x0 .. x1 − 1 over all h rows. An empty column range divides by zero.
double meanOver(const Map& m, int w, int x0, int x1, int h)
{
    double s = 0;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x)
            s += m[size_t(y) * w + size_t(x)];
    return s / double((x1 - x0) * h);
}

// The mce measure and the footprint mean written out directly.
Map mceReference(const Image& img, int w, int h, const MP_Params& p)
{
    // The radius uses the same formula as focusRecord, so the reference footprint matches the
    // kernel's footprint.
    const int m = std::max(1, int(p.p[0][0] * 50.0f));
    // weight = (2 × p2)³, so p2 = 0.5 gives 1 and p2 = 1 gives 8. The offset t = p3 × 0.07 is
    // subtracted after averaging; for example, p3 = 0.2 gives 0.014.
    const float weight = std::pow(p.p[2][0] * 2.0f, 3.0f), t = p.p[3][0] * 0.5f * 0.14f;
    // S sums the three channels at a position clamped into the image, so the border pixels are
    // repeated outward.
    const auto S = [&](int x, int y) {
        const uint16_t* q = &img[(size_t(std::clamp(y, 0, h - 1)) * w + size_t(std::clamp(x, 0, w - 1))) * 3];
        return int(q[0]) + int(q[1]) + int(q[2]);
    };
    std::vector<double> measure(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            // For each of the eight neighbours, the channel-sum difference is scaled to about 0..1
            // and cubed. The measure is the square root of the mean of the eight cubes, where
            // 0.125 = 1/8.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) {
                        const double a = std::abs(S(x + dx, y + dy) - S(x, y)) / 65535.0 * 0.33333;
                        sum += a * a * a;
                    }
            measure[size_t(y) * w + size_t(x)] = std::sqrt(sum * 0.125);
        }
    Map out(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            int n = 0;
            // Footprint rows and columns are clipped to the image, and n counts only the samples
            // actually read. Near a border the mean is therefore over fewer samples, not padded
            // with zeros.
            for (int k = std::max(-m, -y); k <= std::min(m, h - 1 - y); ++k) {
                const int hw = p.lx[500 + k];
                for (int c = std::max(x - hw, 0); c <= std::min(x + hw, w - 1); ++c, ++n)
                    sum += measure[size_t(y + k) * w + size_t(c)];
            }
            // The footprint mean is scaled by the weight, the offset is subtracted, and the result
            // is encoded with the engine's own weight encoding. A small rounding difference is
            // allowed by the comparing test.
            out[size_t(y) * w + size_t(x)] = MP_encodeHDRWeight(float(sum / n * weight - t));
        }
    return out;
}

} // namespace

using FocusStack = EngineTest;

TEST_F(FocusStack, EveryKernelRunsItsOwnDriver)
{
    for (const char* k : kKernels)
        EXPECT_FALSE(MP_IsKernelStandIn(k)) << k;
    EXPECT_FALSE(MP_IsKernelStandIn("MP_calcPixelHDRlinBlurHorVer"));
}

TEST_F(FocusStack, UniformImagesWeighOneAndStrongWeightSaturates)
{
    const int w = 40, h = 30;
    // The flat image has no detail at all. For every kernel and both offsets, each weight must
    // encode to exactly 1.
    const Image flat(size_t(w) * h * 3, 20000);
    for (const char* k : kKernels)
        for (float t : {0.0f, 0.6f})
            EXPECT_EQ(run(k, flat, w, h, focusRecord(0.1f, 0.5f, t)), Map(size_t(w) * h, 1)) << k << " t " << t;
    // Weak detail: W = 8 at p[2][0] = 1 lifts it to full weight.
    const Image weak = randomImage(w, h, 3, 40000);
    // Only these two measures are checked for saturation. The map with W = 8 must reach 65535
    // somewhere, and its mean must be more than four times that of the map with W = 1.
    for (const char* k : {"MP_calcPixelHDRfocusstacklum", "MP_calcPixelHDRfocusstackvar"}) {
        const Map full = run(k, weak, w, h, focusRecord(0.04f, 1.0f, 0.0f));
        const Map normal = run(k, weak, w, h, focusRecord(0.04f, 0.5f, 0.0f));
        EXPECT_GT(std::count(full.begin(), full.end(), 65535), 0) << k;
        EXPECT_GT(meanOver(full, w, 0, w, h), 4.0 * meanOver(normal, w, 0, w, h)) << k;
    }
}

TEST_F(FocusStack, RadiusZeroCountsAsOneAndTinyImagesWork)
{
    const int w = 24, h = 18;
    const Image img = randomImage(w, h, 9);
    for (const char* k : kKernels) {
        // p0 = 0 is raised to radius 1 by the max in focusRecord, so its map must equal the one
        // for p0 = 0.02, whose trunc(0.02 × 50) is also 1.
        EXPECT_EQ(run(k, img, w, h, focusRecord(0.0f, 0.5f, 0.1f)), run(k, img, w, h, focusRecord(0.02f, 0.5f, 0.1f)))
            << k;
        const Image tiny = randomImage(2, 2, 4);
        // The result is preset to a value no kernel returns, so the check proves the kernel wrote
        // its status.
        int result = -9;
        const Map m = run(k, tiny, 2, 2, focusRecord(0.1f, 0.5f, 0.0f), &result);
        EXPECT_EQ(result, MP_SUCCESS) << k;
        // Even a 2 × 2 image must give a nonzero weight at every pixel.
        EXPECT_EQ(std::count(m.begin(), m.end(), 0), 0) << k;
    }
}

TEST_F(FocusStack, SharpHalfWeighsMoreThanTheBlurredHalf)
{
    const int w = 256, h = 128;
    Image img = randomImage(w, h, 17);
    // The right half: the same texture box-blurred (5 x 5).
    const Image sharp = img;
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) {
            int sum = 0, n = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    // The window is clamped to the right half, so the sharp left texture never
                    // leaks into the blurred side.
                    const int xx = std::clamp(x + dx, w / 2, w - 1), yy = std::clamp(y + dy, 0, h - 1);
                    // Only channel 0 is read, because randomImage makes grey pixels.
                    sum += sharp[(size_t(yy) * w + size_t(xx)) * 3];
                    ++n;
                }
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + size_t(x)) * 3 + size_t(c)] = uint16_t(sum / n);
        }
    for (const char* k : kKernels) {
        const Map m = run(k, img, w, h, focusRecord(0.1f, 0.5f, 0.0f));
        // Eight columns on either side of the seam are left out, since footprints of radius 5
        // there straddle both halves.
        EXPECT_GT(meanOver(m, w, 0, w / 2 - 8, h), 1.5 * meanOver(m, w, w / 2 + 8, w, h)) << k;
    }
}

TEST_F(FocusStack, SingleScaleMeanEqualsThePlainFootprintSum)
{
    // The cases include a small odd size and a radius of 15 on a 37 × 23 image, where the
    // footprints are heavily clipped by the borders. Each seed is the image width.
    for (const auto& [w, h, p0] : {std::tuple{64, 40, 0.1f}, std::tuple{11, 9, 0.1f}, std::tuple{37, 23, 0.3f}}) {
        const Image img = randomImage(w, h, uint32_t(w));
        const MP_Params p = focusRecord(p0, 0.6f, 0.2f);
        const Map got = run("MP_calcPixelHDRfocusstackmce", img, w, h, p), want = mceReference(img, w, h, p);
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_NEAR(got[i], want[i], 1) << w << "x" << h << " at " << i % size_t(w) << "," << i / size_t(w);
    }
}

TEST_F(FocusStack, PyramidIsTheMeanOfItsThreeLevels)
{
    // Each level made by the single-scale kernel (checked against the plain
    // footprint sum above) on the reduced image, enlarged by the engine's
    // bilinear resampling; the pyramid is their integer mean.
    const int w = 61, h = 45;
    const Image img = randomImage(w, h, 31);
    const MP_Params p = focusRecord(0.08f, 0.6f, 0.1f);
    const char* const pairs[][2] = {{"MP_calcPixelHDRfocusstackpyramidmce", "MP_calcPixelHDRfocusstackmce"},
                                    {"MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackmse"},
                                    {"MP_calcPixelHDRfocusstackpyramidvar", "MP_calcPixelHDRfocusstackvar"},
                                    {"MP_calcPixelHDRfocusstackpyramidrgb", "MP_calcPixelHDRfocusstackrgb"}};
    for (const auto& pair : pairs) {
        std::vector<uint32_t> sum(size_t(w) * h, 0);
        for (float scale : {1.0f, 0.5f, 0.25f}) {
            // Level sizes are truncated and kept at least 1: 61 × 45 gives 30 × 22 at half scale
            // and 15 × 11 at a quarter.
            const int lw = std::max(1, int(float(w) * scale)), lh = std::max(1, int(float(h) * scale));
            Image level = img;
            if (scale < 1.0f) {
                level.assign(size_t(lw) * lh * 3, 0);
                // The source is reduced with the engine's RGB48 crop-and-scale, the same
                // resampling the pyramid is expected to use.
                MP_MT_CropAndScaleRGB48(float(lw), float(lh), float(lw), float(w), float(h), 0, 0, float(w), float(h),
                                        img.data(), level.data());
            }
            // The same record p is used on every level, so the footprint radius in pixels is not
            // rescaled per level.
            Map map = run(pair[1], level, lw, lh, p);
            if (scale < 1.0f) {
                Map full(size_t(w) * h);
                // The level's weight map is enlarged back to w × h with the engine's grey
                // resampling before it is summed.
                MP_MT_ResampleGrey16(float(w), float(h), float(w), float(lw), float(lh), 0, 0, float(lw), float(lh),
                                     map.data(), full.data());
                map = full;
            }
            // A 32-bit sum holds three 16-bit maps without overflow. The integer division by 3
            // below truncates.
            for (size_t i = 0; i < sum.size(); ++i)
                sum[i] += map[i];
        }
        const Map got = run(pair[0], img, w, h, p);
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_NEAR(got[i], sum[i] / 3, 1) << pair[0] << " at " << i;
    }
}

TEST_F(FocusStack, RowsAndThreadCounts)
{
    const int threads = MP_UI_GetThreadCount();
    // 64 rows per thread plus 5 keeps the row bands from dividing evenly. The 13-row case has
    // fewer rows than most thread counts.
    for (int h : {threads * 64 + 5, 13}) {
        const int w = 9;
        const Image img = randomImage(w, h, uint32_t(h));
        for (const char* k : kKernels) {
            const MP_Params p = focusRecord(0.06f, 0.5f, 0.1f);
            const Map many = run(k, img, w, h, p);
            EXPECT_EQ(std::count(many.begin(), many.end(), 0), 0) << k << " h " << h;
            // With one thread the map must be bit-identical to the multi-threaded map. The thread
            // count is then restored for the next kernel.
            restartEngineQuietly(1);
            EXPECT_EQ(run(k, img, w, h, p), many) << k << " h " << h;
            restartEngineQuietly(threads);
        }
    }
}

TEST_F(FocusStack, AbortGivesAborted)
{
    const int w = 16, h = 16;
    const Image img = randomImage(w, h, 1);
    // Abort is raised before any run, so every kernel must report MP_ABORTED. The flag is cleared
    // afterwards, or later tests would abort too.
    MP_UI_SetAbort(1);
    for (const char* k : kKernels) {
        int result = 0;
        run(k, img, w, h, focusRecord(0.06f, 0.5f, 0.1f), &result);
        EXPECT_EQ(result, MP_ABORTED) << k;
    }
    MP_UI_SetAbort(0);
}

TEST_F(FocusStack, MissingWorkMemoryWritesNothing)
{
#ifdef ZR_UNDER_ASAN
    GTEST_SKIP() << "no address-space limit under the sanitizer";
#endif
    // At 8 bytes per pixel, 4 × 2500000 pixels need 80 MB of work planes.
    constexpr int w = 4, h = 2500000; // 80 MB of float pairs and more
    const Image src(size_t(w) * h * 3, 30000);
    Map out(size_t(w) * h, 7);
    // A small run first, outside the limit, so that whatever the kernel sets up once is already in
    // place before memory is capped.
    run("MP_calcPixelHDRfocusstackmce", randomImage(8, 8, 1), 8, 8, focusRecord(0.0f, 0.5f, 0.0f));
    const MP_Params p = focusRecord(0.02f, 0.5f, 0.0f);
    for (const char* k : {"MP_calcPixelHDRfocusstackmce", "MP_calcPixelHDRfocusstackpyramidvar"}) {
        // The engine's scratch buffer is released and freed heap is handed back to the system, so
        // the big run must allocate its planes under the limit.
        MP_FreeScratchBuffer();
        malloc_trim(0);
        int result = 0;
        {
            // The address space is allowed only 16 MiB of headroom inside this scope.
            AddressSpaceLimit limit(16u << 20);
            if (!limit.active())
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            // If an 80 MB allocation still succeeds under the limit, the failure cannot be
            // provoked and the test is skipped.
            if (!allocationFails(size_t(w) * h * 8))
                GTEST_SKIP() << "freed memory still serves the work planes";
            result = MP_CalcKernelByName(k, w, h, src.data(), out.data(), 6, 2, &p, -1, 0.0f, 1.0f);
        }
        EXPECT_EQ(result, MP_OUTOFMEMORY) << k;
        // Each destination pixel must still hold the 7 it was filled with, showing that nothing
        // was written on failure.
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; })) << k;
    }
}

using LinearPlaneBlur = EngineTest;

TEST_F(LinearPlaneBlur, TwoPassesOfRadiusTwoAndTheirLimits)
{
    const int w = 15, h = 9;
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    // A total radius of 4 over 2 passes gives radius 2 per pass, the same radius / passes split
    // the reference below uses.
    p.p[0][0] = 4;
    p.p[1][0] = 2;
    // An impulse through one pass of radius 2 covers x - 1 .. x + 2 of each
    // window: it lands on columns 5 .. 8 of row 4 for an impulse at (7, 4).
    Map impulse(size_t(w) * h, 0);
    impulse[size_t(4) * w + 7] = 65535;
    Map other(impulse.size(), 0);
    MP_Params one = p;
    // One pass with total radius 2 is a single pass of radius 2.
    one.p[1][0] = 1;
    one.p[0][0] = 2;
    // The strides of 2 and 2 mark single-channel 16-bit planes.
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, impulse.data(), other.data(), 2, 2, &one), MP_SUCCESS);
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(other[size_t(4) * w + size_t(x)] > 0, x >= 5 && x <= 8) << x;
    // Into another buffer the passes do not compound; in place they do.
    Map twice(impulse.size(), 0);
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, impulse.data(), twice.data(), 2, 2, &p), MP_SUCCESS);
    // Into a separate buffer, each pass reads the original plane again. Two passes therefore equal
    // one pass.
    EXPECT_EQ(twice, other);
    Map inPlace = impulse;
    // In place, the second pass reads the first pass's output. The impulse then spreads one column
    // further left, to column 4.
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, inPlace.data(), inPlace.data(), 2, 2, &p), MP_SUCCESS);
    EXPECT_NE(inPlace, other);
    EXPECT_GT(inPlace[size_t(4) * w + 4], 0);
    // A constant plane stays constant.
    Map flat(impulse.size(), 30000);
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, flat.data(), flat.data(), 2, 2, &p), MP_SUCCESS);
    EXPECT_EQ(flat, Map(impulse.size(), 30000));
    // No radius: nothing in place, a copy into another buffer.
    MP_Params none = p;
    // A total radius of 1 over 2 passes truncates to a per-pass radius of 0, so the plane is not
    // blurred.
    none.p[0][0] = 1;
    Map kept = impulse, copy(impulse.size(), 5);
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, kept.data(), kept.data(), 2, 2, &none), MP_SUCCESS);
    EXPECT_EQ(kept, impulse);
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, impulse.data(), copy.data(), 2, 2, &none), MP_SUCCESS);
    EXPECT_EQ(copy, impulse);
    // Zero passes likewise leaves the plane in place unchanged.
    none.p[1][0] = 0;
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, kept.data(), kept.data(), 2, 2, &none), MP_SUCCESS);
    EXPECT_EQ(kept, impulse);
}

// The plane blur by its definition: each pass averages the 2r samples
// x - r + 1 .. x + r of every row (edges repeated, or wrapped in panorama
// mode), then the same down every column.
Map referencePlaneBlur(const Map& plane, int w, int h, int r, int passes, bool wrap)
{
    // out starts as a copy of the plane, so zero passes return the plane as it is.
    Map out = plane;
    for (int k = 0; k < passes; ++k) {
        // Every pass reads plane, not out. Passes therefore do not compound, which matches the
        // kernel writing into another buffer.
        Map across(plane.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t sum = 0;
                for (int i = x - r + 1; i <= x + r; ++i)
                    sum += plane[size_t(y) * w + size_t(wrap ? ((i % w) + w) % w : std::clamp(i, 0, w - 1))];
                // The 2r-sample sum is divided with integer truncation, as the kernel is expected
                // to do.
                across[size_t(y) * w + size_t(x)] = uint16_t(sum / (2 * r));
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t sum = 0;
                for (int i = y - r + 1; i <= y + r; ++i)
                    sum += across[size_t(std::clamp(i, 0, h - 1)) * w + size_t(x)];
                out[size_t(y) * w + size_t(x)] = uint16_t(sum / (2 * r));
            }
    }
    return out;
}

TEST_F(LinearPlaneBlur, BandsAgreeWithTheDefinitionForAnyThreadCount)
{
    const int threads = MP_UI_GetThreadCount();
    const struct
    {
        int w, h;
        float radius, passes;
    } cases[] = {{173, 131, 14, 2}, {40, 300, 60, 3}, {7, 5, 40, 1}, {2, 9, 3, 1}};
    for (const auto& c : cases)
        for (bool wrap : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " r " << c.radius / c.passes << " wrap " << wrap);
            Map plane(size_t(c.w) * c.h);
            uint32_t seed = uint32_t(c.w * 7919 + c.h);
            // A linear congruential sequence fills each plane deterministically, and its high 16
            // bits become the samples.
            for (uint16_t& v : plane)
                v = uint16_t((seed = seed * 1664525u + 1013904223u) >> 16);
            MP_Params p;
            std::memset(&p, 0, sizeof p);
            p.p[0][0] = c.radius;
            p.p[1][0] = c.passes;
            // The reference caps the per-pass radius at w − 1, as the kernel is expected to do.
            // Heights are not capped.
            const int r = std::min(int(c.radius / c.passes), c.w - 1);
            const Map expected = referencePlaneBlur(plane, c.w, c.h, r, int(c.passes), wrap);
            for (int n : {threads, 1}) {
                restartEngineQuietly(n);
                // Panorama mode is set after each engine restart, so every run sees the intended
                // mode.
                MP_UI_SetPanoramaMode(wrap ? 1 : 0);
                Map out(plane.size());
                ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(c.w, c.h, plane.data(), out.data(), 2, 2, &p), MP_SUCCESS);
                EXPECT_EQ(out, expected) << n << " threads";
            }
            // The original thread count and plain mode are restored before the next case.
            restartEngineQuietly(threads);
            MP_UI_SetPanoramaMode(0);
        }
}

TEST_F(LinearPlaneBlur, PanoramaWrapsTheHorizontalWindow)
{
    const int w = 12, h = 3;
    Map plane(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        plane[size_t(y) * w + size_t(w - 1)] = 60000;
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = 2;
    p.p[1][0] = 1;
    Map plain(plane.size()), wrapped(plane.size());
    MP_calcPixelHDRlinBlurHorVer(w, h, plane.data(), plain.data(), 2, 2, &p);
    MP_UI_SetPanoramaMode(1);
    MP_calcPixelHDRlinBlurHorVer(w, h, plane.data(), wrapped.data(), 2, 2, &p);
    MP_UI_SetPanoramaMode(0);
    // Row 1, column 0 reads columns −1 .. 2. Clamped, −1 is column 0 and stays dark; wrapped, −1
    // is column 11.
    EXPECT_EQ(plain[size_t(1) * w], 0);
    EXPECT_GT(wrapped[size_t(1) * w], 0) << "the last column reaches the first";
}

} // namespace focus_stack_test
