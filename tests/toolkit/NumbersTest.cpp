/*
 * Checks the numeric helpers against tables of inputs and expected results: rounding, range tests,
 * interpolation, wrapping, alignment, digit counting and phase.
 */
#include "toolkit/Helper_Numbers.h"

#include <gtest/gtest.h>

namespace numbers_test {

using namespace Helper;

TEST(Numbers, RoundIsHalfAwayFromZero)
{
    const struct
    {
        float x;
        int expected;
    } cases[] = {{-0.5f, -1}, {0.5f, 1}, {2.5f, 3}, {-2.5f, -3}, {0.49f, 0}, {-0.49f, 0}, {1e12f, 2147483647}};
    // Halves go away from zero, and 1e12 saturates at the largest int instead of overflowing.
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.x), c.expected) << c.x;
}

TEST(Numbers, RoundToDecimals)
{
    EXPECT_EQ(RoundToDecimals(2.345678f, 9), 2.345678f);
    EXPECT_EQ(RoundToDecimals(2.5f, 0), 3.0f);
    EXPECT_FLOAT_EQ(RoundToDecimals(2.345678f, 2), 2.35f);
    EXPECT_FLOAT_EQ(RoundToDecimals(-2.345f, 1), -2.3f);
    // Large values stay in float instead of overflowing an int.
    EXPECT_FLOAT_EQ(RoundToDecimals(1e9f, 8), 1e9f);
}

TEST(Numbers, RangesAndIndices)
{
    // IsValidIndex accepts 0 <= index < count; InRange is inclusive and false when low is above
    // high; Clamp gets its bounds high first here.
    EXPECT_FALSE(IsValidIndex(0, 0));
    EXPECT_TRUE(IsValidIndex(0, 1));
    EXPECT_FALSE(IsValidIndex(1, 1));
    EXPECT_FALSE(IsValidIndex(-1, 3));
    EXPECT_FALSE(InRange(5, 10, 0));
    EXPECT_TRUE(InRange(5, 0, 10));
    EXPECT_TRUE(InRange(10, 0, 10));
    EXPECT_EQ(Clamp(5, 10, 0), 5);
    EXPECT_EQ(Clamp(-5, 10, 0), 0);
    EXPECT_EQ(Clamp(15, 10, 0), 10);
}

TEST(Numbers, LogBaseAndFuzzyEqual)
{
    EXPECT_FLOAT_EQ(LogBase(10.0f, 1000.0f), 3.0f);
    // A base of 1 and, here, a value below 1 both give 0 instead of a division by zero or a
    // negative logarithm.
    EXPECT_EQ(LogBase(1.0f, 10.0f), 0.0f);
    EXPECT_EQ(LogBase(1.1f, 0.5f), 0.0f);
    EXPECT_TRUE(FuzzyEqual(1.0f, 1.0f + 1e-6f));
    EXPECT_FALSE(FuzzyEqual(1.0f, 1.0f + 2e-6f));
}

TEST(Numbers, Interpolation)
{
    // 10 + (0 - 10) * 0.25 is 7.5, which rounds to 8; a t outside 0..1 still gives a value between
    // the two ends.
    EXPECT_EQ(Interpolate(10, 0, 0.25f), 8);
    EXPECT_EQ(Interpolate(0, 10, 0.0f), 0);
    EXPECT_EQ(Interpolate(0, 10, 1.0f), 10);
    for (float t : {-3.0f, 2.0f, 7.5f})
    {
        const int v = Interpolate(10, 0, t);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 10);
    }
    EXPECT_EQ(InterpolateUShort(0, 65535, 0.5f), 32768);
    EXPECT_EQ(InterpolateUShort(65535, 0, 2.0f), 0);
    // Rises to b at the middle and falls back to a at the end.
    const struct
    {
        float t;
        int expected;
    } tri[] = {{0.0f, 0}, {0.25f, 50}, {0.5f, 100}, {0.75f, 50}, {1.0f, 0}, {-0.1f, 0}, {1.1f, 0}};
    for (const auto& c : tri)
        EXPECT_EQ(TriangleInterpolate(0, 100, c.t), c.expected) << c.t;
}

TEST(Numbers, Wrap)
{
    const struct
    {
        int value, low, high, expected;
    } cases[] = {{-1, 0, 9, 9}, {10, 0, 9, 0}, {25, 0, 9, 5}, {-25, 0, 9, 5}, {5, 0, 9, 5},
                 {7, 3, 5, 4},  {5, 9, 0, 5}, {15, 9, 0, 9}};
    // Ranges are inclusive: 0..9 holds ten values, so -1 becomes 9 and 25 becomes 5, and 7 in 3..5
    // becomes 4.
    for (const auto& c : cases)
        EXPECT_EQ(Wrap(c.value, c.low, c.high), c.expected) << c.value << " " << c.low << ".." << c.high;
}

TEST(Numbers, AlignToMultiple)
{
    const struct
    {
        int value, step;
        bool upward;
        int expected;
    } cases[] = {{7, 2, false, 6}, {1, 2, false, 0}, {-3, 2, false, -3}, {8, 2, false, 8}, {7, 0, false, 7},
                 {7, 2, true, 8},  {7, 3, true, 9},  {7, 3, false, 6},  {11, 4, true, 12}};
    // Rounds down to a multiple of step, or up when upward is set: 7 by 3 gives 6 or 9; a step of
    // 0 leaves the value as it is.
    for (const auto& c : cases)
        EXPECT_EQ(AlignToMultiple(c.value, c.step, c.upward), c.expected)
            << c.value << " " << c.step << " " << c.upward;
}

TEST(Numbers, DigitCountAndPhase)
{
    const struct
    {
        int value, digits;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {-999, 3}, {1000, 4}, {2147483647, 10}, {-2147483647 - 1, 10}};
    // The smallest int, whose magnitude has no positive int counterpart, still counts 10 digits.
    for (const auto& c : cases)
        EXPECT_EQ(DigitCount(c.value), c.digits) << c.value;
    EXPECT_EQ(Phase(5.0f, 2.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Phase(5.0f, 2.0f, 0.25f), 0.75f);
    EXPECT_EQ(Phase(0.0f, 2.0f, 0.0f), 0.0f);
    // A period of 0 gives 0.
    EXPECT_EQ(Phase(1.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Phase(1.0f, 4.0f, 0.0f), 0.25f);
}

} // namespace numbers_test
