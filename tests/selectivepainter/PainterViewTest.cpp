// The selective painter dialog on the main window's result, driven through its
// image view with real pointer and wheel events: strokes, picks, undo and
// redo, zoom, pointer mapping, partial repaints and cursors.
#include "selectivepainter/CSePa_Image.h"
#include "selectivepainter/CSePa_MainControls.h"
#include "selectivepainter/CSePa_Radar.h"
#include "selectivepainter/CSePa_MaskContainer.h"
#include "selectivepainter/CSePa_MaskControls.h"
#include "selectivepainter/CSePa_MaskDisplayControls.h"
#include "selectivepainter/CSePa_PaintControls.h"
#include "selectivepainter/CSePa_Painter.h"
#include "selectivepainter/CSelectivePainter.h"

#include "engine/kernels/colormodule/MP_SPEffects.h"
#include "engine/steps/MP_ColorModuleTables.h"
#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_Cursors.h"
#include "toolkit/GUI_OpacitySlider.h"
#include "toolkit/Helper_Exceptions.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/WidgetInput.h"
#include "tests/mainwindow/MainRoadFixture.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {
// The default picture size. MaskValues, Result and Sum index buffers with these sizes, so they
// hold only for pictures of exactly 400 x 300.
constexpr int kViewW = 400;
constexpr int kViewH = 300;

// Two red squares on a grey-blue ground, written by FreeImage.
bool WriteRedSquares(const QString& path)
{
    // A 24-bit bitmap is used. The function returns false if allocation fails, and only the save
    // result after that.
    FIBITMAP* bitmap = FreeImage_Allocate(kViewW, kViewH, 24);
    if (!bitmap)
        return false;
    for (int y = 0; y < kViewH; ++y) {
        // FreeImage stores scanlines bottom-up, so row y counted from the top is scanline kViewH -
        // 1 - y.
        BYTE* line = FreeImage_GetScanLine(bitmap, kViewH - 1 - y);
        for (int x = 0; x < kViewW; ++x) {
            // The two squares are x and y in [40, 120), and x in [260, 340) with y in [160, 240).
            // Every other pixel is ground.
            const bool red = (x >= 40 && x < 120 && y >= 40 && y < 120) || (x >= 260 && x < 340 && y >= 160 && y < 240);
            // FI_RGBA_* give each channel's byte offset within a 3-byte pixel. The pointer then
            // moves on by 3.
            line[FI_RGBA_RED] = red ? 220 : 70;
            line[FI_RGBA_GREEN] = red ? 20 : 110;
            line[FI_RGBA_BLUE] = red ? 25 : 150;
            line += 3;
        }
    }
    const QByteArray name = QFile::encodeName(path);
    const bool saved = FreeImage_Save(FIF_PNG, bitmap, name.constData(), 0) != 0;
    // The bitmap is unloaded whether or not the save succeeded.
    FreeImage_Unload(bitmap);
    return saved;
}

