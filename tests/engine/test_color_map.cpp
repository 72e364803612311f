/*
 * Tests the colour map from MP_TMcalcColmap. Per pixel it holds three 15-bit channel weights,
 * chosen by the exponent bits of the global option word, or the luminance weights when no exponent
 * bit is set. The size bits add a box blur, and a detail branch must give the same map on any
 * thread count and after its buffers are freed. The fixture's mapOf sets the option bits right
 * before each call, and TearDown frees what the map keeps between calls. MP_MT_BoxBlurPasses is
 * also checked against referenceBlur and for its edge cases.
 */
#include "BlurReference.h"
#include "EngineFixture.h"

#include "engine/steps/MP_ColorMap.h"
#include "engine/core/MP_Maths.h"

#include <cmath>

namespace {
using Plane = std::vector<uint16_t>;

class ColorMap : public EngineTest
{
protected:
    // Frees what the colour map keeps between calls, so no test starts with another test's
    // buffers.
    void TearDown() override
    {
        MP_free_TMcalcColmap();
        EngineTest::TearDown();
    }

    static Plane mapOf(const Plane& img, int w, int h, int option, float x = 1.0f)
    {
        // The map reads the option bits from global state, so they must be set before each call.
        MP_UI_SetOptionBits(option);
        Plane map(img.size(), 0);
        // x is the strength that scales the blur radius, as the blur test's cases show.
        MP_TMcalcColmap(x, img.data(), map.data(), w, h, 0, 0);
        return map;
    }
};

// A smooth image with some detail, 15-bit weights that sum to at most 32767.
Plane gradientImage(int w, int h)
{
    Plane img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &img[(size_t(y) * w + x) * 3];
            // max(1, w - 1) keeps the division defined for an image one pixel wide or high.
            p[0] = uint16_t(x * 65535 / std::max(1, w - 1));
            p[1] = uint16_t(y * 65535 / std::max(1, h - 1));
            // Blue alternates between 1000 and 41000 in cells 7 pixels wide and 5 high, which
            // gives the blur and the detail branch edges to act on.
            p[2] = uint16_t(((x / 7 + y / 5) % 2) * 40000 + 1000);
        }
    return img;
}
} // namespace

TEST_F(ColorMap, PixelWeightsFollowTheExponent)
{
    struct Case { uint16_t r, g, b; int option; uint16_t expected[3]; };
    // Equal channels split the 32767 total evenly: 32767 / 3 = 10922.33 is kept as 10922 each.
    // Under 0x800 or 0x900, pure red puts all 32767 on red.
    const Case cases[] = {
        {30000, 30000, 30000, 0x100, {10922, 10922, 10922}},
        {30000, 30000, 30000, 0x800, {10922, 10922, 10922}},
        {65535, 0, 0, 0x100, {32701, 32, 32}},
        {65535, 0, 0, 0x800, {32767, 0, 0}},
        {65535, 0, 0, 0x900, {32767, 0, 0}}, // the highest exponent bit counts
    };
    for (const Case& c : cases) {
        const Plane img = {c.r, c.g, c.b};
        const Plane map = mapOf(img, 1, 1, c.option);
        EXPECT_EQ(map, Plane(c.expected, c.expected + 3)) << std::hex << c.option;
    }
}

// Without exponent bits the map still gets written: the luminance weights in 15 bits.
TEST_F(ColorMap, WithoutExponentTheMapHoldsTheLuminanceWeights)
{
    const Plane img = randomPixels(4 * 3 * 3, 5);
    struct Case { float r, g, b; uint16_t expected[3]; };
    // Each weight is the luminance weight times 32767, truncated: 0.2125 x 32767 = 6962.99 gives
    // 6962, and 0.3334 x 32767 = 10924.5 gives 10924.
    const Case cases[] = {{0.3333f, 0.3334f, 0.3333f, {10921, 10924, 10921}},
                          {0.2125f, 0.7154f, 0.0721f, {6962, 23441, 2362}}};
    for (const Case& c : cases) {
        MP_UI_SetLuminanceWeights(c.r, c.g, c.b);
        const Plane map = mapOf(img, 4, 3, 0);
        for (size_t i = 0; i < map.size(); i += 3)
            EXPECT_EQ(Plane(map.begin() + long(i), map.begin() + long(i) + 3), Plane(c.expected, c.expected + 3));
    }
}

// 1000 x 500, option 0x1100, strength 1: exponent 1, one pass of radius 12.
TEST_F(ColorMap, BlurRadiusFollowsTheShorterSideAndTheSizeBits)
{
    const int w = 1000, h = 500;
    const Plane img = gradientImage(w, h);
    // The expected map is built by blurring the unblurred map with the same exponent bit, so the
    // size bits may add nothing but the blur.
    const Plane sharp = mapOf(img, w, h, 0x100);
    Plane expected = sharp, tmp(img.size());
    ASSERT_EQ(MP_MT_BoxBlurPasses(12, 1, w, h, sharp.data(), expected.data(), tmp.data()), MP_SUCCESS);
    // A blur that changed nothing would let the next comparison pass trivially.
    EXPECT_NE(expected, sharp);
    EXPECT_EQ(mapOf(img, w, h, 0x1100, 1.0f), expected);
    // 0x2000 | 0x40: factor 0.05, three passes, strength 0.5: radius 12 over three passes.
    ASSERT_EQ(MP_MT_BoxBlurPasses(12, 3, w, h, sharp.data(), expected.data(), tmp.data()), MP_SUCCESS);
    EXPECT_EQ(mapOf(img, w, h, 0x2140, 0.5f), expected);
}

