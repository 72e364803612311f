// The automatic black and white corrections: the weighed stretches, the
// white correction's gradation passes and the fog reduction's chain, seen
// through their results and the sub-kernel calls they make.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourKernels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// The fixture adds nothing to the colour-kernel fixture; it only gives these tests their own name.
class AutoBWCorrections : public ColourKernelTest
{
};

using Names = std::vector<std::string>;

ColourRecord spreadRecord(float spread)
{
    // A record with one slider, holding the spread.
    ColourRecord r(1);
    r.slider(0, spread);
    return r;
}

ColourRecord correctionRecord()
{
    // All eight sliders at 0.5. The mid-slider test shows this setting runs no correction pass.
    ColourRecord r(8);
    for (int i = 0; i < 8; ++i)
        r.slider(i, 0.5f);
    return r;
}

// The x of the four inner control points of spline slot `slot`.
std::vector<float> innerX(const MP_Params& p, int slot)
{
    // Returns the x of the four inner control points of a spline slot, skipping the two ends.
    return {p.p[slot][2], p.p[slot][4], p.p[slot][6], p.p[slot][8]};
}

// Whether `marks` appear in this order among the fractions.
bool inOrder(const std::vector<float>& fractions, const std::vector<float>& marks)
{
    // Greedy subsequence match: each fraction equal to the next mark within 1e-5 advances k. Other
    // fractions may sit between the marks, and an empty list of marks always matches.
    size_t k = 0;
    for (float f : fractions)
        if (k < marks.size() && std::fabs(f - marks[k]) < 1e-5f)
            ++k;
    return k == marks.size();
}
} // namespace

TEST_F(AutoBWCorrections, WeighedStretchHandsItsPointsToTheStretch)
{
    const Image src = seededImage(40, 30, 1);
    struct Case
    {
        float spread, lummin, lummax;
    };
    // Spread 0 hands the full range 0 … 1 to the stretch, spread 1 hands it 0.45 … 0.55. The next
    // test uses 0.45 × spread for lummin and 1 − lummin for lummax.
    for (const Case k : {Case{0.0f, 0.0f, 1.0f}, Case{1.0f, 0.45f, 0.55f}}) {
        // The log records the sub-kernel calls made while it is alive, so each loop pass starts
        // with an empty log.
        SubKernelLog log;
        runKernel(MP_calcPixelWeighedBW, spreadRecord(k.spread), src, 40, 30);
        const auto calls = log.calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].name, "MP_calcPixelbwpoint");
        EXPECT_NEAR(calls[0].record->lummin, k.lummin, 1e-6);
        EXPECT_NEAR(calls[0].record->lummax, k.lummax, 1e-6);
    }
}

TEST_F(AutoBWCorrections, WeighedStretchAtHalfOpacityMixesInFourteenBits)
{
    const int w = 64, h = 48;
    const Image src = seededImage(w, h, 2);
    ColourRecord half = spreadRecord(0.6f);
    // Slot 1 gets blend mode 0 at 50 % opacity.
    half.layer(1, 0.0f, 50.0f);
    ColourRecord stretch(0);
    // Spread 0.6 gives lummin = 0.27 and lummax = 0.73. This is the stretch the weighed kernel
    // should hand on.
    stretch->lummin = 0.45f * 0.6f;
    stretch->lummax = 1.0f - stretch->lummin;
    const Image stretched = runKernel(MP_calcPixelbwpoint, stretch, src, w, h);
    const Image out = runKernel(MP_calcPixelWeighedBW, half, src, w, h);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], (stretched[i] * 8192 + src[i] * 8192) >> 14) << i;
    // A worked example: (60000 × 8192 + 40000 × 8192) >> 14 = 50000.
    EXPECT_EQ((60000 * 8192 + 40000 * 8192) >> 14, 50000);
}

TEST_F(AutoBWCorrections, WeighedStretchReportsAtHalfAndAtTheEnd)
{
    for (bool blending : {false, true}) {
        ColourRecord r = spreadRecord(0.3f);
        if (blending)
            r.layer(1, 3.0f, 80.0f);
        // The expected values fit an offset of 0.2 and a scale of 0.4: 0.2 + 0.4 × 0.5 = 0.4 at
        // half and 0.2 + 0.4 × 1 = 0.6 at the end. With or without blending, the reports must be
        // the same.
        ProgressLog log(0.2f, 0.4f);
        runKernel(MP_calcPixelWeighedBW, r, seededImage(30, 20, 3), 30, 20);
        EXPECT_EQ(log.fractions(), (std::vector<float>{0.4f, 0.6f})) << blending;
    }
}

