// Blend modes of single colours.
#include "engine/steps/MP_Blend.h"

#include <gtest/gtest.h>

#include <cmath>

namespace blend_modes_test {

namespace {
struct Rgb
{
    float r, g, b;
};

// The call writes its result into e, and the helper returns that array as an Rgb.
Rgb blend(Rgb base, Rgb effect, int mode, float opacity = 1.0f)
{
    const float b[3] = {base.r, base.g, base.b};
    float e[3] = {effect.r, effect.g, effect.b};
    MP_calcLayerMethodOpacity(b, e, mode, opacity);
    return {e[0], e[1], e[2]};
}

Rgb grey(float v) { return {v, v, v}; }
} // namespace

TEST(BlendModes, OpacityZeroReturnsBaseForEveryMode)
{
    const Rgb base{0.2f, 0.5f, 0.9f};
    const Rgb effect{0.7f, 0.1f, 0.3f};
    // The range covers negative and unassigned numbers; at opacity 0 each must return the base.
    for (int mode = -3; mode <= 70; ++mode) {
        const Rgb c = blend(base, effect, mode, 0.0f);
        EXPECT_FLOAT_EQ(c.r, base.r) << mode;
        EXPECT_FLOAT_EQ(c.g, base.g) << mode;
        EXPECT_FLOAT_EQ(c.b, base.b) << mode;
    }
}

TEST(BlendModes, ResultAlwaysWithinUnitRange)
{
    const Rgb bases[] = {grey(0.0f), grey(1.0f), {0.2f, 0.5f, 0.9f}, {1.0f, 0.0f, 0.5f}};
    // Effects include the out-of-range values 1.4 and -0.3, so each mode's clamp is exercised.
    const Rgb effects[] = {grey(0.0f), grey(1.0f), {1.4f, -0.3f, 0.5f}, {0.7f, 0.1f, 0.3f}};
    for (int mode = 0; mode <= 68; ++mode)
        for (const Rgb& b : bases)
            for (const Rgb& e : effects)
                for (float o : {0.3f, 1.0f}) {
                    const Rgb c = blend(b, e, mode, o);
                    for (float v : {c.r, c.g, c.b}) {
                        EXPECT_FALSE(std::isnan(v)) << mode;
                        EXPECT_GE(v, 0.0f) << mode;
                        EXPECT_LE(v, 1.0f) << mode;
                    }
                }
}

TEST(BlendModes, SingleChannelCases)
{
    struct Case
    {
        int mode;
        float b, e, expected;
    };
    // Greys give equal channels; mode 3 turns 0.5 and 0.5 into their product 0.25, and mode 9
    // gives 1 - 0.5 * 0.5 = 0.75.
    const Case cases[] = {
        {12, 0.5f, 0.3f, 0.3f},   // soft light with a middle base returns the effect
        {12, 0.0f, 0.25f, 0.0625f},
        {12, 1.0f, 0.25f, 0.5f},
        {21, 0.5f, 0.5f, 1.0f},   // vivid light 0.5005 rounds up
        {21, 0.5f, 0.49f, 0.0f},
        {14, 1.0f, 0.5f, 1.0f},   // 500 before the clamp
        {1, 0.3f, 0.6f, 0.6f},
        {2, 0.3f, 0.6f, 0.3f},
        {3, 0.5f, 0.5f, 0.25f},
        {7, 0.3f, 0.5f, 0.2f},
        {9, 0.5f, 0.5f, 0.75f},
        {16, 0.7f, 0.6f, 1.0f},
        {17, 0.3f, 0.2f, 0.0f},
        {24, 0.3f, 0.6f, 0.7f},
        {45, 0.7f, 0.6f, 1.0f},
    };
    for (const Case& c : cases) {
        // Only red and blue are checked; for greys every channel is the same.
        const Rgb r = blend(grey(c.b), grey(c.e), c.mode);
        EXPECT_NEAR(r.r, c.expected, 1e-5f) << "mode " << c.mode;
        EXPECT_NEAR(r.b, c.expected, 1e-5f) << "mode " << c.mode;
    }
}

TEST(BlendModes, NegativeModeActsAsNormal)
{
    const Rgb base{0.2f, 0.5f, 0.9f};
    const Rgb effect{1.3f, 0.1f, -0.2f};
    for (int mode : {-1, -50, 0}) {
        // Modes -1 and -50 must match mode 0, which returns the effect clamped to [0, 1]: 1.3
        // becomes 1 and -0.2 becomes 0.
        const Rgb c = blend(base, effect, mode);
        EXPECT_FLOAT_EQ(c.r, 1.0f);
        EXPECT_FLOAT_EQ(c.g, 0.1f);
        EXPECT_FLOAT_EQ(c.b, 0.0f);
    }
}

TEST(BlendModes, UnassignedNumbersLeaveEffect)
{
    const Rgb base{0.2f, 0.5f, 0.9f};
    const Rgb effect{0.6f, 0.1f, 0.4f};
    // These numbers must return the effect unchanged.
    for (int mode : {48, 49, 59, 69, 100}) {
        const Rgb c = blend(base, effect, mode);
        EXPECT_FLOAT_EQ(c.r, effect.r) << mode;
        EXPECT_FLOAT_EQ(c.g, effect.g) << mode;
        EXPECT_FLOAT_EQ(c.b, effect.b) << mode;
    }
}

TEST(BlendModes, ChannelModesCopyExactly)
{
    const Rgb b{0.11f, 0.22f, 0.33f};
    const Rgb e{0.77f, 0.66f, 0.55f};
    struct Case
    {
        int mode;
        Rgb expected;
    };
    // Each of modes 37 to 42 takes one or two channels from the effect and the rest from the base;
    // EXPECT_EQ is exact because the values are copied.
    const Case cases[] = {{37, {e.r, b.g, b.b}}, {38, {b.r, e.g, b.b}}, {39, {b.r, b.g, e.b}},
                          {40, {b.r, e.g, e.b}}, {41, {e.r, b.g, e.b}}, {42, {e.r, e.g, b.b}}};
    for (const Case& c : cases) {
        const Rgb r = blend(b, e, c.mode);
        EXPECT_EQ(r.r, c.expected.r) << c.mode;
        EXPECT_EQ(r.g, c.expected.g) << c.mode;
        EXPECT_EQ(r.b, c.expected.b) << c.mode;
    }
}

TEST(BlendModes, OverlayDecidesOncePerPixelFromEffectMean)
{
    // Effect mean 0.49: the multiply branch in all channels, also the bright one.
    const Rgb base{0.8f, 0.8f, 0.8f};
    const Rgb effect{0.9f, 0.3f, 0.27f};
    // The mean of the effect is (0.9 + 0.3 + 0.27) / 3 = 0.49, below 0.5.
    const Rgb c = blend(base, effect, 30);
    EXPECT_NEAR(c.r, 1.0f, 1e-6f); // 2 * 0.8 * 0.9 = 1.44, clamped
    EXPECT_NEAR(c.g, 2.0f * 0.8f * 0.3f, 1e-6f);
    EXPECT_NEAR(c.b, 2.0f * 0.8f * 0.27f, 1e-6f);
    // Effect mean above 0.5: the screen branch everywhere.
    const Rgb d = blend(grey(0.5f), {0.9f, 0.6f, 0.2f}, 30);
    // The mean is (0.9 + 0.6 + 0.2) / 3, about 0.567; blue then gives 1 - 2 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(d.b, 1.0f - 2.0f * 0.5f * 0.8f, 1e-6f);
}

TEST(BlendModes, ColourModelModesOnGreys)
{
    // A grey effect has hue 0: mode 50 keeps the base's saturation and value at red hue.
    const Rgb c = blend({0.2f, 0.8f, 0.2f}, grey(0.5f), 50);
    EXPECT_NEAR(c.r, 0.8f, 1e-5f);
    EXPECT_NEAR(c.g, 0.2f, 1e-5f);
    EXPECT_NEAR(c.b, 0.2f, 1e-5f);
    // A grey base in mode 51 keeps its value, takes the effect's saturation at hue 0.
    const Rgb d = blend(grey(0.6f), {0.0f, 0.6f, 0.3f}, 51);
    EXPECT_NEAR(d.r, 0.6f, 1e-5f);
    EXPECT_NEAR(d.g, 0.0f, 1e-5f);
    EXPECT_NEAR(d.b, 0.0f, 1e-5f);
}

TEST(BlendModes, NaNResultKeepsBase)
{
    // Square roots of negative values from an overshooting effect.
    const Rgb base{0.4f, 0.5f, 0.6f};
    struct Case
    {
        int mode;
        Rgb effect;
    };
    // Every case has negative effect channels.
    const Case cases[] = {{5, {-0.1f, 0.5f, -0.2f}}, {26, {-2.0f, 0.5f, -2.0f}},
                          {54, {-0.5f, -0.6f, -0.7f}}, {64, {-0.5f, -0.6f, -0.7f}}};
    for (const Case& c : cases) {
        const Rgb r = blend(base, c.effect, c.mode);
        for (float v : {r.r, r.g, r.b})
            EXPECT_FALSE(std::isnan(v)) << c.mode;
    }
    // Red and blue, the negative channels, come back as the base values; green is not checked.
    const Rgb c = blend(base, cases[0].effect, 5);
    EXPECT_FLOAT_EQ(c.r, base.r);
    EXPECT_FLOAT_EQ(c.b, base.b);
    const Rgb d = blend(base, cases[1].effect, 26);
    EXPECT_FLOAT_EQ(d.r, base.r);
    // A NaN effect channel in mode 0 also yields the base value.
    const Rgb n = blend(base, {NAN, 0.2f, 0.2f}, 0);
    EXPECT_FLOAT_EQ(n.r, base.r);
}

} // namespace blend_modes_test
