// The gradation curves: the gain table of a six-point curve read at each
// pixel's luminance, plain and blending, and the logarithmic variant.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourFrame.h"
#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/opencl/OpenCLManager.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace gradation_test {

namespace {
using Points = std::initializer_list<std::pair<float, float>>;
// Six knots on the line y = x at steps of 0.2, so the curve asks for no change at any knot.
const Points diagonal = {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}};
// The two lower inner knots sit below the diagonal and the two upper ones above it, with both ends
// kept at 0 and 1, so darks are pulled down and lights pushed up.
const Points sCurve = {{0, 0}, {0.2f, 0.15f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.85f}, {1, 1}};

// Adds nothing of its own; every test below runs with the setup and teardown of ColourKernelTest.
class Gradation : public ColourKernelTest
{
};

} // namespace

// Goes through OpenCLManager::executeKernel instead of the pixel function, because only that
// runner may skip a diagonal curve. The destination is prefilled with 7, so a skipped run is one
// that leaves every sample at 7.
TEST_F(Gradation, KernelRunnerSkipsTheDiagonalOnlyAtNormalMode)
{
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    // Pins the calculation mode to the CPU before the call through the OpenCL manager.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const int w = 32, h = 24;
    const Image src = seededImage(w, h, 3);
    for (const char* name : {"MP_calcPixelGradationLagrange", "MP_calcPixelLogGradationLagrange"})
        for (float mode : {0.0f, 1.0f}) {
            ColourRecord r(1);
            // The diagonal curve goes in spline slot 0 and layer slot 1 gets the mode under test
            // with 100 as its third value; mode 0 is the case the test name calls normal mode.
            r.spline(0, diagonal).layer(1, mode, 100.0f);
            Image dst(src.size(), 7);
            ::testing::internal::CaptureStdout();
            // The runner's printing is captured around the call and thrown away, so it does not
            // reach the test log.
            const int result =
                OpenCLManager::instance()->executeKernel(name, w, h, src.data(), dst.data(), 6, 6, r.get(), -1, 0.0f, 1.0f);
            ::testing::internal::GetCapturedStdout();
            EXPECT_EQ(result, MP_SUCCESS);
            const bool untouched = std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; });
            // Both kernel names must leave the image untouched at mode 0 and must write it at mode
            // 1, so a skip that also fires at other modes fails here.
            EXPECT_EQ(untouched, mode == 0.0f) << name << " at mode " << mode;
        }
}

