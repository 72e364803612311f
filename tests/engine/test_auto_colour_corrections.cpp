// The automatic colour corrections: the polarising filter's chain, pastel
// colours, the tone calibration with its diagram and the automatic RGB
// transform, through their results and their sub-kernel calls.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourFrame.h"
#include "engine/kernels/colour/MP_ColourKernels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// Adds no state to the shared colour kernel fixture; it only gives these tests their own suite
// name.
class AutoColourCorrections : public ColourKernelTest
{
};

using Names = std::vector<std::string>;

// Builds a three-slot record with sliders 0, 1 and 2 set to details, lights and colour. The
// defaults serve the uniform-image and contract tests.
ColourRecord polfilterRecord(float details = 0.5f, float lights = 0.75f, float colour = 0.75f)
{
    ColourRecord r(3);
    r.slider(0, details).slider(1, lights).slider(2, colour);
    return r;
}

ColourRecord pastellRecord(float strength, float depth = 0.5f, float size = 0.5f)
{
    ColourRecord r(3);
    r.slider(0, strength).slider(1, depth).slider(2, size);
    return r;
}

// Sets sliders 0 to 4 to mid, slot 5 to 0 so no diagram is drawn (the diagram test sets it to 1),
// and slot 6 to a mid-grey reference colour.
ColourRecord calibrateRecord()
{
    ColourRecord r(7);
    for (int i = 0; i < 5; ++i)
        r.slider(i, 0.5f);
    r.slider(5, 0.0f).colour(6, 0.5f, 0.5f, 0.5f);
    return r;
}

// Slot 0 holds the brightness and slot 1 the iteration slider. Each test passes its own values
// where the defaults would not exercise the case.
ColourRecord autoTransformRecord(float brightness = 0.15f, float iterations = 0.5f)
{
    ColourRecord r(2);
    r.slider(0, brightness).slider(1, iterations);
    return r;
}

// The twelve floats are read as six interleaved (x, y) points. The curve counts as the identity
// only if every point has y equal to x within 1e-6.
bool onDiagonal(const float* points)
{
    for (int k = 0; k < 6; ++k)
        if (std::fabs(points[2 * k] - points[2 * k + 1]) > 1e-6f)
            return false;
    return true;
}
} // namespace

// With details 0.4, lights 0.6 and colour 0.8, the expected slots work out as follows. Local
// contrast gets 0.75 x 0.4 + 0.25 = 0.55 and soft contrast gets 0.5 - 0.06 = 0.44. Light-shadow
// takes lights and colour light-shadow takes colour. The gradation gets 0.2 x (1 - 0.24) = 0.152,
// and the black-white point a fixed 100.
TEST_F(AutoColourCorrections, PolfilterChainInOrderWithItsSlots)
{
    // The log is created before the run so that every sub-kernel call made during it is captured.
    SubKernelLog log;
    runKernel(MP_calcPixelPolfilter, polfilterRecord(0.4f, 0.6f, 0.8f), seededImage(40, 30, 1), 40, 30);
    EXPECT_EQ(log.names(), (Names{"MP_calcPixelLocalContrast", "MP_calcPixelSoftContrast", "MP_calcPixelLightShadow",
                                  "MP_calcPixelColorLightShadow", "MP_calcPixelGradationLagrange",
                                  "MP_calcPixelautomaticbwpoint"}));
    // Each captured call keeps its record pointer, so the slot values each sub-kernel received can
    // be checked after the run.
    const auto calls = log.calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_FLOAT_EQ(calls[0].record->p[1][0], 0.75f * 0.4f + 0.25f);
    EXPECT_FLOAT_EQ(calls[0].record->p[2][3], 0.8f) << "the bell curve";
    EXPECT_FLOAT_EQ(calls[1].record->p[1][0], 0.5f - 0.15f * 0.4f);
    EXPECT_FLOAT_EQ(calls[2].record->p[2][0], 0.6f);
    EXPECT_FLOAT_EQ(calls[3].record->p[0][0], 0.8f);
    EXPECT_FLOAT_EQ(calls[4].record->p[0][3], 0.2f * (1.0f - 0.4f * 0.6f));
    // The exact comparison holds because the value is a constant rather than derived from a
    // slider.
    EXPECT_EQ(calls[5].record->p[0][1], 100.0f);
    // The first reads the source, the others work in place on the work image.
    for (size_t i = 1; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].source, calls[0].destination) << calls[i].name;
}

