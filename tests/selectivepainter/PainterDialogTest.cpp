// The selective painter's dialog: the mask display controls with their forced
// opacities and the slider tinted with the mask colour, and the colour wheel's picture.
#include "selectivepainter/CSePa_CentralControls.h"
#include "selectivepainter/CSePa_ColorWheel.h"
#include "selectivepainter/CSePa_Image.h"
#include "selectivepainter/CSePa_MainControls.h"
#include "selectivepainter/CSePa_PaintControls.h"
#include "selectivepainter/CSePa_Painter.h"
#include "selectivepainter/CSePa_ThumbnailButton.h"
#include "selectivepainter/CSePa_ColorWheelLabel.h"
#include "selectivepainter/CSePa_MaskContainer.h"
#include "selectivepainter/CSePa_MaskControls.h"
#include "selectivepainter/CSePa_MaskDisplayControls.h"
#include "selectivepainter/CSePa_Selector.h"
#include "selectivepainter/CSePa_TextureThumbnail.h"
#include "selectivepainter/CSelectivePainter.h"
#include "selectivepainter/SePa_ColorWheelImage.h"

#include "toolkit/GUI_OpacitySlider.h"
#include "toolkit/Helper_Exceptions.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/WidgetInput.h"

#include <QSignalSpy>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {
// Each test gets a fresh dialog for a 40 by 30 image, shown and exposed so that clicks reach
// visible widgets. m_dialog is declared last, so it is destroyed first, while the clock and the
// output capture still exist.
class PainterDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        m_dialog = std::make_unique<CSelectivePainter>(nullptr, QSize(40, 30));
        m_dialog->show();
        // If the window never gets exposed, SetUp stops here and the test body is skipped.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    }
    CSePa_MaskDisplayControls* Display() const { return m_dialog->MaskDisplayControls(); }
    FakeClock m_clock;
    CoutCapture m_log;
    std::unique_ptr<CSelectivePainter> m_dialog;
};

