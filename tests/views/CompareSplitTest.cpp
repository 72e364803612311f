/*
 * Checks where the split line between the compared images falls for each orientation and position
 * inside the fitted image rectangle, how it clamps near the edges, its travel length and
 * fractional endpoints, and how hover, press, move and release grab and drag it. MakeSplit sets
 * orientation and position before handing over the rectangle through SetImageRect. Each test then
 * reads the result through Line(), LineFractions, DistanceTo or the hover and dragging flags.
 */
#include "views/SCompareSplit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
// A fitted image rectangle (l, t)-(r, b) inside a 400 x 400 label; the split
// keeps (l, t)-(r - 1, b - 1).
SBoundedRect FittedRect(int l, int t, int r, int b)
{
    SBoundedRect rect;
    rect.SetHorizontalRange({0, 400});
    rect.SetVerticalRange({0, 400});
    rect.Set(l, t, r, b);
    return rect;
}

SCompareSplit MakeSplit(int orientation, float position, const SBoundedRect& fitted)
{
    SCompareSplit split;
    split.orientation = orientation;
    split.position.Set(position);
    split.SetImageRect(fitted);
    return split;
}

struct SLineCase
{
    const char* name;
    int orientation;
    float position;
    SBoundedRect fitted;
    QPoint p1, p2;
};
} // namespace

// The kept rectangle (20, 30)-(320, 230) is 300 wide, so position 0.5 gives x = 20 + 150 = 170.
// Positions near 0 or 1 clamp 10 px inside the edges, at 30 and 310, so 0.02 (x = 26) also lands
// on 30, and horizontal position 0 sits at y = 220. A kept width or height of 9 yields the pair
// (0, 0)-(0, 0), and the 19-wide narrow rectangle keeps its middle, 29.
TEST(CompareSplit, LinePlacesAndClamps)
{
    // Split rectangles 300 wide: (20, 30)-(320, 230) etc.
    const std::vector<SLineCase> cases = {
        {"too narrow: no line", SCompareSplit::eVertical, 0.5f, FittedRect(20, 30, 29, 300), {0, 0}, {0, 0}},
        {"too low: no line", SCompareSplit::eHorizontal, 0.5f, FittedRect(20, 30, 300, 39), {0, 0}, {0, 0}},
        {"vertical middle", SCompareSplit::eVertical, 0.5f, FittedRect(20, 30, 321, 231), {170, 30}, {170, 230}},
        {"vertical 0 stops at margin", SCompareSplit::eVertical, 0.0f, FittedRect(20, 30, 321, 231), {30, 30}, {30, 230}},
        {"vertical 0.02 stops at margin", SCompareSplit::eVertical, 0.02f, FittedRect(20, 30, 321, 231), {30, 30}, {30, 230}},
        {"vertical 1 stops at margin", SCompareSplit::eVertical, 1.0f, FittedRect(20, 30, 321, 231), {310, 30}, {310, 230}},
        {"narrow keeps the middle", SCompareSplit::eVertical, 0.0f, FittedRect(20, 30, 39, 231), {29, 30}, {29, 230}},
        {"horizontal 0 near the bottom", SCompareSplit::eHorizontal, 0.0f, FittedRect(20, 30, 321, 231), {20, 220}, {320, 220}},
        {"diagonal at the middle is the diagonal", SCompareSplit::eDiagonal1, 0.5f, FittedRect(0, 0, 301, 301), {300, 0}, {0, 300}},
        {"other diagonal", SCompareSplit::eDiagonal2, 0.5f, FittedRect(0, 0, 301, 301), {0, 0}, {300, 300}},
    };
    for (const SLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SCompareSplit split = MakeSplit(c.orientation, c.position, c.fitted);
        // Line returns the endpoint pair, which is compared point by point.
        const auto [p1, p2] = split.Line();
        EXPECT_EQ(p1, c.p1);
        EXPECT_EQ(p2, c.p2);
    }
}

TEST(CompareSplit, TravelAndFractions)
{
    const SCompareSplit diagonal = MakeSplit(SCompareSplit::eDiagonal1, 0.5f, FittedRect(0, 0, 301, 301));
    // The 300 by 300 diagonal travels 300 times the square root of 2, about 424.26.
    EXPECT_NEAR(diagonal.TravelLength(), 424.26f, 0.01f);

    const SCompareSplit vertical = MakeSplit(SCompareSplit::eVertical, 0.5f, FittedRect(20, 30, 321, 231));
    // The fractions are relative to the image rectangle, so a vertical line at 0.5 has x 0.5 at
    // both ends, y 0 at the top and y 1 at the bottom.
    const auto [f1, f2] = vertical.LineFractions();
    EXPECT_FLOAT_EQ(f1.x.Value(), 0.5f);
    EXPECT_FLOAT_EQ(f1.y.Value(), 0.0f);
    EXPECT_FLOAT_EQ(f2.x.Value(), 0.5f);
    EXPECT_FLOAT_EQ(f2.y.Value(), 1.0f);

    const SCompareSplit unusable = MakeSplit(SCompareSplit::eVertical, 0.5f, FittedRect(20, 30, 29, 300));
    // A 9-wide kept rectangle is unusable: its fractions are zero points and its stored image
    // rectangle collapses to (0, 0)-(0, 0).
    EXPECT_FALSE(unusable.Usable());
    const auto [u1, u2] = unusable.LineFractions();
    EXPECT_EQ(u1.toPoint(), QPoint(0, 0));
    EXPECT_EQ(QPointF(u2.x, u2.y), QPointF(0, 0));
    EXPECT_EQ(unusable.imageRect.toRect(), QRect(QPoint(0, 0), QPoint(0, 0)));
}

