// Original blend, colour mix, grey tint and red eyes, and what all nine small
// per-pixel colour kernels share: neutral settings, the plain and blending
// paths agreeing, thread-count and in-place independence, the abort flag.
#include "ColourPixelRecords.h"

#include <algorithm>
#include <cmath>

namespace {
// Fixture that adds a helper for OriginalBlend, because that kernel takes a different source and
// destination than the other kernels.
class MixTintKernels : public ColourKernelTest
{
protected:
    // OriginalBlend as the stack runs it: the original as source, the
    // destination pre-filled with the current image.
    static Image originalBlend(const ColourRecord& r, const Image& original, const Image& current, int w, int h)
    {
        // The destination starts as a copy of the current image, since the kernel blends into
        // whatever the destination already holds.
        Image out = current;
        EXPECT_EQ(MP_calcPixelOriginalBlend(w, h, original.data(), out.data(), 6, 6, r.get()), MP_SUCCESS);
        return out;
    }
};

constexpr int mixW = 48, mixH = 32;

TEST_F(MixTintKernels, NeutralSettings)
{
    // Pairs a kernel name and record with whether the runner is expected to skip the call as
    // having no effect.
    struct Skip
    {
        const char* name;
        ColourRecord record;
        bool skipped;
    };
    // Each pair sits on either side of the skip test. ColorTint at 0.001 with the layer value
    // 0.001 is skipped, while 0.002 alone runs, and ColorTint at 0 runs once its layer value is 1.
    // RedEyes and ColorMix are checked the same way.
    const Skip skips[] = {
        {"MP_calcPixelColorTint", pixelKernelColorTint(0.001f).layer(2, 0.001f, 100.0f), true},
        {"MP_calcPixelColorTint", pixelKernelColorTint(0.002f), false},
        {"MP_calcPixelColorTint", pixelKernelColorTint(0.0f).layer(2, 1.0f, 100.0f), false},
        {"MP_calcPixelRedEyes", pixelKernelRedEyes(0.001f).layer(1, 0.001f, 100.0f), true},
        {"MP_calcPixelRedEyes", pixelKernelRedEyes(0.01f), false},
        {"MP_calcPixelColorMix", pixelKernelColorMix(0.0f).layer(2, 0.001f, 100.0f), true},
        {"MP_calcPixelColorMix", pixelKernelColorMix(0.0001f), false},
    };
    for (const Skip& s : skips)
        EXPECT_EQ(skippedByRunner(s.name, s.record), s.skipped) << s.name << " at " << s.record->p[0][0];

    const Image src = seededImage(mixW, mixH, 21);
    struct Direct
    {
        const char* name;
        MP_KernelDriver driver;
        ColourRecord record;
        int tolerance;
    };
    // Called directly, past the runner's skip test, these neutral settings must give back the
    // source: exactly for tint, sepia and bleach bypass, and within 1 for ColorMix.
    const Direct direct[] = {
        {"ColorTint k = 0", MP_calcPixelColorTint, pixelKernelColorTint(0.0f), 0},
        {"Sepia mask 0", MP_calcPixelSepia, pixelKernelSepia(0.0f), 0},
        {"BleachBypass mask 0", MP_calcPixelBleachBypass, pixelKernelBleachBypass(0.5f, 0.5f, 0.0f), 0},
        {"ColorMix s = 0", MP_calcPixelColorMix, pixelKernelColorMix(0.0f), 1},
    };
    for (const Direct& d : direct) {
        const Image out = runKernel(d.driver, d.record, src, mixW, mixH);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], src[i], d.tolerance) << d.name << ", sample " << i;
    }
    // OriginalBlend at its default must give back the current image within 1, so the original
    // never shows through.
    const Image current = seededImage(mixW, mixH, 22);
    const Image blended = originalBlend(pixelKernelOriginalBlend(), src, current, mixW, mixH);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(blended[i], current[i], 1) << "OriginalBlend at its default, sample " << i;
}

