// Light and shadow: clipping and the two luminance-weighted curves, the
// variant of the iterative tone mapping, and the colouring of highlights and
// shadows that keeps each pixel's channel sum.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>

namespace {
class LightShadow : public ColourKernelTest
{
};

// "Licht/Schatten anpassen" at its defaults.
ColourRecord lightShadowRecord(float clipHigh = 1.0f, float clipLow = 0.0f, float high = 0.5f, float low = 0.5f)
{
    // Four sliders, followed by exactWeights; the runner test below puts the layer at slot 4 and
    // the masks at slot 5, right after them.
    ColourRecord r(4);
    r.slider(0, clipHigh).slider(1, clipLow).slider(2, high).slider(3, low).exactWeights();
    return r;
}

ColourRecord colorLightShadowRecord(float high, float low)
{
    // The colouring kernel's record holds only the highlight and shadow sliders, so its layer goes
    // to slot 2 and its masks to slot 3.
    ColourRecord r(2);
    r.slider(0, high).slider(1, low).exactWeights();
    return r;
}

// The weights 1/4, 1/2, 1/4 match the exact weights. For example, (60000, 52428, 45284) gives
// 52535 / 65535, about 0.8016.
double unitLuminance(const uint16_t* p) { return (0.25 * p[0] + 0.5 * p[1] + 0.25 * p[2]) / 65535.0; }

// A zeroed single-channel 64 by 64 plane, sized only for the 64 by 64 image in
// IterativeVariantNeedsItsBuffersAndNeverClips.
const Image& tmiterPlane()
{
    static const Image plane(size_t(64) * 64, 0);
    return plane;
}

// Gives the iterative variant the seven-argument form runKernel calls, with a zeroed
// single-channel plane and a zeroed three-channel map allocated fresh for each call.
int tmiterWithBuffers(int w, int h, const uint16_t* s, uint16_t* d, int bi, int bo, const MP_Params* p)
{
    Image map(size_t(w) * size_t(h) * 3, 0);
    Image plane(size_t(w) * size_t(h), 0);
    return MP_calcPixelLightShadow_TMiter(w, h, s, d, bi, bo, p, plane.data(), map.data());
}
} // namespace

TEST_F(LightShadow, DefaultsCalledDirectlyLiftBlackTo32)
{
    // At the default settings, black must come out as 32 in every channel when the kernel is
    // called directly.
    EXPECT_EQ(onePixel(MP_calcPixelLightShadow, lightShadowRecord(), 0, 0, 0), (std::array<int, 3>{32, 32, 32}));
}

TEST_F(LightShadow, ShadowClipAtOneBlackensBelowHalfThenLiftsBySlope)
{
    // A grey of 0.4 is 26214 per channel; with the shadow clip at 1 it must end at exactly 19.
    const uint16_t g = uint16_t(0.4 * 65535.0);
    EXPECT_EQ(onePixel(MP_calcPixelLightShadow, lightShadowRecord(1.0f, 1.0f), g, g, g),
              (std::array<int, 3>{19, 19, 19}));
}

TEST_F(LightShadow, HighlightClipAtZeroScalesABrightPixelToHalfLuminance)
{
    const uint16_t in[3] = {60000, 52428, 45284}; // luminance about 0.8
    const auto out = onePixel(MP_calcPixelLightShadow, lightShadowRecord(0.0f), in[0], in[1], in[2]);
    const uint16_t o[3] = {uint16_t(out[0]), uint16_t(out[1]), uint16_t(out[2])};
    // The input's luminance is about 0.8016. The output must sit at 0.5 within 0.001, with red and
    // blue keeping their ratios to green within 0.002.
    EXPECT_GT(unitLuminance(in), 0.79);
    EXPECT_NEAR(unitLuminance(o), 0.5, 0.001);
    EXPECT_NEAR(double(o[0]) / o[1], double(in[0]) / in[1], 0.002);
    EXPECT_NEAR(double(o[2]) / o[1], double(in[2]) / in[1], 0.002);
}

