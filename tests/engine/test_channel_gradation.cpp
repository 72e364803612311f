// Channel gradation and tonal adjustment: one curve per channel read at the
// luminance (also on squared points), and the eight-slider luminance curve.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace channel_gradation_test {

namespace {
class ChannelGradation : public ColourKernelTest
{
};

using Points = std::initializer_list<std::pair<float, float>>;
// S-curve through the middle point, flattening both ends.
const Points sCurve = {{0, 0}, {0.2f, 0.15f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.85f}, {1, 1}};
// Raises the inner points by 0.1 and keeps both ends.
const Points lift = {{0, 0}, {0.2f, 0.3f}, {0.4f, 0.5f}, {0.6f, 0.7f}, {0.8f, 0.9f}, {1, 1}};
// Lowers the inner points by 0.1 and keeps both ends.
const Points lower = {{0, 0}, {0.2f, 0.1f}, {0.4f, 0.3f}, {0.6f, 0.5f}, {0.8f, 0.7f}, {1, 1}};

// Gives red, green and blue their own curves in slots 0, 1 and 2.
ColourRecord channelRecord(Points red, Points green, Points blue)
{
    ColourRecord r(3);
    r.spline(0, red).spline(1, green).spline(2, blue);
    return r;
}

ColourRecord adjustRecord()
{
    ColourRecord r(8);
    // Each slider sits near i/9 for i from 1 to 8; the ramp test treats these positions as moving
    // values by rounding only.
    const float defaults[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};
    for (int i = 0; i < 8; ++i)
        r.slider(i, defaults[i]);
    return r;
}
} // namespace

TEST_F(ChannelGradation, ThreeEqualCurvesAreTheGradationCurve)
{
    const int w = 128, h = 96;
    const Image src = seededImage(w, h, 31);
    ColourRecord gradation(1);
    gradation.spline(0, sCurve);
    const Image reference = runKernel(MP_calcPixelGradationLagrange, gradation, src, w, h);
    const Image out = runKernel(MP_calcPixelColorGradation, channelRecord(sCurve, sCurve, sCurve), src, w, h);
    // Three copies of one curve must stay within one step of the single gradation curve.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs(int(out[i]) - int(reference[i])), 1) << i;
}

