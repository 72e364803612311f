// The large stencil view driven by real mouse and wheel events offscreen:
// creating stencils in new-stencil mode, hovering, grabbing and dragging
// targets and sources, double clicks, panning and the wheel.
#include "tools/stencil/CStencilLabel.h"
#include "tools/stencil/CStencilPainterRadarLabel.h"
#include "tools/stencil/StencilViewOwner.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/WidgetInput.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The state the view reads of its window, kept as the window keeps it.
class StencilTestOwner : public CStencilViewOwner
{
public:
    // The returned struct points into pixels, so resizing pixels after this call leaves that
    // pointer stale. SetUp sizes it to width × height × 3 uint16 values before the view is built.
    SStencilImage Image() const override { return {pixels.data(), width, height}; }
    int Quality() const override { return 0; }
    bool ShowSources() const override { return showSources; }
    bool NewStencilMode() const override { return newMode; }
    // Answers true whatever the real cursor position is, so the view is never told that the
    // pointer has left it.
    bool PointerInside() const override { return true; }
    // This fixed radius is not what sizes the stencils below. Each test sets the radius on the
    // list itself through SetTemplate.
    float TemplateRadius() const override { return 0.025f; }
    // Every index gets the same dark grey pixmap. The drawing tests treat dark grey as the colour
    // of a pixel where nothing was drawn.
    const QPixmap* Pixmap(int) override { return &pixmap; }

    // A square image. Placed in the wider 900 × 600 rectangle it leaves empty margins to the left
    // and right.
    int width = 400, height = 400;
    std::vector<uint16_t> pixels;
    QPixmap pixmap;
    bool showSources = false;
    bool newMode = false;
};

class StencilLabel : public ::testing::Test
{
protected:
    // The order matters. The application exists first, then the pixels and pixmap, then the label
    // that reads them through owner, and the zoom is set only after the window is exposed.
    void SetUp() override
    {
        EnsureQtApp();
        // A textured image, so that a source search has a best place.
        owner.pixels.resize(size_t(owner.width) * owner.height * 3);
        // Each channel mixes x, y, the channel and (x·y) mod 251, so no region is flat. For
        // example, at x = 1, y = 1, c = 0 the value is 97 + 131 + 60 = 288. The mod 60000 keeps
        // every value in uint16 range.
        for (int y = 0; y < owner.height; ++y)
            for (int x = 0; x < owner.width; ++x)
                for (int c = 0; c < 3; ++c)
                    owner.pixels[(size_t(y) * owner.width + x) * 3 + c] =
                        uint16_t((x * 97 + y * 131 + c * 7000 + (x * y) % 251 * 60) % 60000);
        // The pixmap has the image size and is filled dark grey.
        owner.pixmap = QPixmap(owner.width, owner.height);
        owner.pixmap.fill(Qt::darkGray);
        // The label keeps &owner. label is declared after owner, so it is destroyed first and
        // never outlives it.
        label = std::make_unique<CStencilLabel>(&owner);
        // The window's answers to the view's signals.
        QObject::connect(label.get(), &CStencilLabel::SigUpdate, label.get(), [this] { label->UpdateView(); });
        // The requested mode is written into owner.newMode, which NewStencilMode() returns, so
        // tests read mode changes straight from owner.
        QObject::connect(label.get(), &CStencilLabel::SigSetNewStencil, label.get(),
                         [this](bool on) { owner.newMode = on; });
        // Image rectangle 900 x 600 inside the border of 3.
        label->resize(906, 606);
        label->show();
        // The ASSERT stops SetUp if the window never appears, because every geometry value below
        // depends on the shown size.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(label.get()));
        // InitialZoom runs after the resize and show, so it fits the image to the final 900 × 600
        // rectangle.
        label->InitialZoom();
    }
    // Maps image coordinates, where 0..1 spans the image, to widget pixels, rounded by toPoint.
    QPoint At(double x, double y) const { return label->ToWidget(QPointF(x, y)).toPoint(); }
    // Returns a reference to the slot, so tests can both read and change its fields in place.
    SStencil& Stencil(int slot) { return *label->Stencils().Slot(slot); }
    // Returns the index the list reports. The list sorts by radius, so this index can differ from
    // the order of creation.
    int Create(float radius, double x, double y)
    {
        label->Stencils().SetTemplate(true, radius);
        return label->Stencils().CreateStencil({x, y});
    }
    // Moves to the point before pressing, so hover is already set when the press is handled. There
    // is no release, so callers can check state mid-drag and then release themselves.
    void Drag(QPoint from, QPoint to)
    {
        SendMouseMove(label.get(), from);
        QTest::mousePress(label.get(), Qt::LeftButton, {}, from);
        SendMouseMove(label.get(), to, Qt::LeftButton);
    }

