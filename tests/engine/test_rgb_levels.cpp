// The per-channel level corrections: the RGB transform, the weighed
// channels and the shadow and light normalisation.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourKernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
class RGBLevels : public ColourKernelTest
{
};

// "RGB Transformation" with the same black, gamma and white in all channels.
ColourRecord transformRecord(float black = 0.0f, float gamma = 0.5f, float white = 1.0f)
{
    // Nine sliders, three per channel: black at 3ch, gamma at 3ch + 1 and white at 3ch + 2.
    ColourRecord r(9);
    for (int ch = 0; ch < 3; ++ch)
        r.slider(3 * ch, black).slider(3 * ch + 1, gamma).slider(3 * ch + 2, white);
    return r;
}

ColourRecord weighedRecord(float spread)
{
    ColourRecord r(3);
    // All three sliders get the same spread, so every channel cuts the same share.
    r.slider(0, spread).slider(1, spread).slider(2, spread);
    return r;
}

ColourRecord balanceRecord(float shadow = 0.5f, float light = 0.5f)
{
    ColourRecord r(2);
    r.slider(0, shadow).slider(1, light);
    return r;
}

ColourRecord balanceRGBRecord(float shadow = 0.5f, float light = 0.5f)
{
    ColourRecord r(6);
    // Shadow and light per channel at 2ch and 2ch + 1. Sliders 0, 2 and 4 are therefore the red,
    // green and blue shadow strengths.
    for (int ch = 0; ch < 3; ++ch)
        r.slider(2 * ch, shadow).slider(2 * ch + 1, light);
    return r;
}

// A ramp whose channels run from darker to brighter, all different.
Image colourRamp(int w, int h)
{
    // Channel c runs from 2000c to 2000c + 60000 - 5000c: red 0..60000, green 2000..57000 and blue
    // 4000..54000. The 64-bit product keeps wide ramps from overflowing.
    return makeRGB48(w, h, [w](int x, int, int c) { return int(int64_t(x) * (60000 - c * 5000) / (w - 1)) + c * 2000; });
}
} // namespace

TEST_F(RGBLevels, TransformDefaultsAreTheFloatRoundTrip)
{
    const Image src = everyValueImage();
    const Image out = runKernel(MP_calcPixelRGBTransform, transformRecord(), src, everyValueSide, everyValueSide);
    // rt is the fixture's float round trip, so the default settings may change a value only by
    // that conversion.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], rt(src[i])) << i;
}

TEST_F(RGBLevels, TransformBlackAboveWhiteIsPulledBelowWhite)
{
    const Image src = everyValueImage();
    const Image out = runKernel(MP_calcPixelRGBTransform, transformRecord(1.0f, 0.5f, 0.5f), src, everyValueSide,
                                everyValueSide);
    // A white slider of 0.5 gives a white level of 0.5005. A black slider of 1 would lie above it,
    // so black is pulled to 0.975 x 0.4995, which is 0.4870. The steep factor of 1 / 0.0135, about
    // 74, then maps a narrow band onto the full range.
    const float white = 0.5f * 0.999f + 0.001f;
    const float b = 0.975f * (white - 0.001f);
    const float f = 1.0f / (white - b);
    for (size_t i = 0; i < src.size(); i += 97) {
        // 1.5259022e-5 is 1/65535. Only every 97th sample is checked.
        const float x = std::clamp((float(src[i]) * 1.5259022e-5f - b) * f, 0.0f, 1.0f);
        // The gamma slider at 0.5 gives an exponent of 1, and int() truncates rather than rounds.
        ASSERT_EQ(out[i], int(std::pow(x, 1.0f) * 65535.0f)) << src[i];
    }
}