TEST_F(LightShadow, GreyRampStaysGreyAndOrderedForEveryCurve)
{
    const int w = 4096, h = 2;
    const Image ramp = greyRamp(w, h);
    for (float high : {0.0f, 0.5f, 1.0f})
        for (float low : {0.0f, 0.5f, 1.0f}) {
            // For all nine curve pairs, row 1 of a 4096-wide grey ramp must stay grey and never
            // decrease from left to right.
            const Image out = runKernel(MP_calcPixelLightShadow, lightShadowRecord(1.0f, 0.0f, high, low), ramp, w, h);
            int previous = 0;
            for (int x = 0; x < w; ++x) {
                const uint16_t* p = pixelAt(out, w, x, 1);
                ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << high << ", " << low << " at " << x;
                ASSERT_GE(int(p[0]), previous) << high << ", " << low << " at " << x;
                previous = p[0];
            }
        }
}

TEST_F(LightShadow, RunnerSkipsNeutralSettingsWhateverOpacityAndMasks)
{
    // p0 to p3 are the sliders and mode is the layer combo value. Settings within 0.001 of the
    // defaults must still be skipped, while a step of 0.002 or a nonzero mode of 1.0 or 2.0 must
    // not.
    struct Case
    {
        float p0, p1, p2, p3, mode;
        bool skipped;
    };
    const Case lightShadow[] = {
        {1.0f, 0.0f, 0.5f, 0.5f, 0.0f, true},     {0.999f, 0.001f, 0.499f, 0.501f, 0.001f, true},
        {0.998f, 0.0f, 0.5f, 0.5f, 0.0f, false},  {1.0f, 0.002f, 0.5f, 0.5f, 0.0f, false},
        {1.0f, 0.0f, 0.498f, 0.5f, 0.0f, false},  {1.0f, 0.0f, 0.5f, 0.502f, 0.0f, false},
        {1.0f, 0.0f, 0.5f, 0.5f, 1.0f, false},
    };
    const Case colouring[] = {
        {0.5f, 0.5f, 0, 0, 0.0f, true},     {0.499f, 0.501f, 0, 0, 0.001f, true}, {0.498f, 0.5f, 0, 0, 0.0f, false},
        {0.5f, 0.502f, 0, 0, 0.0f, false}, {0.5f, 0.5f, 0, 0, 2.0f, false},
    };
    for (bool masks : {false, true}) {
        for (const Case& k : lightShadow) {
            ColourRecord r = lightShadowRecord(k.p0, k.p1, k.p2, k.p3);
            // The layer comes right after the four sliders, at slot 4. With masks, the opacity is
            // 30 and two overlapping masks go into slot 5, yet the skip decision must not change.
            r.layer(4, k.mode, masks ? 30.0f : 100.0f);
            if (masks)
                r.twoOverlappingMasks(5);
            EXPECT_EQ(skippedByRunner("MP_calcPixelLightShadow", r), k.skipped)
                << k.p0 << " " << k.p1 << " " << k.p2 << " " << k.p3 << " " << k.mode << " " << masks;
        }
        for (const Case& k : colouring) {
            ColourRecord r = colorLightShadowRecord(k.p0, k.p1);
            r.layer(2, k.mode, masks ? 30.0f : 100.0f);
            if (masks)
                r.twoOverlappingMasks(3);
            EXPECT_EQ(skippedByRunner("MP_calcPixelColorLightShadow", r), k.skipped)
                << k.p0 << " " << k.p1 << " " << k.mode << " " << masks;
        }
    }
}