    // The application must exist before the owner's pixmap.
    bool appReady = EnsureQtApp() != nullptr;
    TempHome home;
    EngineScreen engine;
    StencilTestOwner owner;
    // Declared last, so it is destroyed before owner, which it points to.
    std::unique_ptr<CStencilLabel> label;
};

TEST_F(StencilLabel, InitialZoomMakesTheViewEditableAndLeavesMarginsBesideASquareImage)
{
    // 400 x 400 in 900 x 600: fitted 600 x 600, fit zoom 1.1111, initial 1.2222.
    EXPECT_NEAR(label->Zoom(), 1.2222, 1e-3);
    // The image is 733 pixels wide in a 900 rectangle, centred. Its left edge is at about (900 −
    // 733) / 2 + 3 = 86, so widget x = 20 falls in the left margin and maps to a negative image x.
    EXPECT_TRUE(label->IsEditable());
    EXPECT_LT(label->ToImage(QPoint(20, 300)).x(), 0.0);
    // At zoom 1 the view reports itself not editable.
    label->SetZoom(1.0f);
    label->UpdateView();
    EXPECT_FALSE(label->IsEditable());
}

// One row per click place in new-stencil mode.
struct NewStencilCase
{
    const char* name;
    bool zoomOut;    // zoom 1: too small to edit
    bool besideImage;
    int stencils;    // count afterwards
    // Whether new-stencil mode is still on after the click.
    bool modeAfter;
};

TEST_F(StencilLabel, AClickInNewStencilModeCreatesOnlyOnAnEditableImage)
{
    const NewStencilCase cases[] = {
        {"beside the image", false, true, 0, true},
        {"view too small", true, false, 0, false},
        {"on the image", false, false, 1, false},
    };
    // Each case clears the list and sets its zoom and mode again, so no case depends on the one
    // before.
    for (const NewStencilCase& c : cases) {
        SCOPED_TRACE(c.name);
        label->Stencils().ResetStencils();
        // 1.2222 is the initial zoom, which is editable.
        label->SetZoom(c.zoomOut ? 1.0f : 1.2222f);
        label->UpdateView();
        owner.newMode = true;
        // Widget point (20, 300) lies in the left margin worked out in the first test.
        const QPoint where = c.besideImage ? QPoint(20, 300) : At(0.3, 0.6);
        // From the three cases: a margin click creates nothing and keeps the mode. A click on a
        // too-small view creates nothing and ends the mode. A click on the image creates one
        // selected stencil and ends the mode.
        QTest::mouseClick(label.get(), Qt::LeftButton, {}, where);
        EXPECT_EQ(label->Stencils().StencilCount(), c.stencils);
        EXPECT_EQ(owner.newMode, c.modeAfter);
        if (c.stencils == 1) {
            EXPECT_NEAR(Stencil(0).m_ptTarget.x, 0.3, 0.01);
            EXPECT_NEAR(Stencil(0).m_ptTarget.y, 0.6, 0.01);
            EXPECT_EQ(label->Stencils().SelectedStencil(), 0);
        }
    }
}

