// The luminance composites: the dynamic curve and its stretch, the
// flattening of flat regions, and the histogram-bent gradation.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourFrame.h"
#include "engine/kernels/colour/MP_ColourKernels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
class LuminanceComposites : public ColourKernelTest
{
};

using Names = std::vector<std::string>;

// The slider at index 0 is the intensity and the one at index 1 is the compression, so the
// blending layer tests further down place their layer at index 2.
ColourRecord dynamicRecord(float intensity, float compression = 0.0f)
{
    ColourRecord r(2);
    r.slider(0, intensity).slider(1, compression);
    return r;
}

// Only the strength slider varies between tests; the other two sliders and the grey colour stay
// fixed, and at strength 0 the result is the source unchanged.
ColourRecord flattenRecord(float strength)
{
    ColourRecord r(4);
    r.slider(0, strength).slider(1, 0.2f).slider(2, 0.5f).colour(3, 0.15f, 0.15f, 0.15f);
    return r;
}

ColourRecord equalizeRecord(float strength)
{
    ColourRecord r(1);
    r.slider(0, strength);
    return r;
}

// The flatness plane of an image through the mask worker alone.
std::vector<uint16_t> flatnessOf(const Image& src, int w, int h, const MP_Params* p)
{
    std::vector<uint16_t> flatness(size_t(w) * h), grey(size_t(w) * h);
    // Calls the mask slice directly over rows 0..h on the calling thread, without a driver. The
    // slice writes the flatness plane into further[0] and uses further[1] for its grey plane.
    mp_colour::MP_KernelJobContext& c = mp_colour::beginJob(w, h, src.data(), nullptr, p);
    c.further[0] = flatness.data();
    c.further[1] = grey.data();
    TaskFuncParams t;
    t.ystart = 0;
    t.yend = h;
    t.params = p;
    t.context = &c;
    MP_calcFlattenLuminanceMaskSlice(t);
    return flatness;
}
} // namespace

TEST_F(LuminanceComposites, DynamicCurvePoints)
{
    struct Case
    {
        float intensity;
        float y[4];
    };
    const Image src = seededImage(20, 10, 1);
    for (const Case& k : {Case{1.0f, {0.36f, 0.61f, 0.79f, 0.94f}}, Case{0.0f, {0.05f, 0.16f, 0.34f, 0.61f}}}) {
        SubKernelLog log;
        runKernel(MP_calcPixelDynamicLuminance, dynamicRecord(k.intensity), src, 20, 10);
        const auto calls = log.calls();
        // At least two logged calls are needed before calls[1] can be read.
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0].name, "MP_calcPixelGradationLagrange");
        for (int j = 0; j < 4; ++j) {
            // Knot x positions are fixed at 0.2, 0.4, 0.6 and 0.8 in the even slots from index 2;
            // only the y slots depend on intensity.
            EXPECT_FLOAT_EQ(calls[0].record->p[0][2 + 2 * j], 0.2f * float(j + 1));
            EXPECT_NEAR(calls[0].record->p[0][3 + 2 * j], k.y[j], 1e-6) << k.intensity << ", point " << j;
        }
        EXPECT_EQ(calls[1].name, "MP_calcPixelWeighedBW");
        EXPECT_EQ(calls[1].record->p[0][0], 0.0f);
    }
}

TEST_F(LuminanceComposites, NeutralIntensityIsTheDiagonalThenTheStretch)
{
    const int w = 64, h = 48;
    const Image src = seededImage(w, h, 2);
    ColourRecord diagonal(1);
    diagonal.spline(0, {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}});
    const Image curved = runKernel(MP_calcPixelGradationLagrange, diagonal, src, w, h);
    // The stretch here gets a fresh one-entry record, yet the composite run with compression 0.7
    // must match it bit for bit.
    const Image expected = runKernel(MP_calcPixelWeighedBW, ColourRecord(1), curved, w, h);
    EXPECT_TRUE(runKernel(MP_calcPixelDynamicLuminance, dynamicRecord(0.5f, 0.7f), src, w, h) == expected);
    // The diagonal is not the identity (its end knots sit outside 0..1).
    EXPECT_FALSE(expected == src);
}

TEST_F(LuminanceComposites, DoubleCurveRunsTheCurveTwiceBeforeTheStretch)
{
    SubKernelLog log;
    runKernel(MP_calcPixelDoubleDynamicLuminance, dynamicRecord(0.8f), seededImage(20, 10, 3), 20, 10);
    const auto calls = log.calls();
    EXPECT_EQ(log.names(), (Names{"MP_calcPixelGradationLagrange", "MP_calcPixelGradationLagrange",
                                  "MP_calcPixelWeighedBW", "MP_calcPixelbwpoint"}));
    ASSERT_EQ(calls.size(), 4u);
    // The second curve pass reads and writes the first pass's destination in place.
    EXPECT_EQ(calls[1].source, calls[0].destination);
    EXPECT_EQ(calls[1].destination, calls[0].destination);
}

TEST_F(LuminanceComposites, FlattenAtZeroStrengthReturnsTheSource)
{
    const Image src = seededImage(60, 40, 4);
    EXPECT_TRUE(runKernel(MP_calcPixelFlattenLuminance, flattenRecord(0.0f), src, 60, 40) == src);
}