TEST_F(PainterDialog, ForcedOpacitiesToggleAndOverride)
{
    // End must put the display opacity at exactly 1. One Left step then lowers it, and that value
    // is kept to check that releasing a forced opacity restores it.
    GUI::CSlider* slider = Display()->OpacitySlider();
    m_clock.Advance(500);
    QTest::keyClick(slider->Bar(), Qt::Key_End);
    ASSERT_FLOAT_EQ(Display()->DisplayOpacity(), 1.0f);
    m_clock.Advance(500);
    QTest::keyClick(slider->Bar(), Qt::Key_Left);
    const float fromSlider = Display()->DisplayOpacity();
    ASSERT_LT(fromSlider, 1.0f);
    // The spy is attached after the key presses, so the four updates counted below come only from
    // the four button clicks, each with flags 0.
    QSignalSpy updates(Display(), &CSePa_MaskDisplayControls::SigUpdate);
    QTest::mouseClick(Display()->MinimumButton(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(Display()->DisplayOpacity(), 0.0f);
    EXPECT_FALSE(slider->isEnabled()) << "the slider rests while an opacity is forced";
    QTest::mouseClick(Display()->MinimumButton(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(Display()->DisplayOpacity(), fromSlider) << "pressed twice: back to the slider";
    EXPECT_TRUE(slider->isEnabled());
    // Pressing maximum while minimum is forced switches straight to 1, not back to the slider
    // value.
    QTest::mouseClick(Display()->MinimumButton(), Qt::LeftButton);
    QTest::mouseClick(Display()->MaximumButton(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(Display()->DisplayOpacity(), 1.0f) << "minimum, then maximum forces 1";
    ASSERT_EQ(updates.size(), 4);
    for (const auto& u : updates)
        EXPECT_EQ(u[0].value<quint32>(), 0u);
    EXPECT_NE(m_log.Text().find("CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): \n"), std::string::npos);
}

// The colour index is written directly, and OnUpdate(0) rebuilds the slider's style sheet, whose
// gradient must end in a colour chosen by the index. Indices 0 and 9 expect the same end. The mask
// container's colour must then equal sMaskColor for that index.
TEST_F(PainterDialog, TheSliderIsTintedWithTheMaskColour)
{
    struct Case
    {
        int index;
        const char* end;
    };
    const Case cases[] = {{0, "bfbfbf"}, {1, "bf1818"}, {6, "3030bf"}, {9, "bfbfbf"}};
    for (const Case& c : cases) {
        Display()->m_iColorIndex = c.index;
        m_dialog->OnUpdate(0);
        EXPECT_NE(Display()->OpacitySlider()->Bar()->styleSheet().indexOf(
                      QString("stop:0 #3f3f3f, stop:1 #") + c.end),
                  -1)
            << "colour index " << c.index;
        EXPECT_EQ(m_dialog->MaskContainer()->GetMaskColor(), CSePa_MaskDisplayControls::sMaskColor(c.index));
    }
}
} // namespace

namespace {
// A label of the size with the wheel drawn.
std::unique_ptr<CSePa_ColorWheelLabel> WheelLabel(int w, int h)
{
    EnsureQtApp();
    auto label = std::make_unique<CSePa_ColorWheelLabel>(nullptr);
    label->resize(w, h);
    // The label is never shown, so CreateImage is called directly to build its pictures.
    label->CreateImage();
    return label;
}

// Returns picture 0's pixel at an angle and distance from the centre; the sine is subtracted
// because rows grow downward. Example: 90 degrees at distance 82 around (100, 100) gives cos 0 and
// sin 1, so the point (100, 18).
QColor RimColour(const CSePa_ColorWheelLabel& label, float degrees, float distance)
{
    const float rad = degrees * 3.14159265f / 180.0f;
    const QPoint p(label.Centre().x() + int(std::lround(distance * std::cos(rad))),
                   label.Centre().y() - int(std::lround(distance * std::sin(rad))));
    return label.Image(0).pixelColor(p);
}

// A 200 by 200 label gives radius 84 around (100, 100), so the top rim pixel (100, 16) must be
// pure red. At distance 82 one channel must be 255 and the others below 30: red at 90 degrees,
// blue at 210 and green at 330.
TEST(PainterDialogWheel, HuesAroundTheRimAndWhiteInTheCentre)
{
    CoutCapture log;
    const auto label = WheelLabel(200, 200);
    EXPECT_EQ(label->Radius(), 84);
    EXPECT_EQ(label->Centre(), QPoint(100, 100));
    EXPECT_EQ(label->Image(0).pixelColor(100, 16), QColor(255, 0, 0)) << "the rim straight above";
    struct Case
    {
        float degrees; // y axis upward, from the right
        int strong;    // 0 red, 1 green, 2 blue
    };
    for (const Case c : {Case{90.0f, 0}, Case{210.0f, 2}, Case{330.0f, 1}}) {
        const QColor q = RimColour(*label, c.degrees, 82.0f);
        const int channels[3] = {q.red(), q.green(), q.blue()};
        for (int k = 0; k < 3; ++k) {
            if (k == c.strong)
                EXPECT_EQ(channels[k], 255) << c.degrees;
            else
                EXPECT_LT(channels[k], 30) << c.degrees;
        }
    }
    EXPECT_EQ(label->Image(0).pixelColor(100, 100), QColor(255, 255, 255));
    EXPECT_EQ(qAlpha(label->Image(0).pixel(2, 2)), 0) << "outside the circle stays transparent";
}

// Picture 1 is the stepped wheel. The smallest channel of each opaque pixel is its whiteness and
// must be a multiple of 51, so the allowed values are 0, 51, 102, 153, 204 and 255: six steps of
// 0.2. Pixels with a zero channel are fully saturated, and their distinct colours count the
// sectors. 360 / 12 gives 30, and 29 is also accepted.
TEST(PainterDialogWheel, TheGratingHasSixWhitenessStepsAndTwelveDegreeSectors)
{
    CoutCapture log;
    const auto label = WheelLabel(200, 200);
    const QImage& grating = label->Image(1);
    std::set<int> whiteness;
    std::set<QRgb> hues;
    for (int y = 0; y < grating.height(); ++y)
        for (int x = 0; x < grating.width(); ++x) {
            const QColor c = grating.pixelColor(x, y);
            if (c.alpha() == 0)
                continue;
            whiteness.insert(std::min({c.red(), c.green(), c.blue()}));
            if (std::min({c.red(), c.green(), c.blue()}) == 0)
                hues.insert(c.rgb());
        }
    for (int w : whiteness)
        EXPECT_EQ(w % 51, 0) << "whiteness " << w << " is no step of 0.2";
    EXPECT_EQ(whiteness.size(), 6u);
    EXPECT_LE(hues.size(), 30u) << "one colour per 12 degree sector at the rim";
    EXPECT_GE(hues.size(), 29u);
}

// A 15 by 15 label gets radius -9, and both pictures stay all zero. A zero width makes CreateImage
// throw instead.
TEST(PainterDialogWheel, TooSmallOrEmptyLabels)
{
    CoutCapture log;
    const auto small = WheelLabel(15, 15);
    EXPECT_EQ(small->Radius(), -9);
    for (int k : {0, 1})
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x)
                ASSERT_EQ(small->Image(k).pixel(x, y), 0u);
    EnsureQtApp();
    CSePa_ColorWheelLabel empty(nullptr);
    empty.resize(0, 10);
    EXPECT_THROW(empty.CreateImage(), Helper::CExceptionInvalidParameter);
}

TEST(PainterDialogWheel, TheCurrentColourIsFoundOnTheWheel)
{
    CoutCapture log;
    auto label = WheelLabel(200, 200);
    log.Clear();
    // Black is skipped: the position stays (0, 0) and nothing is logged, since the capture was
    // cleared after construction. Pure red is found at (100, 16) with distance 0.
    label->m_CurrentColor = QColor(0, 0, 0);
    label->SetCurrentColorPos();
    EXPECT_EQ(label->CurrentColorPos(), QPoint(0, 0));
    EXPECT_EQ(log.Text(), "") << "a black colour is not searched";
    label->m_CurrentColor = QColor(255, 0, 0);
    label->SetCurrentColorPos();
    EXPECT_EQ(label->CurrentColorPos(), QPoint(100, 16)) << "pure red lies on the rim above the centre";
    EXPECT_NE(log.Text().find("CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: 0\n"),
              std::string::npos);
}

// The QImage routine and the raw pixel routine must draw the same smooth wheel and the same
// grating. Both start all zero, so untouched pixels match. The raw buffer is wrapped with 120
// pixels times 4 bytes, which is 480 bytes per row, as Format_ARGB32 needs.
TEST(PainterDialogWheel, PixelsWrittenDirectlyEqualThePointsDrawn)
{
    for (bool grating : {false, true}) {
        QImage drawn(120, 120, QImage::Format_ARGB32);
        drawn.fill(0);
        SePa_DrawColorWheelPoints(drawn, QPoint(60, 60), 44, grating);
        std::vector<uint32_t> pixels(120 * 120, 0);
        SePa_DrawColorWheelPixels(pixels.data(), 120, QPoint(60, 60), 44, grating);
        const QImage direct(reinterpret_cast<const uchar*>(pixels.data()), 120, 120, 480, QImage::Format_ARGB32);
        EXPECT_EQ(direct, drawn) << (grating ? "grating" : "smooth");
    }
}
} // namespace

namespace {
TEST(PainterDialogWheel, AClickPicksTheColourForItsIdAndCloses)
{
    EnsureQtApp();
    CoutCapture log;
    CSePa_ColorWheel wheel(nullptr);
    wheel.resize(240, 280);
    wheel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wheel));
    wheel.SetColor(7, QColor(0, 0, 255));
    CSePa_ColorWheelLabel* label = wheel.Label();
    ASSERT_FALSE(label->Image(0).isNull());
    EXPECT_NE(label->CurrentColorPos(), QPoint(0, 0)) << "blue is found on the wheel";
    std::vector<std::string> order;
    QColor picked;
    // Both lambdas record into order, so a click must emit the selection, carrying id 7 from
    // SetColor, before the close.
    QObject::connect(&wheel, &CSePa_ColorWheel::SigColorSelect, &wheel, [&](int id, QColor c) {
        order.push_back("select " + std::to_string(id));
        picked = c;
    });
    QObject::connect(&wheel, &CSePa_ColorWheel::SigClose, &wheel, [&] { order.push_back("close"); });
    QTest::mouseClick(label, Qt::LeftButton, {}, label->Centre());
    EXPECT_EQ(order, (std::vector<std::string>{"select 7", "close"}));
    EXPECT_EQ(picked, QColor(255, 255, 255)) << "white in the centre";
    order.clear();
    // The point (1, 1) lies outside the circle, so neither signal is emitted.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_TRUE(order.empty()) << "outside the wheel nothing is picked";

    // A click at x 6 and mid height hits the check box's left part. It sets the grating flag to 1
    // and emits nothing, so the close button then adds only "close".
    QTest::mouseClick(wheel.GratingBox(), Qt::LeftButton, {}, QPoint(6, wheel.GratingBox()->height() / 2));
    EXPECT_EQ(label->m_iGrating, 1);
    QTest::mouseClick(wheel.CloseButton(), Qt::LeftButton);
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));
}

TEST(PainterDialogWheel, ALabelWithoutAreaKeepsItsPicture)
{
    EnsureQtApp();
    CoutCapture log;
    CSePa_ColorWheelLabel label(nullptr);
    label.resize(200, 200);
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    ASSERT_EQ(label.Image(0).size(), QSize(200, 200));
    // copy() detaches the pixels, so the comparison below sees the picture built when the label
    // was shown.
    const QImage before = label.Image(0).copy();
    // The minimum size is lowered first so that the zero width can take effect. processEvents
    // delivers the resize, whose handler must log the invalid parameter and keep the old picture.
    label.setMinimumSize(0, 0);
    label.resize(0, 200);
    QApplication::processEvents();
    EXPECT_EQ(label.Image(0), before) << "the resize handler keeps the old picture";
    EXPECT_NE(log.Text().find("CSePa_ColorWheelLabel::resizeEvent() -> Invalid parameter"), std::string::npos);
}
} // namespace