// The small stencil at slot 0 is pushed to slot 1 when the larger one is inserted. The press must
// still grab the new stencil.
TEST_F(StencilLabel, ThePressGrabsTheNewStencilWhereverTheSortMovedIt)
{
    Create(0.012f, 0.8, 0.8);
    label->Stencils().SetTemplate(true, 0.04f);
    owner.newMode = true;
    const QPoint press = At(0.3, 0.3);
    // The move comes first so hover is updated before the press.
    SendMouseMove(label.get(), press);
    QTest::mousePress(label.get(), Qt::LeftButton, {}, press);
    // The larger new stencil now stands before the smaller one.
    ASSERT_EQ(label->Stencils().StencilCount(), 2);
    EXPECT_FLOAT_EQ(Stencil(0).m_fRadius, 0.04f);
    EXPECT_EQ(label->Stencils().SelectedStencil(), 0);
    SendMouseMove(label.get(), At(0.4, 0.35), Qt::LeftButton);
    QTest::mouseRelease(label.get(), Qt::LeftButton, {}, At(0.4, 0.35));
    EXPECT_NEAR(Stencil(0).m_ptTarget.x, 0.4, 0.01);
    EXPECT_NEAR(Stencil(0).m_ptTarget.y, 0.35, 0.01);
    // The older stencil must stay exactly where it was (1e-9), so only the grabbed stencil moved.
    EXPECT_NEAR(Stencil(1).m_ptTarget.x, 0.8, 1e-9);
}

TEST_F(StencilLabel, DraggingASourceMakesItManualAndReleaseKeepsIt)
{
    Create(0.03f, 0.3, 0.3);
    // Sources are shown so that the source position is a place the drag can grab.
    owner.showSources = true;
    const SStencilPoint source = Stencil(0).m_ptSource;
    ASSERT_TRUE(Stencil(0).m_bAutoSource);
    // The spy is created after Create, so it counts only the signals from the drag and the
    // release.
    QSignalSpy rebuilds(label.get(), &CStencilLabel::SigCreatePixmap);
    Drag(At(source.x, source.y), At(0.75, 0.7));
    QTest::mouseRelease(label.get(), Qt::LeftButton, {}, At(0.75, 0.7));
    // Moving a source by hand clears the automatic flag. The release keeps the new place instead
    // of searching again.
    EXPECT_FALSE(Stencil(0).m_bAutoSource);
    EXPECT_NEAR(Stencil(0).m_ptSource.x, 0.75, 0.01);
    EXPECT_NEAR(Stencil(0).m_ptSource.y, 0.7, 0.01);
    EXPECT_GE(rebuilds.count(), 1);
}

// The target is dropped onto its own source. The check at the release must then find a source away
// from it.
TEST_F(StencilLabel, DraggingATargetOntoItsSourceSearchesANewSourceOnRelease)
{
    Create(0.03f, 0.3, 0.3);
    const SStencilPoint oldSource = Stencil(0).m_ptSource;
    Drag(At(0.3, 0.3), At(oldSource.x, oldSource.y));
    // Until the release the source stays.
    EXPECT_DOUBLE_EQ(Stencil(0).m_ptSource.x, oldSource.x);
    QTest::mouseRelease(label.get(), Qt::LeftButton, {}, At(oldSource.x, oldSource.y));
    EXPECT_NEAR(Stencil(0).m_ptTarget.x, oldSource.x, 0.01);
    EXPECT_TRUE(Stencil(0).m_bAutoSource);
    const double moved =
        std::hypot(Stencil(0).m_ptSource.x - oldSource.x, Stencil(0).m_ptSource.y - oldSource.y);
    // The new source lies more than the radius (0.03) from the old one, so it no longer sits under
    // the target.
    EXPECT_GT(moved, 0.03);
}

