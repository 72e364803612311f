// Grey conversion, colour filter, bleach bypass, sepia and negative.
#include "ColourPixelRecords.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace {
class GreySepiaKernels : public ColourKernelTest
{
};

// With default sliders each output channel is the channel mean scaled by 0.3333: white gives 65535
// x 3 x 0.3333 = 65528.4, stored as 65528.
TEST_F(GreySepiaKernels, GreyscaleAtTheDefaultsIsTheScaledChannelMean)
{
    const ColourRecord r = pixelKernelGreyscale();
    EXPECT_EQ(onePixel(MP_calcPixelGreyscale, r, 65535, 65535, 65535), (std::array<int, 3>{65528, 65528, 65528}));
    EXPECT_EQ(onePixel(MP_calcPixelGreyscale, r, 0, 0, 0), (std::array<int, 3>{0, 0, 0}));
    const Image src = seededImage(40, 30, 5);
    const Image out = runKernel(MP_calcPixelGreyscale, r, src, 40, 30);
    for (size_t i = 0; i < src.size(); i += 3) {
        const float mean = (float(src[i + 1]) + float(src[i]) + float(src[i + 2])) * 0.3333f;
        ASSERT_NEAR(out[i], mean, 1.0) << i / 3;
    }
}

TEST_F(GreySepiaKernels, GreyscaleWeighsSaturatedHuesAndKeepsGreys)
{
    ColourRecord red = pixelKernelGreyscale();
    red.slider(0, 1.0f); // wR = 2
    // 65535 x 2 x 0.3333 = 43685.6, stored as 43685; black stays 0 whatever the weight.
    EXPECT_EQ(onePixel(MP_calcPixelGreyscale, red, 65535, 0, 0), (std::array<int, 3>{43685, 43685, 43685}));
    EXPECT_EQ(onePixel(MP_calcPixelGreyscale, red, 0, 0, 0), (std::array<int, 3>{0, 0, 0}));

    std::mt19937 rng(11);
    std::uniform_real_distribution<float> weight(0.0f, 1.0f);
    // Twenty random slider sets: a grey pixel keeps v x 3 x 0.3333 within 1 whatever the weights,
    // and no input gains colour.
    for (int trial = 0; trial < 20; ++trial) {
        ColourRecord r = pixelKernelGreyscale();
        for (int i = 0; i < 6; ++i)
            r.slider(i, weight(rng));
        const Image src = greyRamp(257, 2);
        const Image out = runKernel(MP_calcPixelGreyscale, r, src, 257, 2);
        for (size_t i = 0; i < src.size(); i += 3)
            ASSERT_NEAR(out[i], float(src[i]) * 3.0f * 0.3333f, 1.0) << trial << ", pixel " << i / 3;
        // Every input comes out grey.
        const Image all = runKernel(MP_calcPixelGreyscale, r, everyValueImage(), everyValueSide, everyValueSide);
        for (size_t i = 0; i < all.size(); i += 3)
            ASSERT_TRUE(all[i] == all[i + 1] && all[i] == all[i + 2]) << trial << ", pixel " << i / 3;
    }
}

TEST_F(GreySepiaKernels, ColorFilterWrapsTheHueCircleAndTurnsGreyWithoutKeep)
{
    const Image src = seededImage(48, 32, 7);
    // Positions 1.0 and 0.0 are the same point on the hue circle, so the two runs must match pixel
    // for pixel.
    EXPECT_TRUE(runKernel(MP_calcPixelColorFilter, pixelKernelColorFilter(1.0f), src, 48, 32) ==
                runKernel(MP_calcPixelColorFilter, pixelKernelColorFilter(0.0f), src, 48, 32));
    // Positions below 0 from a direct caller stay on the circle: one turn
    // back is the same filter.
    for (const auto& [below, above] : {std::pair{-0.5f, 0.5f}, std::pair{-0.25f, 0.75f}})
        EXPECT_TRUE(runKernel(MP_calcPixelColorFilter, pixelKernelColorFilter(below), src, 48, 32) ==
                    runKernel(MP_calcPixelColorFilter, pixelKernelColorFilter(above), src, 48, 32))
            << below;
    // The default red filter (1.1, 0.02, 0.02) at keep 1: the pixel scaled to
    // (1.1 R + 0.02 G + 0.02 B) / 1.14 over its mean.
    const auto px = onePixel(MP_calcPixelColorFilter, pixelKernelColorFilter(), 30000, 20000, 10000);
    // Worked: y = (33000 + 400 + 200) / 1.14 = 29473.7 and the mean is 19999.8, so q = 1.4737 and
    // the pixel becomes about (44211, 29474, 14737).
    const float y = (20000.0f * 0.02f + 30000.0f * 1.1f + 10000.0f * 0.02f) / 1.14f;
    const float q = y / (60000.0f * 0.33333f);
    EXPECT_NEAR(px[0], 30000.0f * q, 1.0);
    EXPECT_NEAR(px[1], 20000.0f * q, 1.0);
    EXPECT_NEAR(px[2], 10000.0f * q, 1.0);

    // With these settings every pixel comes out with three equal channels.
    const Image grey = runKernel(MP_calcPixelColorFilter, pixelKernelColorFilter(0.3f, 0.5f, 1.0f), src, 48, 32);
    for (size_t i = 0; i < grey.size(); i += 3)
        ASSERT_TRUE(grey[i] == grey[i + 1] && grey[i] == grey[i + 2]) << i / 3;
}

