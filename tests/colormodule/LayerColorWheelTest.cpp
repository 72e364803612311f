// A colour layer's wheel: its drag handles driven with real mouse events,
// its limit rules, its pictures and the resources all wheels share.
#include "ColorModuleFixture.h"

#include "colormodule/CColorImage.h"
#include "colormodule/CDisplayControls.h"

#include "toolkit/Helper_Colors.h"

#include <QMouseEvent>

using ColorModule::CColorImage;
using ColorModule::SWheelGeometry;

// One active layer with its wheel shown. The geometry is read once in SetUp, so At() holds only
// while the wheel keeps that size.
class LayerColorWheel : public ColorModuleFixture
{
protected:
    void SetUp() override
    {
        ColorModuleFixture::SetUp();
        AddLayers(1);
        layer = Layer(0);
        layer->Settings().m_bActive = true;
        wheel = layer->ColorWheel();
        // The wheel must be visible for the mouse events below to reach it, which the assert
        // checks after this update.
        m_dialog->OnUpdate(0x10);
        ASSERT_TRUE(wheel->isVisible());
        geometry = wheel->Geometry();
    }
    QPoint At(float hue, float sat) const
    {
        // Converts a hue and a saturation into a widget point through the wheel's own angle and
        // radius mapping. toPoint rounds to whole pixels, which is why hue checks after a drag
        // allow small tolerances.
        return geometry.PointAt(SWheelGeometry::HueToAngle(hue), geometry.SatToRadius(sat)).toPoint();
    }
    // Moves the pointer there; the dialog's dispatch updates the hover state.
    void Hover(const QPoint& p) { QTest::mouseMove(wheel, p); }
    // The pointer moves onto the start point before the press, so the hover state, set by the
    // dialog's dispatch on mouse moves, names the handle the press takes. The release ends the
    // drag.
    void Drag(const QPoint& from, const QPoint& to)
    {
        Hover(from);
        QTest::mousePress(wheel, Qt::LeftButton, {}, from);
        QTest::mouseMove(wheel, to);
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, to);
    }
    ColorModule::SLayerSettings& S() { return layer->Settings(); }
    // Width of the hue window from minimum to maximum as HueWidth measures it, including windows
    // that run through red, such as the default 0.95 to 0.05.
    static float Width(float lo, float hi) { return SWheelGeometry::HueWidth(lo, hi); }

    ColorModule::CColorLayer* layer = nullptr;
    CColorImage* wheel = nullptr;
    SWheelGeometry geometry;
};

// The default window runs from 0.95 through red to 0.05. Dragging the minimum on to 0.15, past the
// maximum, leaves the maximum at 0.05 and the window at its smallest width of 0.05, instead of
// turning it inside out. After the release nothing is dragged.
TEST_F(LayerColorWheel, HueMinimumDraggedPastTheMaximumLeavesTheSmallestWidth)
{
    ASSERT_NEAR(S().m_fSrcHueMin, 0.95f, 1e-6f);
    Hover(At(0.95f, 0.9f));
    EXPECT_EQ(wheel->Hovered(), CColorImage::eHUE_MIN);
    Drag(At(0.95f, 0.9f), At(0.15f, 0.9f));
    EXPECT_NEAR(S().m_fSrcHueMax, 0.05f, 1e-6f);
    EXPECT_NEAR(Width(S().m_fSrcHueMin, S().m_fSrcHueMax), 0.05f, 1e-5f);
    EXPECT_EQ(wheel->Dragged(), CColorImage::eNONE);
}

