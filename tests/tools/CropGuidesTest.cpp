// The composition guides on plain crop rectangles: where the ratio lines lie,
// when the centre mark shows, how the spiral keeps its orientation near the
// square and how it subdivides the crop.
#include "tests/common/ModalRun.h"
#include "tests/mainwindow/MainRoadFixture.h"

#include "tools/crop/CCropLabel.h"
#include "tools/crop/CCropSelection.h"
#include "tools/crop/CCropWindow.h"
#include "tools/crop/CropGuides.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace crop_guides_test {

namespace {
using namespace CropGuides;

// Collects the x of every vertical line, in the order RatioLines returns them, so a test can check
// both the values and their order.
std::vector<int> Columns(const std::vector<QLine>& lines)
{
    std::vector<int> xs;
    for (const QLine& l : lines)
        if (l.x1() == l.x2())
            xs.push_back(l.x1());
    return xs;
}

// Collects the y of every horizontal line, in the order RatioLines returns them.
std::vector<int> Rows(const std::vector<QLine>& lines)
{
    std::vector<int> ys;
    for (const QLine& l : lines)
        if (l.y1() == l.y2())
            ys.push_back(l.y1());
    return ys;
}
} // namespace

// SEdges here is read as left, top, right, bottom, and the expected positions are left plus ratio
// times width, then left plus the complement.
TEST(CropGuides, RatioLinesSitAtTheRatioAndItsComplementWithinTheTenthBounds)
{
    struct SCase
    {
        float ratio;
        SEdges crop;
        std::vector<int> columns;
        std::vector<int> rows;
    };
    // {20,10,320,160} at 1/3: 20+100=120 and 20+200=220, 10+50=60 and 10+100=110. Ratios 0.05 and
    // 0.95 both land on 0.1 and 0.9 of 300 x 200, and for 0.95 the ratio's own line (270) still
    // comes first. At 0.5 on 101 px, 10+50.5 gives 61 twice, so the two coinciding lines are both
    // kept.
    const SCase cases[] = {
        {1.0f / 3.0f, {20, 10, 320, 160}, {120, 220}, {60, 110}},
        {0.05f, {0, 0, 300, 200}, {30, 270}, {20, 180}},
        {0.95f, {0, 0, 300, 200}, {270, 30}, {180, 20}},
        {0.5f, {10, 10, 111, 51}, {61, 61}, {31, 31}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.ratio);
        const std::vector<QLine> lines = RatioLines(c.crop, c.ratio);
        EXPECT_EQ(Columns(lines), c.columns);
        EXPECT_EQ(Rows(lines), c.rows);
        // Vertical lines must span the crop from top to bottom, horizontal ones from left to
        // right.
        for (const QLine& l : lines) {
            if (l.x1() == l.x2()) {
                EXPECT_EQ(l.y1(), c.crop.top);
                EXPECT_EQ(l.y2(), c.crop.bottom);
            } else {
                EXPECT_EQ(l.x1(), c.crop.left);
                EXPECT_EQ(l.x2(), c.crop.right);
            }
        }
    }
    // A zero or negative ratio is not raised to the tenth bound; it yields no lines at all.
    EXPECT_TRUE(RatioLines({0, 0, 300, 200}, 0.0f).empty());
    EXPECT_TRUE(RatioLines({0, 0, 300, 200}, -1.0f).empty());
}