namespace {
TEST_F(PainterDialog, TheTextureSelectorPicksTheSelectedMasksTextureAndClosingKeepsIt)
{
    // A type 2 mask gets texture 803, and painting is turned on so that the selector can be seen
    // to stop it.
    m_dialog->SelectMask(CSePa_MaskDescription(2, 30));
    CSePa_MaskContainer* masks = m_dialog->MaskContainer();
    masks->GetParam(masks->GetSelection()).m_iTextureId = 803;
    QTest::mouseClick(m_dialog->PaintControls()->ToolButton(0), Qt::LeftButton);
    ASSERT_EQ(m_dialog->Painter()->Mode(), 1);
    CSePa_CentralControls* central = m_dialog->CentralControls();
    CSePa_Selector* selector = central->Selector();

    // The selector shows on page 1, sets mode 0 and marks cell 3 for texture 803. Clicking cell 5
    // stores 805 and returns to page 0. Reopening marks cell 5, and leaving by the back button
    // keeps 805.
    m_dialog->MaskControls()->TXT_OnTextureClicked();
    EXPECT_EQ(m_dialog->CentralPage(), 1);
    EXPECT_TRUE(selector->isVisible());
    EXPECT_EQ(m_dialog->Painter()->Mode(), 0) << "painting stops while the selector shows";
    EXPECT_TRUE(selector->Cell(3)->m_Content.m_bSelected);
    EXPECT_FALSE(selector->Cell(5)->m_Content.m_bSelected);

    QTest::mouseClick(selector->Cell(5), Qt::LeftButton);
    EXPECT_EQ(masks->GetParam(masks->GetSelection()).m_iTextureId, 805);
    EXPECT_EQ(m_dialog->CentralPage(), 0);

    m_dialog->MaskControls()->TXT_OnTextureClicked();
    EXPECT_TRUE(selector->Cell(5)->m_Content.m_bSelected);
    QTest::mouseClick(central->BackButton(), Qt::LeftButton);
    EXPECT_EQ(masks->GetParam(masks->GetSelection()).m_iTextureId, 805);
    EXPECT_EQ(m_dialog->CentralPage(), 0);

    // Closing the dialog folds the cells' menus away.
    m_dialog->MaskControls()->TXT_OnTextureClicked();
    CSePa_TextureThumbnail* cell = selector->Cell(9);
    // Clicking the open overlay's centre unfolds cell 9's menu; reject() must fold it again.
    QTest::mouseClick(cell, Qt::LeftButton, {}, cell->Overlay(CSePa_TextureThumbnail::eOVL_OPEN)->Rect().center());
    ASSERT_TRUE(cell->IsOverlayShown(CSePa_TextureThumbnail::eOVL_CLOSE));
    m_dialog->reject();
    EXPECT_FALSE(cell->IsOverlayShown(CSePa_TextureThumbnail::eOVL_CLOSE));
}

TEST_F(PainterDialog, TheColourWheelPageStopsPaintingAndLeadsBackToTheView)
{
    m_dialog->SelectMask(CSePa_MaskDescription(0, 2));
    QTest::mouseClick(m_dialog->PaintControls()->ToolButton(0), Qt::LeftButton);
    ASSERT_EQ(m_dialog->Painter()->Mode(), 1);
    CSePa_CentralControls* central = m_dialog->CentralControls();
    std::vector<int> events; // -1 stop painting, else an update's flags
    QObject::connect(central, &CSePa_CentralControls::SigStopPainting, [&] { events.push_back(-1); });
    QObject::connect(central, &CSePa_CentralControls::SigUpdate, [&](quint32 f) { events.push_back(int(f)); });
    EXPECT_FALSE(central->BackButton()->isEnabled());

    // Opening the wheel for id 3 shows page 2 and emits stop painting, then one update with flags
    // 0. It also sets mode 0, unchecks the tool, disables the main controls and enables the back
    // button.
    central->OnOpenColorWheel(3, QColor(255, 0, 0));
    EXPECT_EQ(m_dialog->CentralPage(), 2);
    EXPECT_EQ(events, (std::vector<int>{-1, 0})) << "painting stops, then the panels refresh";
    EXPECT_EQ(m_dialog->Painter()->Mode(), 0);
    EXPECT_FALSE(m_dialog->PaintControls()->ToolButton(0)->isChecked());
    EXPECT_EQ(central->ColorWheel()->ColorId(), 3);
    EXPECT_TRUE(central->ColorWheel()->isVisible());
    EXPECT_FALSE(m_dialog->MainControls()->isEnabled()) << "no zoom while the wheel shows";
    EXPECT_TRUE(central->BackButton()->isEnabled());

    struct Case
    {
        const char* what;
        QPushButton* button;
    };
    const Case closers[] = {{"back button", central->BackButton()},
                            {"wheel's close button", central->ColorWheel()->CloseButton()}};
    // Events are cleared after each reopening, so only the closing is seen. Closing gives one
    // update and no stop, since painting is already off, then page 0 with the view shown, back
    // disabled and main controls enabled.
    for (const Case& c : closers) {
        central->OnOpenColorWheel(3, QColor(255, 0, 0));
        events.clear();
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(m_dialog->CentralPage(), 0) << c.what;
        EXPECT_EQ(events, std::vector<int>{0}) << c.what;
        EXPECT_TRUE(m_dialog->ImageView()->isVisible()) << c.what;
        EXPECT_FALSE(central->BackButton()->isEnabled()) << c.what;
        EXPECT_TRUE(m_dialog->MainControls()->isEnabled()) << c.what;
    }
}
} // namespace

