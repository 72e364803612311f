// The crop selection's rules on plain rectangles: the unit, the handles and
// their hits, the uncropped rectangle of an aspect, and drags as the view
// runs them (press picks the lowest hit handle, each move drags it).
#include "tools/crop/CropGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace crop_selection_test {

namespace {
using namespace CropGeometry;

// Builds a rectangle whose ranges of ±100000 lie far beyond every coordinate these tests use, so
// the ranges play no part and only the four given edges matter.
SBoundedRect Rect(int l, int t, int r, int b)
{
    SBoundedRect rect;
    rect.SetHorizontalRange({-100000, 100000});
    rect.SetVerticalRange({-100000, 100000});
    rect.Set(l, t, r, b);
    return rect;
}

// The image rectangle as the selection keeps it: its own range.
SBoundedRect Image(int l, int t, int r, int b)
{
    SBoundedRect rect = Rect(l, t, r, b);
    // After this the image's ranges are its own extent, and any copy of it, as made in CropIn,
    // carries those ranges along.
    rect.LimitToSelf();
    return rect;
}

// A crop inside the image takes the image's ranges.
SBoundedRect CropIn(const SBoundedRect& image, int l, int t, int r, int b)
{
    // Copying the image hands its ranges to the crop; only the four edges are then replaced.
    SBoundedRect crop = image;
    crop.Set(l, t, r, b);
    return crop;
}

::testing::AssertionResult Same(const SBoundedRect& got, int l, int t, int r, int b)
{
    // All four edges must match exactly; on a mismatch the message prints both rectangles so a
    // failing case shows what came out.
    if (got.left == l && got.top == t && got.right == r && got.bottom == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.left << ", " << got.top << ")-(" << got.right << ", "
                                         << got.bottom << ") instead of (" << l << ", " << t << ")-(" << r << ", "
                                         << b << ")";
}

// Press at `press`, then move through `moves`: the handle with the lowest
// index that the press hits is dragged, the target being the pointer less
// the offset of the press, kept inside the image. -1 when nothing was hit.
int DragLikeTheView(const SBoundedRect& image, SBoundedRect& crop, const SRules& rules, QPoint press,
                    const std::vector<QPoint>& moves)
{
    // The handle positions depend on the crop, so they are placed here once and placed again after
    // every move below.
    auto places = PlaceHandles(crop, rules.unit, rules.aspect);
    // `inside` is true only when the crop differs from the whole image (preset 0) and the press
    // falls inside the crop; it is what lets the centre handle be hit anywhere inside.
    const bool inside = IsCropped(image, image, crop, 0) && Contains(crop, press);
    int handle = -1;
    // The loop ends at the first hit, so a corner (0 to 3) is preferred to an edge (4 to 7) and
    // both to the centre (8), as in the case where a press inside near a corner drags the corner.
    for (int i = 0; i < kHandleCount && handle < 0; ++i)
        if (HandleHit(i, places[size_t(i)], press, rules.unit, inside))
            handle = i;
    if (handle < 0)
        return -1;
    // The offset keeps the grab point under the pointer: a press at (108, 108) on the corner at
    // (100, 100) gives (8, 8), so a move to (158, 128) aims the corner at (150, 120).
    const QPoint offset = press - places[size_t(handle)].position;
    for (const QPoint& pointer : moves) {
        const QPoint p = pointer - offset;
        // Each axis is clamped on its own, so a move to (900, 900) in a 0..599 image aims at (599,
        // 599).
        const QPoint target(std::clamp(p.x(), int(image.left), int(image.right)),
                            std::clamp(p.y(), int(image.top), int(image.bottom)));
        // DragHandle gets the handle's position before this move and the new target, and its
        // result replaces the crop.
        crop = DragHandle(image, crop, handle, places[size_t(handle)].position, target, rules);
        places = PlaceHandles(crop, rules.unit, rules.aspect);
    }
    return handle;
}
} // namespace

// 800, 1440 and a width of 0 all give 3, so small and zero widths fall to the same unit; the reach
// of 12 is three units of 4, and 52 is the smallest extent the later tests rely on.
TEST(CropSelection, TheUnitFollowsTheScreenWidth)
{
    const struct
    {
        int screen;
        int unit;
    } cases[] = {{1920, 4}, {800, 3}, {1440, 3}, {2560, 5}, {3840, 8}, {0, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(UnitForScreenWidth(c.screen), c.unit) << c.screen;
    EXPECT_EQ(HandleReach(4), 12);
    EXPECT_EQ(SmallestExtent(4), 52);
}

TEST(CropSelection, HandlesAreHitWithinThreeUnits)
{
    const SHandlePlace corner{QPoint(100, 100), true};
    EXPECT_TRUE(HandleHit(0, corner, QPoint(112, 100), 4, false));
    EXPECT_TRUE(HandleHit(0, corner, QPoint(100, 88), 4, false));
    // (9, 8) lies 12.04 away.
    EXPECT_FALSE(HandleHit(0, corner, QPoint(109, 108), 4, false));
    // A disabled handle is not hit, not even by a press on its own position.
    EXPECT_FALSE(HandleHit(0, {QPoint(100, 100), false}, QPoint(100, 100), 4, false));
    // The centre is hit anywhere inside a cropped rectangle, and only there.
    EXPECT_TRUE(HandleHit(kCentreHandle, {QPoint(0, 0), true}, QPoint(500, 500), 4, true));
    // With `inside` false the centre is not hit, even by a press exactly on it.
    EXPECT_FALSE(HandleHit(kCentreHandle, {QPoint(500, 500), true}, QPoint(500, 500), 4, false));
}

// With unit 4 the smallest extent is 52: a width of 51 switches off the left and right edges (6,
// 7), a height of 51 the top and bottom edges (4, 5), and corners need both; under an aspect lock
// the corners are off even at 200 x 200, while the centre stays on in every case.
TEST(CropSelection, CornersAndEdgesSwitchOffBelowTheSmallestExtent)
{
    const struct
    {
        int width, height;
        float aspect;
        bool corners, topBottom, leftRight;
    } cases[] = {
        {52, 52, -1.0f, true, true, true},   {51, 52, -1.0f, false, true, false},
        {52, 51, -1.0f, false, false, true}, {200, 200, 1.5f, false, true, true},
        {10, 10, -1.0f, false, false, false},
    };
    for (const auto& c : cases) {
        // The rectangle starts at (10, 20), so width and height are right minus left and bottom
        // minus top.
        const auto places = PlaceHandles(Rect(10, 20, 10 + c.width, 20 + c.height), 4, c.aspect);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(places[size_t(i)].enabled, c.corners) << c.width << " x " << c.height << " corner " << i;
        EXPECT_EQ(places[4].enabled, c.topBottom) << c.width << " x " << c.height;
        EXPECT_EQ(places[5].enabled, c.topBottom) << c.width << " x " << c.height;
        EXPECT_EQ(places[6].enabled, c.leftRight) << c.width << " x " << c.height;
        EXPECT_EQ(places[7].enabled, c.leftRight) << c.width << " x " << c.height;
        EXPECT_TRUE(places[kCentreHandle].enabled);
    }
    // Edge handles sit at the middle of their edge, the centre in the middle.
    const auto places = PlaceHandles(Rect(10, 20, 111, 221), 4, -1.0f);
    EXPECT_EQ(places[4].position, QPoint(60, 20));
    EXPECT_EQ(places[7].position, QPoint(111, 120));
    EXPECT_EQ(places[kCentreHandle].position, QPoint(60, 120));
}

TEST(CropSelection, TheUncroppedRectangleOfAnAspectIsCentred)
{
    const SBoundedRect image = Image(0, 0, 599, 599);
    // On 599 x 599 a 1.5 aspect keeps the full width and a height of 399, centred at (599 - 399) /
    // 2 = 100; the inverse aspect gives the same numbers across the width, a negative aspect gives
    // the whole image, and a zero height image comes back as it is.
    EXPECT_TRUE(Same(MaxAspectRect(image, 1.5f), 0, 100, 599, 499));
    EXPECT_TRUE(Same(MaxAspectRect(image, 1.0f / 1.5f), 100, 0, 499, 599));
    EXPECT_TRUE(Same(MaxAspectRect(image, -1.0f), 0, 0, 599, 599));
    EXPECT_TRUE(Same(MaxAspectRect(Image(0, 0, 599, 0), 1.5f), 0, 0, 599, 0));

    // With preset 1 the uncropped state is that rectangle, not the image.
    const SBoundedRect initial = MaxAspectRect(image, 1.5f);
    // Under preset 1 the crop is compared with the initial rectangle, under preset 0 with the
    // image; an empty image counts as never cropped.
    EXPECT_FALSE(IsCropped(image, initial, initial, 1));
    EXPECT_TRUE(IsCropped(image, initial, initial, 0));
    EXPECT_FALSE(IsCropped(image, initial, image, 0));
    EXPECT_FALSE(IsCropped(SBoundedRect(), initial, initial, 0));
}

TEST(CropSelection, TheRelativeCropIsAFractionOfTheImage)
{
    const SBoundedRect image = Image(10, 20, 410, 220);
    // With the flag false the result is the whole 0..1 range whatever the crop is.
    const SBoundedRectF whole = RelativeCrop(image, CropIn(image, 110, 70, 310, 220), false);
    EXPECT_FLOAT_EQ(whole.left, 0.0f);
    EXPECT_FLOAT_EQ(whole.right, 1.0f);
    // Image 10..410 by 20..220 is 400 x 200: (110 - 10) / 400 = 0.25, (310 - 10) / 400 = 0.75, (70
    // - 20) / 200 = 0.25 and (220 - 20) / 200 = 1.
    const SBoundedRectF part = RelativeCrop(image, CropIn(image, 110, 70, 310, 220), true);
    EXPECT_FLOAT_EQ(part.left, 0.25f);
    EXPECT_FLOAT_EQ(part.top, 0.25f);
    EXPECT_FLOAT_EQ(part.right, 0.75f);
    EXPECT_FLOAT_EQ(part.bottom, 1.0f);
}

TEST(CropSelection, DragsFollowTheEdgeRules)
{
    const SBoundedRect image = Image(0, 0, 599, 599);
    // The three fields are the unit, the aspect (negative for none) and the symmetric flag.
    const SRules plain{4, -1.0f, false};
    const SRules symmetric{4, -1.0f, true};
    const SRules locked{4, 1.5f, false};
    // Worked cases: edges stop 52 short of the opposite edge (400 - 52 = 348); a symmetric drag
    // from 400 to 590 stops the left edge at 0, giving right 500 about the centre 250; the
    // narrowest symmetric crop is 250 ± 26, i.e. 224..276; under the lock the corner press at
    // (599, 499) hits the centre at (299, 299) with offset (300, 200), so a move to (500, 400)
    // shifts the crop up by 99 while its full width cannot move.
    const struct
    {
        const char* what;
        SRules rules;
        SBoundedRect crop;
        QPoint press;
        std::vector<QPoint> moves;
        int handle;
        int l, t, r, b;
    } cases[] = {
        {"left edge past the right edge stops at right - L", plain, CropIn(image, 100, 100, 400, 400),
         QPoint(100, 250), {QPoint(590, 250)}, 6, 348, 100, 400, 400},
        {"top edge past the bottom stops at bottom - L", plain, CropIn(image, 100, 100, 400, 400), QPoint(250, 100),
         {QPoint(250, 599)}, 4, 100, 348, 400, 400},
        {"corner moves two edges", plain, CropIn(image, 100, 100, 400, 400), QPoint(400, 400), {QPoint(350, 300)},
         2, 100, 100, 350, 300},
        {"centre against the left border keeps the size", plain, CropIn(image, 100, 100, 400, 400),
         QPoint(250, 250), {QPoint(50, 260)}, 8, 0, 110, 300, 410},
        {"centre pushed out of the corner slides into it", plain, CropIn(image, 100, 100, 400, 400),
         QPoint(250, 250), {QPoint(900, 900)}, 8, 299, 299, 599, 599},
        {"a press inside near a corner drags the corner", plain, CropIn(image, 100, 100, 400, 400),
         QPoint(108, 108), {QPoint(158, 128)}, 0, 150, 120, 400, 400},
        {"symmetric moves the opposite edge by as much", symmetric, CropIn(image, 100, 100, 400, 400),
         QPoint(400, 250), {QPoint(450, 250)}, 7, 50, 100, 450, 400},
        {"symmetric stops at the nearer border", symmetric, CropIn(image, 100, 100, 400, 400), QPoint(400, 250),
         {QPoint(590, 250)}, 7, 0, 100, 500, 400},
        {"symmetric cannot pass the smallest extent", symmetric, CropIn(image, 100, 100, 400, 400),
         QPoint(400, 250), {QPoint(200, 250)}, 7, 224, 100, 276, 400},
        {"a locked edge drags the height along, then follows it", locked, CropIn(image, 0, 100, 599, 499),
         QPoint(599, 299), {QPoint(449, 299), QPoint(449, 299)}, 7, 0, 149, 452, 449},
        {"under a lock a press on a corner takes the centre", locked, CropIn(image, 0, 100, 599, 499),
         QPoint(599, 499), {QPoint(500, 400)}, 8, 0, 1, 599, 400},
        {"a press outside every handle drags nothing", plain, CropIn(image, 100, 100, 400, 400), QPoint(500, 50),
         {QPoint(550, 80)}, -1, 100, 100, 400, 400},
    };
    // Each case starts from its own copy of the crop, because the drag changes it in place.
    for (const auto& c : cases) {
        SBoundedRect crop = c.crop;
        EXPECT_EQ(DragLikeTheView(image, crop, c.rules, c.press, c.moves), c.handle) << c.what;
        EXPECT_TRUE(Same(crop, c.l, c.t, c.r, c.b)) << c.what;
    }
}

TEST(CropSelection, SymmetricRangesUnderAnAspectLockKeepTheRatio)
{
    const SBoundedRect image = Image(0, 0, 599, 399);
    // Unit 4, a 2 : 1 lock and symmetric resizing, on a crop centred at (300, 200).
    const SEdgeRanges g = CalcEdgeRanges(image, CropIn(image, 200, 150, 400, 250), {4, 2.0f, true});
    // About the centre (300, 200) the image allows 598 x 398; at 2 : 1 the
    // width of 598 leaves room for a height of 299 only.
    EXPECT_EQ(g.leftLow, 1);
    EXPECT_EQ(g.rightHigh, 599);
    EXPECT_EQ(g.topLow, 51);
    EXPECT_EQ(g.bottomHigh, 350);
    // The smallest height of 52 asks for a width of 104.
    EXPECT_EQ(g.rightLow, 352);
    EXPECT_EQ(g.leftHigh, 248);
}

TEST(CropSelection, MovesStopAtTheImageBorder)
{
    const SBoundedRect image = Image(0, 0, 599, 399);
    const SBoundedRect crop = CropIn(image, 500, 100, 590, 200);
    // The crop is 90 wide: a shift of 5 fits, a shift of 10 would end at 600 and is cut to
    // 509..599, keeping the width; a huge shift lands at the top left, a zero shift or an empty
    // image leaves it unchanged.
    EXPECT_TRUE(Same(MoveBy(image, crop, QPoint(5, 0)), 505, 100, 595, 200));
    EXPECT_TRUE(Same(MoveBy(image, crop, QPoint(10, 0)), 509, 100, 599, 200));
    EXPECT_TRUE(Same(MoveBy(image, crop, QPoint(-600, -600)), 0, 0, 90, 100));
    EXPECT_TRUE(Same(MoveBy(image, crop, QPoint(0, 0)), 500, 100, 590, 200));
    EXPECT_TRUE(Same(MoveBy(SBoundedRect(), crop, QPoint(10, 0)), 500, 100, 590, 200));
}

} // namespace crop_selection_test