class PainterView : public MainRoadFixture
{
protected:
    void OpenDialog(const QString& picture, const QSize& size = QSize(kViewW, kViewH))
    {
        // Opens the picture in the main window. The dialog is sized from the window's result
        // image.
        Open({picture});
        int w = 0, h = 0;
        ASSERT_NE(m_window->getResultImage(w, h), nullptr);
        // Passing an invalid size, as the large-picture tests do, skips the size check.
        if (size.isValid()) {
            ASSERT_EQ(QSize(w, h), size);
        }
        CoutCapture quiet;
        // Cursors are loaded before the dialog is built, because the cursor test compares against
        // them.
        GUI::LoadCursors();
        m_dialog = std::make_unique<CSelectivePainter>(nullptr, QSize(w, h));
        m_dialog->resize(1300, 800);
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        // An empty drawn rectangle would make ToWidget divide positions to nothing.
        ASSERT_FALSE(View()->DrawnRect().isEmpty());
    }
    void TearDown() override
    {
        // Pick modes push override cursors. Every one still left is popped so the next test starts
        // with none.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        m_dialog.reset();
        MainRoadFixture::TearDown();
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    CSePa_Image* View() const { return m_dialog->ImageView(); }
    CSePa_MaskContainer* Masks() const { return m_dialog->MaskContainer(); }
    CSePa_Painter* Painter() const { return m_dialog->Painter(); }
    // The widget position over the centre of an image pixel.
    QPoint ToWidget(const QPoint& image) const
    {
        // Maps the pixel centre, x + 0.5, through the drawn rectangle. For example, if the drawn
        // width is 800 (two widget pixels per image pixel), image x 100 maps to d.x() + int(100.5
        // * 800 / 400) = d.x() + 201.
        const QRect d = View()->DrawnRect();
        return QPoint(d.x() + int((image.x() + 0.5) * d.width() / kViewW),
                      d.y() + int((image.y() + 0.5) * d.height() / kViewH));
    }
    void ChooseTool(int id)
    {
        QTest::mouseClick(m_dialog->PaintControls()->ToolButton(id), Qt::LeftButton);
        ASSERT_TRUE(m_dialog->PaintControls()->ToolButton(id)->isChecked());
    }
    std::vector<uint16_t> MaskValues() const
    {
        // Copies the selected mask, one value per pixel, so the copy stays fixed while the dialog
        // changes the mask.
        const uint16_t* v = Masks()->GetMask(m_dialog->SelectedDescription()).Values();
        return std::vector<uint16_t>(v, v + kViewW * kViewH);
    }
    std::vector<uint16_t> Result() const
    {
        // Copies the painter's result as three values per pixel.
        const uint16_t* r = Painter()->ResultImage().HandleClearPolicy();
        return std::vector<uint16_t>(r, r + kViewW * kViewH * 3);
    }
    static int Sum(const std::vector<uint16_t>& rgb, int x, int y)
    {
        // Interleaved RGB. For example, (200, 150) starts at (150 * 400 + 200) * 3 = 180600.
        const size_t i = (size_t(y) * kViewW + size_t(x)) * 3;
        return int(rgb[i]) + int(rgb[i + 1]) + int(rgb[i + 2]);
    }
    std::unique_ptr<CSelectivePainter> m_dialog;
};

TEST_F(PainterView, AStrokeAcrossTheViewBrightensTheResultAndUndoRedoFollowIt)
{
    OpenDialog(Photo("stroke.png", kViewW, kViewH));
    CoutCapture log;
    // Mask 0 with an expose subtype. It is made active at full intensity so that painting changes
    // the result.
    m_dialog->SelectMask(CSePa_MaskDescription(0, CSePa_MaskDescription::sSubTypeId(0, MP_SP_EXPOSE)));
    TSePa_MaskBuffer& mask = Masks()->GetMask(m_dialog->SelectedDescription());
    mask.m_pState->m_bActive = true;
    mask.m_pState->m_fIntensity = 1.0f;
    m_dialog->PaintControls()->GetPaintParam(m_dialog->SelectedDescription()).m_fSize = 0.02f;
    ChooseTool(0);
    // Tool button 0 puts the painter in mode 1.
    ASSERT_EQ(Painter()->Mode(), 1);
    int w = 0, h = 0;
    const uint16_t* s = m_window->getResultImage(w, h);
    const std::vector<uint16_t> source(s, s + kViewW * kViewH * 3);
    // Before any stroke, the result equals the window's result image value for value.
    EXPECT_EQ(Result(), source) << "an untouched mask leaves the result as the source";
    const std::vector<uint16_t> maskBefore = MaskValues();

    log.Clear();
    // Press, moves every 2 image pixels from x 100 to 300 on row 150, then release. This gives a
    // horizontal stroke.
    QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, ToWidget({100, 150}));
    for (int x = 100; x <= 300; x += 2)
        SendMouseMove(View(), ToWidget({x, 150}), Qt::LeftButton);
    QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, ToWidget({300, 150}));
    // State 0 after release means no stroke is in progress. The log shows a recalculation that is
    // not limited to the brush area.
    EXPECT_EQ(Painter()->m_iStrokeState, 0);
    EXPECT_TRUE(Has(log.Text(), "CSePa_Painter::CalcResult() -> Brush area only: No\n"))
        << "the stroke's end recalculates the whole image";
    const std::vector<uint16_t> maskAfter = MaskValues();
    const std::vector<uint16_t> stroked = Result();
    for (int x : {110, 200, 290}) {
        // Sample points near both ends and the middle of the stroke.
        EXPECT_GT(maskAfter[size_t(150) * kViewW + size_t(x)], 30000) << "painted at " << x;
        EXPECT_GT(Sum(stroked, x, 150), Sum(source, x, 150)) << "brighter on the stroke at " << x;
    }
    // Points well away from row 150 or past x 300 keep every channel exactly.
    for (const QPoint p : {QPoint(200, 20), QPoint(20, 280), QPoint(390, 150)})
        for (int c = 0; c < 3; ++c) {
            const size_t i = (size_t(p.y()) * kViewW + size_t(p.x())) * 3 + size_t(c);
            EXPECT_EQ(stroked[i], source[i]) << "unchanged far from the stroke at " << p.x() << "," << p.y();
        }
    // What the view shows follows the result.
    for (const QPoint p : {QPoint(200, 150), QPoint(200, 20)}) {
        const QRgb shown = View()->DisplayImage().pixel(p);
        const size_t i = (size_t(p.y()) * kViewW + size_t(p.x())) * 3;
        // The view holds 8-bit values. 65535 / 257 = 255, so each 16-bit result is compared after
        // division by 257, within 1.
        EXPECT_NEAR(qRed(shown), stroked[i] / 257, 1) << p.x() << "," << p.y();
        EXPECT_NEAR(qGreen(shown), stroked[i + 1] / 257, 1);
        EXPECT_NEAR(qBlue(shown), stroked[i + 2] / 257, 1);
    }

    ASSERT_TRUE(m_dialog->MaskControls()->UndoButton()->isEnabled()) << "the stroke left an undo step";
    // Undo and then redo must bring both the mask and the result back exactly.
    QTest::mouseClick(m_dialog->MaskControls()->UndoButton(), Qt::LeftButton);
    EXPECT_EQ(MaskValues(), maskBefore) << "undo restores the mask";
    EXPECT_EQ(Result(), source) << "and the result";
    ASSERT_TRUE(m_dialog->MaskControls()->RedoButton()->isEnabled());
    QTest::mouseClick(m_dialog->MaskControls()->RedoButton(), Qt::LeftButton);
    EXPECT_EQ(MaskValues(), maskAfter) << "redo brings the stroke back";
    EXPECT_EQ(Result(), stroked);
}

