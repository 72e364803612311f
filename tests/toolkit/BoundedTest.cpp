/*
 * Tests the bounded value, point and rectangle templates, which clamp every stored value into a
 * range. The cases show that float values default to the range 0..1 and take either bound order. A
 * default point or integer rectangle has a zero range until it gets a relative or explicit one.
 * Rectangle cases cover range setters, Maximize, LimitToSelf, construction from a source rectangle
 * plus fractions, reclamping after a range change, and copies that keep their ranges. A table of
 * named builders runs each rectangle case under SCOPED_TRACE.
 */
#include "toolkit/Helper_Bounded.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

TEST(Bounded, ValuesStayInTheirRange)
{
    // A default float holds 0 with range 0..1: 1.5 clamps to 1 and -2 to 0.
    SBoundedValue<float> f;
    EXPECT_EQ(f.Value(), 0.0f);
    f = 1.5f;
    EXPECT_EQ(f.Value(), 1.0f);
    EXPECT_EQ(SBoundedValue<float>(-2.0f).Value(), 0.0f);
    EXPECT_EQ(SBoundedValue<float>(0.25f).Value(), 0.25f);

    // Constructor order is value, minimum, maximum, so 50 clamps to 10.
    SBoundedValue<int> i(50, 0, 10);
    EXPECT_EQ(i.Value(), 10);
    i.Set(-4);
    EXPECT_EQ(i.Value(), 0);

    // A reversed range still keeps the value between its bounds.
    SBoundedValue<float> reversed(5.0f, 1.0f, 0.0f);
    // With bounds (1, 0), 5 clamps to 1 and -1 clamps to 0.
    EXPECT_EQ(reversed.Value(), 1.0f);
    reversed.Set(-1.0f);
    EXPECT_EQ(reversed.Value(), 0.0f);
}

TEST(Bounded, PointsAndRects)
{
    SBoundedPoint<float> fixed;
    // A default point has a zero range, so 0.5 clamps to 0.
    fixed.Set(0.5f, 0.5f);
    EXPECT_EQ(fixed.x.Value(), 0.0f);
    // SRelativeRange gives 0..1: 0.5 stays and 2.0 clamps to 1.
    SBoundedPoint<float> relative{SRelativeRange()};
    relative.Set(0.5f, 2.0f);
    EXPECT_EQ(relative.x.Value(), 0.5f);
    EXPECT_EQ(relative.y.Value(), 1.0f);
    SBoundedPoint<float> initial(-1.0f, 0.75f);
    EXPECT_EQ(initial.x.Value(), 0.0f);
    EXPECT_EQ(initial.y.Value(), 0.75f);
    SBoundedPoint<int> ip;
    // Assigning a whole SBoundedValue replaces the range as well as the value.
    ip.x = SBoundedValue<int>(7, 0, 10);
    ip.y = SBoundedValue<int>(70, 0, 10);
    EXPECT_EQ(ip.toPoint(), QPoint(7, 10));

    SBoundedRect rect;
    rect.left = SBoundedValue<int>(-5, 0, 99);
    rect.top = SBoundedValue<int>(2, 0, 99);
    rect.right = SBoundedValue<int>(500, 0, 99);
    rect.bottom = SBoundedValue<int>(50, 0, 99);
    // QRect(QPoint, QPoint) takes inclusive corners, so right and bottom equal the clamped edges
    // 99 and 50.
    EXPECT_EQ(rect.toRect(), QRect(QPoint(0, 2), QPoint(99, 50)));

    SBoundedRectF rf;
    EXPECT_EQ(rf.right.Value(), 0.0f);
    // Each fraction clamps to 0..1: -0.5 becomes 0 and 1.5 becomes 1.
    rf.Set(-0.5f, 0.25f, 1.5f, 0.75f);
    EXPECT_EQ(rf.left.Value(), 0.0f);
    EXPECT_EQ(rf.top.Value(), 0.25f);
    EXPECT_EQ(rf.right.Value(), 1.0f);
    EXPECT_EQ(rf.bottom.Value(), 0.75f);
}

namespace {
struct SRectCase
{
    const char* name;
    std::function<SBoundedRect()> build;
    QRect expected; // left, top, right, bottom as the four values
};

// The horizontal range bounds left and right, and the vertical range bounds top and bottom, as the
// Maximize case shows with (0, 0) to (200, 100).
SBoundedRect RangedRect(QPair<int, int> horizontal, QPair<int, int> vertical)
{
    SBoundedRect r;
    r.SetHorizontalRange(horizontal);
    r.SetVerticalRange(vertical);
    return r;
}

SBoundedRectF Fractions(float l, float t, float r, float b)
{
    SBoundedRectF f;
    f.Set(l, t, r, b);
    return f;
}

// Reads the four raw edges. QRect keeps corners as given, so reversed cases such as left 10 and
// right 2 compare exactly.
QRect Edges(const SBoundedRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }
} // namespace