// Every pixel of the constant image has the same luminance, so the last step must see equal
// minimum and maximum luminance. The output must also stay one colour.
TEST_F(AutoColourCorrections, PolfilterKeepsAUniformImageUniform)
{
    SubKernelLog log;
    const Image out = runKernel(MP_calcPixelPolfilter, polfilterRecord(), constantImage(24, 18, 30000, 20000, 10000),
                                24, 18);
    const auto calls = log.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().record->lummin, calls.back().record->lummax);
    // Starting at 3 skips pixel 0, which is the reference, and i % 3 picks the same channel of
    // that first pixel.
    for (size_t i = 3; i < out.size(); ++i)
        ASSERT_EQ(out[i], out[i % 3]) << i;
}

// Depth and size are 0 here, so only the strength varies. Black must come back as black, and dark,
// mid and full greys must keep three equal channels.
TEST_F(AutoColourCorrections, PastellKeepsBlackAndGreys)
{
    for (float strength : {0.0f, 0.5f, 1.0f}) {
        EXPECT_EQ(onePixel(MP_calcPixelPastell, pastellRecord(strength, 0.0f, 0.0f), 0, 0, 0),
                  (std::array<int, 3>{0, 0, 0}));
        for (int v : {1000, 32768, 65535}) {
            const auto out = onePixel(MP_calcPixelPastell, pastellRecord(strength, 0.0f, 0.0f), v, v, v);
            EXPECT_EQ(out[0], out[1]) << strength << ", " << v;
            EXPECT_EQ(out[1], out[2]) << strength << ", " << v;
        }
    }
}

// Drives the slice worker directly, with a job context built by hand and strength 1 written into
// the context values. The expected result is the value raised to the power 0.1: 32768 / 65535 =
// 0.50001 becomes about 0.933, or roughly 61150.
TEST_F(AutoColourCorrections, PastellAtFullStrengthLiftsMidGrey)
{
    // The HSV row pass alone (the soft contrast after it reshapes even a
    // uniform image).
    const uint16_t g = 32768;
    const Image src = constantImage(4, 3, g, g, g);
    Image work(src.size(), 0);
    const ColourRecord r = pastellRecord(1.0f);
    mp_colour::MP_KernelJobContext& c = mp_colour::beginJob(4, 3, src.data(), work.data(), r.get());
    c.work = work.data();
    c.values.generic.f[0] = 1.0f;
    // One task spanning rows 0 to 3 covers the whole 4 x 3 image in a single call.
    TaskFuncParams t;
    t.ystart = 0;
    t.yend = 3;
    t.params = r.get();
    t.context = &c;
    MP_calcPastellSlice(t);
    for (uint16_t v : work)
        ASSERT_NEAR(v / 65535.0, std::pow(32768.0 / 65535.0, 0.1), 0.0001);
}

// Only the fractions 0.4 and 0.9 are picked out of the log, since sub-kernels add reports of their
// own. Each must appear once, in that order, and the last report must be 1.
TEST_F(AutoColourCorrections, PastellReportsAtItsMarks)
{
    ProgressLog log(0.0f, 1.0f);
    runKernel(MP_calcPixelPastell, pastellRecord(0.6f), seededImage(30, 20, 2), 30, 20);
    const auto f = log.fractions();
    std::vector<float> own;
    for (float v : f)
        if (std::fabs(v - 0.4f) < 1e-6f || std::fabs(v - 0.9f) < 1e-6f)
            own.push_back(v);
    EXPECT_EQ(own, (std::vector<float>{0.4f, 0.9f}));
    ASSERT_FALSE(f.empty());
    EXPECT_FLOAT_EQ(f.back(), 1.0f);
}