TEST_F(LightShadow, IterativeVariantNeedsItsBuffersAndNeverClips)
{
    const int w = 64, h = 64;
    const Image src = seededImage(w, h, 21);
    Image map(src.size(), 0);
    const ColourRecord plain = lightShadowRecord(1.0f, 0.0f, 0.2f, 0.8f);

    Image img = src;
    // Without a plane, and then without a colour map, the in-place call must still report
    // MP_SUCCESS and leave the image unchanged.
    EXPECT_EQ(MP_calcPixelLightShadow_TMiter(w, h, img.data(), img.data(), 6, 6, plain.get(), nullptr, map.data()),
              MP_SUCCESS);
    EXPECT_TRUE(img == src) << "without a plane";
    EXPECT_EQ(MP_calcPixelLightShadow_TMiter(w, h, img.data(), img.data(), 6, 6, plain.get(), tmiterPlane().data(),
                                             nullptr),
              MP_SUCCESS);
    EXPECT_TRUE(img == src) << "without a colour map";

    const Image reference = runKernel(MP_calcPixelLightShadow, plain, src, w, h);
    // With both buffers the variant must match the plain kernel at clip 1 and 0.
    EXPECT_TRUE(runKernel(tmiterWithBuffers, plain, src, w, h) == reference);
    // Clip levels that would cut both ends change nothing in the variant.
    EXPECT_TRUE(runKernel(tmiterWithBuffers, lightShadowRecord(0.0f, 1.0f, 0.2f, 0.8f), src, w, h) == reference);
    // The plain kernel's output must change under the clip levels 0 and 1, while the variant's
    // must not.
    EXPECT_FALSE(runKernel(MP_calcPixelLightShadow, lightShadowRecord(0.0f, 1.0f, 0.2f, 0.8f), src, w, h) == reference);
}

TEST_F(LightShadow, IterativeVariantReportsOnceWhateverTheHeight)
{
    // Started with one thread, the variant must report exactly one fraction, 0.75, the sum of the
    // two values the log is built from, for 5 rows and for 3000 rows alike.
    startEngine(1);
    const int w = 8;
    const ColourRecord r = lightShadowRecord(1.0f, 0.0f, 0.3f, 0.6f);
    for (int h : {5, 3000}) {
        const Image src = seededImage(w, h, 2);
        ProgressLog log(0.5f, 0.25f);
        runKernel(tmiterWithBuffers, r, src, w, h);
        ASSERT_EQ(log.fractions().size(), 1u) << h;
        EXPECT_FLOAT_EQ(log.fractions()[0], 0.75f);
    }
    // The plain driver reports after every eighth round of 64 rows.
    ProgressLog log;
    runKernel(MP_calcPixelLightShadow, r, seededImage(w, 3000, 2), w, 3000);
    // The same 3000-row image through the plain kernel must give six reports.
    EXPECT_EQ(log.fractions().size(), 6u);
}

TEST_F(LightShadow, ColouringKeepsGreysAndBlackAndTheChannelSum)
{
    for (float high : {0.0f, 0.3f, 1.0f})
        for (float low : {0.0f, 0.7f, 1.0f}) {
            const ColourRecord r = colorLightShadowRecord(high, low);
            for (int v : {1, 1000, 20000, 32767, 40000, 65535}) {
                const auto out = onePixel(MP_calcPixelColorLightShadow, r, v, v, v);
                // Each grey, from 1 to 65535, must come back within 1 of rt(v) in every channel,
                // and black must stay exactly 0.
                for (int c : out)
                    ASSERT_NEAR(c, rt(v), 1) << high << ", " << low << ", grey " << v;
            }
            EXPECT_EQ(onePixel(MP_calcPixelColorLightShadow, r, 0, 0, 0), (std::array<int, 3>{0, 0, 0}));

            const int w = 97, h = 61;
            const Image src = seededImage(w, h, 13);
            const Image out = runKernel(MP_calcPixelColorLightShadow, r, src, w, h);
            size_t checked = 0;
            for (size_t i = 0; i < src.size(); i += 3) {
                // Pixels with any channel at 0 or 65535 are skipped, because clipping there can
                // change the channel sum.
                if (std::max({out[i], out[i + 1], out[i + 2]}) == 65535 ||
                    std::min({out[i], out[i + 1], out[i + 2]}) == 0)
                    continue;
                ++checked;
                const int in = src[i] + src[i + 1] + src[i + 2];
                const int o = out[i] + out[i + 1] + out[i + 2];
                ASSERT_NEAR(o, in, 4) << high << ", " << low << " at pixel " << i / 3;
            }
            // More than a quarter of the pixels must be checked: src.size() / 12 is the pixel
            // count over four, 5917 / 4 rounded down, which is 1479 here.
            EXPECT_GT(checked, src.size() / 12);
        }
}