TEST_F(PainterView, TheMaskIsShownInItsColourAtTheDisplayOpacity)
{
    OpenDialog(Photo("shown.png", kViewW, kViewH));
    CoutCapture log;
    m_dialog->SelectMask(CSePa_MaskDescription(0, 2));
    m_dialog->PaintControls()->GetPaintParam(m_dialog->SelectedDescription()).m_fSize = 0.02f;
    ChooseTool(0);
    QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, ToWidget({200, 250}));
    for (int x = 200; x <= 260; x += 2)
        SendMouseMove(View(), ToWidget({x, 250}), Qt::LeftButton);
    QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, ToWidget({260, 250}));
    // Puts the pointer outside the view, so the grabbed pixels are not under the brush at the
    // pointer.
    SendMouseMove(View(), QPoint(-5, -5));
    // The stroke's middle, (230, 250), must be strongly painted before the display cases are
    // checked.
    ASSERT_GT(MaskValues()[size_t(250) * kViewW + 230], 50000);
    struct Case
    {
        QPushButton* button;
        bool reddish;
    };
    // The dark ground turns red under the mask at full opacity and stays as it is at none.
    const Case cases[] = {{m_dialog->MaskDisplayControls()->MaximumButton(), true},
                          {m_dialog->MaskDisplayControls()->MinimumButton(), false}};
    for (const Case& c : cases) {
        QTest::mouseClick(c.button, Qt::LeftButton);
        // The grab is what is actually drawn, including the mask colour. DisplayImage is the
        // result alone.
        const QImage seen = View()->grab().toImage();
        const QColor painted = seen.pixelColor(ToWidget({230, 250}));
        const QColor off = seen.pixelColor(ToWidget({230, 200}));
        if (c.reddish) {
            EXPECT_GT(painted.red(), 200);
            EXPECT_LT(painted.green(), 60);
        } else {
            const QColor image = View()->DisplayImage().pixelColor(230, 250);
            EXPECT_NEAR(painted.red(), image.red(), 3) << "at opacity 0 the view shows the result alone";
            EXPECT_NEAR(painted.green(), image.green(), 3);
        }
        // Row 200 lies above the stroke, so the point there is unpainted in both cases.
        EXPECT_LT(off.red(), 120) << "away from the mask the image shows";
    }
}

