// The large preview: zoom, mapping, display brightness, the painted frame
// with its grid and horizon overlays, panning, colour and rotation picking,
// driven by real mouse and wheel events in an offscreen window and checked
// on the grabbed frame.
#include "RawControlsFixture.h"

#include "raw/CRawModuleGridControl.h"
#include "raw/CRawModuleImage.h"
#include "raw/CRawModuleRotatePicker.h"

#include "toolkit/GUI_Cursors.h"
#include "toolkit/GUI_Painting.h"
#include "toolkit/GUI_PushButton.h"

#include <QPainter>
#include <QSignalSpy>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The grey of the pixmaps whose overlays the frame tests look for.
constexpr QRgb kViewGrey = 0x646464;

// A mouse event at a fractional position, delivered as the window system
// delivers it (through the application's event filters).
void SendViewMouse(QWidget* target, QEvent::Type type, const QPointF& pos, Qt::MouseButton button,
                   Qt::MouseButtons buttons)
{
    // Marking the event spontaneous and sending it through the application's notify lets event
    // filters see it as if the window system had delivered it; a plain sendEvent would not.
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    // Without this the event would count as synthetic, and code that distinguishes user input
    // would treat it differently.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}

size_t CountOf(const std::string& text, const std::string& part)
{
    // The search restarts one character past each hit, so overlapping occurrences are counted too.
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The brightest grey within one pixel of the point.
int BrightestAround(const QImage& frame, const QPointF& point)
{
    // The 3 x 3 neighbourhood is read without bounds checks, so the point must lie at least one
    // pixel inside the frame.
    int brightest = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            brightest = std::max(brightest, qGray(frame.pixel(int(point.x()) + dx, int(point.y()) + dy)));
    return brightest;
}

// Whether every pixel within two pixels of the point has the colour.
bool AllAround(const QImage& frame, const QPointF& point, QRgb colour)
{
    // The 5 x 5 neighbourhood compares RGB only (alpha masked off) and stops at the first
    // mismatch; the point must lie two pixels inside the frame.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if ((frame.pixel(int(point.x()) + dx, int(point.y()) + dy) & 0xFFFFFF) != (colour & 0xFFFFFF))
                return false;
    return true;
}

// The point at the radius and angle (degrees counter-clockwise from three
// o'clock, as on screen) around the centre.
QPointF Polar(const QPointF& centre, double radius, double degrees)
{
    // y is subtracted because screen y grows downwards; Polar(c, 100, 90) is 100 pixels straight
    // above c.
    const double a = degrees * M_PI / 180.0;
    return QPointF(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
}

// Each view is a top-level widget owned by m_owned and deleted before the base fixture tears the
// window down.
class RawImageView : public RawControlsFixture
{
protected:
    // A view of contents w x h (the border of 3 on every side inside it)
    // showing a pixmap of pw x ph.
    CRawModuleImage* MakeView(int w, int h, int pw, int ph, QColor fill = QColor(10, 20, 30))
    {
        OpenPanel(false);
        // The view is created with the window as parent and then detached, so it becomes its own
        // top-level window while the window still exists for the connections.
        m_view = new CRawModuleImage(m_window.get());
        m_view->setParent(nullptr);
        m_owned.reset(m_view);
        m_view->resize(w, h);
        m_view->show();
        // A pixmap width of 0 or less leaves the view without a pixmap.
        if (pw > 0) {
            QPixmap pixmap(pw, ph);
            pixmap.fill(fill);
            m_view->setPixmap(pixmap);
        }
        // The image rectangle is computed once here, so the tests can read m_ImageRect before any
        // paint.
        m_view->UpdateImageRect();
        return m_view;
    }
    void TearDown() override
    {
        // The view goes first, while the window its connections lead to still exists.
        m_owned.reset();
        RawControlsFixture::TearDown();
    }

    // The connections the window makes between its panel and the view, and
    // its update pass as far as the view takes part (flags 0 and 4 never
    // recalculate).
    void ConnectAsTheWindow()
    {
        // The window's own view is detached first, so only this test's view is wired to the panel.
        DetachWindowView();
        CRawModuleControls* panel = m_window->m_pControls;
        QObject::connect(panel, &CRawModuleControls::SigPickColor, m_view, &CRawModuleImage::OnPickColor);
        QObject::connect(panel, &CRawModuleControls::SigPickRotate, m_view, &CRawModuleImage::OnPickRotate);
        QObject::connect(m_view, &CRawModuleImage::SigPickColor, panel, &CRawModuleControls::OnPickColor);
        QObject::connect(m_view, &CRawModuleImage::SigSetColor, panel, &CRawModuleControls::OnSetColor);
        QObject::connect(m_view, &CRawModuleImage::SigPickRotate, panel, &CRawModuleControls::OnPickRotate);
        QObject::connect(m_view, &CRawModuleImage::SigSetRotate, panel, &CRawModuleControls::OnSetRotate);
        // Bit 0 of the update flags becomes Update's first argument, so flags 0 and 4 ask for no
        // recalculation.
        QObject::connect(m_view, &CRawModuleLabel::SigUpdate, m_view,
                         [this](quint32 flags) { m_view->Update((flags & 1) != 0, -1, nullptr); });
    }
    // A 300 x 200 pixmap in the colour rest with its lower right quarter in
    // (200, 100, 50).
    void ShowQuarters(const QColor& rest)
    {
        QPixmap pixmap(300, 200);
        pixmap.fill(rest);
        {
            // The painter is scoped so that it ends before the pixmap is handed to the view. The
            // filled quarter runs from (150, 100) to (299, 199).
            QPainter painter(&pixmap);
            painter.fillRect(150, 100, 150, 100, QColor(200, 100, 50));
        }
        m_view->setPixmap(pixmap);
    }
    // A grey 600 x 400 image filling the image area, connected as in the
    // window, with the rotation slider (range +-1200) at current.
    CRawModuleSlider* MakeRotationView(int current)
    {
        // 606 x 406 minus a border of 3 on each side is exactly 600 x 400, so the image fills the
        // area at zoom 1.
        MakeView(606, 406, 600, 400, QColor(kViewGrey));
        ConnectAsTheWindow();
        // Item 71 is the rotation slider; it can be null, and callers assert on it.
        CRawModuleSlider* slider = Slider(71);
        if (slider)
            slider->SetValue(current, true);
        return slider;
    }
    // What a user sees of the view.
    QImage Frame() const { return m_view->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    void Press(const QPointF& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        SendViewMouse(m_view, QEvent::MouseButtonPress, pos, button, button);
    }
    void MoveTo(const QPointF& pos, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        SendViewMouse(m_view, QEvent::MouseMove, pos, Qt::NoButton, buttons);
    }
    void Release(const QPointF& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        SendViewMouse(m_view, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    CRawModuleImage* m_view = nullptr;
    std::unique_ptr<CRawModuleImage> m_owned;
};

TEST_F(RawImageView, ZoomOneFitsAndCentresAndDoubleClicksToggleOneToOne)
{
    // Worked layout: the 1200 x 600 pixmap is scaled by 0.5 to 600 x 300 in the 600 x 400 area, so
    // its top is 3 + (400 - 300) / 2 = 53. The click at (153, 203) maps to ((153 - 3) / 600, (203
    // - 53) / 300) = (0.25, 0.5).
    CRawModuleImage* view = MakeView(606, 406, 1200, 600);
    // Area 600 x 400; the 2:1 image fits as 600 x 300, centred vertically.
    EXPECT_EQ(view->m_ImageRect, QRectF(3, 53, 600, 300));
    EXPECT_FLOAT_EQ(view->MaxZoom(), 20.0f);
    EXPECT_TRUE(view->CanZoom());

    QSignalSpy updates(view, &CRawModuleLabel::SigUpdate);
    // The pixel at a quarter of the width and half the height.
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(153, 203));
    // Zoom 2 is the one-to-one zoom here, because fitting halved the pixmap.
    EXPECT_FLOAT_EQ(view->m_fZoom, 2.0f);
    view->UpdateImageRect();
    EXPECT_NEAR(view->m_Center.x(), 0.25, 1e-3);
    // One pixmap pixel per screen pixel: 1200 wide.
    EXPECT_DOUBLE_EQ(view->m_ImageRect.width(), 1200.0);
    // The point stays under the pointer horizontally (not clamped there).
    EXPECT_NEAR(view->m_ImageRect.x() + 0.25 * 1200.0, 303.0, 1.0);
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(153, 203));
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
    // Each zoom change emits at least one update signal.
    EXPECT_GE(updates.count(), 2);
}

// At zoom 2 the image is 1200 x 600 in 600 x 400. Half the view is 300 / 1200 = 0.25 of the width,
// so the centre's x is clamped into [0.25, 0.75]. Only x is compared; for y the checks require
// only that the image covers the area from row 3 to row 403.
TEST_F(RawImageView, PanningStopsAtTheEdgesAndASmallerAxisStaysCentred)
{
    CRawModuleImage* view = MakeView(606, 406, 1200, 600);
    view->SetZoom(2.0f);
    struct Case
    {
        QPointF centre;
        QPointF expected;
    };
    for (const Case& c : {Case{{0.0, 0.5}, {0.25, 0.5}}, Case{{1.0, 0.0}, {0.75, 0.5}}, Case{{0.4, 0.9}, {0.4, 0.5}}}) {
        view->m_Center = c.centre;
        view->UpdateImageRect();
        // 1200 x 600 in 600 x 400: x clamps into [0.25, 0.75], y covers the area.
        EXPECT_NEAR(view->m_Center.x(), c.expected.x(), 1e-9);
        EXPECT_GE(view->m_ImageRect.left(), 3.0 - 600.0 - 1e-9);
        EXPECT_LE(view->m_ImageRect.left(), 3.0 + 1e-9);
        EXPECT_LE(view->m_ImageRect.top(), 3.0 + 1e-9);
        EXPECT_GE(view->m_ImageRect.bottom(), 403.0 - 1e-9);
    }
    // Zoom 1.2 gives 720 x 360. 360 is less than 400, so y is forced to 0.5 and the top is 3 +
    // (400 - 360) / 2 = 23.
    view->SetZoom(1.2f);
    view->m_Center = QPointF(0.3, 0.1);
    view->UpdateImageRect();
    // 720 x 360 in 600 x 400: the short axis stays centred.
    EXPECT_DOUBLE_EQ(view->m_Center.y(), 0.5);
    EXPECT_NEAR(view->m_ImageRect.top(), 3.0 + 20.0, 1e-4);
}

TEST_F(RawImageView, TheWheelZoomsByATenthWithinItsRangeButNotWhilePicking)
{
    CRawModuleImage* view = MakeView(606, 406, 1200, 600);
    // One step up from 1.0 gives 1.1. Of the two steps down, the second stops at the lower bound
    // of 1.
    SendWheel(view, QPoint(300, 200), 1);
    EXPECT_NEAR(view->m_fZoom, 1.1f, 1e-5);
    SendWheel(view, QPoint(300, 200), -1);
    SendWheel(view, QPoint(300, 200), -1);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
    // Sixty steps up reach MaxZoom and stop there; ZoomFraction reads 1 at the top and
    // SetZoomFraction(0) returns to zoom 1.
    for (int i = 0; i < 60; ++i)
        SendWheel(view, QPoint(300, 200), 1);
    EXPECT_FLOAT_EQ(view->m_fZoom, view->MaxZoom());
    EXPECT_NEAR(view->ZoomFraction(), 1.0f, 1e-5);
    view->SetZoomFraction(0.0f);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);

    // While a colour is being picked, the wheel leaves the zoom alone.
    view->m_eMode = CRawModuleImage::eMODE_PICK_COLOR;
    SendWheel(view, QPoint(300, 200), 1);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
}

TEST_F(RawImageView, SmallOrMissingPixmapsLimitTheZoom)
{
    // A 60 x 40 pixmap gives MaxZoom 1, so CanZoom is false.
    CRawModuleImage* view = MakeView(606, 406, 60, 40);
    EXPECT_FLOAT_EQ(view->MaxZoom(), 1.0f);
    EXPECT_FALSE(view->CanZoom());

    // With no pixmap, MaxZoom is 0 and SetZoom, ZoomBy and ZoomTo leave m_fZoom at 1. Mapping
    // returns (-1, -1), nothing counts as inside, and no colour can be read.
    view->setPixmap(QPixmap());
    view->m_fZoom = 1.0f;
    view->SetZoom(3.0f);
    view->ZoomBy(2.0f);
    view->ZoomTo(QPointF(0.2, 0.2), 1.0f);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
    EXPECT_FLOAT_EQ(view->MaxZoom(), 0.0f);
    view->UpdateImageRect();
    EXPECT_EQ(view->WidgetToImage(QPointF(100, 100)), QPointF(-1, -1));
    EXPECT_FALSE(view->IsInImage(QPointF(100, 100)));
    QColor colour;
    EXPECT_FALSE(view->ColorAt(QPointF(0.5, 0.5), colour));
}

TEST_F(RawImageView, BrightnessMapsToGammaAndTheTableIsBuiltOnlyWhenNeeded)
{
    CRawModuleImage* view = MakeView(606, 406, 120, 80);
    struct Case
    {
        float fraction;
        float gamma;
    };
    // The brightness fraction maps 0, 0.5 and 1 to gammas 0.36, 1 and 3.8416. The fraction -2 is
    // clamped and gives the same gamma as 0.
    for (const Case& c : {Case{0.0f, 0.36f}, Case{0.5f, 1.0f}, Case{1.0f, 3.8416f}, Case{-2.0f, 0.36f}}) {
        view->SetBrightness(c.fraction);
        EXPECT_NEAR(view->m_fGamma, c.gamma, 1e-4) << c.fraction;
    }
    view->SetBrightness(1.0f);
    // Each table entry is 255 * (i / 255)^(1 / gamma), truncated. The ends stay 0 and 255, and a
    // gamma above 1 lifts mid tones, so entry 64 comes out above 64. m_fLutGamma records the gamma
    // the table was built for.
    view->UpdateGammaLut();
    EXPECT_FLOAT_EQ(view->m_fLutGamma, view->m_fGamma);
    EXPECT_EQ(view->m_Lut[0], 0u);
    EXPECT_EQ(view->m_Lut[255], 255u);
    EXPECT_EQ(view->m_Lut[64], unsigned(255.0 * std::pow(64 / 255.0, 1.0 / double(view->m_fGamma))));
    EXPECT_GT(view->m_Lut[64], 64u);
}

TEST_F(RawImageView, ColourAndMappingReadThePixmap)
{
    // The 300 x 200 pixmap is scaled by 2 to fill the 600 x 400 area. Widget (453, 303) maps to
    // (450 / 600, 300 / 400) = (0.75, 0.75), inside the coloured quarter; (0, 0) lies in the
    // border.
    CRawModuleImage* view = MakeView(606, 406, 300, 200);
    ShowQuarters(Qt::black);
    view->UpdateImageRect();
    EXPECT_EQ(view->m_ImageRect, QRectF(3, 3, 600, 400));
    const QPointF relative = view->WidgetToImage(QPointF(453, 303));
    EXPECT_NEAR(relative.x(), 0.75, 1e-9);
    EXPECT_NEAR(relative.y(), 0.75, 1e-9);
    EXPECT_TRUE(view->IsInImage(QPointF(453, 303)));
    EXPECT_FALSE(view->IsInImage(QPointF(0, 0)));
    QColor colour;
    ASSERT_TRUE(view->ColorAt(relative, colour));
    EXPECT_EQ(colour, QColor(200, 100, 50));
    ASSERT_TRUE(view->ColorAt(QPointF(0.1, 0.1), colour));
    EXPECT_EQ(colour, QColor(Qt::black));
}

TEST_F(RawImageView, TheFrameShowsTheImageThroughTheDisplayGammaOnly)
{
    // The pixmap matches the 594 x 394 area, so it fills it. m_fLutGamma is zeroed before each
    // case, so a nonzero value after the paint shows that the paint built the table. At gamma 1
    // (fraction 0.5) no table is built and the grey 100 is shown as is; otherwise the pixel is 255
    // * (100 / 255)^(1 / gamma).
    CRawModuleImage* view = MakeView(600, 400, 594, 394, QColor(kViewGrey));
    struct Case
    {
        float fraction;
        bool tableBuilt;
    };
    for (const Case& c : {Case{0.5f, false}, Case{1.0f, true}, Case{0.0f, true}}) {
        view->m_fLutGamma = 0.0f;
        view->SetBrightness(c.fraction);
        const QImage frame = Frame();
        const int expected = c.tableBuilt ? int(255.0 * std::pow(100.0 / 255.0, 1.0 / double(view->m_fGamma))) : 100;
        EXPECT_EQ(qGray(frame.pixel(300, 100)), expected) << c.fraction;
        EXPECT_EQ(view->m_fLutGamma != 0.0f, c.tableBuilt) << c.fraction;
        // The pixmap, which the colour readout reads, keeps its colours.
        QColor colour;
        // Gamma changes only what is painted; ColorAt still reads the untouched grey.
        ASSERT_TRUE(view->ColorAt(QPointF(0.5, 0.5), colour));
        EXPECT_EQ(colour.rgb() & 0xFFFFFF, kViewGrey);
    }
    // Beside the image, inside the border, the background.
    EXPECT_NE(Frame().pixel(1, 200) & 0xFFFFFF, kViewGrey);
}

TEST_F(RawImageView, TheCanvasAndOverlayAreMadeAgainOnlyWhenTheSizeChanges)
{
    // stdout is captured while the view is resized and painted three times. The canvas (whole
    // widget, 640 x 420) and the overlay (area, 634 x 414) are each created exactly once, and no
    // other "created" line appears. Resizing back makes both again at the old sizes.
    CRawModuleImage* view = MakeView(600, 400, 594, 394, QColor(kViewGrey));
    CoutCapture out;
    view->resize(640, 420);
    QApplication::processEvents();
    Frame();
    Frame();
    view->repaint();
    EXPECT_EQ(CountOf(out.Text(), "CRawModuleImage::paintEvent -> Image created ( 640 x 420 )"), 1u) << out.Text();
    EXPECT_EQ(CountOf(out.Text(), "CRawModuleImage::paintEvent -> Overlay image created ( 634 x 414 )"), 1u);
    EXPECT_EQ(CountOf(out.Text(), "created"), 2u);
    out.Clear();
    view->resize(600, 400);
    Frame();
    EXPECT_EQ(CountOf(out.Text(), "CRawModuleImage::paintEvent -> Image created ( 600 x 400 )"), 1u) << out.Text();
    EXPECT_EQ(CountOf(out.Text(), "CRawModuleImage::paintEvent -> Overlay image created ( 594 x 394 )"), 1u);
}

TEST_F(RawImageView, TheGridLiesEverySpacingBesideTheCentreAndOnlyWhileShown)
{
    CRawModuleImage* view = MakeView(600, 400, 594, 394, QColor(kViewGrey));
    CRawModuleControls* panel = m_window->m_pControls;
    // Item 68 is the grid control; the grid starts switched off.
    auto* grid = dynamic_cast<CRawModuleGridControl*>(panel->FindControl(68));
    ASSERT_NE(grid, nullptr);
    // Switched off: no grid.
    Frame();
    // (315, 230) lies where a grid line would be drawn, so the plain grey shows that there is no
    // grid.
    EXPECT_FALSE(view->m_bGridDrawn);
    EXPECT_EQ(Frame().pixel(315, 230) & 0xFFFFFF, kViewGrey);

    // The grid needs both its button checked and its group selected; its size reads 0.5.
    grid->m_pGridButton->setChecked(true);
    panel->OnGroupSelected(grid->m_iGroup);
    ASSERT_FLOAT_EQ(grid->m_fSize, 0.5f);
    struct Case
    {
        float zoom;
        bool centreCross;
    };
    // The centre of the 594 x 394 area is (300, 200). Both zooms give the same grid positions, so
    // the spacing does not follow the zoom.
    for (const Case& c : {Case{1.0f, true}, Case{2.0f, false}}) {
        view->SetZoom(c.zoom);
        const QImage frame = Frame();
        EXPECT_TRUE(view->m_bGridDrawn);
        // Along a row between the horizontal lines: light lines 15 pixels
        // beside the centre (300) and every 30 pixels on, inside the image
        // area, each with its dark copy one pixel to the right.
        std::vector<int> light;
        // With spacing 30, vertical lines lie at 300 ± 15, 300 ± 45 and so on, from x 3 to 596.
        // The column of the centre is skipped because the cross may be there.
        std::vector<int> expected;
        for (int x = 3; x < 597; ++x) {
            if (x != 300 && qGray(frame.pixel(x, 230)) > 150)
                light.push_back(x);
            if (x != 300 && std::abs(x - 300) % 30 == 15)
                expected.push_back(x);
        }
        EXPECT_EQ(light, expected) << c.zoom;
        // Column 316, next to the line at 315, is its dark copy.
        EXPECT_LT(qGray(frame.pixel(316, 230)), 100) << c.zoom;
        // The same spacing downwards: a line at 215, none between.
        EXPECT_GT(qGray(frame.pixel(100, 215)), 150) << c.zoom;
        // Row 215 is 200 + 15, the first horizontal line below the centre; row 230 lies between
        // 215 and 245, so it shows the plain grey 100.
        EXPECT_EQ(qGray(frame.pixel(100, 230)), 100) << c.zoom;
        // Through the centre only the dotted cross, and only at zoom 1.
        int crossDots = 0;
        // The loop samples 20 pixels down the centre column from row 220 and 20 along the centre
        // row from column 140. At zoom 1 a dotted cross lights 10 to 30 of them; at zoom 2 none.
        for (int i = 0; i < 20; ++i)
            crossDots += (qGray(frame.pixel(300, 220 + i)) > 150) + (qGray(frame.pixel(140 + i, 200)) > 150);
        if (c.centreCross) {
            EXPECT_GE(crossDots, 10);
            EXPECT_LE(crossDots, 30);
        } else {
            EXPECT_EQ(crossDots, 0);
        }
    }

    // Another group selected hides it again.
    panel->OnGroupSelected((grid->m_iGroup + 1) % CRawModuleControls::kGroupCount);
    // The modulo wraps to group 0 when the grid's group is the last one, so a different group is
    // always chosen.
    Frame();
    EXPECT_FALSE(view->m_bGridDrawn);
}

TEST_F(RawImageView, TheImageFollowsALeftDragAndTheRightButtonShowsTheSource)
{
    CRawModuleImage* view = MakeView(606, 406, 1200, 600);
    ConnectAsTheWindow();
    // Source and result as a calculation leaves them: dark and light grey.
    std::vector<unsigned short> source(size_t(1200) * 600 * 3, 0x2000);
    // The 16-bit channels show through their high byte: 0x2000 as 0x20 and 0xC000 as 0xC0. The
    // hook records the data pointer of every buffer shown.
    std::vector<unsigned short> result(size_t(1200) * 600 * 3, 0xC000);
    view->m_Source = {source.data(), QSize(1200, 600)};
    view->m_Result = {result.data(), QSize(1200, 600)};
    std::vector<const unsigned short*> histograms;
    view->m_HistogramHook = [&histograms](const CRawModuleLabel::SBufferDesc& desc) {
        histograms.push_back(desc.pData);
    };
    view->ShowBuffer(view->m_Result);
    const auto shownGrey = [view] {
        QColor colour;
        view->ColorAt(QPointF(0.5, 0.5), colour);
        return colour.red();
    };
    EXPECT_EQ(shownGrey(), 0xC0);

    view->SetZoom(2.0f);
    view->UpdateImageRect();
    // A left press on the image enters move mode.
    Press(QPointF(303, 203));
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_MOVE);
    MoveTo(QPointF(243, 203));
    // 60 of 606 pixels to the left at zoom 2 (x scale 1): the centre moves right.
    EXPECT_NEAR(view->m_Center.x(), 0.5 + 60.0 / 606.0 / 2.0, 1e-6);
    // Worked drag: moving 60 of 606 pixels left at zoom 2 moves the centre right by 60 / 606 / 2 ≈
    // 0.0495, to about 0.5495; y does not change.
    EXPECT_NEAR(view->m_Center.y(), 0.5, 1e-9);
    Release(QPointF(243, 203));
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NONE);

    struct Case
    {
        bool pending;
        int greyAfterRelease;
    };
    // Holding the right button shows the source. On release the result comes back, unless a
    // calculation is pending; in that case the source stays and the result is not shown again, so
    // it is missing from the third histogram entry.
    for (const Case& c : {Case{false, 0xC0}, Case{true, 0x20}}) {
        histograms.clear();
        view->ShowBuffer(view->m_Result);
        view->m_bCalcPending = c.pending;
        Press(QPointF(303, 203), Qt::RightButton);
        EXPECT_EQ(shownGrey(), 0x20) << c.pending;
        Release(QPointF(303, 203), Qt::RightButton);
        EXPECT_EQ(shownGrey(), c.greyAfterRelease) << c.pending;
        // Every shown buffer reached the histogram.
        std::vector<const unsigned short*> expected{result.data(), source.data()};
        if (!c.pending)
            expected.push_back(result.data());
        EXPECT_EQ(histograms, expected) << c.pending;
    }
    // The pending flag is cleared so it does not outlast the test.
    view->m_bCalcPending = false;
}

TEST_F(RawImageView, AColourPickReadsTheClickedPixelAndEndsTheMode)
{
    // The pipette cursor is a bitmap cursor, so the cursors must be loaded first.
    GUI::LoadCursors();
    CRawModuleImage* view = MakeView(606, 406, 300, 200);
    ShowQuarters(Qt::black);
    ConnectAsTheWindow();
    std::vector<std::string> signalsSeen;
    QObject::connect(view, &CRawModuleImage::SigPickColor, view,
                     [&signalsSeen](bool state) { signalsSeen.push_back(state ? "pick on" : "pick off"); });
    QObject::connect(view, &CRawModuleImage::SigSetColor, view, [&signalsSeen](const QColor& colour) {
        signalsSeen.push_back(colour.name().toStdString());
    });

    // The panel's start reaches the view through the connection. The view enters pick mode and
    // locks the window's input with itself as the requester.
    m_window->m_pControls->OnPickColor(true);
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_PICK_COLOR);
    EXPECT_TRUE(m_window->m_bInputLocked);
    EXPECT_EQ(m_window->m_pLockRequester, view);

    // The pipette over the image, the forbidden cursor beside it.
    struct CursorCase
    {
        QPoint pos;
        bool pipette;
    };
    // The image fills the area from 3 to 603, so (453, 303) and (60, 60) are over it and get the
    // pipette (hot spot (0, 29)); (1, 1) lies in the border and gets the forbidden cursor.
    for (const CursorCase& c : {CursorCase{{453, 303}, true}, CursorCase{{1, 1}, false}, CursorCase{{60, 60}, true}}) {
        MoveTo(c.pos, Qt::NoButton);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        if (c.pipette) {
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor) << c.pos.x();
            EXPECT_EQ(QApplication::overrideCursor()->hotSpot(), QPoint(0, 29)) << c.pos.x();
        } else {
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor) << c.pos.x();
        }
    }

    // A click beside the image picks nothing; one in it picks its pixel.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    // A click in the border emits nothing and keeps the mode.
    EXPECT_TRUE(signalsSeen.empty());
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_PICK_COLOR);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(453, 303));
    // The click in the quarter first ends the pick, then reports (200, 100, 50) as #c86432.
    // Afterwards the lock and the override cursor are gone.
    EXPECT_EQ(signalsSeen, (std::vector<std::string>{"pick off", "#c86432"}));
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NONE);
    EXPECT_FALSE(m_window->m_bInputLocked);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RawImageView, TheLocksAbortEndsEitherPickingMode)
{
    CRawModuleImage* view = MakeView(606, 406, 300, 200);
    ConnectAsTheWindow();
    CRawModuleControls* panel = m_window->m_pControls;
    struct Case
    {
        void (CRawModuleControls::*start)(bool);
        int mode;
    };
    for (const Case& c : {Case{&CRawModuleControls::OnPickColor, CRawModuleImage::eMODE_PICK_COLOR},
                          Case{&CRawModuleControls::OnPickRotate, CRawModuleImage::eMODE_PICK_ROTATE}}) {
        (panel->*c.start)(true);
        // A running mode ignores starts of either mode. The window's abort makes the view log its
        // mode number, return to none and release the input lock.
        ASSERT_EQ(view->m_eMode, c.mode);
        // Other starts are ignored while a mode runs.
        view->OnPickColor(true);
        view->OnPickRotate(true);
        EXPECT_EQ(view->m_eMode, c.mode);
        CoutCapture out;
        emit m_window->SigAbort();
        EXPECT_NE(out.Text().find("CRawModuleImage::OnAbort - m_eMode: " + std::to_string(c.mode)),
                  std::string::npos);
        EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NONE) << c.mode;
        EXPECT_FALSE(m_window->m_bInputLocked) << c.mode;
    }
}