TEST(CropGuides, CentreMarkNeedsNoGuideOrAShorterSideOf120)
{
    struct SCase
    {
        SEdges crop;
        int guideType;
        bool circle;
        bool diagonals;
    };
    // Guide 0 always shows the circle; any other guide shows it only when the shorter side is at
    // least 120, and the diagonals need that side in every case: 119 x 400 with guide 0 gets the
    // circle alone.
    const SCase cases[] = {
        {{0, 0, 100, 100}, 0, true, false},  {{0, 0, 100, 100}, 1, false, false},
        {{0, 0, 100, 100}, 2, false, false}, {{0, 0, 119, 400}, 0, true, false},
        {{0, 0, 120, 400}, 0, true, true},   {{0, 0, 400, 120}, 1, true, true},
        {{0, 0, 400, 119}, 2, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.crop.right << " x " << c.crop.bottom << " guide " << c.guideType);
        const SCenterMark mark = CenterMark(c.crop, c.guideType);
        EXPECT_EQ(mark.circle, c.circle);
        EXPECT_EQ(mark.diagonals, c.diagonals);
        EXPECT_EQ(mark.diagonalLines.size(), c.diagonals ? 4u : 0u);
    }
    // Half way rounds away from zero; the diagonals stop 18 px short of both ends.
    const SCenterMark mark = CenterMark({0, 0, 301, 201}, 0);
    EXPECT_EQ(mark.centre, QPoint(151, 101));
    const SCenterMark square = CenterMark({0, 0, 200, 200}, 0);
    ASSERT_EQ(square.diagonalLines.size(), 4u);
    // The first diagonal runs from 13 px up-left of the centre (100,100) to 13 px inside the
    // top-left corner, so it points outward.
    EXPECT_EQ(square.diagonalLines[0], QLine(87, 87, 13, 13));
    EXPECT_EQ(square.diagonalLines[2], QLine(113, 113, 187, 187));
}

TEST(CropGuides, SpiralOrientationTurnsOnlyPastTheHysteresis)
{
    // Each step: width, height and the orientation after it.
    const std::vector<std::pair<std::pair<int, int>, int>> steps = {
        {{102, 100}, eLANDSCAPE}, {{97, 100}, eLANDSCAPE}, {{96, 100}, eLANDSCAPE}, {{94, 100}, ePORTRAIT},
        {{100, 100}, ePORTRAIT},  {{104, 100}, ePORTRAIT}, {{106, 100}, eLANDSCAPE}, {{100, 100}, eLANDSCAPE},
    };
    // The orientation is carried from step to step, so each expectation depends on the steps
    // before it: 96 stays landscape only because it follows landscape, and 104 stays portrait
    // because it follows portrait.
    int orientation = eUNKNOWN;
    for (const auto& [size, expected] : steps) {
        orientation = NextSpiralOrientation(orientation, size.first, size.second);
        EXPECT_EQ(orientation, expected) << size.first << " x " << size.second;
    }
    // From the unknown state the square is landscape, anything narrower portrait.
    EXPECT_EQ(NextSpiralOrientation(eUNKNOWN, 100, 100), eLANDSCAPE);
    EXPECT_EQ(NextSpiralOrientation(eUNKNOWN, 99, 100), ePORTRAIT);
}

TEST(CropGuides, SpiralNeedsAPieceOfFivePixels)
{
    struct SCase
    {
        SEdges crop;
        bool drawn;
    };
    // Edges are inclusive, so 0..3 is 4 px and too few while 0..4 is 5 px and drawn. {10,10,9,100}
    // has right below left and draws nothing.
    const SCase cases[] = {
        {{0, 0, 3, 100}, false}, {{0, 0, 100, 3}, false}, {{0, 0, 4, 100}, true},
        {{10, 10, 9, 100}, false}, {{0, 0, 300, 200}, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.crop.right - c.crop.left << " x " << c.crop.bottom - c.crop.top);
        const SSpiral spiral = Spiral(c.crop, eLANDSCAPE, 0.382f, false, false);
        EXPECT_EQ(!spiral.arcs.empty(), c.drawn);
        EXPECT_EQ(!spiral.sides.empty(), c.drawn);
    }
    // A zero ratio gives no pieces to draw arcs in.
    EXPECT_TRUE(Spiral({0, 0, 300, 200}, eLANDSCAPE, 0.0f, false, false).arcs.empty());
}