TEST_F(ChannelGradation, GreysFollowEachChannelsCurveAndIndexZeroIsBlack)
{
    ColourRecord r = channelRecord(lift, sCurve, lower);
    r.exactWeights();
    std::vector<float> curves[3];
    for (int c = 0; c < 3; ++c) {
        curves[c].resize(65536);
        // Each channel's table is built directly from its spline slot, to give the value a grey
        // should reach.
        MP_calcSplineLUTFromSlot(0, 65536, curves[c].data(), r->p[c]);
    }
    // For a grey, the luminance is the grey itself, so each channel reads its own curve at v.
    for (int v : {1000, 13107, 32768, 50000, 65000}) {
        const auto out = onePixel(MP_calcPixelColorGradation, r, v, v, v);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[c], curves[c][v] * 65535.0, 1.0) << v << ", channel " << c;
    }
    // Luminance 0.75 of the raw samples: index 0.
    EXPECT_EQ(onePixel(MP_calcPixelColorGradation, r, 1, 0, 2), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(ChannelGradation, LogarithmicVariantKeepsTheRecordAndNeedsItsTables)
{
    const ColourRecord r = channelRecord(lift, sCurve, lower);
    const Image src = seededImage(64, 48, 3);
    // runKernel checks that p[0..2] of the record stay as they were.
    const Image first = runKernel(MP_calcPixelLogColorGradation, r, src, 64, 48);
    // A second run matches the first, and the logarithmic variant must differ from the linear one.
    EXPECT_TRUE(first == runKernel(MP_calcPixelLogColorGradation, r, src, 64, 48));
    EXPECT_FALSE(first == runKernel(MP_calcPixelColorGradation, r, src, 64, 48));
    // 786432 bytes is 3 × 65536 floats, the three channel tables. AdjustLuminance's 262144 bytes
    // below is one such table.
    expectOutOfMemoryLeavesDestination(MP_calcPixelLogColorGradation, r, 786432);
}

TEST_F(ChannelGradation, ChannelTablesThatCannotBeHadWriteNothing)
{
    expectOutOfMemoryLeavesDestination(MP_calcPixelColorGradation, channelRecord(lift, sCurve, lower), 786432);
    expectOutOfMemoryLeavesDestination(MP_calcPixelAdjustLuminance, adjustRecord(), 262144);
}

TEST_F(ChannelGradation, AdjustLuminanceDefaultsMoveAGreyRampByRoundingOnly)
{
    const int w = 4096, h = 2;
    const Image ramp = greyRamp(w, h);
    // The tolerance is 0.0012 of full scale, about 78 steps. Columns 0 to 15 are skipped because a
    // single index there is coarse.
    const Image out = runKernel(MP_calcPixelAdjustLuminance, adjustRecord(), ramp, w, h);
    // Away from black, where the gain of one index is coarse.
    for (int x = 16; x < w; ++x)
        ASSERT_LE(std::abs(int(pixelAt(out, w, x, 0)[0]) - int(pixelAt(ramp, w, x, 0)[0])), int(0.0012 * 65535))
            << x;
}

TEST_F(ChannelGradation, ARaisedSliderOvershootsAndClips)
{
    ColourRecord r = adjustRecord();
    r.slider(5, 1.0f); // "dunkle Lichter" at 6/9 raised to white
    const int w = 4096, h = 2;
    const Image out = runKernel(MP_calcPixelAdjustLuminance, r, greyRamp(w, h), w, h);
    // Greys below white come out white where the curve passes 1.
    int clipped = 0;
    // The last column is already white, so it is left out of the count.
    for (int x = 0; x < w - 1; ++x)
        clipped += pixelAt(out, w, x, 1)[0] == 65535;
    EXPECT_GT(clipped, 20);
    // Column 4096 × 6/9 − 1 = 2729 lies where the raised sixth slider sits.
    EXPECT_NEAR(pixelAt(out, w, w * 6 / 9 - 1, 1)[0], 65535, 40) << "the curve passes 1 at the slider";
    EXPECT_LT(*std::max_element(out.begin(), out.end()), 65536);
}

TEST_F(ChannelGradation, ThreadCountInPlaceAndAbort)
{
    const int w = 173, h = 211;
    const Image src = seededImage(w, h, 11);
    const ColourRecord channels = channelRecord(lift, sCurve, lower);
    ColourRecord channelsBlending = channels;
    // Layers go right after each tool's parameters: slot 3 after three curves, slot 8 after eight
    // sliders.
    channelsBlending.layer(3, 5.0f, 70.0f).twoOverlappingMasks(4);
    ColourRecord adjust = adjustRecord();
    adjust.slider(3, 0.6f);
    ColourRecord adjustBlending = adjust;
    adjustBlending.layer(8, 5.0f, 70.0f).twoOverlappingMasks(9);
    for (MP_KernelDriver d : {MP_calcPixelColorGradation, MP_calcPixelLogColorGradation}) {
        expectThreadAndInPlaceIndependent(d, channels, src, w, h, "channels");
        expectThreadAndInPlaceIndependent(d, channelsBlending, src, w, h, "channels blending");
        expectAbortLeavesDestination(d, channelsBlending, "channels");
    }
    expectThreadAndInPlaceIndependent(MP_calcPixelAdjustLuminance, adjust, src, w, h, "adjust");
    expectThreadAndInPlaceIndependent(MP_calcPixelAdjustLuminance, adjustBlending, src, w, h, "adjust blending");
    expectAbortLeavesDestination(MP_calcPixelAdjustLuminance, adjust, "adjust");
}

} // namespace channel_gradation_test
