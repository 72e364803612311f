/*
 * Pins the screen-geometry helpers with table cases: angle normalising, line angles in screen
 * coordinates, distances, fitting a size to an aspect ratio, and clamping and converting points,
 * rectangles and sizes.
 */
#include "toolkit/Helper_Geometry.h"

#include <gtest/gtest.h>

namespace geometry_test {

using namespace Helper;

TEST(Geometry, NormalizeAngle)
{
    const struct
    {
        float in, out;
    } cases[] = {{-30, 330}, {-360, 0}, {370, 10}, {360, 0}, {720, 360}, {0, 0}, {45, 45}, {-750, 330}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(NormalizeAngle(c.in), c.out) << c.in;
}

TEST(Geometry, AngleOfLineCountsCounterClockwiseOnScreen)
{
    EXPECT_FLOAT_EQ(AngleOfLine({0, 0}, {10, 0}), 0.0f);
    // Screen y grows downward, so a line pointing up has a negative dy and still reads 90 degrees.
    EXPECT_NEAR(AngleOfLine({0, 0}, {0, -10}), 90.0f, 1e-4);  // up on the screen
    EXPECT_NEAR(AngleOfLine({0, 0}, {0, 10}), 270.0f, 1e-4); // down on the screen
    EXPECT_NEAR(AngleOfLine({0, 0}, {-10, 0}), 180.0f, 1e-4);
    EXPECT_EQ(AngleOfLine({3, 3}, {3, 3}), 0.0f);
}

TEST(Geometry, Distances)
{
    EXPECT_FLOAT_EQ(Distance({0, 0}, {3, 4}), 5.0f);
    EXPECT_FLOAT_EQ(DistanceSquared({1, 1}, {4, 5}), 25.0f);
}

TEST(Geometry, FitSizeToAspect)
{
    const struct
    {
        QSize size, aspect;
        int mode;
        QSize expected;
    } cases[] = {
        {{1000, 1000}, {2, 1}, 0, {1000, 500}}, {{1000, 1000}, {2, 1}, 2, {2000, 1000}},
        {{1000, 1000}, {2, 1}, 1, {1000, 500}}, {{1000, 1000}, {1, 2}, 0, {500, 1000}},
        {{1000, 1000}, {1, 1}, 0, {1000, 1000}}, {{1000, 1000}, {2, 1}, 7, {1000, 500}},
        {{0, 1000}, {2, 1}, 0, {0, 1000}},      {{1000, 1000}, {0, 1}, 2, {1000, 1000}},
        {{100, 100}, {3, 2}, 1, {100, 67}},
    };
    // Modes 0 and 1 shrink a side to reach the aspect, mode 2 grows one, and an unknown mode such
    // as 7 acts like 0. A zero width or a zero aspect side leaves the size unchanged. Example:
    // 100x100 at 3:2 in mode 1 is 100 by 66.67, rounded to 67.
    for (const auto& c : cases)
        EXPECT_EQ(FitSizeToAspect(c.size, c.aspect, c.mode), c.expected) << c.mode;
    const QSizeF f = FitSizeFToAspect({100, 100}, {3, 2}, 1);
    EXPECT_NEAR(f.height(), 66.6667, 1e-3);
}

TEST(Geometry, ClampingAndSizes)
{
    EXPECT_EQ(MinSize({10, 50}, {20, 30}), QSize(10, 30));
    EXPECT_EQ(MaxPoint({-5, 3}, {0, 0}), QPoint(0, 3));
    EXPECT_EQ(ClampPoint({50, -5}, {10, 10}, {0, 0}), QPoint(10, 0));
    EXPECT_EQ(ClampPointF({0.5, 2.0}, {0, 0}, {1, 1}), QPointF(0.5, 1.0));
    QRect r(QPoint(-5, 2), QPoint(200, 300));
    ClampRect(r, QRect(QPoint(0, 0), QPoint(99, 99)));
    EXPECT_EQ(r, QRect(QPoint(0, 2), QPoint(99, 99)));
    EXPECT_TRUE(IsRectLargerThan(QRect(0, 0, 11, 11), {10, 10}));
    EXPECT_FALSE(IsRectLargerThan(QRect(0, 0, 10, 11), {10, 10}));
    // true rounds halves away from zero, 2.5 to 3 and -2.5 to -3, while false cuts toward zero.
    EXPECT_EQ(ToSize({2.5, -2.5}, true), QSize(3, -3));
    EXPECT_EQ(ToSize({2.7, -2.7}, false), QSize(2, -2));
    QPointF p(3, 4);
    ZeroPointF(p);
    EXPECT_EQ(p, QPointF(0, 0));
}

} // namespace geometry_test
