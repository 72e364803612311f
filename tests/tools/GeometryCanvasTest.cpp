// The geometry canvas offscreen: the fitted view rendered by the engine, the
// pixel mapping and handles of the shapes, and the pointer rules driven by
// real mouse events.
#include "tools/geometry/CGeometry.h"
#include "tools/geometry/CGeometryLabel.h"

#include "engine/core/MP_State.h"

#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class GeometryCanvas : public ::testing::Test
{
protected:
    static constexpr int IW = 200, IH = 100;
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(home.MakeUserFolder());
        // Three 16-bit samples per pixel, all set to the grey 0x6000 that the last test expects to
        // see on screen as 0x60 per channel.
        image.assign(size_t(IW) * IH * 3, 0x6000);
        canvas = std::make_unique<CGeometryLabel>(nullptr);
        // A 212 x 112 widget leaves a 6-pixel border on every side around a 200 x 100 view, so the
        // image fits at full size.
        canvas->resize(212, 112);
        canvas->show();
        // ASSERT stops SetUp if the window never gets exposed, so the later grabs and mouse events
        // always reach a shown widget.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
        // 200 x 100 of view: the image fills it, at (6, 6) .. (205, 105).
        Render(212, 112);
    }
    // Clears the processing flag even when a test fails between setting and clearing it, so the
    // next test's renders are not refused.
    void TearDown() override { MP_UI_SetProcessingActive(0); }
    // Resizes, then sets the source size, then renders. The canvas keeps its old pixmap when the
    // rendered size differs from the source size or the source size is zero, so the source size
    // must be set first.
    void Render(int width, int height)
    {
        canvas->resize(width, height);
        canvas->SetSourceSize(IW, IH);
        canvas->RenderImage(image.data(), IW, IH);
    }
    // The pixmap size is the view size that the engine fitted into the contents.
    QSize PixmapSize() const { return canvas->pixmap().size(); }
    // Centre and half sizes are fractions of the image. The render that follows recomputes the
    // pixel rectangle and the handles. With 200 px, a pixel is 6 + round(199 * fraction), so 0.5
    // lands at 106.
    CGeometry& Place(int index, float cx, float cy, float hw, float hh)
    {
        CGeometry& shape = canvas->Shape(index);
        shape.InitNew(true);
        shape.Data().centreX = cx;
        shape.Data().centreY = cy;
        shape.Data().halfWidth = hw;
        shape.Data().halfHeight = hh;
        Render(212, 112);
        return shape;
    }
    // Looks at the eight handles for the first one with this sides code and reports its
    // visibility. If no handle matches, the result is false.
    static bool Visible(const CGeometry& shape, int sides)
    {
        for (int k = 0; k < 8; ++k)
            if (shape.Handle(k).iSides == sides)
                return shape.Handle(k).bVisible;
        return false;
    }
    // The search stops at index 7, so an unknown code returns the last handle rather than reading
    // past the array.
    static const SGeometryHandle& HandleOf(const CGeometry& shape, int sides)
    {
        int k = 0;
        while (k < 7 && shape.Handle(k).iSides != sides)
            ++k;
        return shape.Handle(k);
    }

    TempHome home;
    std::vector<uint16_t> image;
    std::unique_ptr<CGeometryLabel> canvas;
};

TEST_F(GeometryCanvas, RendersOnlyIntoContentsAboveTwelvePixels)
{
    EXPECT_EQ(PixmapSize(), QSize(IW, IH));
    // The image is inset by the 6-pixel border, while handles may be drawn over the whole widget.
    EXPECT_EQ(canvas->ImageRect(), QRect(QPoint(6, 6), QPoint(205, 105)));
    EXPECT_EQ(canvas->HandleArea(), QRect(QPoint(0, 0), QPoint(211, 111)));
    struct Case
    {
        const char* name;
        int width, height;
        QSize expected;
    } cases[] = {
        {"13 x 13", 13, 13, QSize(1, 1)},
        {"12 x 12 keeps the pixmap", 12, 12, QSize(1, 1)},
        {"12 wide keeps the pixmap", 12, 80, QSize(1, 1)},
        {"wide", 112, 62, QSize(100, 50)},
    };
    for (const Case& c : cases) {
        Render(c.width, c.height);
        EXPECT_EQ(PixmapSize(), c.expected) << c.name;
    }
}