// Calls the pixel function directly, past the runner's skip, to show that the diagonal still
// changes values near the ends of the range.
TEST_F(Gradation, DiagonalCalledDirectlyIsNotTheIdentity)
{
    ColourRecord r(1);
    r.spline(0, diagonal).exactWeights();
    // Mid grey sits between knots that lie on the diagonal, so it comes back within 1 of its
    // input.
    const auto grey = onePixel(MP_calcPixelGradationLagrange, r, 32767, 32767, 32767);
    for (int v : grey)
        EXPECT_NEAR(v, 32767, 1);
    // The end knots sit at -0.01 and 1.01: near-black is lifted strongly.
    const auto one = onePixel(MP_calcPixelGradationLagrange, r, 1, 1, 1);
    for (int v : one)
        EXPECT_NEAR(v, 616, 2);
    // All three channels take the one gain read at the pixel's luminance index, so an
    // equal-channel input stays equal on output.
    EXPECT_EQ(one[0], one[1]);
    EXPECT_EQ(one[1], one[2]);
    // Index 0 has gain 0, also when one channel is not 0.
    EXPECT_EQ(onePixel(MP_calcPixelGradationLagrange, r, 1, 0, 0), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(onePixel(MP_calcPixelGradationLagrange, r, 0, 0, 0), (std::array<int, 3>{0, 0, 0}));
    // Full white comes back near 64919, about 1% darker, so the diagonal is not the identity at
    // the top end either.
    for (int v : onePixel(MP_calcPixelGradationLagrange, r, 65535, 65535, 65535))
        EXPECT_NEAR(v, 64919, 2);
}

TEST_F(Gradation, SCurveKeepsGreyAndOrderAndChannelRatios)
{
    ColourRecord r(1);
    r.spline(0, sCurve).exactWeights();
    const int w = 1024, h = 4;
    const Image ramp = greyRamp(w, h);
    const Image out = runKernel(MP_calcPixelGradationLagrange, r, ramp, w, h);
    // Starts at 0, so the first ramp pixel only has to be non-negative.
    int previous = 0;
    for (int x = 0; x < w; ++x) {
        const uint16_t* p = pixelAt(out, w, x, 2);
        EXPECT_EQ(p[0], p[1]) << x;
        EXPECT_EQ(p[1], p[2]) << x;
        // Each output must be at least as large as the one to its left: the curve keeps the order
        // of the grey ramp.
        EXPECT_GE(int(p[0]), previous) << x;
        previous = p[0];
    }
    // Darker below the middle, brighter above it.
    EXPECT_LT(pixelAt(out, w, w / 4, 0)[0], pixelAt(ramp, w, w / 4, 0)[0]);
    EXPECT_GT(pixelAt(out, w, 3 * w / 4, 0)[0], pixelAt(ramp, w, 3 * w / 4, 0)[0]);

    // Coloured pixels that do not clip keep their ratios: all channels take
    // one gain k, so out_c = trunc(c k) and k follows from the largest channel.
    const Image colours = makeRGB48(200, 200, [](int x, int y, int c) {
        // Channel values run from 1000 to 50999; the c * 9001 term gives each channel a different
        // value, so the pixels are coloured.
        const int v = (x * 331 + y * 173 + c * 9001) % 50000;
        return 1000 + v;
    });
    const Image coloured = runKernel(MP_calcPixelGradationLagrange, r, colours, 200, 200);
    double worst = 0.0;
    for (size_t i = 0; i < colours.size(); i += 3) {
        const uint16_t* in = &colours[i];
        const uint16_t* o = &coloured[i];
        // The gain is estimated from the largest channel, where truncating to an integer moves the
        // ratio out / in the least.
        const int m = int(std::max_element(in, in + 3) - in);
        // A clipped largest channel no longer carries the gain, so such pixels are left out of the
        // ratio check.
        if (o[m] == 65535)
            continue;
        const double k = double(o[m]) / double(in[m]);
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::fabs(double(o[c]) - double(in[c]) * k));
    }
    // Up to 2 is allowed: one unit for truncating each channel, and one for the error in k
    // estimated from an integer output.
    EXPECT_LE(worst, 2.0);
}

TEST_F(Gradation, GainAboveOneClipsEachChannelOnItsOwn)
{
    ColourRecord r(1);
    r.spline(0, sCurve).exactWeights();
    // Luminance index .25 x 65000 + .5 x 45000 + .25 x 30000 = 46250.
    const auto plain = onePixel(MP_calcPixelGradationLagrange, r, 65000, 45000, 30000);
    // The gain is read straight from the shared table at the index worked out in the comment
    // above, so the expected values need no second copy of the curve.
    const float k = MP_SharedLUT[46250];
    // 65535 / 65000 is about 1.0082; a gain above it sends red past 65535, which is the case under
    // test.
    ASSERT_GT(k, 65535.0f / 65000.0f);
    // Only red is clipped, while green and blue keep the full gain with truncation, so the channel
    // ratios are not kept once one channel clips.
    EXPECT_EQ(plain[0], 65535);
    EXPECT_EQ(plain[1], int(45000.0f * k));
    EXPECT_EQ(plain[2], int(30000.0f * k));

    // The blending worker clips at 1 the same way.
    ColourRecord half = r;
    // With layer slot 1 at mode 0 and 99.99, the record takes the blending worker. Its float
    // arithmetic is not the plain worker's, so the checks below allow 2 units.
    half.layer(1, 0.0f, 99.99f);
    const auto blended = onePixel(MP_calcPixelGradationLagrange, half, 65000, 45000, 30000);
    EXPECT_NEAR(blended[0], 65535, 2);
    EXPECT_NEAR(blended[1], plain[1], 2);
    EXPECT_NEAR(blended[2], plain[2], 2);
}