TEST_F(AutoBWCorrections, HalfStretchOfAUniformLevelAndLowImages)
{
    // Heights down to one row, and the levels at both ends of the range.
    for (int h : {1, 3, 8, 20})
        for (int level : {1, 20000, 65535}) {
            SubKernelLog log;
            const Image src = constantImage(17, h, level, level, level);
            runKernel(MP_calcPixelHalfWeighedBW, spreadRecord(0.0f), src, 17, h);
            const auto calls = log.calls();
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].name, "MP_calcPixelbwpointHalf");
            // A uniform level l must give the range (l − 1) / 65535 … l / 65535. Level 1, for
            // example, gives 0 … 1/65535.
            EXPECT_FLOAT_EQ(calls[0].record->lummin, float(level - 1) / 65535.0f) << h << ", " << level;
            EXPECT_FLOAT_EQ(calls[0].record->lummax, float(level) / 65535.0f) << h << ", " << level;
        }
}

TEST_F(AutoBWCorrections, CorrectionAtMidSlidersRunsNoPass)
{
    const Image src = seededImage(50, 40, 4);
    SubKernelLog log;
    // At mid sliders the output is the source, unchanged, and no sub-kernel is called.
    EXPECT_TRUE(runKernel(MP_calcPixelBWcorrection, correctionRecord(), src, 50, 40) == src);
    EXPECT_TRUE(log.calls().empty());
}

TEST_F(AutoBWCorrections, WhiteLevelLiftsOrLowersAMidGrey)
{
    const uint16_t g = 32768;
    ColourRecord up = correctionRecord();
    up.slider(0, 1.0f);
    ColourRecord down = correctionRecord();
    down.slider(0, 0.0f);
    // Large enough for a median (one pixel's median bin is 0).
    const Image grey = constantImage(30, 30, g, g, g);
    // Slider 0 at 1 and at 0 move the mid grey the same distance each way around 0.5, to 0.555 and
    // 0.445.
    EXPECT_NEAR(runKernel(MP_calcPixelBWcorrection, up, grey, 30, 30)[1] / 65535.0, 0.555, 0.002);
    EXPECT_NEAR(runKernel(MP_calcPixelBWcorrection, down, grey, 30, 30)[1] / 65535.0, 0.445, 0.002);
}

TEST_F(AutoBWCorrections, CorrectionCurvesSitAroundTheMedianAndReportTheirMarks)
{
    ColourRecord r = correctionRecord();
    r.slider(0, 0.8f).slider(1, 0.3f).slider(4, 0.2f).slider(7, 0.7f);
    SubKernelLog log;
    ProgressLog progress;
    runKernel(MP_calcPixelBWcorrection, r, constantImage(60, 45, 32768, 32768, 32768), 60, 45);
    // The first pair of passes works on the lights and the second on the shadows. Each pair is a
    // colour gradation followed by a Lagrange gradation.
    EXPECT_EQ(log.names(), (Names{"MP_calcPixelColorGradation", "MP_calcPixelGradationLagrange",
                                  "MP_calcPixelColorGradation", "MP_calcPixelGradationLagrange"}));
    const auto calls = log.calls();
    ASSERT_EQ(calls.size(), 4u);
    // With the median at 0.5, the median is the second inner point of the lights curve and the
    // third of the shadows curve.
    const std::vector<float> lights = {0.2f, 0.5f, 0.65f, 0.8f}, shadows = {0.2f, 0.35f, 0.5f, 0.8f};
    for (int k = 0; k < 4; ++k) {
        // The gradation passes read their curves from slots 1 and 2, and the Lagrange passes from
        // slot 0.
        EXPECT_NEAR(innerX(*calls[0].record, 1)[k], lights[k], 0.002) << k;
        EXPECT_NEAR(innerX(*calls[1].record, 0)[k], lights[k], 0.002) << k;
        EXPECT_NEAR(innerX(*calls[2].record, 2)[k], shadows[k], 0.002) << k;
        EXPECT_NEAR(innerX(*calls[3].record, 0)[k], shadows[k], 0.002) << k;
    }
    // Each pass runs plain: layer (0, 100), area masks cleared; the first
    // reads the source, the others their predecessor's work image.
    EXPECT_EQ(calls[0].record->p[3][1], 100.0f);
    EXPECT_EQ(calls[1].record->p[1][1], 100.0f);
    // The second pass reads the image the first one wrote.
    EXPECT_EQ(calls[1].source, calls[0].destination);
    EXPECT_TRUE(inOrder(progress.fractions(), {0.3f, 0.5f, 0.8f, 0.9f, 1.0f}));
}

TEST_F(AutoBWCorrections, FogReductionAtZeroIsLightAndShadowAtItsDefaults)
{
    const int w = 48, h = 36;
    const Image src = seededImage(w, h, 5);
    SubKernelLog log;
    const Image out = runKernel(MP_calcPixelReduceFog, spreadRecord(0.0f), src, w, h);
    // Spread 0 still runs the full chain. The weighed stretch makes its own call to bwpoint, which
    // is why bwpoint appears in the list.
    EXPECT_EQ(log.names(), (Names{"MP_calcPixelWeighedBW", "MP_calcPixelbwpoint", "MP_calcPixelLightShadow"}));
    ColourRecord defaults(4);
    defaults.slider(0, 1.0f).slider(1, 0.0f).slider(2, 0.5f).slider(3, 0.5f);
    EXPECT_TRUE(out == runKernel(MP_calcPixelLightShadow, defaults, src, w, h));
    // A black pixel comes out as 32 in every channel.
    EXPECT_EQ(onePixel(MP_calcPixelReduceFog, spreadRecord(0.0f), 0, 0, 0), (std::array<int, 3>{32, 32, 32}));
}