TEST_F(MixTintKernels, OriginalBlendMixesTheOriginalIntoTheCurrentImage)
{
    const Image original = seededImage(mixW, mixH, 31);
    const Image current = seededImage(mixW, mixH, 32);
    // At 1 the result is the original, bit for bit.
    EXPECT_TRUE(originalBlend(pixelKernelOriginalBlend(1.0f), original, current, mixW, mixH) == original);
    // At 0 the current image is pushed away from the original, to 2 * current - original clamped
    // to 0..65535. For example current 30000 and original 10000 give 50000, and current 60000 with
    // original 10000 clamps at 65535.
    const Image away = originalBlend(pixelKernelOriginalBlend(0.0f), original, current, mixW, mixH);
    for (size_t i = 0; i < away.size(); ++i) {
        const double expected = std::clamp(2.0 * current[i] - original[i], 0.0, 65535.0);
        ASSERT_NEAR(away[i], expected, 1) << i;
    }
    // The source equal to the destination gives the current image.
    Image same = current;
    // The same buffer is passed as both source and destination; the kernel must read each source
    // pixel before overwriting it and give the current image back unchanged.
    EXPECT_EQ(MP_calcPixelOriginalBlend(mixW, mixH, same.data(), same.data(), 6, 6,
                                        pixelKernelOriginalBlend(1.0f).get()),
              MP_SUCCESS);
    EXPECT_TRUE(same == current);
    // A second argument of 0 leaves the current image as it is, even at 1.
    EXPECT_TRUE(originalBlend(pixelKernelOriginalBlend(1.0f, 0.0f), original, current, mixW, mixH) == current);
}

TEST_F(MixTintKernels, OriginalBlendLeavesPixelsOutsideTheAreaMasksAsTheyAre)
{
    const Image original = seededImage(mixW, mixH, 33);
    const Image current = seededImage(mixW, mixH, 34);
    ColourRecord r = pixelKernelOriginalBlend(1.0f);
    // The mask covers the middle of the frame but not its corners, which is what the two checks
    // below rely on.
    r.maskSet(3, 0, 1, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f);
    const Image out = originalBlend(r, original, current, mixW, mixH);
    // The corners lie outside the set: bit for bit the current image.
    for (int y : {0, mixH - 1})
        for (int x : {0, mixW - 1})
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(pixelAt(out, mixW, x, y)[c], pixelAt(current, mixW, x, y)[c]) << x << ", " << y;
    // The centre takes the original.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(pixelAt(out, mixW, mixW / 2, mixH / 2)[c], pixelAt(original, mixW, mixW / 2, mixH / 2)[c], 1);
}

TEST_F(MixTintKernels, ColorMixTintsWhileKeepingTheLuminance)
{
    const Image src = seededImage(mixW, mixH, 41);
    const float s = 0.6f;
    ColourRecord black = pixelKernelColorMix(s);
    // A black colour with exact weights removes the tint. Each channel then moves a fraction s
    // toward the pixel's luminance, taken with weights 0.25, 0.5, 0.25 and scaled by the fixed
    // ratio in the expected value.
    black.colour(1, 0.0f, 0.0f, 0.0f).exactWeights();
    const Image grey = runKernel(MP_calcPixelColorMix, black, src, mixW, mixH);
    for (size_t i = 0; i < src.size(); i += 3) {
        const double lum = 0.25 * src[i] + 0.5 * src[i + 1] + 0.25 * src[i + 2];
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(grey[i + c], (1 - s) * src[i + c] + s * lum * 0.57734996 / 0.57834996, 1.0) << i / 3;
    }
    ColourRecord full = pixelKernelColorMix(1.0f);
    full.colour(1, 0.2f, 0.1f, 0.05f).exactWeights();
    // The colour's luminance uses the same weights plus 0.001: 0.05 + 0.05 + 0.0125 + 0.001 =
    // 0.1135. At full strength each channel is colour * luminance / 0.1135, capped at 1. For a
    // pixel of luminance 0.5, red becomes 0.2 * 0.5 / 0.1135 ≈ 0.881 of full scale.
    const double colourLum = 0.25 * 0.2 + 0.5 * 0.1 + 0.25 * 0.05 + 0.001;
    const Image tinted = runKernel(MP_calcPixelColorMix, full, src, mixW, mixH);
    const double colour[3] = {0.2, 0.1, 0.05};
    for (size_t i = 0; i < src.size(); i += 3) {
        const double lum = (0.25 * src[i] + 0.5 * src[i + 1] + 0.25 * src[i + 2]) / 65535.0;
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(tinted[i + c], std::min(1.0, colour[c] * lum / colourLum) * 65535.0, 1.0) << i / 3;
    }
}