namespace {
struct SMouseCase
{
    const char* name;
    QPoint press;
    Qt::MouseButton button;
    bool grabbed;
    int lineX; // after the press
};
} // namespace

// A press at 180 is 10 px from the line at 170 and grabs it in place. A left press elsewhere
// inside makes the line jump to 250 and grabs it. Right presses, and presses outside the rectangle
// (350 > 320), leave the line at 170 without a grab.
TEST(CompareSplit, PressesGrabOrMoveTheLine)
{
    // Vertical line at x = 170 in (20, 30)-(320, 230).
    const std::vector<SMouseCase> cases = {
        {"press on the line grabs it in place", {180, 100}, Qt::LeftButton, true, 170},
        {"press inside elsewhere moves the line there", {250, 100}, Qt::LeftButton, true, 250},
        {"right press does nothing", {250, 100}, Qt::RightButton, false, 170},
        {"press outside does nothing", {350, 100}, Qt::LeftButton, false, 170},
    };
    for (const SMouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        SCompareSplit split = MakeSplit(SCompareSplit::eVertical, 0.5f, FittedRect(20, 30, 321, 231));
        split.MouseMove(c.press, true);
        split.MousePress(c.press, c.button);
        EXPECT_EQ(split.dragging, c.grabbed);
        EXPECT_EQ(split.Line().first.x(), c.lineX);
    }
}

TEST(CompareSplit, DraggingStopsInsideAndRightReleaseKeepsTheGrab)
{
    SCompareSplit split = MakeSplit(SCompareSplit::eVertical, 0.5f, FittedRect(20, 30, 321, 231));
    split.MouseMove({172, 100}, true);
    EXPECT_TRUE(split.hover);
    split.MousePress({172, 100}, Qt::LeftButton);
    // The grab offset is the press minus the line's midpoint (170, 130): 172 - 170 = 2 and 100 -
    // 130 = -30.
    EXPECT_EQ(split.grabOffset, QPoint(2, -30));
    split.MouseMove({202, 100}, false);
    // Moving to 202 and subtracting the offset 2 puts the line at 200.
    EXPECT_EQ(split.Line().first.x(), 200); // keeps the grab distance
    split.MouseRelease({202, 100}, Qt::RightButton);
    // Only a left release ends the drag.
    EXPECT_TRUE(split.dragging);
    split.MouseMove({900, 100}, false);
    // The drag clamps to the margin positions, 310 on the right and later 30 on the left.
    EXPECT_EQ(split.Line().first.x(), 310);
    split.MouseMove({-500, 100}, false);
    EXPECT_EQ(split.Line().first.x(), 30);
    split.MouseRelease({-500, 100}, Qt::LeftButton);
    EXPECT_FALSE(split.dragging);
    // The left release happens at x -500, well outside the rectangle, and hover is cleared along
    // with the drag.
    EXPECT_FALSE(split.hover);

    SCompareSplit diagonal = MakeSplit(SCompareSplit::eDiagonal2, 0.5f, FittedRect(0, 0, 301, 301));
    // A press at the centre of (0, 0)-(300, 300) lies on the eDiagonal2 line and grabs it without
    // a prior move.
    diagonal.MousePress({150, 150}, Qt::LeftButton);
    ASSERT_TRUE(diagonal.dragging);
    diagonal.MouseMove({0, 300}, false);
    const auto [p1, p2] = diagonal.Line();
    // 20 pixels from the bottom-left corner, across the diagonal.
    EXPECT_NEAR(std::abs(diagonal.DistanceTo(QPoint(0, 300))), 20.0f, 1.5f);
    // The clamped diagonal still has two distinct endpoints.
    EXPECT_NE(p1, p2);

    SCompareSplit narrow = MakeSplit(SCompareSplit::eVertical, 0.5f, FittedRect(20, 30, 29, 300));
    narrow.MouseMove({24, 100}, true);
    narrow.MousePress({24, 100}, Qt::LeftButton);
    // On an unusable split neither hover nor grab takes effect, and the position stays at 0.5.
    EXPECT_FALSE(narrow.hover);
    EXPECT_FALSE(narrow.dragging);
    EXPECT_FLOAT_EQ(float(narrow.position), 0.5f);
}