TEST_F(GreySepiaKernels, ColorFilterAtTopIntensityClampsAtBlackInsteadOfWrapping)
{
    // k = 4 makes the 0.1 components of the red filter negative (-1.1): a
    // cyan pixel's filtered luminance goes far below 0.
    const ColourRecord r = pixelKernelColorFilter(0.0f, 1.0f, 0.0f);
    // Both cyan pixels give a luminance below 0, and the stored result is 0 in every channel
    // rather than a wrapped large value.
    EXPECT_EQ(onePixel(MP_calcPixelColorFilter, r, 0, 65535, 65535), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(onePixel(MP_calcPixelColorFilter, r, 1000, 65535, 65535), (std::array<int, 3>{0, 0, 0}));
    ColourRecord blended = r;
    // Layer value 50 blends the filtered black halfway back to the source: red stays 0, and green
    // 65535 lands at about 32767.
    blended.layer(3, 0, 50.0f);
    const auto half = onePixel(MP_calcPixelColorFilter, blended, 0, 65535, 65535);
    EXPECT_EQ(half[0], 0);
    EXPECT_NEAR(half[1], 32767, 1);
}

TEST_F(GreySepiaKernels, BleachBypassWithoutContrastNearlyKeepsAGreyRamp)
{
    const int w = 4096;
    const Image src = greyRamp(w, 1);
    // Over a 4096-step ramp every output must stay within 1% (655) of its input.
    const Image out = runKernel(MP_calcPixelBleachBypass, pixelKernelBleachBypass(0.0f, 0.0f, 1.0f), src, w, 1);
    EXPECT_EQ(out[0], 0) << "black stays black";
    int largestRise = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        ASSERT_NEAR(out[i], src[i], 0.01 * 65535) << i / 3;
        largestRise = std::max(largestRise, int(out[i]) - int(src[i]));
    }
    // The pinned end knots of the spline bend its start: the gain table's
    // first entries are large, so near black the rise is a few hundred.
    EXPECT_LE(largestRise, 620);
}

// Hue is kept when all three channels are multiplied by one gain, so each pixel's channel ratios
// must agree.
TEST_F(GreySepiaKernels, BleachBypassGainKeepsTheHueOfUnclippedPixels)
{
    const Image src = seededImage(64, 32, 9);
    const Image out = runKernel(MP_calcPixelBleachBypass, pixelKernelBleachBypass(0.25f, 0.0f, 1.0f), src, 64, 32);
    int checked = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        // Two kinds of pixel are skipped: those clipped at 65535, whose ratios the cap breaks, and
        // inputs with a channel below 2000, where truncation moves the ratio most.
        if (*std::max_element(&out[i], &out[i] + 3) >= 65535 || *std::min_element(&src[i], &src[i] + 3) < 2000)
            continue;
        // Each stored channel is the gain times the input, truncated.
        const double g = double(out[i]) / src[i];
        for (int c = 1; c < 3; ++c)
            ASSERT_NEAR(double(out[i + c]) / src[i + c], g, 1.0 / src[i] + 1.0 / src[i + c]) << i / 3;
        ++checked;
    }
    // At least 500 of the 2048 pixels must pass the filter, so the skips cannot empty the check.
    EXPECT_GT(checked, 500);
    // A mask curve of 0 leaves every pixel as it is.
    EXPECT_TRUE(runKernel(MP_calcPixelBleachBypass, pixelKernelBleachBypass(0.8f, 0.5f, 0.0f), src, 64, 32) == src);
}