TEST_F(RawImageView, EndingAModeLeavesAnotherHoldersLockAlone)
{
    CRawModuleImage* view = MakeView(606, 406, 300, 200);
    ConnectAsTheWindow();
    // A calculation holds the lock (no requester).
    ASSERT_TRUE(m_window->LockInput(nullptr));
    struct Case
    {
        void (CRawModuleImage::*slot)(bool);
        int mode;
    };
    for (const Case& c : {Case{&CRawModuleImage::OnPickColor, CRawModuleImage::eMODE_PICK_COLOR},
                          Case{&CRawModuleImage::OnPickRotate, CRawModuleImage::eMODE_PICK_ROTATE}}) {
        (view->*c.slot)(true);
        EXPECT_EQ(view->m_eMode, c.mode);
        (view->*c.slot)(false);
        // Ending a pick releases only a lock the view holds itself, so the calculation's lock and
        // its null requester remain.
        EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NONE);
        EXPECT_TRUE(m_window->m_bInputLocked) << c.mode;
        EXPECT_EQ(m_window->m_pLockRequester, nullptr) << c.mode;
    }
    // The lock taken above is released so it does not outlast the test.
    m_window->UnlockInput();
}

TEST_F(RawImageView, TheReadoutFollowsThePointerOverTheImage)
{
    CRawModuleImage* view = MakeView(606, 406, 300, 200);
    ShowQuarters(QColor(20, 40, 60));
    ConnectAsTheWindow();
    // SigMouseColor carries whether the readout is visible and the colour shown.
    QSignalSpy readouts(view, &CRawModuleImage::SigMouseColor);
    struct Case
    {
        QPoint pos;
        int mode;
        bool visible;
        QColor colour;
    };
    const int none = CRawModuleImage::eMODE_NONE;
    // Widget (100, 100) maps to (97 / 600, 97 / 400) in the upper left, so it shows the rest
    // colour. The border and rotate-pick mode both hide the readout, with black.
    for (const Case& c : {Case{{453, 303}, none, true, QColor(200, 100, 50)},
                          Case{{100, 100}, none, true, QColor(20, 40, 60)},
                          Case{{1, 1}, none, false, QColor(0, 0, 0)},
                          Case{{453, 303}, CRawModuleImage::eMODE_PICK_ROTATE, false, QColor(0, 0, 0)}}) {
        view->m_eMode = c.mode;
        readouts.clear();
        // The real cursor is placed at the same point as the move event.
        QCursor::setPos(view->mapToGlobal(c.pos));
        MoveTo(c.pos, Qt::NoButton);
        ASSERT_FALSE(readouts.isEmpty()) << c.pos.x();
        EXPECT_EQ(readouts.last().at(0).toBool(), c.visible) << c.pos.x();
        EXPECT_EQ(readouts.last().at(1).value<QColor>(), c.colour) << c.pos.x();
    }
    view->m_eMode = none;
}