TEST_F(MixTintKernels, ColorTintBleachesToWhiteAndKeepsGreysGrey)
{
    const Image src = seededImage(mixW, mixH, 51);
    // At a bleaching of 1, every sample of every pixel becomes 65535.
    const Image white = runKernel(MP_calcPixelColorTint, pixelKernelColorTint(1.0f), src, mixW, mixH);
    EXPECT_TRUE(std::all_of(white.begin(), white.end(), [](uint16_t v) { return v == 65535; }));
    for (float k : {0.3f, 0.7f}) {
        // A grey ramp must stay grey at partial bleaching, so the tint may not favour any channel.
        const Image out = runKernel(MP_calcPixelColorTint, pixelKernelColorTint(k), greyRamp(300, 2), 300, 2);
        for (size_t i = 0; i < out.size(); i += 3)
            ASSERT_TRUE(out[i] == out[i + 1] && out[i] == out[i + 2]) << k << ", " << i / 3;
    }
    // A bleaching above 1 from a direct caller clamps at white instead of wrapping.
    const Image over = runKernel(MP_calcPixelColorTint, pixelKernelColorTint(1.5f), src, mixW, mixH);
    EXPECT_TRUE(std::all_of(over.begin(), over.end(), [](uint16_t v) { return v == 65535; }));
}

TEST_F(MixTintKernels, RedEyesCorrectsOnlyDominantRed)
{
    const ColourRecord def = pixelKernelRedEyes();
    // Red is compared with the mean of green and blue. At 2.5 times that mean the pixel is left
    // alone, at 2.6 it is partly corrected, from 3.84 red is replaced by the mean outright, and
    // 3.8 still lies below full replacement.
    EXPECT_EQ(onePixel(MP_calcPixelRedEyes, def, 25000, 10000, 10000)[0], 25000) << "2.5 times: unchanged";
    const int slightly = onePixel(MP_calcPixelRedEyes, def, 26000, 10000, 10000)[0];
    EXPECT_LT(slightly, 26000);
    EXPECT_GT(slightly, 20000);
    EXPECT_EQ(onePixel(MP_calcPixelRedEyes, def, 38400, 10000, 10000)[0], 10000) << "3.84 times: replaced";
    // The mean of 12000 and 8000 is 10000, so 38400 is 3.84 times the mean and red becomes 10000.
    EXPECT_EQ(onePixel(MP_calcPixelRedEyes, def, 38400, 12000, 8000)[0], 10000) << "by the mean of green and blue";
    EXPECT_GT(onePixel(MP_calcPixelRedEyes, def, 38000, 10000, 10000)[0], 10000) << "3.8 times: not yet whole";
    // Even at strength 1, a grey pixel has red equal to the mean and stays unchanged.
    EXPECT_EQ(onePixel(MP_calcPixelRedEyes, pixelKernelRedEyes(1.0f), 30000, 30000, 30000)[0], 30000);

    const Image src = seededImage(mixW, mixH, 61);
    const Image out = runKernel(MP_calcPixelRedEyes, pixelKernelRedEyes(0.9f), src, mixW, mixH);
    for (size_t i = 0; i < src.size(); i += 3) {
        // Only red may change; green and blue must pass through bit for bit.
        ASSERT_EQ(out[i + 1], src[i + 1]);
        ASSERT_EQ(out[i + 2], src[i + 2]);
    }
}

TEST_F(MixTintKernels, RedEyesDiffersBetweenThePathsOnlyWhereGreenAndBlueAreBlack)
{
    ColourRecord blending = pixelKernelRedEyes();
    blending.layer(1, 0, 99.999f);
    // With green and blue both 0, the plain path sets red to 0 while the blending path keeps it at
    // 100. This is the only case where the two paths are allowed to differ.
    EXPECT_EQ(onePixel(MP_calcPixelRedEyes, pixelKernelRedEyes(), 100, 0, 0)[0], 0);
    EXPECT_EQ(onePixel(MP_calcPixelRedEyes, blending, 100, 0, 0)[0], 100);
}