TEST(CropGuides, SpiralCutsTurnAroundTheCropAndDrawEverySideOnce)
{
    const SEdges crop{0, 0, 300, 200};
    const SSpiral spiral = Spiral(crop, eLANDSCAPE, 1.0f / 3.0f, false, false);
    // The subdivision goes on for at least one full turn and stops within 32 arcs.
    ASSERT_GE(spiral.arcs.size(), 4u);
    ASSERT_LE(spiral.arcs.size(), 32u);
    // Landscape starts at level 0: the arc piece is the left 2/3, then the
    // top of the rest, then its right part, then its bottom.
    EXPECT_EQ(spiral.arcs[0].quadrant, 0);
    // The first piece is {0,0,200,200}, 201 px square, so its quarter ellipse is centred on
    // (200,200) with radius 201.
    EXPECT_EQ(spiral.arcs[0].ellipse, QRect(200 - 201, 200 - 201, 402, 402));
    EXPECT_EQ(spiral.arcs[0].startAngle, 90);
    EXPECT_EQ(spiral.arcs[1].quadrant, 1);
    EXPECT_EQ(spiral.arcs[2].quadrant, 2);
    EXPECT_EQ(spiral.arcs[3].quadrant, 3);
    // No row or column is drawn twice.
    std::set<int> rows, columns;
    // Horizontal sides with length go to rows; any other side, a single point included, counts as
    // a column.
    for (const QLine& side : spiral.sides) {
        if (side.y1() == side.y2() && side.x1() != side.x2())
            EXPECT_TRUE(rows.insert(side.y1()).second) << "row " << side.y1();
        else
            EXPECT_TRUE(columns.insert(side.x1()).second) << "column " << side.x1();
    }
    // The crop's outer edges and the first cut at column 200 must all be among the sides.
    EXPECT_TRUE(rows.count(0) && rows.count(200) && columns.count(0) && columns.count(300) && columns.count(200));

    // Portrait starts across the height with the top piece.
    const SSpiral portrait = Spiral({0, 0, 200, 300}, ePORTRAIT, 1.0f / 3.0f, false, false);
    ASSERT_FALSE(portrait.arcs.empty());
    EXPECT_EQ(portrait.arcs[0].quadrant, 1);
    // The top piece of 200 x 300 is {0,0,200,200}, and quadrant 1 centres its ellipse on its
    // bottom-left corner (0,200).
    EXPECT_EQ(portrait.arcs[0].ellipse, QRect(-201, 200 - 201, 402, 402));
}

TEST(CropGuides, SpiralFlipsMirrorTheFirstPieceAndTurnTheArcs)
{
    struct SCase
    {
        bool flipX;
        bool flipY;
        int firstQuadrant;
        QRect firstEllipse;
    };
    // 300 x 200 at ratio 1/3: without a flip the left 200 px, with flipX the right 200 px.
    const SCase cases[] = {
        {false, false, 0, QRect(200 - 201, 200 - 201, 402, 402)},
        {true, false, 1, QRect(100 - 201, 200 - 201, 402, 402)},
        {false, true, 3, QRect(200 - 201, -201, 402, 402)},
        {true, true, 2, QRect(100 - 201, -201, 402, 402)},
    };
    // With flipX the piece is columns 100..300 and the arc centres on its bottom-left corner
    // (100,200); flipY moves the centre to the top edge, y 0.
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "flips " << c.flipX << c.flipY);
        const SSpiral spiral = Spiral({0, 0, 300, 200}, eLANDSCAPE, 1.0f / 3.0f, c.flipX, c.flipY);
        ASSERT_FALSE(spiral.arcs.empty());
        EXPECT_EQ(spiral.arcs[0].quadrant, c.firstQuadrant);
        EXPECT_EQ(spiral.arcs[0].ellipse, c.firstEllipse);
    }
}