TEST_F(LayerColorWheel, NoRayDragMakesTheHueRangeWiderThanAHalf)
{
    // Each target drags the maximum of a narrow window at hue 0. Whatever the target, the width
    // ends between 0.05 and 0.5.
    for (float target : {0.2f, 0.4f, 0.6f, 0.7f, 0.85f}) {
        // The selection is set anew each time so that every drag starts from the same window. The
        // update below passes it to the wheel before the hover.
        S().SetSrcSelection(0.0f, 0.9f, 1.0f, -0.05f, 0.05f, -0.1f, 0.1f);
        m_dialog->OnUpdate(0x10);
        Drag(At(S().m_fSrcHueMax, 0.9f), At(target, 0.9f));
        const float w = Width(S().m_fSrcHueMin, S().m_fSrcHueMax);
        EXPECT_LE(w, 0.5f + 1e-5f) << target;
        EXPECT_GE(w, 0.05f - 1e-5f) << target;
    }
    struct Case
    {
        float x, newMax;
    };
    // From a window starting at 0.1: the maximum setter's three rules.
    for (const Case& c : {Case{0.3f, 0.3f}, Case{0.7f, 0.6f}, Case{0.9f, 0.15f}, Case{0.12f, 0.15f}}) {
        S().m_fSrcHueMin = 0.1f;
        S().m_fSrcHueMax = 0.2f;
        // With the minimum at 0.1, an x of 0.3 is kept. An x of 0.7 would give a width of 0.6, so
        // it is cut to 0.1 + 0.5 = 0.6. An x of 0.12 is closer than 0.05 and is raised to 0.15,
        // and 0.9 gives 0.15 as well.
        wheel->SetHueMax(c.x);
        EXPECT_NEAR(S().m_fSrcHueMax, c.newMax, 1e-5f) << c.x;
    }
}

// Each arc keeps at least 0.2 from the other and stays within 0.1 to 1.0. For example, a minimum
// asked for 0.85 under a maximum of 0.9 stops at 0.7.
TEST_F(LayerColorWheel, SaturationArcsKeepTheirDistanceAndBounds)
{
    struct Case
    {
        bool minimum;
        float satMin, satMax, x, expected;
    };
    for (const Case& c : {Case{true, 0.5f, 0.9f, 0.85f, 0.7f}, Case{true, 0.5f, 0.9f, 0.0f, 0.1f},
                          Case{true, 0.1f, 0.25f, 0.2f, 0.1f}, Case{false, 0.5f, 0.9f, 0.55f, 0.7f},
                          Case{false, 0.5f, 0.9f, 1.5f, 1.0f}, Case{false, 0.9f, 1.0f, 0.5f, 1.0f}}) {
        S().m_fSrcSatMin = c.satMin;
        S().m_fSrcSatMax = c.satMax;
        // A minimum of 0.0 stops at the floor 0.1. Under a maximum of 0.25 the bound 0.25 - 0.2 =
        // 0.05 lies below the floor, so 0.2 gives 0.1. A maximum of 0.55 over a minimum of 0.5
        // becomes 0.7, and 1.5 is cut to 1.0. Over a minimum of 0.9 the maximum can only reach
        // 1.0.
        if (c.minimum)
            wheel->SetSatMin(c.x);
        else
            wheel->SetSatMax(c.x);
        EXPECT_NEAR(c.minimum ? S().m_fSrcSatMin : S().m_fSrcSatMax, c.expected, 1e-5f) << c.minimum << " " << c.x;
    }
    // Dragging the minimum arc out to the rim stops 0.2 below the maximum.
    S().SetSrcSelection(0.3f, 0.5f, 1.0f, -0.1f, 0.1f, -0.2f, 0.2f);
    m_dialog->OnUpdate(0x10);
    Hover(At(0.3f, 0.3f));
    ASSERT_EQ(wheel->Hovered(), CColorImage::eSAT_MIN);
    Drag(At(0.3f, 0.3f), At(0.3f, 1.0f));
    EXPECT_NEAR(S().m_fSrcSatMin, 0.5f, 1e-5f);
    EXPECT_NEAR(S().m_fSrcSatMax, 0.7f, 1e-5f);
}