TEST_F(AutoBWCorrections, FogReductionChainAtHalfStrength)
{
    ColourRecord r = spreadRecord(0.5f);
    // The preview scale and the unit multiplier feed the local-contrast radius checked below.
    r->previewscalingfactor = 0.5f;
    r->unit_kernel_multiplier = 0.4f;
    SubKernelLog log;
    ProgressLog progress(0.1f, 0.6f);
    runKernel(MP_calcPixelReduceFog, r, seededImage(40, 30, 6), 40, 30);
    // The progress scale and offset the kernel leaves set after the chain are checked too.
    EXPECT_NEAR(MP_GetKernelProgressScale(), 0.2f, 1e-6);
    EXPECT_NEAR(MP_GetKernelProgressOffset(), 0.7f, 1e-6);
    const auto calls = log.calls();
    std::vector<SubKernelLog::Call> own;
    // The bwpoint calls are left out because the weighed stretch makes them, not the fog
    // reduction.
    for (const auto& c : calls)
        if (c.name != "MP_calcPixelbwpoint")
            own.push_back(c);
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0].name, "MP_calcPixelWeighedBW");
    EXPECT_FLOAT_EQ(own[0].record->p[0][0], 0.125f);
    EXPECT_NEAR(own[0].record->p[1][1], 70.71, 0.01);
    EXPECT_EQ(own[1].name, "MP_calcPixelLightShadow");
    EXPECT_FLOAT_EQ(own[1].record->p[2][0], 0.25f);
    EXPECT_EQ(own[2].name, "MP_calcPixelLocalContrast");
    MP_Params expected = *r;
    // The expected kernel widths use radius int(0.5 × 250 × 0.4) = 50.
    MP_calcKernelWidths(int(0.5f * 250.0f * 0.4f), &expected);
    EXPECT_EQ(own[2].record->lx_max, expected.lx_max);
    EXPECT_TRUE(std::equal(std::begin(expected.lx), std::end(expected.lx), std::begin(own[2].record->lx)));
    EXPECT_FLOAT_EQ(own[2].record->p[1][0], 0.5f);
}

TEST_F(AutoBWCorrections, ThreadCountInPlaceAbortAndMemory)
{
    struct Driver
    {
        const char* name;
        MP_KernelDriver driver;
        int layer;
        float spread;
    };
    const Driver drivers[] = {{"WeighedBW", MP_calcPixelWeighedBW, 1, 0.4f},
                              {"HalfWeighedBW", MP_calcPixelHalfWeighedBW, 1, 0.6f},
                              {"BWcorrection", MP_calcPixelBWcorrection, 8, 0.8f},
                              {"ReduceFog", MP_calcPixelReduceFog, 1, 0.5f}};
    // Odd, uneven dimensions, so the thread bands and passes do not divide evenly.
    const int w = 173, h = 211;
    const Image src = seededImage(w, h, 11);
    for (const Driver& d : drivers) {
        // The white correction needs its eight-slider record; the other drivers take a record with
        // one slider.
        ColourRecord plain = d.layer == 8 ? correctionRecord() : ColourRecord(d.layer);
        plain.slider(0, d.spread);
        if (d.layer == 8)
            plain.slider(2, 0.3f).slider(4, 0.6f).slider(7, 0.2f);
        ColourRecord blending = plain;
        // The blend settings go into slot d.layer and the two overlapping masks into the slot
        // after it.
        blending.layer(d.layer, 5.0f, 70.0f).twoOverlappingMasks(d.layer + 1);
        expectThreadAndInPlaceIndependent(d.driver, plain, src, w, h, d.name);
        expectThreadAndInPlaceIndependent(d.driver, blending, src, w, h, d.name);
        expectAbortLeavesDestination(d.driver, plain, d.name);
        expectAbortLeavesDestination(d.driver, blending, d.name);
        // The work images (100 x 80 pixels, 48000 bytes) and the histograms.
        SCOPED_TRACE(d.name);
        expectOutOfMemoryLeavesDestination(d.driver, blending, 48000, 100, 80);
    }
    // A sub-kernel's table: the channel tables of the white correction's cast pass.
    ColourRecord cast = correctionRecord();
    cast.slider(1, 0.2f);
    // A separate case with slider 1 at 0.2, which makes the white correction run its cast pass.
    // Its table allocation of 786432 bytes (3 × 65536 × 4) is the one made to fail here.
    expectOutOfMemoryLeavesDestination(MP_calcPixelBWcorrection, cast, 786432, 100, 80);
}