TEST(CropGuides, EveryQuarterArcJoinsTwoOppositeCornersOfItsPiece)
{
    const SEdges piece{10, 20, 109, 69}; // 100 x 50 pixels
    struct SCase
    {
        int quadrant;
        QPoint centre;
        int start;
    };
    // Quadrants 0 to 3 centre on the bottom-right, bottom-left, top-left and top-right corners; 4
    // wraps to 0 and -1 to 3.
    const SCase cases[] = {{0, {109, 69}, 90},  {1, {10, 69}, 0},    {2, {10, 20}, 270},
                           {3, {109, 20}, 180}, {4, {109, 69}, 90}, {-1, {109, 20}, 180}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.quadrant);
        const SSpiralArc arc = SpiralArc(piece, c.quadrant);
        // The ellipse is centred on the corner.
        EXPECT_EQ(arc.ellipse.topLeft() + QPoint(100, 50), c.centre);
        // The ellipse is twice the piece's pixel size, so its radii reach the opposite corner.
        EXPECT_EQ(arc.ellipse.size(), QSize(200, 100));
        EXPECT_EQ(arc.startAngle, c.start);
    }
}

class CropGuidesOnTheView : public MainRoadFixture
{
};

TEST_F(CropGuidesOnTheView, TheRecordsGuidesAreDrawnOverTheCropOnly)
{
    Open({Photo("bild.png", 400, 300)});
    CCropWindow* window = m_window->m_pCropWindow;
    CCropLabel* label = window->Label();
    QImage plain, lines, spiral;
    QRect crop;
    int orientation = eUNKNOWN;
    CoutCapture quiet;
    // Each grab follows its change to the crop data directly; Escape then closes the window so
    // RunWhileModal can return.
    EXPECT_TRUE(RunWhileModal(window, [&] { window->Show(1); }, [&] {
        plain = label->grab().toImage();
        crop = label->Selection()->Crop().toRect();
        window->EditCropData().iGuideType = 1;
        window->EditCropData().fGuideRatio = 1.0f / 3.0f;
        lines = label->grab().toImage();
        window->EditCropData().iGuideType = 2;
        spiral = label->grab().toImage();
        orientation = label->Selection()->SpiralOrientation();
        window->EditCropData().iGuideType = 0;
        QTest::keyClick(window, Qt::Key_Escape);
    }));
    ASSERT_EQ(plain.size(), lines.size());
    // Right minus left, one less than the pixel count of the inclusive edges.
    const int w = crop.right() - crop.left();
    const int h = crop.bottom() - crop.top();
    // What each guide adds lies on the crop: a 1 px pen on the crop's edge
    // may cover the pixel beside it, and the shadow lies one pixel further.
    for (const QImage* guided : {&lines, &spiral}) {
        // Bounding box of every pixel the guide changed against the plain grab.
        QRect diff;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (plain.pixel(x, y) != guided->pixel(x, y))
                    diff |= QRect(x, y, 1, 1);
        ASSERT_FALSE(diff.isEmpty());
        EXPECT_TRUE(crop.adjusted(-1, -1, 2, 2).contains(diff))
            << diff.left() << "," << diff.top() << "-" << diff.right() << "," << diff.bottom() << " crop " << crop.left()
            << "," << crop.top() << "-" << crop.right() << "," << crop.bottom();
    }
    // The ratio lines run down the whole crop at a third of its width.
    const int x = crop.left() + qRound(float(w) / 3.0f);
    int changedRows = 0;
    // The first and last rows are skipped because they lie on the crop's own edges.
    for (int y = crop.top() + 1; y < crop.bottom(); ++y)
        changedRows += plain.pixel(x, y) != lines.pixel(x, y) || plain.pixel(x + 1, y) != lines.pixel(x + 1, y);
    // The line is dashed.
    EXPECT_GT(changedRows, (h - 2) / 2);
    // A square crop is expected to come out landscape, matching the unknown-state rule above.
    EXPECT_EQ(orientation, w >= h ? eLANDSCAPE : ePORTRAIT);
}

} // namespace crop_guides_test