// Moving the whole region shifts hue and saturation together but keeps both widths. Dragged to the
// rim, the saturation window stays 0.4 wide inside 0.1 to 1.0, and the hue window stays 0.2 wide
// with its centre following the pointer to about 0.6.
TEST_F(LayerColorWheel, RegionMovedNearTheRimKeepsItsWidth)
{
    S().SetSrcSelection(0.3f, 0.5f, 1.0f, -0.1f, 0.1f, -0.2f, 0.2f);
    m_dialog->OnUpdate(0x10);
    Hover(At(0.3f, 0.5f));
    ASSERT_EQ(wheel->Hovered(), CColorImage::eREGION);
    Drag(At(0.3f, 0.5f), At(0.6f, 1.0f));
    EXPECT_NEAR(S().m_fSrcSatMax - S().m_fSrcSatMin, 0.4f, 1e-5f);
    EXPECT_LE(S().m_fSrcSatMax, 1.0f);
    EXPECT_GE(S().m_fSrcSatMin, 0.1f);
    EXPECT_NEAR(Width(S().m_fSrcHueMin, S().m_fSrcHueMax), 0.2f, 1e-4f);
    EXPECT_NEAR(S().m_fSrcHue, 0.6f, 0.02f);
    for (float sat : {0.0f, 1.0f}) {
        // Direct calls past both saturation bounds, at a hue near red, keep the widths as well.
        wheel->MoveRegion(0.95f, sat);
        EXPECT_NEAR(S().m_fSrcSatMax - S().m_fSrcSatMin, 0.4f, 1e-5f) << sat;
        EXPECT_NEAR(Width(S().m_fSrcHueMin, S().m_fSrcHueMax), 0.2f, 1e-4f) << sat;
    }
}

// A press and release on a point with no handle send 0 and then 115. During a drag the first
// request is 115 with realtime updating on and 16 with it off.
TEST_F(LayerColorWheel, PressReleaseAndDragRequests)
{
    QSignalSpy spy(wheel, &CColorImage::SigUpdate);
    const QPoint p = At(0.5f, 0.5f); // outside the red window: no handle
    QTest::mousePress(wheel, Qt::LeftButton, {}, p);
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, p);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toUInt(), 0u);
    EXPECT_EQ(spy.at(1).at(0).toUInt(), 115u);

    for (bool realtime : {true, false}) {
        m_dialog->DisplayControls()->OnRealtimeUpdate(realtime);
        Hover(At(0.0f, 0.9f));
        ASSERT_EQ(wheel->Hovered(), CColorImage::eREGION);
        QTest::mousePress(wheel, Qt::LeftButton, {}, At(0.0f, 0.9f));
        // This spy is made after the press, so it counts only the requests of the move.
        QSignalSpy drag(wheel, &CColorImage::SigUpdate);
        QTest::mouseMove(wheel, At(0.02f, 0.9f));
        ASSERT_GE(drag.count(), 1);
        EXPECT_EQ(drag.at(0).at(0).toUInt(), realtime ? 115u : 16u);
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, At(0.02f, 0.9f));
    }
}

// A double-click on the minimum arc drops it to the floor 0.1 and leaves the maximum at 0.7. A
// double-click on the region opens the saturation window to the full 0.1 to 1.0 and sends 115
// among its requests.
TEST_F(LayerColorWheel, DoubleClicksResetTheSaturationLimits)
{
    S().SetSrcSelection(0.3f, 0.5f, 1.0f, -0.1f, 0.1f, -0.2f, 0.2f);
    m_dialog->OnUpdate(0x10);
    Hover(At(0.3f, 0.3f));
    ASSERT_EQ(wheel->Hovered(), CColorImage::eSAT_MIN);
    QTest::mouseDClick(wheel, Qt::LeftButton, {}, At(0.3f, 0.3f));
    EXPECT_NEAR(S().m_fSrcSatMin, 0.1f, 1e-6f);
    EXPECT_NEAR(S().m_fSrcSatMax, 0.7f, 1e-6f);

    S().SetSrcSelection(0.3f, 0.5f, 1.0f, -0.1f, 0.1f, -0.2f, 0.2f);
    m_dialog->OnUpdate(0x10);
    Hover(At(0.3f, 0.5f));
    ASSERT_EQ(wheel->Hovered(), CColorImage::eREGION);
    QSignalSpy spy(wheel, &CColorImage::SigUpdate);
    QTest::mouseDClick(wheel, Qt::LeftButton, {}, At(0.3f, 0.5f));
    EXPECT_NEAR(S().m_fSrcSatMin, 0.1f, 1e-6f);
    EXPECT_NEAR(S().m_fSrcSatMax, 1.0f, 1e-6f);
    // Other requests may come along too, so the loop looks for 115 anywhere instead of checking
    // the count.
    bool sent115 = false;
    for (const auto& args : spy)
        sent115 |= args.at(0).toUInt() == 115u;
    EXPECT_TRUE(sent115);
}