TEST_F(RawImageView, ALinesTiltFromItsNearestAxisBecomesTheRotation)
{
    // The rotation slider's range is ±1200, 60 per degree of tilt, measured from the axis nearest
    // the line. 30° gives 1800 and 25° gives 1500. 100° is 10° past the vertical and gives 600.
    // 45° ties and is measured from the vertical, giving -2700, and -10° gives -600. Only tilts up
    // to 20° (±1200) are in bounds.
    CRawModuleSlider* slider = MakeRotationView(0);
    ASSERT_NE(slider, nullptr);
    CRawModuleImage* view = m_view;
    QSignalSpy rotations(view, &CRawModuleImage::SigSetRotate);
    const QPointF start(300.5, 250.5);
    struct Case
    {
        double degrees;
        int asked;
        bool inBounds;
    };
    for (const Case& c : {Case{30.0, 1800, false}, Case{100.0, 600, true}, Case{45.0, -2700, false},
                          Case{25.0, 1500, false}, Case{-10.0, -600, true}}) {
        slider->SetValue(0, true);
        rotations.clear();
        CoutCapture out;
        m_window->m_pControls->OnPickRotate(true);
        EXPECT_NE(out.Text().find("CRawModuleImage::StartPickingRotate() -> Max rotate: +-1200"), std::string::npos);
        // Pick state 1 waits for the press; state 2 follows the drag.
        EXPECT_EQ(view->m_iRotatePickState, 1);
        Press(start);
        EXPECT_EQ(view->m_iRotatePickState, 2);
        const QPointF end = Polar(start, 100.0, c.degrees);
        MoveTo(end);
        EXPECT_EQ(view->m_iRotateNew, c.asked) << c.degrees;
        EXPECT_EQ(view->m_bRotateInBounds, c.inBounds) << c.degrees;

        // The line's middle: red beyond the bounds, white within.
        const QImage frame = Frame();
        // A 7 x 7 patch at the middle of the line is counted: red pixels must appear only out of
        // bounds, white ones only within.
        const QPointF middle = (start + end) / 2.0;
        int red = 0;
        int white = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const QRgb p = frame.pixel(int(middle.x()) + dx, int(middle.y()) + dy);
                // Antialiased over the dark outline, so not at full strength.
                red += qRed(p) - qGreen(p) > 80 && qRed(p) - qBlue(p) > 80;
                white += qRed(p) > 150 && qGreen(p) > 150 && qBlue(p) > 150;
            }
        EXPECT_EQ(red > 0, !c.inBounds) << c.degrees;
        EXPECT_EQ(white > 0, c.inBounds) << c.degrees;

        // Release always ends the mode and unlocks. An out-of-bounds line logs the skip and emits
        // nothing, so the slider stays at 0; an in-bounds line emits the asked value once and the
        // panel sets the slider to it.
        Release(end);
        EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NONE) << c.degrees;
        EXPECT_FALSE(m_window->m_bInputLocked) << c.degrees;
        const bool skipped =
            out.Text().find("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds.") !=
            std::string::npos;
        EXPECT_EQ(skipped, !c.inBounds) << c.degrees;
        ASSERT_EQ(rotations.count(), c.inBounds ? 1 : 0) << c.degrees;
        // Through the panel the rotation reaches the slider.
        EXPECT_EQ(slider->Value(), c.inBounds ? c.asked : 0) << c.degrees;
        if (c.inBounds) {
            EXPECT_EQ(rotations.at(0).at(0).toInt(), c.asked);
        }
    }
}