namespace {
TEST(PainterThumbnailButton, TheTooltipComesInsideAndGoesOutsideAndPressesNeedTheButton)
{
    EnsureQtApp();
    QWidget target;
    target.resize(80, 80);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    CSePa_ThumbnailButton button(&target, QRect(10, 10, 20, 20), "Laden");
    QSignalSpy pressed(&button, &CSePa_ThumbnailButton::SigPressed);
    struct Case
    {
        QPoint position;
        int state;
        bool shown;
    };
    // The border does not count as inside.
    const Case moves[] = {{{10, 15}, 0, false}, {{11, 15}, 1, true}, {{20, 20}, 1, true},
                          {{29, 20}, 0, false}, {{60, 60}, 0, false}, {{15, 28}, 1, true}};
    // The rectangle covers pixels 10 to 29, so x 10 and x 29 fall outside while x 11 and y 28 fall
    // inside. Inside gives state 1 and a shown tooltip. The last move ends inside, so the tooltip
    // is still visible afterwards.
    for (const Case& c : moves) {
        button.UpdateHover(c.position);
        EXPECT_EQ(button.InsideState(), c.state) << c.position.x() << "," << c.position.y();
        EXPECT_EQ(button.IsTooltipShown(), c.shown) << c.position.x() << "," << c.position.y();
    }
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Laden");
    button.UpdateHover(QPoint(70, 5));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) << "hidden on leaving";

    // Press succeeds only inside and while enabled, and a disabled button ignores its show timer.
    // The single accepted press gives one SigPressed.
    EXPECT_TRUE(button.Press(QPoint(20, 20)));
    EXPECT_FALSE(button.Press(QPoint(40, 20)));
    button.SetEnabled(false);
    EXPECT_FALSE(button.Press(QPoint(20, 20)));
    button.OnShowTimer();
    EXPECT_FALSE(button.HasTimerFired()) << "a disabled button ignores its timer";
    button.SetEnabled(true);
    button.OnShowTimer();
    EXPECT_TRUE(button.HasTimerFired());
    EXPECT_EQ(pressed.size(), 1);
}
} // namespace