TEST_F(PainterView, AClickInPickModeSelectsTheRedRegionsAndThePreviewFollowsThePointer)
{
    const QString path = m_work + "/red.png";
    ASSERT_TRUE(WriteRedSquares(path));
    OpenDialog(path);
    CoutCapture log;
    m_dialog->SelectMask(CSePa_MaskDescription(0, 2));
    // Tool button 5 puts the painter in mode 6.
    ChooseTool(5);
    ASSERT_EQ(Painter()->Mode(), 6);
    // Hovering at (80, 80), inside the first square, previews in the overlay. The preview also
    // covers the other square, at (300, 200).
    SendMouseMove(View(), ToWidget({80, 80}));
    const uint16_t* overlay = Masks()->GetOverlayMask().Values();
    EXPECT_GT(overlay[size_t(200) * kViewW + 300], 60000) << "the preview shows the other red square";
    EXPECT_EQ(overlay[size_t(20) * kViewW + 200], 0);
    EXPECT_EQ(MaskValues()[size_t(80) * kViewW + 80], 0) << "a preview leaves the mask alone";
    // Any position with a negative coordinate must clear the whole overlay.
    SendMouseMove(View(), QPoint(-4, 30));
    EXPECT_EQ(*std::max_element(overlay, overlay + kViewW * kViewH), 0) << "a negative position clears it";

    // A click commits the pick to the mask, covering both squares and leaving the ground at 0.
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, ToWidget({80, 80}));
    const std::vector<uint16_t> picked = MaskValues();
    for (const QPoint p : {QPoint(80, 80), QPoint(60, 100), QPoint(300, 200), QPoint(320, 180)})
        EXPECT_GT(picked[size_t(p.y()) * kViewW + size_t(p.x())], 60000) << "red at " << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(200, 20), QPoint(150, 150), QPoint(380, 60), QPoint(30, 280)})
        EXPECT_EQ(picked[size_t(p.y()) * kViewW + size_t(p.x())], 0) << "ground at " << p.x() << "," << p.y();
    EXPECT_TRUE(m_dialog->MaskControls()->UndoButton()->isEnabled());
    QTest::mouseClick(m_dialog->MaskControls()->UndoButton(), Qt::LeftButton);
    const std::vector<uint16_t> undone = MaskValues();
    EXPECT_EQ(*std::max_element(undone.begin(), undone.end()), 0) << "the pick is undone";
    // The pick leaves a working buffer of picture width behind. It is released when the dialog is
    // shown again.
    ASSERT_EQ(MP_UI_GetCreateMaskBufferWidth(), kViewW) << "the picks' working buffer";
    m_dialog->hide();
    m_dialog->show();
    EXPECT_EQ(MP_UI_GetCreateMaskBufferWidth(), 0) << "released when the dialog opens";
}