// With all sliders at mid, the calibration makes exactly two sub-kernel calls. The colour
// gradation gets identity curves in its first three slots, and the Lagrange gradation gets one in
// slot 0.
TEST_F(AutoColourCorrections, CalibrationAtMidSlidersHandsDiagonals)
{
    SubKernelLog log;
    runKernel(MP_calcPixelToneCalibrate, calibrateRecord(), seededImage(30, 20, 3), 30, 20);
    const auto calls = log.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "MP_calcPixelColorGradation");
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(onDiagonal(calls[0].record->p[k])) << k;
    EXPECT_EQ(calls[1].name, "MP_calcPixelGradationLagrange");
    EXPECT_TRUE(onDiagonal(calls[1].record->p[0]));
}

// Slot 5 at 1 draws the diagram on a black 64 x 64 image. The green channel is checked in a 2 x 6
// patch at the lower left for about half range, and in a 6 x 6 patch at the upper right for about
// full range.
TEST_F(AutoColourCorrections, CalibrationDiagramOnBlack)
{
    ColourRecord r = calibrateRecord();
    r.slider(5, 1.0f);
    const int w = 64, h = 64;
    const Image out = runKernel(MP_calcPixelToneCalibrate, r, constantImage(w, h, 0, 0, 0), w, h);
    // Marks near the lower left and the upper right, grey rising to the right.
    auto at = [&](int x, int y) { return pixelAt(out, w, x, y); };
    int lowerLeft = 0, upperRight = 0;
    for (int y = h - 6; y < h; ++y)
        for (int x = 0; x < 2; ++x)
            lowerLeft = std::max(lowerLeft, int(at(x, y)[1]));
    for (int y = 0; y < 6; ++y)
        for (int x = w - 6; x < w; ++x)
            upperRight = std::max(upperRight, int(at(x, y)[1]));
    EXPECT_NEAR(lowerLeft, 32767, 2000);
    EXPECT_NEAR(upperRight, 65535, 1500);
    EXPECT_EQ(at(w - 4, h - 4)[0], 0) << "away from the diagonal stays black";

    // Images below 3 x 3 get no diagram and nothing outside.
    std::vector<uint16_t> tiny(2 * 2 * 3 + 6, 0x5a5a);
    const Image src = constantImage(2, 2, 0, 0, 0);
    EXPECT_EQ(MP_calcPixelToneCalibrate(2, 2, src.data(), tiny.data(), 6, 6, r.get()), MP_SUCCESS);
    for (size_t i = 12; i < tiny.size(); ++i)
        EXPECT_EQ(tiny[i], 0x5a5a);
}

TEST_F(AutoColourCorrections, CalibrationWeightFollowsTheReference)
{
    auto shiftOfSecondPoint = [](float reference) {
        ColourRecord r = calibrateRecord();
        r.slider(0, 1.0f).colour(6, reference, 0.5f, 0.5f);
        SubKernelLog log;
        ColourKernelTest::runKernel(MP_calcPixelToneCalibrate, r, seededImage(10, 10, 4), 10, 10);
        const auto calls = log.calls();
        const float* p = calls.at(0).record->p[0];
        return (p[5] - p[4]) / (1.0f - p[4]); // v of the inner point
    };
    EXPECT_NEAR(shiftOfSecondPoint(0.5f), 0.5f, 1e-5);
    EXPECT_NEAR(shiftOfSecondPoint(0.51f), 0.5f * 0.51f, 1e-5);
}

