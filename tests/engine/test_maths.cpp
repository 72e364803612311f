/*
 * Tests for the plain maths helpers: the luminance preset and weight setters, the sign, clamp and
 * log wrappers, vector normalisation, the unsigned-short quicksort, the RGB/HSV/HSL conversions,
 * the tone-weight curves and the clamped and wrapped pixel fetches. Each test feeds fixed inputs
 * or seeded random data and checks exact values or round trips. Edge inputs such as NaN, infinity,
 * zero vectors and empty images are pinned to the results the helpers give today. The luminance
 * weights are global state, and this file leaves them at zero.
 */
#include "engine/core/MP_Maths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

TEST(Maths, LuminancePresetsAndWeights)
{
    // The outputs start at -1 so the test can tell whether a call wrote anything. Preset 0 leaves
    // g at -1 and preset 4 leaves r and g at -1, which shows an out-of-range index writes nothing.
    // Preset 3 accepts null for the green and blue outputs.
    float r = -1, g = -1, b = -1;
    MP_UI_GetLuminancePreset(0, &r, &g, &b);
    MP_UI_GetLuminancePreset(4, &r, &g, &b);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(g, -1);
    MP_UI_GetLuminancePreset(2, &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.2125f);
    EXPECT_FLOAT_EQ(g, 0.7154f);
    EXPECT_FLOAT_EQ(b, 0.0721f);
    MP_UI_GetLuminancePreset(3, &r, nullptr, nullptr);
    EXPECT_FLOAT_EQ(r, 0.299f);

    // The weights are divided by their sum: 2, 1, 1 add up to 4, which gives 0.5, 0.25, 0.25.
    MP_UI_SetLuminanceWeights(2, 1, 1);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(g, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    // With all-zero weights the sum must read back as exactly zero and not NaN, so the division by
    // a zero sum has to be avoided.
    MP_UI_SetLuminanceWeights(0, 0, 0);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_EQ(r + g + b, 0.0f);
}

TEST(Maths, WrappersAndNormalisation)
{
    EXPECT_EQ(MP_signf(0.0f), 0.0f);
    // Negative zero counts as zero, and NaN falls into the negative branch, giving -1.
    EXPECT_EQ(MP_signf(-0.0f), 0.0f);
    EXPECT_EQ(MP_signf(3.0f), 1.0f);
    EXPECT_EQ(MP_signf(NAN), -1.0f);
    EXPECT_EQ(MP_clampf(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(MP_clamp(-5, 0, 9), 0);
    EXPECT_FLOAT_EQ(MP_log2f(8.0f), 3.0f);
    EXPECT_FLOAT_EQ(MP_logbf(100.0f, 10.0f), 2.0f);

    // A zero vector does not come back zero: the test expects the value 0.57734996 in the result
    // and also written back into the input v.
    MP_Float3 result, v{0, 0, 0};
    MP_normalize3(&result, &v);
    EXPECT_EQ(result.x, 0.57734996f);
    EXPECT_EQ(v.z, 0.57734996f);
    v = {3, 0, 4};
    MP_normalize3(&result, &v);
    EXPECT_FLOAT_EQ(result.x, 0.6f);
    EXPECT_FLOAT_EQ(result.z, 0.8f);
}

TEST(Maths, QuickSortAgreesWithStdSort)
{
    std::mt19937 rng(12345);
    // Sizes 1 and 2 cover the smallest inputs, 15 to 17 straddle 16, and 5000 a large run; a range
    // of 3 gives heavy duplication and 65536 gives nearly distinct keys.
    for (int n : {1, 2, 15, 16, 17, 100, 5000}) {
        for (int range : {3, 65536}) {
            std::vector<uint16_t> values(static_cast<size_t>(n));
            for (auto& v : values)
                v = uint16_t(rng() % unsigned(range));
            std::vector<uint16_t> expected = values;
            std::sort(expected.begin(), expected.end());
            // Both bounds are inclusive, so a whole array is sorted from 0 to n - 1.
            MP_QuickSortUShort(values.data(), 0, n - 1);
            EXPECT_EQ(values, expected) << "n " << n << " range " << range;
        }
    }
    // A sub-range leaves the rest alone.
    std::vector<uint16_t> v = {9, 5, 4, 3, 0};
    // Only indices 1 to 3 are sorted: {5, 4, 3} becomes {3, 4, 5}, and the 9 and the 0 at the ends
    // stay where they are.
    MP_QuickSortUShort(v.data(), 1, 3);
    EXPECT_EQ(v, (std::vector<uint16_t>{9, 3, 4, 5, 0}));
}

TEST(Maths, ColourModelsRoundTrip)
{
    float h, s, v;
    MP_RGBtoHSV(1, 0, 0, &h, &s, &v);
    EXPECT_FLOAT_EQ(h, 0.0f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    // For a grey pixel both hue and saturation are reported as 0.
    MP_RGBtoHSV(0.5f, 0.5f, 0.5f, &h, &s, &v);
    EXPECT_FLOAT_EQ(h, 0.0f);
    EXPECT_FLOAT_EQ(s, 0.0f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    MP_RGBtoHSV(0, 0, 1, &h, &s, &v);
    EXPECT_NEAR(h, 2.0f / 3.0f, 1e-6);

    float l;
    MP_RGBtoHSL(1, 0, 0, &h, &s, &l);
    EXPECT_FLOAT_EQ(h, 0.0f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(l, 0.5f);

    float r, g, b;
    // At saturation 0 the hue is ignored, and every channel equals the lightness 0.25 exactly.
    MP_HSLtoRGB(0.3f, 0.0f, 0.25f, &r, &g, &b);
    EXPECT_EQ(r, 0.25f);
    EXPECT_EQ(b, 0.25f);

    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    // 2000 random colours from a fixed seed must survive RGB to HSV and back, and RGB to HSL and
    // back, to within 1e-4 per channel.
    for (int i = 0; i < 2000; ++i) {
        const float r0 = u(rng), g0 = u(rng), b0 = u(rng);
        MP_RGBtoHSV(r0, g0, b0, &h, &s, &v);
        MP_HSVtoRGB(h, s, v, &r, &g, &b);
        ASSERT_NEAR(r, r0, 1e-4);
        ASSERT_NEAR(g, g0, 1e-4);
        ASSERT_NEAR(b, b0, 1e-4);
        MP_RGBtoHSL(r0, g0, b0, &h, &s, &l);
        MP_HSLtoRGB(h, s, l, &r, &g, &b);
        ASSERT_NEAR(r, r0, 1e-4);
        ASSERT_NEAR(g, g0, 1e-4);
        ASSERT_NEAR(b, b0, 1e-4);
    }
}

TEST(Maths, HueOutsideTheCircleWraps)
{
    float r0, g0, b0, r, g, b;
    MP_HSVtoRGB(0.25f, 1.0f, 1.0f, &r0, &g0, &b0);
    // 1.25, -0.75 and 7.25 all equal 0.25 modulo 1, so each must give the same colour as 0.25,
    // including negative hues.
    for (float h : {1.25f, -0.75f, 7.25f}) {
        r = g = b = -1.0f;
        MP_HSVtoRGB(h, 1.0f, 1.0f, &r, &g, &b);
        EXPECT_NEAR(r, r0, 1e-5) << h;
        EXPECT_NEAR(g, g0, 1e-5) << h;
        EXPECT_NEAR(b, b0, 1e-5) << h;
    }
    MP_HSVtoRGB(1.0f, 1.0f, 1.0f, &r, &g, &b); // exactly 1 is red again
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(g, 0.0f);
    // A NaN hue gives red, just as a hue of 0 does.
    MP_HSVtoRGB(NAN, 1.0f, 1.0f, &r, &g, &b);
    EXPECT_EQ(r, 1.0f);
}

TEST(Maths, ToneWeights)
{
    for (float t : {0.0f, 0.3f, 1.0f})
        EXPECT_NEAR(MP_calcSkinToneWeight(0.083f, 0.35f, 0.6f, t), 1.0f, 1e-4) << t;
    // The expression evaluates to about 1.0529, above 1, and the weight must still be positive
    // there, so the first argument wraps past 1 rather than being cut off.
    EXPECT_GT(MP_calcSkinToneWeight(0.97f + 0.113f - 0.03f - 1.0f + 1.0f - 0.0001f, 0.35f, 0.6f, 1.0f), 0.0f);
    EXPECT_EQ(MP_calcSkinToneWeight(0.5f, 0.35f, 0.6f, 1.0f), 0.0f);
    EXPECT_EQ(MP_calcSkinToneWeight(NAN, 0.35f, 0.6f, 1.0f), 0.0f);
    EXPECT_EQ(MP_calcSkyToneWeight(0.6f, 0.7f, 0.05f, 0.5f), 0.0f);
    EXPECT_NEAR(MP_calcSkyToneWeight(0.6f, 0.7f, 1.0f, 0.0f), 1.0f, 1e-5);
    // A small second or third argument is enough to drive the grass weight to exactly 0.
    EXPECT_EQ(MP_calcGrassToneWeight(0.31f, 0.025f, 1.0f, 0.5f), 0.0f);
    EXPECT_EQ(MP_calcGrassToneWeight(0.31f, 1.0f, 0.03f, 0.5f), 0.0f);
    EXPECT_NEAR(MP_calcGrassToneWeight(0.31f, 1.0f, 1.0f, 0.0f), 1.0f, 1e-5);
}

TEST(Maths, PixelFetches)
{
    // 4 x 2 image, channel value = 100 * column + 10 * row.
    std::vector<uint16_t> img(4 * 2 * 3);
    std::vector<uint8_t> img8(4 * 2 * 3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c) {
                // The 16-bit value is 100 * column + 10 * row + channel and the 8-bit one 50 *
                // column + 10 * row + channel, so every expected value can be read back to its
                // column and row.
                img[size_t((y * 4 + x) * 3 + c)] = uint16_t(100 * x + 10 * y + c);
                img8[size_t((y * 4 + x) * 3 + c)] = uint8_t(50 * x + 10 * y + c);
            }
    int r, g, b;
    // x = 9 clamps to column 3, giving 300.
    MP_fetchRGB16Clamped(4 + 5.0f, 0.0f, 4, 2, img.data(), &r, &g, &b);
    EXPECT_EQ(r, 300);
    // x = -3 clamps to column 0 and y = 9 to row 1, giving red 10 and blue 12.
    MP_fetchRGB16Clamped(-3.0f, 9.0f, 4, 2, img.data(), &r, &g, &b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(b, 12);
    // x = 1.9 is truncated to column 1, not rounded, so red is 50 + 10 = 60. The 8-bit value is
    // shifted left by 8 into the 16-bit range.
    MP_fetchRGB8Clamped(1.9f, 1.0f, 4, 2, img8.data(), &r, &g, &b);
    EXPECT_EQ(r, 60 << 8);

    // Wrapped coordinates: -1 wraps to column 3, -0.5 lands on column 0, y = 3 wraps to row 1, and
    // (-9, -1) maps to column 3, row 1. Huge, NaN and infinite coordinates all fall back to pixel
    // (0, 0).
    struct Case { float x, y; int column, row; } cases[] = {
        {-1.0f, 0.0f, 3, 0}, {-0.5f, 0.0f, 0, 0}, {4.0f, 3.0f, 0, 1}, {-9.0f, -1.0f, 3, 1},
        {1e30f, 0.0f, 0, 0}, {NAN, NAN, 0, 0}, {INFINITY, 0.0f, 0, 0},
    };
    for (const Case& c : cases) {
        const MP_Float3 p = MP_fetchRGB16Wrapped(c.x, c.y, 4, 2, img.data());
        EXPECT_FLOAT_EQ(p.x, float(100 * c.column + 10 * c.row) * 1.5259022e-5f) << c.x << "," << c.y;
    }
    // A zero-sized image gives black and never reaches the empty buffer.
    const MP_Float3 none = MP_fetchRGB16Wrapped(1.0f, 1.0f, 0, 0, img.data());
    EXPECT_EQ(none.x, 0.0f);
}