TEST_F(PainterView, DoubleClicksAndWheelStepsZoomWithinTheLimits)
{
    // A picture larger than the view, so that one to one magnifies.
    OpenDialog(Photo("zoom.png", 1600, 1200), QSize());
    // The size check is skipped because the picture is larger than the default.
    const QSize image = View()->DisplayImage().size();
    ASSERT_FLOAT_EQ(View()->Zoom(), 1.0f);
    const float oneToOne = View()->ZoomForPixelSize(1.0f);
    const float maxZoom = View()->MaxZoom();
    const QRectF inner = View()->ImageRect();
    ASSERT_GT(oneToOne, 1.0f);
    // One to one is the zoom at which the larger of the width and height ratios between picture
    // and image rectangle is cancelled out.
    EXPECT_NEAR(oneToOne, std::max(image.width() / inner.width(), image.height() / inner.height()), 1e-3);
    EXPECT_NEAR(maxZoom, oneToOne * 10.0f, 1e-3f) << "one image pixel on ten widget pixels";
    const QRect d = View()->DrawnRect();
    // The click point is 45% across and 55% down the drawn picture. The zoom centre must follow it
    // in fractions of the picture.
    const QPoint clicked(d.x() + d.width() * 45 / 100, d.y() + d.height() * 55 / 100);
    QTest::mouseDClick(View(), Qt::LeftButton, Qt::NoModifier, clicked);
    EXPECT_FLOAT_EQ(View()->Zoom(), oneToOne);
    EXPECT_NEAR(View()->ZoomCentre().x(), 0.45, 0.01) << "around the clicked point";
    EXPECT_NEAR(View()->ZoomCentre().y(), 0.55, 0.01);
    EXPECT_NEAR(View()->DisplayScale(), 1.0f, 0.01f) << "one image pixel on one widget pixel";
    // A second double click, anywhere, returns to zoom 1.
    QTest::mouseDClick(View(), Qt::LeftButton, Qt::NoModifier, View()->rect().center());
    EXPECT_FLOAT_EQ(View()->Zoom(), 1.0f);

    const QPoint centre = View()->rect().center();
    float expected = 1.0f;
    // Each wheel step up multiplies by 1.1 and is capped at the maximum: 1.1, 1.21, 1.331.
    for (int i = 0; i < 3; ++i) {
        SendWheel(View(), centre, 1);
        expected *= 1.1f;
        EXPECT_FLOAT_EQ(View()->Zoom(), std::min(expected, maxZoom));
    }
    SendWheel(View(), centre, -1);
    // One step down from 1.331 gives 1.21.
    EXPECT_NEAR(View()->Zoom(), 1.1f * 1.1f, 1e-4f) << "a step back divides by 1.1";
    for (int i = 0; i < 5; ++i)
        SendWheel(View(), centre, -1);
    EXPECT_FLOAT_EQ(View()->Zoom(), 1.0f) << "stops at 1";
    // 1.1 to the power of 200 is far past ten times one to one, so the maximum is reached. The
    // slider then sits at its end, 1.
    for (int i = 0; i < 200; ++i)
        SendWheel(View(), centre, 1);
    EXPECT_FLOAT_EQ(View()->Zoom(), maxZoom) << "stops at the maximum";
    EXPECT_NEAR(View()->ZoomSliderPosition(), 1.0f, 1e-5f);
}

TEST_F(PainterView, ACentreNearAnEdgeIsClampedAndPointersBesideTheImageMapToItsBorder)
{
    OpenDialog(Photo("edges.png", kViewW, kViewH));
    const QRect inner = View()->ImageRect().toRect();
    // A centre 1% from the left and bottom at zoom 4 would show space beside the picture. The
    // centre is moved inwards until the picture covers those edges.
    View()->SetZoom(QPointF(0.01, 0.99), 4.0f);
    const QRect drawn = View()->DrawnRect();
    EXPECT_LE(drawn.left(), inner.left()) << "the image covers the view on the left";
    EXPECT_GE(drawn.bottom(), inner.bottom()) << "and at the bottom";
    EXPECT_GT(View()->ZoomCentre().x(), 0.01);
    EXPECT_LT(View()->ZoomCentre().y(), 0.99);
    EXPECT_NEAR(View()->VisibleArea().x(), 0.0, 1e-3);
    EXPECT_NEAR(View()->VisibleArea().bottom(), 1.0, 1e-2);
    // Back to zoom 1, so the whole picture is drawn and may have a margin beside it.
    View()->OnZoomMin();
    ASSERT_FLOAT_EQ(View()->Zoom(), 1.0f);

    const QRect d = View()->DrawnRect();
    struct Case
    {
        const char* what;
        QPoint widget;
        QPoint image;
    };
    // A drawn rectangle starting more than 2 px from the left means the margin is on the left and
    // right. Otherwise it is above and below.
    const bool besideX = d.left() > 2; // the view is wider than the picture
    // Expected coordinates of -2 mark an axis that is not checked. Pointers beside the picture
    // must clamp to its first or last column or row. A negative widget position gives (-1, -1).
    const Case cases[] = {
        {"beside, left", besideX ? QPoint(1, d.center().y()) : QPoint(d.center().x(), 1),
         besideX ? QPoint(0, -2) : QPoint(-2, 0)},
        {"beside, right or below", besideX ? QPoint(View()->width() - 2, d.top()) : QPoint(d.left(), View()->height() - 2),
         besideX ? QPoint(kViewW - 1, 0) : QPoint(0, kViewH - 1)},
        {"top-left corner pixel", d.topLeft(), QPoint(0, 0)},
        {"negative", QPoint(-1, 10), QPoint(-1, -1)},
    };
    for (const Case& c : cases) {
        const QPoint got = View()->MapToImage(c.widget);
        if (c.image == QPoint(-1, -1)) {
            EXPECT_EQ(got, c.image) << c.what;
            continue;
        }
        if (c.image.x() >= 0) {
            EXPECT_EQ(got.x(), c.image.x()) << c.what;
        }
        if (c.image.y() >= 0) {
            EXPECT_EQ(got.y(), c.image.y()) << c.what;
        }
    }
}