TEST_F(Gradation, LogarithmicCurvePassesThroughTheSquaredKnots)
{
    ColourRecord r(1);
    r.spline(0, {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.7f}, {0.8f, 0.8f}, {1, 1}}).exactWeights();
    // 0.36 is 0.6 squared, and 0.36 × 65535 truncates to 23592. On the logarithmic curve the knot
    // (0.6, 0.7) becomes (0.36, 0.49), so this grey should come out near 0.49 × 65535 ≈ 32112.
    const uint16_t g = uint16_t(0.36f * 65535.0f);
    const auto out = onePixel(MP_calcPixelLogGradationLagrange, r, g, g, g);
    for (int v : out)
        EXPECT_NEAR(v, 0.49 * 65535.0, 2.0);
    // The same curve unsquared sends that grey elsewhere.
    EXPECT_GT(std::abs(onePixel(MP_calcPixelGradationLagrange, r, g, g, g)[0] - out[0]), 1000);

    // One record twice: the same image, the record untouched (runKernel checks it).
    const Image src = seededImage(64, 64, 9);
    EXPECT_TRUE(runKernel(MP_calcPixelLogGradationLagrange, r, src, 64, 64) ==
                runKernel(MP_calcPixelLogGradationLagrange, r, src, 64, 64));
}

TEST_F(Gradation, LogarithmicWithoutScratchBufferWritesNothing)
{
    // Runs only where an address-space limit of 2^40 bytes can be set; otherwise the test is
    // skipped with the helper's reason.
    if (!AddressSpaceLimit(size_t(1) << 40).active())
        GTEST_SKIP() << AddressSpaceLimit::skipReason();
    ColourRecord r(1);
    r.spline(0, sCurve);
    const Image src = seededImage(40, 30, 2);
    // In a child process of its own: emptying the heap disturbs no other test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto withoutMemory = [&] {
        alarm(60); // a driver that ran on without memory might hang the child
        // 0x5a5a fills the output as a sentinel, so any write by the kernel shows.
        Image out(src.size(), 0x5a5a);
        int result = 0;
        {
            // The failing allocations last only for the kernel call; the check and the print after
            // it run with memory again.
            FailingLargeAllocations fail(262144);
            result = MP_calcPixelLogGradationLagrange(40, 30, src.data(), out.data(), 6, 6, r.get());
        }
        const bool untouched = std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 0x5a5a; });
        // EXPECT_EXIT matches this line against the child's stderr, so result and sentinel state
        // have to be printed there.
        std::fprintf(stderr, "result %d, %s\n", result, untouched ? "untouched" : "written");
        // The child always exits with 0, so only the printed text decides pass or fail.
        std::exit(0);
    };
    // Expects result -1 with the sentinel intact: a failed allocation must return before the
    // kernel writes to the destination.
    EXPECT_EXIT(withoutMemory(), ::testing::ExitedWithCode(0), "result -1, untouched");
    // With memory the same call succeeds.
    EXPECT_FALSE(runKernel(MP_calcPixelLogGradationLagrange, r, src, 40, 30) == src);
}

TEST_F(Gradation, SmallImagesRunOnFewerBandsInOneRound)
{
    // Starts the engine with 16 workers; the largest case below reaches that count of bands.
    startEngine(16);
    ColourRecord r(1);
    r.spline(0, sCurve);
    struct Case
    {
        int side, bands;
    };
    // Side 100 runs on 2 bands, 400 on 4 and 1000 on all 16, so small images use fewer bands than
    // there are workers.
    for (const Case c : {Case{100, 2}, Case{400, 4}, Case{1000, 16}}) {
        const Image src = seededImage(c.side, c.side, 4);
        ProgressLog log(0.25f, 0.5f);
        runKernel(MP_calcPixelGradationLagrange, r, src, c.side, c.side);
        EXPECT_EQ(mp_colour::lastRoundBands(), c.bands) << c.side;
        // A single round reports progress once. With the log's 0.25 and 0.5 that one report is
        // 0.75, their sum.
        ASSERT_EQ(log.fractions().size(), 1u) << c.side;
        EXPECT_FLOAT_EQ(log.fractions()[0], 0.75f);
    }
}