TEST_F(RGBLevels, TransformGammaSliderBendsTheMiddle)
{
    const uint16_t half = 32768;
    // At mid-grey a gamma slider of 0.75 lifts the output to about 0.637, and 0.25 lowers it to
    // about 0.392.
    EXPECT_NEAR(onePixel(MP_calcPixelRGBTransform, transformRecord(0.0f, 0.75f), half, half, half)[0] / 65535.0, 0.637,
                0.002);
    EXPECT_NEAR(onePixel(MP_calcPixelRGBTransform, transformRecord(0.0f, 0.25f), half, half, half)[0] / 65535.0, 0.392,
                0.002);
}

TEST_F(RGBLevels, TransformKeepsOrderAndGreys)
{
    const int w = 4096, h = 2;
    const Image ramp = greyRamp(w, h);
    // The loops include black above white (1 against 0 or 0.6), and even then greys must stay grey
    // and the ramp must never fall.
    for (float black : {0.0f, 0.3f, 1.0f})
        for (float gamma : {0.0f, 0.5f, 0.9f})
            for (float white : {0.0f, 0.6f, 1.0f}) {
                const Image out = runKernel(MP_calcPixelRGBTransform, transformRecord(black, gamma, white), ramp, w, h);
                for (int x = 1; x < w; ++x) {
                    const uint16_t* p = pixelAt(out, w, x, 1);
                    const uint16_t* q = pixelAt(out, w, x - 1, 1);
                    ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << black << " " << gamma << " " << white << " at " << x;
                    ASSERT_GE(p[0], q[0]) << black << " " << gamma << " " << white << " at " << x;
                }
            }
}

TEST_F(RGBLevels, TransformWithAClearedMaskSlotTakesThePlainPath)
{
    const Image src = seededImage(60, 40, 3);
    ColourRecord r = transformRecord(0.1f, 0.6f, 0.9f);
    const Image plain = runKernel(MP_calcPixelRGBTransform, r, src, 60, 40);
    // A nonzero geometry_needed with no mask set must not change the result.
    r->geometry_needed = 7; // what an earlier preparation may have left
    EXPECT_TRUE(runKernel(MP_calcPixelRGBTransform, r, src, 60, 40) == plain);
}

TEST_F(RGBLevels, WeighedChannelsOfUniformChannels)
{
    // Each channel is uniform. Red at 30000 becomes 1, while full white and black stay as they
    // are.
    const Image src = constantImage(40, 30, 30000, 65535, 0);
    const Image out = runKernel(MP_calcPixelWeighedRGB, weighedRecord(0.05f), src, 40, 30);
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], 1);
        ASSERT_EQ(out[i + 1], 65535);
        ASSERT_EQ(out[i + 2], 0);
    }
}

TEST_F(RGBLevels, WeighedChannelsCutTheirShareOfARamp)
{
    // Every value once per channel: the share cut to black is the share asked for.
    const Image src = everyValueImage();
    const size_t n = size_t(everyValueSide) * everyValueSide;
    struct Case
    {
        float spread;
        double share;
    };
    // The expected shares follow e = spread^1.5 x 0.25 + 0.0001. Spread 0.05 gives 0.0028 +
    // 0.0001, which is 0.0029, and spread 1 gives 0.2501.
    for (const Case k : {Case{0.0f, 0.0001}, Case{0.05f, 0.0029}, Case{1.0f, 0.2501}}) {
        const Image out = runKernel(MP_calcPixelWeighedRGB, weighedRecord(k.spread), src, everyValueSide,
                                    everyValueSide);
        for (int ch = 0; ch < 3; ++ch) {
            size_t black = 0;
            for (size_t i = 0; i < n; ++i)
                black += out[i * 3 + ch] == 0;
            EXPECT_NEAR(double(black) / double(n), k.share, 0.0001) << k.spread << ", channel " << ch;
        }
    }
}