// The plain sepia in 14-bit fixed point, from the engine's weights.
struct SepiaFixed
{
    int wr, wg, wb;
    int64_t luminance(int r, int g, int b) const { return (int64_t(g) * wg + int64_t(b) * wb + int64_t(r) * wr) >> 14; }
};

SepiaFixed sepiaFixedOf(const ColourRecord& r)
{
    // The weights are truncated to 14-bit fixed point, as trunc(w x 16384).
    return {int(r->lumr * 16384.0f), int(r->lumg * 16384.0f), int(r->lumb * 16384.0f)};
}

TEST_F(GreySepiaKernels, SepiaWithAGreyColourGivesTheLuminanceALittleBelow)
{
    ColourRecord r = pixelKernelSepia(1.0f);
    r.colour(1, 0.4f, 0.4f, 0.4f);
    const SepiaFixed f = sepiaFixedOf(r);
    const Image src = seededImage(40, 20, 13);
    const Image out = runKernel(MP_calcPixelSepia, r, src, 40, 20);
    for (size_t i = 0; i < src.size(); i += 3) {
        const int64_t y = f.luminance(src[i], src[i + 1], src[i + 2]);
        // Grey colour 0.4 makes the expected value y scaled by 16383 and then by 16384 in 14-bit
        // steps, never above y: y = 16384 gives 16383, one below.
        const int64_t expected = (16384 * ((16383 * y) >> 14)) >> 14;
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out[i + c], expected) << i / 3;
        ASSERT_LE(expected, y);
    }
}

TEST_F(GreySepiaKernels, SepiaOfWhiteCapsRedAndDarkensBlue)
{
    const ColourRecord r = pixelKernelSepia(1.0f);
    const SepiaFixed f = sepiaFixedOf(r);
    const int64_t y = f.luminance(65535, 65535, 65535);
    const auto px = onePixel(MP_calcPixelSepia, r, 65535, 65535, 65535);
    // The red and green factors exceed 16384, so white can push them past 65535 and they are
    // capped; blue's factor is below 16384, so its result stays under y.
    EXPECT_EQ(px[0], std::min<int64_t>(65535, (18567 * y) >> 14));
    EXPECT_EQ(px[1], std::min<int64_t>(65535, (16929 * y) >> 14));
    EXPECT_EQ(px[2], (13652 * y) >> 14);
    EXPECT_NEAR(px[2], 0.8333 * double(y), 0.001 * 65535);
    // From y = 57831, 18567 x y = 1073748177 exceeds 65535 x 16384 = 1073725440, so red must sit
    // at the cap.
    if (y >= 57831) {
        EXPECT_EQ(px[0], 65535);
    }
    // A mask of 0 returns the image bit for bit.
    const Image src = seededImage(30, 20, 4);
    EXPECT_TRUE(runKernel(MP_calcPixelSepia, pixelKernelSepia(0.0f), src, 30, 20) == src);
}

TEST_F(GreySepiaKernels, SepiaColoursOutsideTheUnitRangeClampAtBothEnds)
{
    // A colour of (-2, 3, 3) gives a red tint of -2.33 and tints above 2:
    // the stores clamp to 0 and 65535 instead of wrapping.
    ColourRecord r = pixelKernelSepia(1.0f);
    r.colour(1, -2.0f, 3.0f, 3.0f);
    const auto px = onePixel(MP_calcPixelSepia, r, 60000, 60000, 60000);
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[1], 65535);
    EXPECT_EQ(px[2], 65535);
}

TEST_F(GreySepiaKernels, NegativeTwiceIsExactAndHalfOpacityIsMidGrey)
{
    const Image src = everyValueImage();
    const Image once = runKernel(MP_calcPixelNegative, pixelKernelNegative(), src, everyValueSide, everyValueSide);
    // Each value v becomes 65535 - v, so a second pass restores it exactly.
    EXPECT_EQ(once[0], 65535 - src[0]);
    EXPECT_TRUE(runKernel(MP_calcPixelNegative, pixelKernelNegative(), once, everyValueSide, everyValueSide) == src);
    ColourRecord half = pixelKernelNegative();
    // At 50 each channel mixes v and 65535 - v equally, giving 32767.5 for any v, hence within 1
    // of 32767.
    half.layer(0, 0, 50.0f);
    const Image mid = runKernel(MP_calcPixelNegative, half, src, everyValueSide, everyValueSide);
    for (uint16_t v : mid)
        ASSERT_NEAR(v, 32767, 1);
}
} // namespace