TEST(Bounded, RectangleEdgesStayInTheirRanges)
{
    const std::vector<SRectCase> cases = {
        {"default rectangle ignores setters",
         [] {
             SBoundedRect r;
             r.Set(5, 5, 5, 5);
             return r;
         },
         QRect(QPoint(0, 0), QPoint(0, 0))},
        {"maximize takes the whole range",
         [] {
             SBoundedRect r = RangedRect({0, 200}, {0, 100});
             r.Maximize();
             return r;
         },
         QRect(QPoint(0, 0), QPoint(200, 100))},
        {"setters clamp after maximize",
         [] {
             SBoundedRect r = RangedRect({0, 200}, {0, 100});
             r.Maximize();
             r.SetLeft(-7);
             r.SetRight(250);
             return r;
         },
         QRect(QPoint(0, 0), QPoint(200, 100))},
        {"reversed range clamps below to its second bound",
         [] {
             // Range {10, 2}: the edges start clamped to 2. Setting left to 0 clamps to the second
             // bound 2, and setting it to 50 clamps to the first bound 10.
             SBoundedRect r = RangedRect({10, 2}, {0, 0});
             r.SetLeft(0);
             return r;
         },
         QRect(QPoint(2, 0), QPoint(2, 0))},
        {"reversed range clamps above to its first bound",
         [] {
             SBoundedRect r = RangedRect({10, 2}, {0, 0});
             r.SetLeft(50);
             return r;
         },
         QRect(QPoint(10, 0), QPoint(2, 0))},
        {"maximize with a reversed range",
         [] {
             SBoundedRect r = RangedRect({10, 2}, {0, 0});
             r.Maximize();
             return r;
         },
         QRect(QPoint(10, 0), QPoint(2, 0))},
        {"limit to self keeps edges inside the current rectangle",
         [] {
             SBoundedRect r = RangedRect({0, 1000}, {0, 1000});
             r.Set(10, 20, 110, 220);
             // The current edges become the ranges, 10..110 and 20..220, so SetLeft(0) gives 10
             // and SetBottom(500) gives 220.
             r.LimitToSelf();
             r.SetLeft(0);
             r.SetBottom(500);
             return r;
         },
         QRect(QPoint(10, 20), QPoint(110, 220))},
        {"from fractions",
         [] {
             SBoundedRect source = RangedRect({0, 200}, {0, 100});
             source.Maximize();
             // Fractions of the 200 x 100 source: 0.25 * 200 = 50, 0.75 * 200 = 150, 0.1 * 100 =
             // 10 and 0.9 * 100 = 90.
             return SBoundedRect(source, Fractions(0.25f, 0.1f, 0.75f, 0.9f));
         },
         QRect(QPoint(50, 10), QPoint(150, 90))},
        {"a fraction rounds half away from zero",
         [] {
             SBoundedRect source = RangedRect({0, 200}, {0, 100});
             source.Maximize();
             // 0.0025 * 200 = 0.5, which rounds to 1.
             return SBoundedRect(source, Fractions(0.0025f, 0.0f, 1.0f, 1.0f));
         },
         QRect(QPoint(1, 0), QPoint(200, 100))},
        {"a reversed source collapses onto its left and top",
         [] {
             SBoundedRect source = RangedRect({0, 200}, {0, 100});
             // Right 40 lies left of left 150, and bottom 30 above top 80, so every fraction lands
             // on (150, 80).
             source.Set(150, 80, 40, 30);
             return SBoundedRect(source, Fractions(0.25f, 0.5f, 0.75f, 1.0f));
         },
         QRect(QPoint(150, 80), QPoint(150, 80))},
    };
    for (const SRectCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Edges(c.build()), c.expected);
    }
}

TEST(Bounded, RangeChangesReclampAndCopiesKeepEverything)
{
    SBoundedRect r = RangedRect({0, 200}, {0, 100});
    r.Set(150, 90, 180, 95);
    // Narrowing to 0..120 pulls left 150 and right 180 both to 120; top 90 and bottom 95 keep
    // their vertical range.
    r.SetHorizontalRange({0, 120});
    EXPECT_EQ(int(r.left), 120);
    EXPECT_EQ(int(r.right), 120);
    EXPECT_EQ(r.left.Minimum(), 0);
    EXPECT_EQ(r.right.Maximum(), 120);

    // The copy keeps the ranges too: bottom's maximum stays 100.
    const SBoundedRect copy(r);
    EXPECT_EQ(Edges(copy), Edges(r));
    EXPECT_EQ(copy.bottom.Maximum(), 100);
    EXPECT_EQ(copy.toRect(), QRect(QPoint(120, 90), QPoint(120, 95)));

    SBoundedPoint<int> p;
    EXPECT_EQ(p.toPoint(), QPoint(0, 0));
    // The default point's range is zero, so x needs a range before Set(4) can hold 4.
    p.x.SetRange(0, 10);
    p.x.Set(4);
    EXPECT_EQ(p.toPoint(), QPoint(4, 0));
}