TEST_F(GeometryCanvas, KeepsThePixmapWhenTheImageDoesNotFit)
{
    // Only the widget is resized; each render below is refused for a different reason, so the 200
    // x 100 pixmap from SetUp must stay.
    canvas->resize(112, 62);
    MP_UI_SetProcessingActive(1);
    canvas->RenderImage(image.data(), IW, IH);  // the engine refuses
    MP_UI_SetProcessingActive(0);
    // One row short of the source size set in SetUp.
    canvas->RenderImage(image.data(), IW, IH - 1);  // another size than when shown
    canvas->RenderImage(nullptr, IW, IH);
    canvas->SetSourceSize(0, 0);  // painter hidden
    canvas->RenderImage(image.data(), IW, IH);
    EXPECT_EQ(PixmapSize(), QSize(IW, IH));
    // With the source size restored, the same render fits the image into the 100 x 50 contents.
    canvas->SetSourceSize(IW, IH);
    canvas->RenderImage(image.data(), IW, IH);
    EXPECT_EQ(PixmapSize(), QSize(100, 50));
}

TEST_F(GeometryCanvas, ShapeOnTheLeftEdgeIsClippedAndHidesItsLeftHandles)
{
    // A centre at x = 0 with a half width of 0.5 reaches 100 px to each side. The left half falls
    // outside the image and is clipped at the image's left border, x = 6.
    CGeometry& shape = Place(0, 0.0f, 0.5f, 0.5f, 0.45f);
    const QRect r = shape.RectPixel();
    EXPECT_EQ(r.left(), 6);
    EXPECT_EQ(r.right(), 6 + 100);  // round(199 * 0.5)
    EXPECT_EQ(shape.CentrePixel(), QPoint(6, 6 + 50));
    // Codes 3, 9 and 1 are the handles on the clipped left edge; 6, 12 and 4 are those on the
    // right.
    for (int sides : {3, 9, 1})
        EXPECT_FALSE(Visible(shape, sides)) << sides;
    for (int sides : {6, 12, 4})
        EXPECT_TRUE(Visible(shape, sides)) << sides;
}

TEST_F(GeometryCanvas, HandlesNeedRoomBesideTheCentre)
{
    // 80 px tall: corners fit, the side handles need 43 px from the centre.
    CGeometry& shape = Place(0, 0.5f, 0.5f, 0.3f, 40.0f / 99.0f);
    // 199 * 0.3 = 59.7 rounds to 60, and 99 * 40/99 gives exactly 40.
    EXPECT_EQ(shape.HalfSizePixel(), QPoint(60, 40));
    for (int sides : {3, 6, 12, 9, 2, 8})
        EXPECT_TRUE(Visible(shape, sides)) << sides;
    // With only 40 px of half height, codes 1 and 4 lack the room they need beside the centre and
    // stay hidden.
    for (int sides : {1, 4})
        EXPECT_FALSE(Visible(shape, sides)) << sides;
    // Below 10 px on an axis even the corners hide.
    Place(0, 0.5f, 0.5f, 0.3f, 9.0f / 99.0f);
    for (int k = 0; k < 8; ++k)
        EXPECT_FALSE(shape.Handle(k).bVisible) << k;
}

TEST_F(GeometryCanvas, HitRadiiStayBetweenTenAndThirty)
{
    struct Case
    {
        float hw, hh;
        int cornerRadius;  // of the left-top corner
    } cases[] = {{11.0f / 199.0f, 11.0f / 99.0f, 10}, {60.0f / 199.0f, 40.0f / 99.0f, 29},
                 {30.0f / 199.0f, 16.0f / 99.0f, 15}, {0.5f, 0.5f, 24}};
    for (const Case& c : cases) {
        CGeometry& shape = Place(0, 0.5f, 0.5f, c.hw, c.hh);
        EXPECT_EQ(HandleOf(shape, 3).HitRadius(), c.cornerRadius) << c.hw;
        // Besides the expected corner radius, every visible handle must stay within 10..30.
        for (int k = 0; k < 8; ++k) {
            if (!shape.Handle(k).bVisible)
                continue;
            EXPECT_GE(shape.Handle(k).HitRadius(), 10);
            EXPECT_LE(shape.Handle(k).HitRadius(), 30);
        }
    }
}