TEST_F(PainterView, Bit32RepaintsOnlyTheBrushAndPickModesShowTheirCursors)
{
    OpenDialog(Photo("brush.png", kViewW, kViewH));
    CoutCapture log;
    m_dialog->SelectMask(CSePa_MaskDescription(0, 2));
    ChooseTool(0);
    SendMouseMove(View(), ToWidget({200, 150}));
    SendMouseMove(View(), ToWidget({210, 150}));
    // Index 1 is the brush at the current pointer and index 0 the one before. Their centres are
    // apart by exactly the pointer's move.
    const QRect r0 = View()->BrushRect(0);
    const QRect r1 = View()->BrushRect(1);
    ASSERT_FALSE(r1.isEmpty()) << "the brush follows the pointer";
    // The side is the brush size plus 40, scaled to the view. For example, size 60 at scale 2.0
    // gives 200.
    const int side = int(std::lround((Painter()->BrushArea().m_iSize + 40) * View()->DisplayScale()));
    EXPECT_EQ(r1.width(), side);
    EXPECT_EQ(r1.center().x() - r0.center().x(), ToWidget({210, 150}).x() - ToWidget({200, 150}).x());
    // Flag 32 alone repaints only the old and new brush rectangles, each grown by 2 px.
    View()->Update(32);
    EXPECT_EQ(View()->LastRepaint(),
              View()->BrushRect(0).adjusted(-2, -2, 2, 2).united(View()->BrushRect(1).adjusted(-2, -2, 2, 2)));
    EXPECT_NE(View()->LastRepaint(), View()->rect());
    // With flag 1 added, the whole view is repainted.
    View()->Update(1 | 32);
    EXPECT_EQ(View()->LastRepaint(), View()->rect()) << "a rebuilt image repaints the whole view";

    struct Case
    {
        int tool;
        const GUI::CApplicationCursor& cursor;
    };
    // Tool 5 must show the pipette cursor and tool 6 the fill cursor, but only while the pointer
    // is over the view.
    const Case cases[] = {{5, GUI::g_cursorPipette}, {6, GUI::g_cursorFill}};
    for (const Case& c : cases) {
        ChooseTool(c.tool);
        SendMouseMove(View(), ToWidget({200, 150}));
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "tool " << c.tool;
        EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().toImage(), c.cursor.Get().pixmap().toImage());
        SendMouseMove(View(), QPoint(-3, -3));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "restored outside, tool " << c.tool;
    }
    // The two cursors must differ, so the pixmap checks above can tell them apart.
    EXPECT_NE(GUI::g_cursorPipette.Get().pixmap().toImage(), GUI::g_cursorFill.Get().pixmap().toImage());
}
} // namespace