// With softness 0 and value 1, the selection picture is compared against a plain wheel drawn by
// the colour helper at the same side. Pixels inside the selected window keep the plain wheel's red
// and green. Pixels outside drop to half in each channel, within 1 for rounding. The ring's
// outside and middle stay transparent.
TEST_F(LayerColorWheel, RenderingShadesBySelectionAndLeavesTheOutsideAlone)
{
    S().m_fSrcSoftness = 0.0f;
    S().m_fSrcVal = 1.0f;
    m_dialog->OnUpdate(0x10);
    const QImage& image = wheel->SelectionImage();
    ASSERT_FALSE(image.isNull());
    const int side = image.width();
    QImage base(side, side, QImage::Format_ARGB32);
    ASSERT_TRUE(Helper::DrawColorWheel(base, 6.0f, 50.0f, {1.0f, 0.1f}, 1.0f, true, false));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0); // a corner outside the ring stays transparent
    EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 0); // so does the middle
    const QPoint selected = At(0.0f, 0.9f), unselected = At(0.5f, 0.9f);
    const QRgb b1 = base.pixel(selected), s1 = image.pixel(selected);
    EXPECT_EQ(qRed(s1), qRed(b1));
    EXPECT_EQ(qGreen(s1), qGreen(b1));
    const QRgb b2 = base.pixel(unselected), s2 = image.pixel(unselected);
    EXPECT_NEAR(qRed(s2), qRed(b2) / 2, 1);
    EXPECT_NEAR(qGreen(s2), qGreen(b2) / 2, 1);
    EXPECT_NEAR(qBlue(s2), qBlue(b2) / 2, 1);

    // An inactive layer paints grey.
    S().m_bActive = false;
    // The inactive layer's wheel is painted grey, so the shown pixel has equal red, green and
    // blue, and the grey picture is ready.
    m_dialog->OnUpdate(0);
    // grab() renders the widget as it is painted, so this checks the picture on screen.
    const QImage shown = wheel->grab().toImage();
    const QColor c = shown.pixelColor(selected);
    EXPECT_EQ(c.red(), c.green());
    EXPECT_EQ(c.green(), c.blue());
    EXPECT_TRUE(wheel->IsGreyReady());
}

// All wheels share one set of resources, counted by the number of wheels. The second layer raises
// the count to 2, removing one layer keeps the resources, and removing the last frees them in
// CleanUp.
TEST_F(LayerColorWheel, SharedResourcesLiveAsLongAsAWheel)
{
    List()->OnAddLayer();
    m_dialog->OnUpdate(0x10);
    ASSERT_EQ(CColorImage::InitCount(), 2);
    ASSERT_TRUE(CColorImage::HasSharedResources());
    // Cleared so that the checks below see only the output of the removals.
    m_cout.Clear();
    List()->RemoveLayer(1);
    EXPECT_NE(m_cout.Text().find("ColorModule::CColorImage::~CColorImage() - Init count: 1"), std::string::npos);
    EXPECT_TRUE(CColorImage::HasSharedResources());
    EXPECT_EQ(m_cout.Text().find("Shared resources destroyed."), std::string::npos);
    List()->RemoveLayer(0);
    EXPECT_NE(m_cout.Text().find("ColorModule::CColorImage::~CColorImage() - Init count: 0"), std::string::npos);
    EXPECT_NE(m_cout.Text().find("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed."),
              std::string::npos);
    EXPECT_FALSE(CColorImage::HasSharedResources());
}

// Resizing to an empty size or to one pixel wide, then updating and repainting, leaves the
// selection picture exactly as it was. copy() gives the test its own pixels to compare against.
TEST_F(LayerColorWheel, WheelWithoutAreaKeepsItsPicture)
{
    const QImage before = wheel->SelectionImage().copy();
    for (const QSize size : {QSize(0, 0), QSize(1, 10000)}) {
        wheel->setFixedSize(size);
        m_dialog->OnUpdate(0x10);
        wheel->repaint();
    }
    EXPECT_EQ(wheel->SelectionImage().copy(), before);
}