TEST_F(GeometryCanvas, DraggingTheRightHandlePastTheCentreKeepsElevenPixels)
{
    CGeometry& shape = Place(0, 0.5f, 0.5f, 0.3f, 0.45f);
    // Selecting and then rendering again lays the handles out for the selected shape before the
    // pointer uses them.
    canvas->SelectGeometry(0);
    Render(212, 112);
    QSignalSpy updates(&shape, &CGeometry::SigUpdateGeometry);
    const QPoint handle = HandleOf(shape, 4).position;
    ASSERT_TRUE(HandleOf(shape, 4).bVisible);
    // A point 2 px right of and 1 px below the handle still lies within its hit radius.
    QTest::mouseMove(canvas.get(), handle + QPoint(2, 1));
    ASSERT_TRUE(HandleOf(shape, 4).bHovered);
    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, handle + QPoint(2, 1));
    EXPECT_EQ(shape.State(), eRESIZING);
    const QPoint centre = shape.CentrePixel();
    // A hand-built move event carries the held left button in its buttons, which the resize logic
    // needs to keep dragging.
    QMouseEvent drag(QEvent::MouseMove, QPointF(centre - QPoint(20, 0)), QPointF(), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas.get(), &drag);
    // Dragged 20 px past the centre, the half width is held at 11 px instead of turning negative,
    // and the centre stays put.
    EXPECT_EQ(shape.HalfSizePixel().x(), 11);
    EXPECT_EQ(shape.CentrePixel(), centre);
    // While the drag lasts, no geometry update is signalled; the single update comes on release.
    EXPECT_EQ(updates.count(), 0);
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, centre - QPoint(20, 0));
    EXPECT_EQ(shape.State(), eSELECTED);
    EXPECT_EQ(updates.count(), 1);
}

TEST_F(GeometryCanvas, PressGrabsTheLowerOfTwoHoveredShapes)
{
    CGeometry& first = Place(0, 0.5f, 0.5f, 0.2f, 0.2f);
    // 199 * 0.1 = 19.9 rounds to 20 px between the centres.
    CGeometry& second = Place(1, 0.6f, 0.5f, 0.2f, 0.2f);  // 20 px to the right
    QSignalSpy selections(&first, &CGeometry::SigSelectionChanged);
    QSignalSpy canvasUpdates(canvas.get(), &CGeometryLabel::SigUpdate);
    // Ten px right of the first centre lies inside both 40-px half widths: 106..146 for the first
    // and 86..166 for the second, around the pointer at 116.
    const QPoint pointer = first.CentrePixel() + QPoint(10, 0);
    QTest::mouseMove(canvas.get(), pointer);
    EXPECT_EQ(first.State(), eHOVERED);
    EXPECT_EQ(second.State(), eHOVERED);
    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, pointer);
    EXPECT_EQ(first.State(), eMOVING);
    // The press goes to shape 0 alone; shape 1 falls back from hovered to idle.
    EXPECT_EQ(second.State(), eIDLE);
    EXPECT_EQ(selections.count(), 1);
    QMouseEvent drag(QEvent::MouseMove, QPointF(pointer + QPoint(-30, 10)), QPointF(), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas.get(), &drag);
    // The centre follows the pointer's offset: 106 - 30 = 76 and 56 + 10 = 66.
    EXPECT_EQ(first.CentrePixel(), QPoint(6 + 100 - 30, 6 + 50 + 10));
    // Dragged beyond the image the centre stays on its border.
    QMouseEvent far(QEvent::MouseMove, QPointF(-100, -100), QPointF(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas.get(), &far);
    EXPECT_EQ(first.Data().centreX.Value(), 0.0f);
    EXPECT_EQ(first.Data().centreY.Value(), 0.0f);
    // Four canvas updates arrive across the four pointer events since the spy was made.
    EXPECT_EQ(canvasUpdates.count(), 4);
}

TEST_F(GeometryCanvas, ReleasesAndClicksEmitOneUpdate)
{
    CGeometry& shape = Place(0, 0.5f, 0.5f, 0.2f, 0.2f);
    canvas->SelectGeometry(0);
    QSignalSpy updates(&shape, &CGeometry::SigUpdateGeometry);
    // A point inside the 40 x 40 px half size around the centre, away from the centre itself.
    const QPoint inside = shape.CentrePixel() + QPoint(15, 5);
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(shape.State(), eSELECTED);
    // A plain click signals one update, keeps the selection and leaves no pending move offset.
    EXPECT_EQ(shape.MoveOffset(), QPoint());
    // A press outside the rectangle deselects without a signal.
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(shape.State(), eIDLE);
    // The right button never drags.
    canvas->SelectGeometry(0);
    // A right click inside the shape neither drags nor signals; the shape stays selected.
    QTest::mouseClick(canvas.get(), Qt::RightButton, {}, inside);
    EXPECT_EQ(shape.State(), eSELECTED);
    EXPECT_EQ(updates.count(), 1);
}