TEST_F(LuminanceComposites, FlatnessOfOneColourAndTheWindowInsideTheImage)
{
    const ColourRecord r = flattenRecord(0.75f);
    const auto flat = flatnessOf(constantImage(12, 9, 30000, 20000, 10000), 12, 9, r.get());
    EXPECT_TRUE(std::all_of(flat.begin(), flat.end(), [](uint16_t v) { return v == 65535; }));

    // A dark corner pixel among brighter ones: its window holds 16 positions
    // (the centre included), 15 of them differing by 3 x d in channel sum.
    const int d = 12000;
    const Image corner = makeRGB48(12, 9, [d](int x, int y, int) { return x == 0 && y == 0 ? 10000 : 10000 + d; });
    const auto f = flatnessOf(corner, 12, 9, r.get());
    // Corner trace with d = 12000: 15 × 3 × 12000 / 3 = 180000, / 16 = 11250, / 65535 ≈ 0.1717.
    // After removing the 0.025 floor and rescaling, the value is about 0.1504; 1 − 2√0.1504 ≈
    // 0.224 gives a flatness of about 14700.
    float expectedD = float((15 * 3 * d) / 3) / 16.0f / 65535.0f;
    expectedD = std::clamp((expectedD - 0.025f) / 0.975f, 0.0f, 1.0f);
    EXPECT_EQ(f[0], uint16_t(int((1.0f - std::clamp(2.0f * std::sqrt(expectedD), 0.0f, 1.0f)) * 65535.0f)));
}

TEST_F(LuminanceComposites, EqualizingOneGreyMovesTheFirstPoint)
{
    struct Case
    {
        int grey;
        float y;
    };
    // Bin (v x 16381) >> 16 with the exact weights: 3276 is about 13107.
    for (const Case k : {Case{20000, 0.13f}, Case{10000, 0.48f}}) {
        ColourRecord r = equalizeRecord(1.0f);
        r.exactWeights();
        SubKernelLog log;
        runKernel(MP_calcPixelHistogramEqualize, r, constantImage(30, 30, k.grey, k.grey, k.grey), 30, 30);
        const auto calls = log.calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_NEAR(calls[0].record->p[0][3], k.y, 1e-6) << k.grey;
        // Index 1 of the sub-kernel's record holds the equalizer's own layer, at full opacity 100.
        EXPECT_EQ(calls[0].record->p[1][1], 100.0f) << "the operator's own layer";
    }
}

TEST_F(LuminanceComposites, EqualizingAnAllBlackImageChangesNothing)
{
    const Image black = constantImage(30, 20, 0, 0, 0);
    SubKernelLog log;
    // A histogram with everything at 0 produces no curve, so no sub-kernel is called and the
    // output equals the source.
    EXPECT_TRUE(runKernel(MP_calcPixelHistogramEqualize, equalizeRecord(1.0f), black, 30, 20) == black);
    EXPECT_TRUE(log.calls().empty());
}

TEST_F(LuminanceComposites, FlattenLeavesTheProgressScaleHalved)
{
    ProgressLog log(0.2f, 0.4f);
    runKernel(MP_calcPixelFlattenLuminance, flattenRecord(0.75f), seededImage(30, 20, 5), 30, 20);
    // These are read after the driver returns; the driver leaves the scale at 0.2 and the offset
    // at 0.6.
    EXPECT_NEAR(MP_GetKernelProgressScale(), 0.2f, 1e-6);
    EXPECT_NEAR(MP_GetKernelProgressOffset(), 0.6f, 1e-6);
}

TEST_F(LuminanceComposites, ThreadCountInPlaceAbortAndMemory)
{
    struct Driver
    {
        const char* name;
        MP_KernelDriver driver;
        ColourRecord record;
        int layer;
    };
    Driver drivers[] = {{"DynamicLuminance", MP_calcPixelDynamicLuminance, dynamicRecord(0.8f, 0.4f), 2},
                        {"DoubleDynamicLuminance", MP_calcPixelDoubleDynamicLuminance, dynamicRecord(0.3f, 0.4f), 2},
                        {"FlattenLuminance", MP_calcPixelFlattenLuminance, flattenRecord(0.75f), 4},
                        {"HistogramEqualize", MP_calcPixelHistogramEqualize, equalizeRecord(0.7f), 1}};
    const int w = 173, h = 211;
    const Image src = seededImage(w, h, 11);
    for (const Driver& d : drivers) {
        ColourRecord blending = d.record;
        // The layer index equals the operator's own entry count (2, 4 or 1), so the blending layer
        // and its two masks come right after the operator's own entries.
        blending.layer(d.layer, 5.0f, 70.0f).twoOverlappingMasks(d.layer + 1);
        EXPECT_FALSE(runKernel(d.driver, d.record, src, w, h) == src) << d.name;
        expectThreadAndInPlaceIndependent(d.driver, d.record, src, w, h, d.name);
        expectThreadAndInPlaceIndependent(d.driver, blending, src, w, h, d.name);
        expectAbortLeavesDestination(d.driver, d.record, d.name);
        expectAbortLeavesDestination(d.driver, blending, d.name);
        // The equalizer is left out of the out-of-memory check; the other three drivers must keep
        // the destination unchanged under the given limit and image size.
        if (d.driver != MP_calcPixelHistogramEqualize) {
            SCOPED_TRACE(d.name);
            expectOutOfMemoryLeavesDestination(d.driver, blending, 48000, 100, 80);
        }
    }
    // A sub-kernel's table: the stretch's point table behind a blending curve.
    ColourRecord blendingCurve = dynamicRecord(0.8f);
    blendingCurve.layer(2, 0.0f, 60.0f);
    expectOutOfMemoryLeavesDestination(MP_calcPixelDynamicLuminance, blendingCurve, 131072, 40, 30);
}