TEST_F(Gradation, ThreadCountAndInPlaceDoNotChangeTheResult)
{
    const int w = 173, h = 211;
    const Image src = seededImage(w, h, 11);
    ColourRecord plain(1);
    plain.spline(0, sCurve);
    ColourRecord blending = plain;
    // The blending copy adds layer mode 5 at 70 and two overlapping masks in slot 2, so the masked
    // path is compared as well as the plain one.
    blending.layer(1, 5.0f, 70.0f).twoOverlappingMasks(2);
    for (MP_KernelDriver driver : {MP_calcPixelGradationLagrange, MP_calcPixelLogGradationLagrange}) {
        expectThreadAndInPlaceIndependent(driver, plain, src, w, h, "plain");
        expectThreadAndInPlaceIndependent(driver, blending, src, w, h, "blending");
    }
}

TEST_F(Gradation, EveryValueThroughBothWorkersAgrees)
{
    // Mode 0 at full mask opacity takes the blending worker; it differs from
    // the plain worker only by its float rounding.
    ColourRecord plain(1);
    plain.spline(0, sCurve);
    ColourRecord blending = plain;
    // A mask at full opacity with mode 0, so this record takes the blending worker while the curve
    // stays the same as in plain.
    blending.maskSet(2, 0, 2, 0.01f, 0.01f, 1.0f, 0.5f, 1.0f, 5.0f, 5.0f);
    const Image src = everyValueImage();
    for (MP_KernelDriver driver : {MP_calcPixelGradationLagrange, MP_calcPixelLogGradationLagrange}) {
        const Image a = runKernel(driver, plain, src, everyValueSide, everyValueSide);
        const Image b = runKernel(driver, blending, src, everyValueSide, everyValueSide);
        // Counts samples that differ by more than one unit; one unit is the float rounding the
        // comment above allows.
        size_t off = 0;
        for (size_t i = 0; i < a.size(); ++i)
            off += std::abs(int(a[i]) - int(b[i])) > 1;
        // Pixels whose float luminance lands one index away take another gain.
        EXPECT_LT(off, a.size() / 1000);
    }
}

TEST_F(Gradation, VectorWalkGivesTheScalarWalksSamples)
{
    // Odd widths leave tails of fewer than eight pixels in every band.
    struct Case
    {
        const char* what;
        float r, g, b;
        float knot; // y of the middle knots
    };
    // A negative red weight means keep the record's own engine weights. The others set weights
    // past the table, past the int range or to NaN, so the vector walk must match the scalar one
    // on its edge cases too.
    const Case cases[] = {
        {"engine weights", -1.0f, 0.0f, 0.0f, 0.6f},
        {"exact weights", 0.25f, 0.5f, 0.25f, 0.6f},
        {"weights beyond the table", 3.0f, -1.0f, 0.5f, 0.6f},
        {"weights beyond the int range", 1e9f, 0.0f, 0.0f, 0.6f},
        {"a weight that is not a number", std::nanf(""), 0.5f, 0.25f, 0.6f},
        {"a curve that is not a number", 0.25f, 0.5f, 0.25f, std::nanf("")},
    };
    // 257 = 32 × 8 + 1 leaves a one-pixel tail in every row after the eight-wide steps.
    const int w = 257, h = 67;
    const Image random = seededImage(w, h, 23);
    const Image every = everyValueImage();
    for (const Case& c : cases) {
        ColourRecord r(1);
        r.spline(0, {{0, 0}, {0.2f, 0.25f}, {0.4f, c.knot}, {0.6f, 0.7f}, {0.8f, 0.9f}, {1, 1}});
        // NaN >= 0 is false, so the isnan check is needed for the NaN case to reach weights().
        if (c.r >= 0.0f || std::isnan(c.r))
            r.weights(c.r, c.g, c.b);
        for (MP_KernelDriver driver : {MP_calcPixelGradationLagrange, MP_calcPixelLogGradationLagrange}) {
            // The scalar results are made first, then the vector walk is switched on and must
            // reproduce them exactly, bit for bit.
            MP_ColourSetVectorWalk(false);
            const Image scalarRandom = runKernel(driver, r, random, w, h);
            const Image scalarEvery = runKernel(driver, r, every, everyValueSide, everyValueSide);
            MP_ColourSetVectorWalk(true);
            EXPECT_TRUE(runKernel(driver, r, random, w, h) == scalarRandom) << c.what;
            EXPECT_TRUE(runKernel(driver, r, every, everyValueSide, everyValueSide) == scalarEvery) << c.what;
        }
    }
}

} // namespace gradation_test