// The radius-0.03 stencil sorts to slot 0 and the radius-0.02 one to slot 1. Slot 1's target is
// dragged onto slot 0's source.
TEST_F(StencilLabel, ATargetDroppedOnAnotherSourceHasThatSourceSearchedUnlessManual)
{
    for (const bool manual : {false, true}) {
        SCOPED_TRACE(manual ? "manual source" : "automatic source");
        // Each pass starts from an empty list so that both stencils get fresh automatic sources.
        label->Stencils().ResetStencils();
        Create(0.03f, 0.3, 0.3);
        Create(0.02f, 0.8, 0.8);
        Stencil(0).m_bAutoSource = !manual;
        const SStencilPoint other = Stencil(0).m_ptSource;
        Drag(At(0.8, 0.8), At(other.x, other.y));
        QTest::mouseRelease(label.get(), Qt::LeftButton, {}, At(other.x, other.y));
        ASSERT_NEAR(Stencil(1).m_ptTarget.x, other.x, 0.01);
        const double moved = std::hypot(Stencil(0).m_ptSource.x - other.x, Stencil(0).m_ptSource.y - other.y);
        // A manual source must not move at all. An automatic one is searched again and ends more
        // than 0.02 (the dropped stencil's radius) away.
        if (manual)
            EXPECT_DOUBLE_EQ(moved, 0.0);
        else
            EXPECT_GT(moved, 0.02);
    }
}

// Slot 0 has radius 0.04 at 0.5 and slot 1 has radius 0.02 at 0.52, so both contain 0.52. At 0.47,
// slot 0 is 0.03 away (< 0.04) and slot 1 is 0.05 away (> 0.02), so only slot 0 lies there.
TEST_F(StencilLabel, TheSmallerStencilIsHoveredFirstAndTheSelectedOneBeforeAny)
{
    Create(0.04f, 0.5, 0.5);
    Create(0.02f, 0.52, 0.5);
    SendMouseMove(label.get(), At(0.52, 0.5));
    EXPECT_EQ(label->Stencils().HoveredStencil(), 1);
    // Select the larger one where only it lies, then hover the overlap again.
    SendMouseMove(label.get(), At(0.47, 0.5));
    ASSERT_EQ(label->Stencils().HoveredStencil(), 0);
    QTest::mouseClick(label.get(), Qt::LeftButton, {}, At(0.47, 0.5));
    ASSERT_EQ(label->Stencils().SelectedStencil(), 0);
    SendMouseMove(label.get(), At(0.52, 0.5));
    // Once slot 0 is selected, it wins the overlap over the smaller stencil.
    EXPECT_EQ(label->Stencils().HoveredStencil(), 0);
}

struct DoubleClickCase
{
    const char* name;
    // Where the double click lands.
    int place;       // 0 target, 1 source, 2 empty
    // Expected number of SigToggleBestMatch emissions.
    int toggles;
    // Whether the zoom ends at exactly 1.
    bool zoomReset;
};

TEST_F(StencilLabel, ADoubleClickTogglesOnASourceAndResetsTheZoomOnAnEmptyPlace)
{
    // Sources must be shown for a double click to be able to land on one.
    owner.showSources = true;
    const DoubleClickCase cases[] = {
        {"target", 0, 0, false},
        {"source", 1, 1, false},
        {"empty place", 2, 0, true},
    };
    for (const DoubleClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        label->Stencils().ResetStencils();
        // Restores the zoom that the empty-place case reset to 1.
        label->InitialZoom();
        Create(0.03f, 0.3, 0.3);
        const SStencilPoint s = Stencil(0).m_ptSource;
        // The empty place is a corner point, away from the target at 0.3.
        const QPoint where = c.place == 0 ? At(0.3, 0.3) : c.place == 1 ? At(s.x, s.y) : At(0.95, 0.05);
        // Created per case, so the count holds only this double click.
        QSignalSpy toggles(label.get(), &CStencilLabel::SigToggleBestMatch);
        SendMouseMove(label.get(), where);
        QTest::mouseDClick(label.get(), Qt::LeftButton, {}, where);
        EXPECT_EQ(toggles.count(), c.toggles);
        // Exact float comparison. The initial zoom is about 1.2222, so this is true only after a
        // reset to 1.0.
        EXPECT_EQ(label->Zoom() == 1.0f, c.zoomReset);
    }
}