TEST_F(RGBLevels, WeighedChannelsUnblendedAreTheTemporaryImage)
{
    const int w = 50, h = 40;
    const Image src = seededImage(w, h, 8);
    const Image out = runKernel(MP_calcPixelWeighedRGB, weighedRecord(0.3f), src, w, h);
    // The temporary image by the slice's formula, channel by channel.
    const float e = std::pow(0.3f, 1.5f) * 0.25f + 0.0001f;
    const float r = 1.0f / (float(w) * float(h));
    for (int ch = 0; ch < 3; ++ch) {
        std::vector<uint32_t> histogram(65536);
        for (size_t i = 0; i < size_t(w) * h; ++i)
            ++histogram[src[i * 3 + ch]];
        float low = 0.0f;
        uint64_t cumulative = 0;
        // low becomes the highest value whose cumulative share is still at most e. It stays 0 if
        // even the darkest value exceeds that share.
        for (int v = 0; v < 65536; ++v) {
            cumulative += histogram[v];
            if (float(cumulative) * r <= e)
                low = float(v) / 65535.0f;
        }
        // Stretches the range from low to 1 onto 0..1, so everything at or below low turns black.
        const float k = 1.0f / (1.0f - low);
        for (size_t i = 0; i < size_t(w) * h; ++i) {
            const float v = std::clamp((float(src[i * 3 + ch]) * 1.5259022e-5f - low) * k, 0.0f, 1.0f);
            ASSERT_EQ(out[i * 3 + ch], int(v * 65535.0f)) << ch << ", pixel " << i;
        }
    }
}

TEST_F(RGBLevels, NormalisationStretchesARampToTheFullRange)
{
    // The levels are the means of the samples below the darkest and above
    // the brightest quarter percent: the columns beyond them saturate.
    const int w = 2000, h = 2;
    const Image ramp = colourRamp(w, h);
    const Image out = runKernel(MP_calcPixelBalanceRGBShadowLight, balanceRGBRecord(), ramp, w, h);
    // With 2000 columns a quarter percent is five columns, and their mean lies near column 2. So
    // columns 0 and 1 fall below the black level, and the last two rise above the white level.
    for (int x : {0, 1, w - 2, w - 1})
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(pixelAt(out, w, x, 1)[ch], x < 2 ? 0 : 65535) << x << ", channel " << ch;
    // The bent levels of the single-strength variant on a full grey ramp.
    const Image grey = greyRamp(w, h);
    const Image bent = runKernel(MP_calcPixelBalanceShadowLight, balanceRecord(), grey, w, h);
    EXPECT_EQ(pixelAt(bent, w, 0, 0)[0], 0);
    EXPECT_EQ(pixelAt(bent, w, w - 1, 0)[0], 65535);
    // The ends stay fixed, but a tenth of the way up the output is darker than the input: the
    // curve bends instead of staying linear.
    EXPECT_LT(pixelAt(bent, w, w / 10, 0)[0], pixelAt(grey, w, w / 10, 0)[0]);
}

TEST_F(RGBLevels, NormalisationOfUniformGreyAndBlack)
{
    const Image grey = constantImage(40, 30, 30000, 30000, 30000);
    // A uniform grey is pushed to white within four units, while black stays black for both
    // drivers.
    for (uint16_t v : runKernel(MP_calcPixelBalanceRGBShadowLight, balanceRGBRecord(), grey, 40, 30))
        ASSERT_NEAR(v, 65535, 4);
    const Image black = constantImage(40, 30, 0, 0, 0);
    for (MP_KernelDriver driver : {MP_calcPixelBalanceShadowLight, MP_calcPixelBalanceRGBShadowLight}) {
        const ColourRecord r = driver == MP_calcPixelBalanceShadowLight ? balanceRecord() : balanceRGBRecord();
        EXPECT_TRUE(runKernel(driver, r, black, 40, 30) == black);
    }
}