TEST_F(LightShadow, ColouringTakesTheHighlightTableFromY32767)
{
    // Strongly different curves: the highlights gathered, the shadows spread.
    const ColourRecord r = colorLightShadowRecord(0.0f, 1.0f);
    // One call fills both global tables. They are copied at once so the later calls, which use the
    // same record and so presumably the same tables, are compared against a stable snapshot.
    onePixel(MP_calcPixelColorLightShadow, r, 1, 2, 3); // fills both tables
    const std::vector<float> highlights(MP_SharedLUT, MP_SharedLUT + 65536);
    const std::vector<float> shadows(MP_CurveLUT, MP_CurveLUT + 65536);
    // The tables must differ by more than 0.1 at 30000, or no pixel could show which one the
    // kernel took.
    ASSERT_GT(std::fabs(highlights[30000] - shadows[30000]), 0.1f);

    // The pixel's result through one table, in the kernel's arithmetic.
    auto through = [](const std::vector<float>& table, const uint16_t* px, bool high) {
        // At luminance 32767, yu lies just below one half, so the highlight weight is a tiny
        // negative value and the shadow weight its positive twin. The two paths can differ only
        // through rounding, which is why the search below goes on until they do.
        const float yu = 32767.0f * 1.5259022e-5f;
        const float w = high ? (yu - 0.5f) * 2.0f : (0.5f - yu) * 2.0f;
        float s[3], t[3];
        for (int i = 0; i < 3; ++i) {
            s[i] = float(px[i]) * 1.5259022e-5f;
            t[i] = table[px[i]];
        }
        const float sum = t[0] + t[1] + t[2];
        // k scales the table values so their channel sum matches the source's sum, and falls back
        // to 1 when the table sum is 0.
        const float k = sum > 0.0f ? (s[0] + s[1] + s[2]) / sum : 1.0f;
        std::array<int, 3> out{};
        for (int i = 0; i < 3; ++i)
            out[i] = int(std::clamp((1.0f - w) * s[i] + w * k * t[i], 0.0f, 1.0f) * 65535.0f);
        return out;
    };
    // Pixels with (R + 2G + B) / 4 = 32767 (exact weights), until one whose
    // two results differ.
    bool found = false;
    for (int red = 0; red <= 65535 && !found; red += 7)
        for (int green = 0; green <= 65535 && !found; green += 611) {
            // Choosing blue as 131068 - red - 2 * green keeps R + 2G + B at 131068, four times
            // 32767. Pixels whose blue would fall outside 0 to 65535 are skipped.
            const int blue = 131068 - red - 2 * green;
            if (blue < 0 || blue > 65535)
                continue;
            const uint16_t px[3] = {uint16_t(red), uint16_t(green), uint16_t(blue)};
            const auto high = through(highlights, px, true);
            if (high == through(shadows, px, false))
                continue;
            found = true;
            // For the first pixel whose two paths differ, the kernel must match the result through
            // the highlight table.
            EXPECT_EQ(onePixel(MP_calcPixelColorLightShadow, r, px[0], px[1], px[2]), high)
                << red << ", " << green << ", " << blue;
        }
    ASSERT_TRUE(found) << "no pixel tells the tables apart";
}