// The press lands on the image with no stencil under it and new-stencil mode off, so the drag pans
// instead of creating a stencil.
TEST_F(StencilLabel, ADragOnAnEmptyPlacePansAndTheWheelZoomsAboutTheCentre)
{
    const double before = label->Centre().x();
    SendMouseMove(label.get(), At(0.5, 0.5));
    QTest::mousePress(label.get(), Qt::LeftButton, {}, At(0.5, 0.5));
    SendMouseMove(label.get(), At(0.5, 0.5) + QPoint(0, 0), Qt::LeftButton);
    // 40 pixels up from the press point.
    const QPoint end = At(0.5, 0.5) - QPoint(0, 40);
    SendMouseMove(label.get(), end, Qt::LeftButton);
    QTest::mouseRelease(label.get(), Qt::LeftButton, {}, end);
    EXPECT_EQ(label->Stencils().StencilCount(), 0);
    // The shown image is 733 pixels wide inside 900, so there is nothing to pan horizontally.
    EXPECT_DOUBLE_EQ(label->Centre().x(), before); // the image fits across: x stays
    EXPECT_GT(label->Centre().y(), 0.5);           // dragged up: a lower part is shown
    const float zoom = label->Zoom();
    SendWheel(label.get(), At(0.5, 0.5), 1);
    // One wheel step up multiplies the zoom by 1.1. One step down brings it back within 1e-4.
    EXPECT_NEAR(label->Zoom(), zoom * 1.1f, 1e-4);
    SendWheel(label.get(), At(0.5, 0.5), -1);
    EXPECT_NEAR(label->Zoom(), zoom, 1e-4);
}

// Starts at 1.05. One step up gives 1.155 and the mode stays on. Two steps down divide by 1.1 each
// time, bringing the zoom to 1.05 / 1.1 ≈ 0.955, below the zoom of 1 at which the first test found
// the view not editable.
TEST_F(StencilLabel, ZoomingOutBelowTheEditableSizeEndsTheNewStencilMode)
{
    owner.newMode = true;
    label->SetZoom(1.05f);
    label->UpdateView();
    SendWheel(label.get(), At(0.5, 0.5), 1);
    EXPECT_TRUE(owner.newMode);
    SendWheel(label.get(), At(0.5, 0.5), -1);
    SendWheel(label.get(), At(0.5, 0.5), -1);
    EXPECT_FALSE(owner.newMode);
}

TEST_F(StencilLabel, AnEditableViewDrawsCirclesAndATooSmallOneCrosses)
{
    Create(0.03f, 0.5, 0.5);
    // Grabs the whole widget for each query and reports any pixel that is not the pixmap's dark
    // grey.
    const auto drawn = [this](QPoint at) { return label->grab().toImage().pixelColor(at) != QColor(Qt::darkGray); };
    const QPoint centre = At(0.5, 0.5);
    // 0.03 of the 733 pixels of the shorter side: a circle of radius 21.
    const int r = int(0.03 * label->View().targetRect.height());
    // A pixel one radius right of the centre is on the circle's outline.
    EXPECT_TRUE(drawn(centre + QPoint(r, 0)));
    // A pixel half a radius in is not drawn, so the circle is an outline, not a filled disc.
    EXPECT_FALSE(drawn(centre + QPoint(r / 2, 0)));
    label->SetZoom(1.0f);
    label->UpdateView();
    ASSERT_FALSE(label->IsEditable());
    const QPoint cross = At(0.5, 0.5);
    // At zoom 1 there is a cross instead. A point 2 pixels off the centre on the diagonal is
    // drawn, but a point one radius away is not.
    EXPECT_TRUE(drawn(cross + QPoint(2, 2)));
    EXPECT_FALSE(drawn(cross + QPoint(int(0.03 * label->View().targetRect.height()), 0)));
}