// The generator keeps channel c between 2000 + 500c and 10999 + 500c, far below 0.4 of the range
// (26214). The search must make eight RGB transform calls. In the last call, each channel's gamma
// slot must lie within 127/256 of 0.5, i.e. between 1/256 and 255/256.
TEST_F(AutoColourCorrections, AutoTransformSearchesGammasTowardsTheTarget)
{
    SubKernelLog log;
    const int w = 64, h = 48;
    const Image dark = makeRGB48(w, h, [](int x, int y, int c) { return 2000 + c * 500 + (x * 97 + y * 31) % 9000; });
    const Image out = runKernel(MP_calcPixelAutoRGBTransform, autoTransformRecord(0.4f), dark, w, h);
    const auto calls = log.calls();
    ASSERT_EQ(calls.size(), 8u);
    for (const auto& c : calls)
        EXPECT_EQ(c.name, "MP_calcPixelRGBTransform");
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_LE(std::fabs(calls.back().record->p[3 * ch + 1][0] - 0.5f), 0.49609375f + 1e-6f);
    // The channel medians move towards 0.4 of the range.
    for (int ch = 0; ch < 3; ++ch) {
        std::vector<uint16_t> before, after;
        for (size_t i = 0; i < dark.size(); i += 3) {
            before.push_back(dark[i + ch]);
            after.push_back(out[i + ch]);
        }
        // nth_element places the median at the middle index without sorting the whole channel.
        std::nth_element(before.begin(), before.begin() + before.size() / 2, before.end());
        std::nth_element(after.begin(), after.begin() + after.size() / 2, after.end());
        const double target = 0.4 * 65536;
        EXPECT_LT(std::fabs(after[after.size() / 2] - target), std::fabs(before[before.size() / 2] - target)) << ch;
    }
}

// For this 19 x 20 image, every channel's black-level slot in the first call must be 0. An
// iteration slider of -5 must still yield exactly one transform call.
TEST_F(AutoColourCorrections, AutoTransformOfASmallImageHasBlackLevelsZeroAndRunsOnce)
{
    SubKernelLog log;
    runKernel(MP_calcPixelAutoRGBTransform, autoTransformRecord(0.15f, 0.5f), seededImage(19, 20, 5), 19, 20);
    const auto calls = log.calls();
    ASSERT_FALSE(calls.empty());
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_EQ(calls[0].record->p[3 * ch][0], 0.0f) << ch;
    log.clear();
    runKernel(MP_calcPixelAutoRGBTransform, autoTransformRecord(0.15f, -5.0f), seededImage(19, 20, 5), 19, 20);
    EXPECT_EQ(log.calls().size(), 1u) << "at least one run whatever the iterations hold";
}

TEST_F(AutoColourCorrections, ThreadCountInPlaceAbortAndMemory)
{
    // Layer is the slot count each record was built with, 3, 3, 7 and 2, passed on to the contract
    // check.
    struct Driver
    {
        const char* name;
        MP_KernelDriver driver;
        ColourRecord record;
        int layer;
    };
    // Moves sliders 0 and 3 and the reference off mid, unlike the mid-slider record, whose curves
    // are all identity.
    ColourRecord calibrate = calibrateRecord();
    calibrate.slider(0, 0.7f).slider(3, 0.4f).colour(6, 0.4f, 0.6f, 0.5f);
    Driver drivers[] = {{"Polfilter", MP_calcPixelPolfilter, polfilterRecord(), 3},
                        {"Pastell", MP_calcPixelPastell, pastellRecord(0.75f), 3},
                        {"ToneCalibrate", MP_calcPixelToneCalibrate, calibrate, 7},
                        {"AutoRGBTransform", MP_calcPixelAutoRGBTransform, autoTransformRecord(), 2}};
    // The work images (100 x 80 pixels, 48000 bytes), tables and histograms.
    for (const Driver& d : drivers)
        expectDriverContract(d.driver, d.record, d.layer, d.name, 48000);
}