// The blending path at mode 0 and an opacity just below 100 (which moves a
// result by less than a unit) against the plain one. Pixels whose channel
// mean is below 0.001 of full scale are left out for the two kernels whose
// variants floor differently there. The 14-bit plain sepia rounds its
// luminance weights down to 1/16384 and its tints by 16383 / 16384: at most
// (3 + 5/3) x 65535 / 16384 + 2 units, about 20.
TEST_F(MixTintKernels, PlainAndBlendingPathsAgree)
{
    const Image src = everyValueImage();
    const Image current = seededImage(everyValueSide, everyValueSide, 71);
    for (const PixelKernelCase& k : pixelKernelCases()) {
        ColourRecord blending = k.record;
        // Mode 0 at 99.999 opacity goes through the blending code while barely changing the
        // result, so the two outputs should match almost exactly.
        blending.layer(k.layerSlot, 0, 99.999f);
        const bool original = k.driver == MP_calcPixelOriginalBlend;
        const Image plain = original ? originalBlend(k.record, src, current, everyValueSide, everyValueSide)
                                     : runKernel(k.driver, k.record, src, everyValueSide, everyValueSide);
        const Image blend = original ? originalBlend(blending, src, current, everyValueSide, everyValueSide)
                                     : runKernel(k.driver, blending, src, everyValueSide, everyValueSide);
        const bool darkFloor = k.driver == MP_calcPixelRedEyes || k.driver == MP_calcPixelColorFilter;
        const int tolerance = k.driver == MP_calcPixelSepia ? 20 : 2;
        int largest = 0;
        for (size_t i = 0; i < src.size(); i += 3) {
            // A channel sum below 197 is a mean below about 65.5, which is 0.001 of 65535.
            if (darkFloor && (int(src[i]) + src[i + 1] + src[i + 2]) < 197)
                continue;
            for (int c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(int(plain[i + c]) - int(blend[i + c])));
        }
        EXPECT_LE(largest, tolerance) << k.name;
    }
}

TEST_F(MixTintKernels, ThreadCountAndInPlaceIndependence)
{
    // 61 x 203 does not divide evenly by 3 or 16, so the rows cannot be split into equal shares
    // among the threads tested.
    const int w = 61, h = 203;
    const Image src = seededImage(w, h, 81);
    for (const PixelKernelCase& k : pixelKernelCases()) {
        // OriginalBlend needs a pre-filled destination and the original as its source, so it is
        // checked separately below.
        if (k.driver == MP_calcPixelOriginalBlend)
            continue;
        expectThreadAndInPlaceIndependent(k.driver, k.record, src, w, h, k.name);
        ColourRecord masked = k.record;
        // The same kernel again in layer mode 3 at 70 opacity, with two overlapping masks in the
        // following slot, so the masked blending path is covered as well.
        masked.layer(k.layerSlot, 3, 70.0f).twoOverlappingMasks(k.layerSlot + 1);
        expectThreadAndInPlaceIndependent(k.driver, masked, src, w, h, k.name);
    }
    // OriginalBlend on the pair the stack passes: the original and the
    // current image, which it overwrites.
    const Image current = seededImage(w, h, 82);
    ColourRecord masked = pixelKernelOriginalBlend(0.2f);
    masked.layer(2, 3, 70.0f).twoOverlappingMasks(3);
    for (const ColourRecord& r : {pixelKernelOriginalBlend(0.9f), masked}) {
        // The single-thread result is the reference that runs with 1, 3 and 16 threads must equal
        // bit for bit.
        startEngine(1);
        const Image reference = originalBlend(r, src, current, w, h);
        for (int threads : {1, 3, 16}) {
            startEngine(threads);
            EXPECT_TRUE(originalBlend(r, src, current, w, h) == reference) << threads << " threads";
        }
    }
    // Leaves the engine at four threads rather than the 16 from the last loop.
    startEngine(4);
}

TEST_F(MixTintKernels, AbortBeforeTheCallLeavesTheDestination)
{
    for (const PixelKernelCase& k : pixelKernelCases()) {
        expectAbortLeavesDestination(k.driver, k.record, k.name);
        ColourRecord blending = k.record;
        // The blending path at opacity 50 must also honour the abort flag before it writes
        // anything.
        blending.layer(k.layerSlot, 0, 50.0f);
        expectAbortLeavesDestination(k.driver, blending, k.name);
    }
}
} // namespace