TEST_F(GeometryCanvas, LeavingClearsHandleHoversOnly)
{
    // The right-bottom handle of the selected shape lies at (116, 101); the
    // other shape's centre 10 px right of and above it.
    CGeometry& selected = Place(0, 0.3f, 0.5f, 0.25f, 0.45f);
    // In pixels: centre (66, 56), half size 50 x 45, so the right-bottom corner is (116, 101). The
    // second shape centres at (126, 91) with half size 20 x 10, so the handle's position also lies
    // inside the second shape.
    CGeometry& hovered = Place(1, 120.0f / 199.0f, 85.0f / 99.0f, 0.1f, 0.1f);
    canvas->SelectGeometry(0);
    Render(212, 112);
    const QPoint handle = HandleOf(selected, 12).position;
    ASSERT_EQ(handle, QPoint(116, 101));
    QTest::mouseMove(canvas.get(), handle);
    ASSERT_TRUE(HandleOf(selected, 12).bHovered);
    ASSERT_EQ(hovered.State(), eHOVERED);
    QSignalSpy canvasUpdates(canvas.get(), &CGeometryLabel::SigUpdate);
    // A leave event clears only the handle hovers. The other shape stays hovered, the selection
    // stays, and one canvas update follows.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(canvas.get(), &leave);
    for (int k = 0; k < 8; ++k)
        EXPECT_FALSE(selected.Handle(k).bHovered) << k;
    EXPECT_EQ(hovered.State(), eHOVERED);
    EXPECT_EQ(selected.State(), eSELECTED);
    EXPECT_EQ(canvasUpdates.count(), 1);
}

TEST_F(GeometryCanvas, WithoutPixmapPointerEventsAreIgnored)
{
    // This label is never shown or rendered, so it has no pixmap.
    CGeometryLabel fresh(nullptr);
    fresh.resize(212, 112);
    CGeometry& shape = fresh.Shape(0);
    shape.InitNew(true);
    QSignalSpy canvasUpdates(&fresh, &CGeometryLabel::SigUpdate);
    QTest::mouseMove(&fresh, QPoint(106, 56));
    QTest::mouseClick(&fresh, Qt::LeftButton, {}, QPoint(106, 56));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&fresh, &leave);
    EXPECT_EQ(shape.State(), eIDLE);
    EXPECT_EQ(canvasUpdates.count(), 0);
    // Without a pixmap, the phase does not advance either.
    fresh.AdvancePhase(700.0f);
    EXPECT_EQ(fresh.Phase(), 0.0f);
}

TEST_F(GeometryCanvas, CentrePulsesWithThePhase)
{
    struct Case
    {
        float advance;
        float phase;
    } steps[] = {{2500.0f, 500.0f}, {1500.0f, 0.0f}, {-300.0f, 1700.0f}, {300.0f, 0.0f}};
    for (const Case& c : steps) {
        canvas->AdvancePhase(c.advance);
        EXPECT_FLOAT_EQ(canvas->Phase(), c.phase) << c.advance;
    }
    CGeometry& shape = Place(0, 0.5f, 0.5f, 0.2f, 0.2f);
    QColor main, second;
    shape.CentreColours(0.0f, &main, &second);
    EXPECT_EQ(main, QColor(64, 64, 64));
    // Qt's lighter(120) scales the value by 1.2, so 64 becomes round(76.8) = 77.
    EXPECT_EQ(main.lighter(120).rgb(), qRgb(77, 77, 77));
    EXPECT_EQ(second, QColor(0, 0, 0));
    shape.CentreColours(1000.0f, &main, &second);
    EXPECT_EQ(main, QColor(128, 255, 128));
    // The second colour runs half a period behind.
    shape.CentreColours(500.0f, &main, &second);
    EXPECT_EQ(second, QColor(64, 64, 64));
    // Once the shape is hovered, the second colour is plain black at the same phase.
    shape.SetState(eHOVERED);
    shape.CentreColours(500.0f, &main, &second);
    EXPECT_EQ(main, QColor(128, 255, 128));
    EXPECT_EQ(second, QColor(Qt::black));
}

} // namespace

namespace {

TEST_F(GeometryCanvas, ShowsTheViewSixPixelsIn)
{
    // grab() returns the widget as painted, so this checks real pixels and not the pixmap alone.
    const QImage shown = canvas->grab().toImage();
    // The 16-bit grey 0x6000 at full brightness, from (6, 6) to (205, 105).
    for (const QPoint p : {QPoint(6, 6), QPoint(205, 105), QPoint(100, 50)})
        EXPECT_EQ(shown.pixel(p), qRgb(0x60, 0x60, 0x60)) << p.x() << ", " << p.y();
    // Just outside the view on three sides the image grey must not appear.
    for (const QPoint p : {QPoint(5, 5), QPoint(206, 50), QPoint(100, 106)})
        EXPECT_NE(shown.pixel(p), qRgb(0x60, 0x60, 0x60)) << p.x() << ", " << p.y();
}

} // namespace
