#include "toolkit/Helper_Bounded.h"

#include <gtest/gtest.h>

TEST(Bounded, ValuesStayInTheirRange)
{
    SBoundedValue<float> f;
    EXPECT_EQ(f.Value(), 0.0f);
    f = 1.5f;
    EXPECT_EQ(f.Value(), 1.0f);
    EXPECT_EQ(SBoundedValue<float>(-2.0f).Value(), 0.0f);
    EXPECT_EQ(SBoundedValue<float>(0.25f).Value(), 0.25f);

    SBoundedValue<int> i(50, 0, 10);
    EXPECT_EQ(i.Value(), 10);
    i.Set(-4);
    EXPECT_EQ(i.Value(), 0);

    // A reversed range still keeps the value between its bounds.
    SBoundedValue<float> reversed(5.0f, 1.0f, 0.0f);
    EXPECT_EQ(reversed.Value(), 1.0f);
    reversed.Set(-1.0f);
    EXPECT_EQ(reversed.Value(), 0.0f);
}

TEST(Bounded, PointsAndRects)
{
    SBoundedPoint<float> fixed;
    fixed.Set(0.5f, 0.5f);
    EXPECT_EQ(fixed.x.Value(), 0.0f);
    SBoundedPoint<float> relative{SRelativeRange()};
    relative.Set(0.5f, 2.0f);
    EXPECT_EQ(relative.x.Value(), 0.5f);
    EXPECT_EQ(relative.y.Value(), 1.0f);
    SBoundedPoint<float> initial(-1.0f, 0.75f);
    EXPECT_EQ(initial.x.Value(), 0.0f);
    EXPECT_EQ(initial.y.Value(), 0.75f);
    SBoundedPoint<int> ip;
    ip.x = SBoundedValue<int>(7, 0, 10);
    ip.y = SBoundedValue<int>(70, 0, 10);
    EXPECT_EQ(ip.toPoint(), QPoint(7, 10));

    SBoundedRect rect;
    rect.left = SBoundedValue<int>(-5, 0, 99);
    rect.top = SBoundedValue<int>(2, 0, 99);
    rect.right = SBoundedValue<int>(500, 0, 99);
    rect.bottom = SBoundedValue<int>(50, 0, 99);
    EXPECT_EQ(rect.toRect(), QRect(QPoint(0, 2), QPoint(99, 50)));

    SBoundedRectF rf;
    EXPECT_EQ(rf.right.Value(), 0.0f);
    rf.Set(-0.5f, 0.25f, 1.5f, 0.75f);
    EXPECT_EQ(rf.left.Value(), 0.0f);
    EXPECT_EQ(rf.top.Value(), 0.25f);
    EXPECT_EQ(rf.right.Value(), 1.0f);
    EXPECT_EQ(rf.bottom.Value(), 0.75f);
}