TEST_F(ColorMap, DetailBranchIsThreadIndependentAndSurvivesAFree)
{
    const int w = 61, h = 47;
    const Plane img = gradientImage(w, h);
    setThreads(1);
    const Plane one = mapOf(img, w, h, 0x21100, 1.0f);
    const Plane sharp = mapOf(img, w, h, 0x100);
    EXPECT_NE(one, sharp);
    for (size_t i = 0; i < one.size(); i += 3)
        EXPECT_LE(one[i] + one[i + 1] + one[i + 2], 32767);
    setThreads(8);
    // Eight threads must give exactly the single-thread map, and so must a call made after the
    // buffers are freed.
    EXPECT_EQ(mapOf(img, w, h, 0x21100, 1.0f), one);
    MP_free_TMcalcColmap();
    EXPECT_EQ(mapOf(img, w, h, 0x21100, 1.0f), one);
    // a smaller image reuses the buffers
    const Plane small = gradientImage(20, 10);
    setThreads(1);
    const Plane smallOne = mapOf(small, 20, 10, 0x21100, 1.0f);
    setThreads(8);
    EXPECT_EQ(mapOf(small, 20, 10, 0x21100, 1.0f), smallOne);
}

// The colour map's blur: windows of 2r samples, F = 65536 / (2r).
TEST_F(ColorMap, BoxBlurPassesUsesWindowsOfTwoRSamples)
{
    const int w = 40, h = 60;
    // With R = 12 a window holds 24 samples, and F = 65536 / 24 truncates to 2730.
    const Plane white(size_t(w) * h * 3, 65535);
    Plane out(white.size()), tmp(white.size());
    ASSERT_EQ(MP_MT_BoxBlurPasses(12, 1, w, h, white.data(), out.data(), tmp.data()), MP_SUCCESS);
    EXPECT_EQ(tmp, Plane(white.size(), 65509)); // rows: ((24 * 65535 >> 8) * 2730) >> 8
    // The column pass repeats the rounding on 65509: 24 x 65509 >> 8 = 6141, then 6141 x 2730 >> 8
    // = 65488.
    EXPECT_EQ(out, Plane(white.size(), 65488)); // and columns
    const Plane img = randomPixels(size_t(w) * h * 3, 9);
    struct Case { int R, n, rw; };
    for (const Case c : {Case{12, 1, 40}, Case{9, 2, 40}, Case{100, 2, 7}, Case{3, 1, 2}}) {
        // Each of the n passes uses radius R / n, and the reference is given the same radii.
        const std::vector<int> radii(size_t(c.n), c.R / c.n);
        // Copying out the left rw columns covers narrow images, down to a width of 2.
        Plane sub(size_t(c.rw) * h * 3);
        for (int y = 0; y < h; ++y)
            std::copy_n(&img[size_t(y) * w * 3], c.rw * 3, &sub[size_t(y) * c.rw * 3]);
        const Plane expected = referenceBlur(sub, c.rw, h, 3, radii, false, true);
        setThreads(1);
        Plane a(sub.size());
        ASSERT_EQ(MP_MT_BoxBlurPasses(c.R, c.n, c.rw, h, sub.data(), a.data(), tmp.data()), MP_SUCCESS);
        EXPECT_EQ(a, expected) << c.R << "/" << c.n << " w" << c.rw;
        setThreads(8);
        Plane b = sub;
        // Using one buffer as both source and destination tests the in-place path on eight
        // threads.
        ASSERT_EQ(MP_MT_BoxBlurPasses(c.R, c.n, c.rw, h, b.data(), b.data(), tmp.data()), MP_SUCCESS);
        EXPECT_EQ(b, expected) << "in place " << c.R << "/" << c.n;
    }
}

TEST_F(ColorMap, BoxBlurPassesEdgeCases)
{
    const int w = 5, h = 4;
    const Plane img = randomPixels(size_t(w) * h * 3, 2);
    Plane tmp(img.size());
    Plane out(img.size(), 1);
    // R smaller than n, and a one-pixel-wide image (radius limited to 0): copies.
    ASSERT_EQ(MP_MT_BoxBlurPasses(2, 3, w, h, img.data(), out.data(), tmp.data()), MP_SUCCESS);
    EXPECT_EQ(out, img);
    Plane column(size_t(h) * 3, 1);
    ASSERT_EQ(MP_MT_BoxBlurPasses(24, 1, 1, h, img.data(), column.data(), tmp.data()), MP_SUCCESS);
    EXPECT_EQ(column, Plane(img.begin(), img.begin() + h * 3));
    // Zero passes, and a missing temporary image with work to do.
    out.assign(img.size(), 1);
    EXPECT_EQ(MP_MT_BoxBlurPasses(4, 0, w, h, img.data(), out.data(), tmp.data()), -99);
    EXPECT_EQ(MP_MT_BoxBlurPasses(4, 1, w, h, img.data(), out.data(), nullptr), MP_OUTOFMEMORY);
    // Neither failing call may write to out, which keeps its fill of 1.
    EXPECT_EQ(out, Plane(img.size(), 1));
}