TEST_F(RGBLevels, NormalisationSamplingStepBySmallerSide)
{
    struct Case
    {
        int w, h, step;
    };
    // The cases fit one step for each started 500 pixels of the smaller side: 500 gives 1, 501
    // gives 2 and 1501 gives 4.
    for (const Case k : {Case{500, 9000, 1}, Case{9000, 501, 2}, Case{1000, 1000, 2}, Case{1500, 2000, 3},
                         Case{1501, 1501, 4}})
        EXPECT_EQ(MP_calcBalanceSamplingStep(k.w, k.h), k.step) << k.w << " x " << k.h;

    // A black column 1 is seen at a step of 1 (black level 0: column 0
    // keeps its grey) and missed at a step of 2 (column 0 is the darkest
    // sampled and turns black).
    auto image = [](int w) {
        // Column 1 is black; every other column is grey, rising by 60 per column.
        return makeRGB48(w, w, [](int x, int, int) { return x == 1 ? 0 : 20000 + x * 60; });
    };
    // Shadow strength 1 in every channel, so the black level follows the darkest sampled column.
    const ColourRecord r = balanceRGBRecord(1.0f, 0.5f);
    EXPECT_GT(pixelAt(runKernel(MP_calcPixelBalanceRGBShadowLight, r, image(500), 500, 500), 500, 0, 0)[0], 10000);
    // At 502 pixels the step is 2, and the odd column 1 is never sampled.
    EXPECT_EQ(pixelAt(runKernel(MP_calcPixelBalanceRGBShadowLight, r, image(502), 502, 502), 502, 0, 0)[0], 0);
}

TEST_F(RGBLevels, OnlyTheRedShadowStrengthGivesRedABlackLevel)
{
    // No channel reaches black in the source.
    const int w = 300, h = 3;
    const Image ramp = makeRGB48(w, h, [](int x, int, int c) { return 3000 + c * 1000 + x * 180; });
    ColourRecord r = balanceRGBRecord();
    // Only red gets a shadow strength (1); green and blue get 0.
    r.slider(0, 1.0f).slider(2, 0.0f).slider(4, 0.0f);
    const Image out = runKernel(MP_calcPixelBalanceRGBShadowLight, r, ramp, w, h);
    const uint16_t* dark = pixelAt(out, w, 0, 1);
    EXPECT_EQ(dark[0], 0);
    EXPECT_GT(dark[1], 0);
    EXPECT_GT(dark[2], 0);
}

TEST_F(RGBLevels, IterativeToneMappingRecordBlendsWithoutMasks)
{
    const int w = 80, h = 60;
    const Image src = colourRamp(w, h);
    ColourRecord plain = balanceRecord(0.7f, 0.6f);
    ColourRecord faded = plain;
    // Layer opacity 60 must give a 60/40 mix of the full result and the source, to within two
    // units.
    faded.layer(2, 0.0f, 60.0f);
    const Image full = runKernel(MP_calcPixelBalanceShadowLight, plain, src, w, h);
    const Image mixed = runKernel(MP_calcPixelBalanceShadowLight, faded, src, w, h);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(mixed[i], 0.4 * src[i] + 0.6 * full[i], 2.0) << i;
}

TEST_F(RGBLevels, ThreadCountInPlaceAbortAndMemory)
{
    struct Driver
    {
        const char* name;
        MP_KernelDriver driver;
        ColourRecord record;
        int layer;
    };
    // Each layer number equals the slot count of its record: 9, 3, 2 and 6.
    Driver drivers[] = {{"RGBTransform", MP_calcPixelRGBTransform, transformRecord(0.1f, 0.7f, 0.9f), 9},
                        {"WeighedRGB", MP_calcPixelWeighedRGB, weighedRecord(0.3f), 3},
                        {"BalanceShadowLight", MP_calcPixelBalanceShadowLight, balanceRecord(0.7f, 0.6f), 2},
                        {"BalanceRGBShadowLight", MP_calcPixelBalanceRGBShadowLight, balanceRGBRecord(0.8f, 0.4f), 6}};
    // The temporary images (100 x 80 pixels, 48000 bytes) and the histograms.
    for (const Driver& d : drivers)
        expectDriverContract(d.driver, d.record, d.layer, d.name, 48000);
}