TEST_F(RawImageView, AClickWithoutADragOrWithoutAnImageChangesNoRotation)
{
    // The slider starts at 300. A click without a drag ends the pick once with false, emits no
    // rotation and leaves the slider at 300. The same holds after the pixmap is removed.
    CRawModuleSlider* slider = MakeRotationView(300);
    ASSERT_NE(slider, nullptr);
    CRawModuleImage* view = m_view;
    QSignalSpy rotations(view, &CRawModuleImage::SigSetRotate);
    QSignalSpy ends(view, &CRawModuleImage::SigPickRotate);
    struct Case
    {
        bool withPixmap;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        if (!c.withPixmap)
            view->setPixmap(QPixmap());
        ends.clear();
        m_window->m_pControls->OnPickRotate(true);
        ASSERT_EQ(view->m_eMode, CRawModuleImage::eMODE_PICK_ROTATE);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        EXPECT_EQ(ends.count(), 1) << c.withPixmap;
        EXPECT_FALSE(ends.at(0).at(0).toBool());
        EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NONE) << c.withPixmap;
        EXPECT_EQ(rotations.count(), 0) << c.withPixmap;
        EXPECT_EQ(slider->Value(), 300) << c.withPixmap;
    }
    // Without a pixmap the pick itself ends at once.
    view->m_eMode = CRawModuleImage::eMODE_PICK_ROTATE;
    // Without a pixmap, PickRotate itself ends the pick at once.
    ends.clear();
    view->PickRotate(QPointF(200, 200));
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(RawImageView, TheAngleMarkGrowsWithTheLineAndCentresOnTheReferenceAxis)
{
    // The mark's radius is 60 for a 100-pixel line and 50 for a 50-pixel one, and there is no mark
    // at 49. It spans 40° from firstAngle: -20° to 20° about the horizontal at rotation 0, and 60°
    // to 100° for the line at 80° with the slider at 600. Quadrant 0 is the horizontal reference,
    // 1 the vertical.
    CRawModuleSlider* slider = MakeRotationView(0);
    ASSERT_NE(slider, nullptr);
    CRawModuleImage* view = m_view;
    const QPointF start(300.5, 250.5);
    struct Case
    {
        int current;
        double degrees;
        double length;
        double radius;  // 0: no mark
        int quadrant;
        int firstAngle;
    };
    for (const Case& c : {Case{0, 0.0, 100.0, 60.0, 0, -20}, Case{0, 0.0, 50.0, 50.0, 0, -20},
                          Case{0, 0.0, 49.0, 0.0, 0, -20}, Case{600, 80.0, 100.0, 60.0, 1, 60}}) {
        slider->SetValue(c.current, true);
        m_window->m_pControls->OnPickRotate(true);
        Press(start);
        MoveTo(Polar(start, c.length, c.degrees));
        EXPECT_EQ(view->m_iRotateQuadrant, c.quadrant) << c.length;
        const QImage frame = Frame();
        if (c.radius > 0.0) {
            // The arc within the span, nothing outside it or off the radius
            // (away from the line and the pie's edges).
            for (double inside : {c.firstAngle + 8.0, c.firstAngle + 32.0}) {
                // Inside the span (first angle + 8° and + 32°) the arc is bright at its radius and
                // the grey is untouched 8 pixels nearer and farther. 10° before and 10° past the
                // span are untouched too.
                EXPECT_GT(BrightestAround(frame, Polar(start, c.radius, inside)), 160) << c.length << " " << inside;
                EXPECT_TRUE(AllAround(frame, Polar(start, c.radius - 8.0, inside), kViewGrey)) << c.length;
                EXPECT_TRUE(AllAround(frame, Polar(start, c.radius + 8.0, inside), kViewGrey)) << c.length;
            }
            for (double outside : {c.firstAngle - 10.0, c.firstAngle + 50.0})
                EXPECT_TRUE(AllAround(frame, Polar(start, c.radius, outside), kViewGrey)) << c.length << " " << outside;
        } else {
            for (double angle : {-15.0, 15.0})
                EXPECT_TRUE(AllAround(frame, Polar(start, 50.0, angle), kViewGrey)) << c.length;
        }
        Release(Polar(start, c.length, c.degrees));
        ASSERT_EQ(view->m_eMode, CRawModuleImage::eMODE_NONE);
    }
}