namespace {
TEST_F(PainterView, TheZoomPanelAndTheOverviewFollowTheView)
{
    // The picture is larger than the view, so the one-to-one button has something to do.
    OpenDialog(Photo("panel.png", 1600, 1200), QSize());
    CoutCapture log;
    CSePa_MainControls* panel = m_dialog->MainControls();
    CSePa_Radar* radar = m_dialog->Radar();
    ASSERT_FALSE(radar->pixmap().isNull()) << "the overview shows the result";
    EXPECT_TRUE(panel->OneToOneButton()->isEnabled());
    QTest::mouseClick(panel->OneToOneButton(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(View()->Zoom(), View()->ZoomForPixelSize(1.0f));
    EXPECT_FALSE(panel->OneToOneButton()->isEnabled()) << "already one to one";
    // The slider and the view may differ by up to half a slider step.
    EXPECT_NEAR(panel->ZoomSlider()->ValueFraction(), View()->ZoomSliderPosition(), 0.005f) << "within half a step";
    EXPECT_GT(View()->ZoomSliderPosition(), 0.0f);
    // The overview frames exactly the fraction of the picture that the view shows. At one to one
    // this is less than the full width.
    EXPECT_EQ(radar->ZoomArea(), View()->VisibleArea()) << "the overview frames what the view shows";
    EXPECT_LT(radar->ZoomArea().width(), 1.0);

    // The slider's end zooms to the maximum, its start back to 1.
    FakeClock clock;
    clock.Advance(500);
    // End moves the slider to the maximum zoom, and Home moves it back to 1.
    QTest::keyClick(panel->ZoomSlider()->Bar(), Qt::Key_End);
    EXPECT_NEAR(View()->Zoom(), View()->MaxZoom(), 1e-3f);
    clock.Advance(500);
    QTest::keyClick(panel->ZoomSlider()->Bar(), Qt::Key_Home);
    EXPECT_FLOAT_EQ(View()->Zoom(), 1.0f);

    // A press on the overview moves the view's centre there; its wheel zooms the view.
    View()->SetZoom(QPointF(0.5, 0.5), 4.0f);
    const QRect picture = radar->PictureRect();
    // Clicking 30% across the overview's picture moves the view's centre to 0.3 of the picture
    // width.
    QTest::mouseClick(radar, Qt::LeftButton, Qt::NoModifier,
                      QPoint(picture.x() + picture.width() * 3 / 10, picture.y() + picture.height() / 2));
    EXPECT_NEAR(View()->ZoomCentre().x(), 0.3, 0.01);
    const float before = View()->Zoom();
    // A wheel step over the overview zooms the view by the same factor as one over the view.
    SendWheel(radar, picture.center(), 1);
    EXPECT_FLOAT_EQ(View()->Zoom(), before * 1.1f);

    // Page 1 is a page other than the view, and the panel is disabled while it shows.
    m_dialog->SetCentralPage(1);
    EXPECT_FALSE(panel->isEnabled()) << "off while the central area shows another page";
    m_dialog->SetCentralPage(0);
    EXPECT_TRUE(panel->isEnabled());
}

TEST_F(PainterView, AnOverviewWithoutRoomKeepsItsPicture)
{
    OpenDialog(Photo("room.png", kViewW, kViewH));
    CoutCapture log;
    CSePa_Radar* radar = m_dialog->Radar();
    const qint64 key = radar->pixmap().cacheKey();
    ASSERT_FALSE(radar->pixmap().isNull());
    // A right margin as wide as the overview leaves no room for its picture. UpdateImage then
    // throws.
    radar->setContentsMargins(0, 0, radar->width(), 0);
    EXPECT_THROW(radar->UpdateImage(), Helper::CExceptionInvalidParameter);
    // The dialog's update does not let the exception out. It logs from the main controls and
    // leaves the pixmap with the same cache key.
    m_dialog->OnUpdate(2);
    EXPECT_EQ(radar->pixmap().cacheKey(), key) << "the update handler keeps the old picture";
    EXPECT_TRUE(Has(log.Text(), "CSePa_MainControls::Update() -> ")) << log.Text();
}
} // namespace