// The overview beside the view, wired as the window wires them.
class StencilOverviewWidget : public StencilLabel
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first so label exists before the overview is built with it.
        StencilLabel::SetUp();
        // The overview is given the same owner and the large view.
        radar = std::make_unique<CStencilPainterRadarLabel>(&owner, label.get());
        QObject::connect(radar.get(), &CStencilPainterRadarLabel::SigSetZoomCenter, label.get(),
                         &CStencilLabel::OnSetZoomCenter);
        QObject::connect(radar.get(), &CStencilPainterRadarLabel::SigWheel, label.get(), &CStencilLabel::OnWheel);
        // Each label update also redraws the overview, so its frame follows the view.
        QObject::connect(label.get(), &CStencilLabel::SigUpdate, radar.get(),
                         [this] { radar->UpdateView(); });
        // 206 pixels minus a border of 3 on each side leaves the 200 × 200 area that TargetRect
        // reports.
        radar->resize(206, 206);
        radar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(radar.get()));
        radar->UpdateView();
    }
    // Grabs the overview again on every call and rounds the point to a pixel.
    QColor Pixel(QPointF at) { return radar->grab().toImage().pixelColor(at.toPoint()); }

    std::unique_ptr<CStencilPainterRadarLabel> radar;
};

TEST_F(StencilOverviewWidget, TheWheelOverTheOverviewZoomsTheLargeView)
{
    const float zoom = label->Zoom();
    // The wheel reaches the large view through SigWheel, with the same factor of 1.1 per step.
    SendWheel(radar.get(), QPoint(100, 100), 1);
    EXPECT_NEAR(label->Zoom(), zoom * 1.1f, 1e-4);
}

TEST_F(StencilOverviewWidget, AClickInTheMarginSetsACentreBeyondTheImageThatTheUpdateClamps)
{
    // The whole image is (3, 3, 200, 200); the click lies below and left of it.
    ASSERT_EQ(radar->TargetRect(), QRectF(3, 3, 200, 200));
    QSignalSpy centres(radar.get(), &CStencilPainterRadarLabel::SigSetZoomCenter);
    // (0, 205) is left of x = 3 and below y = 203, the edges of the image area, so both mapped
    // coordinates fall outside 0..1.
    QTest::mouseClick(radar.get(), Qt::LeftButton, {}, QPoint(0, 205));
    ASSERT_EQ(centres.count(), 1);
    // The first argument of the only emission, taken out of its QVariant.
    const QPointF asked = centres.at(0).at(0).toPointF();
    EXPECT_LT(asked.x(), 0.0);
    EXPECT_GT(asked.y(), 1.0);
    // 400 x 400 shown 733 pixels tall in 600: x is fixed, y runs 0.409..0.591.
    EXPECT_DOUBLE_EQ(label->Centre().x(), 0.5);
    // The requested centre y, above 1, is clamped down to the largest centre that still keeps the
    // view inside the image.
    EXPECT_NEAR(label->Centre().y(), 1.0 - 600.0 / (2.0 * 733.33), 1e-3);
}

TEST_F(StencilOverviewWidget, TheVisibleAreaIsFramedAndATinyOneIsACross)
{
    // Initial zoom: the visible area is 200 x 164 of the overview, framed.
    QRectF frame = radar->MapRect(label->VisibleRect());
    // Inside the frame the dark grey pixmap shows through. On the frame's top edge the pixel is
    // white.
    EXPECT_EQ(Pixel(frame.center()), QColor(Qt::darkGray));
    EXPECT_EQ(Pixel(QPointF(frame.center().x(), frame.top())), QColor(Qt::white));
    // A small overview at the largest zoom: 4.5 pixels, shown as a cross.
    radar->resize(26, 26);
    // The largest zoom gives the smallest visible area, and on a 26-pixel overview its frame drops
    // below 6 pixels.
    label->SetZoom(label->MaxZoom());
    label->UpdateView();
    radar->UpdateView();
    frame = radar->MapRect(label->VisibleRect());
    ASSERT_LT(frame.width(), 6.0);
    // An arm of the diagonal cross lies outside where a frame would be.
    const QPoint centre(qRound(frame.center().x()), qRound(frame.center().y()));
    // Pixels on both diagonals, 2 pixels from the centre, are white, which matches a cross rather
    // than a frame that small.
    EXPECT_EQ(Pixel(centre + QPoint(2, 2)), QColor(Qt::white));
    EXPECT_EQ(Pixel(centre - QPoint(2, 2)), QColor(Qt::white));
}

} // namespace