TEST_F(RawImageView, TheHorizonLineIsDrawnInsideAnOutlineTwoPixelsWider)
{
    ASSERT_NE(MakeRotationView(0), nullptr);
    CRawModuleImage* view = m_view;
    // Item 72 is the rotation picker. Checking and then unchecking its angle button leaves the
    // mark off.
    auto* picker = dynamic_cast<CRawModuleRotatePicker*>(m_window->m_pControls->FindControl(72));
    ASSERT_NE(picker, nullptr);
    // The angle button off: the line without its mark.
    picker->m_pCircleButton->setChecked(true);
    // Unchecked, the angle button leaves m_bRotateCircle false.
    picker->m_pCircleButton->setChecked(false);
    ASSERT_FALSE(picker->m_bRotateCircle);
    // The half-pixel coordinates centre the line on pixel row 250, so every row across it is
    // either fully in the line or out of it.
    const QPointF start(150.5, 250.5);
    const QPointF end(250.5, 250.5);
    struct Case
    {
        int width;
        bool inBounds;
        QRgb inner;
    };
    for (const Case& c : {Case{1, true, 0xFFFFFF}, Case{1, false, 0xFF0000}, Case{3, true, 0xFFFFFF},
                          Case{3, false, 0xFF0000}}) {
        picker->m_iCircleLineWidth = c.width;
        m_window->m_pControls->OnPickRotate(true);
        Press(start);
        MoveTo(end);
        // A level line is always in bounds; beyond them it would be red.
        ASSERT_TRUE(view->m_bRotateInBounds);
        // A level line is always in bounds; the flag is forced here to see the red out-of-bounds
        // colour.
        view->m_bRotateInBounds = c.inBounds;
        const QImage frame = Frame();
        // Across the line at x 200, rows 250 -/+ (width + 1) / 2.
        const int half = c.width / 2;
        // Width 1 gives half 0: row 250 is the inner colour and rows 249 and 251 the shadow. Width
        // 3 gives half 1: rows 249 to 251 are inner and rows 248 and 252 shadow. The outline adds
        // one pixel on each side, and rows beyond stay grey.
        for (int y = 250 - half - 3; y <= 250 + half + 3; ++y) {
            const int away = std::abs(y - 250);
            const QRgb expected = away <= half ? c.inner : away == half + 1 ? GUI::ShadowColor : kViewGrey;
            EXPECT_EQ(frame.pixel(200, y) & 0xFFFFFF, expected) << c.width << " " << c.inBounds << " row " << y;
        }
        // No mark around the start.
        EXPECT_TRUE(AllAround(frame, Polar(start, 60.0, 15.0), kViewGrey));
        Release(end);
        ASSERT_EQ(view->m_eMode, CRawModuleImage::eMODE_NONE);
    }
}
} // namespace
