/*
 * Tests CCheckBox signalling and colour marking, CBaseLabel geometry, border drawing from the
 * theme, and the themed sheets of CLine and CScrollArea. SetUp swaps the global StyleTheme for a
 * default-constructed one and TearDown restores the saved theme. This matters because expected
 * colours are read from the theme with applyStylePlaceholders and one test changes m_iStyleCode.
 * Comparing against expanded placeholders keeps the expectations tied to whatever the default
 * theme holds.
 */
#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/GUI_CheckBox.h"
#include "toolkit/GUI_Frames.h"
#include "toolkit/GUI_StyleColors.h"
#include "toolkit/GUI_StyleTheme.h"

#include "tests/common/QtTestApp.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
class SmallWidgets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        m_saved = GUI::StyleTheme();
        GUI::StyleTheme() = GUI::CStyleTheme();
    }
    void TearDown() override { GUI::StyleTheme() = m_saved; }
    GUI::CStyleTheme m_saved;
};

void Click(QWidget* widget)
{
    // The click lands at x = 8, vertically centred, near the left edge where the indicator is
    // drawn.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(8, widget->height() / 2));
}

// Marking gives both the checked and the unchecked indicator the marking colour. In the default
// case that is #ff0000.
const char* const kMarking = "QCheckBox::indicator:checked { background: #ff0000; }"
                             "QCheckBox::indicator:unchecked { background: #ff0000; }";
} // namespace

TEST_F(SmallWidgets, CheckBoxSilentSetThenClickAnnouncesOnce)
{
    GUI::CCheckBox box;
    box.resize(100, 24);
    box.show();
    QSignalSpy changed(&box, &GUI::CCheckBox::SigValueChanged);
    QSignalSpy toggled(&box, &QCheckBox::toggled);
    // A silent set emits neither the box's own signal nor toggled.
    box.SetChecked(true, true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(toggled.count(), 0);
    Click(&box);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(changed.count(), 1);
    // Setting the announced state again announces nothing.
    box.SetChecked(false, false);
    EXPECT_EQ(changed.count(), 1);
    box.SetChecked(true, false);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(SmallWidgets, CheckBoxMarksStatesAwayFromNeutral)
{
    GUI::CCheckBox box;
    box.resize(100, 24);
    box.show();
    box.SetColorMarking(true);
    // With false as the neutral state, unchecked shows no sheet and checked shows the marking
    // sheet. A silent set still restyles, and it uses the colour given by SetColor.
    box.SetNeutralState(false);
    EXPECT_TRUE(box.IsAtNeutral());
    EXPECT_EQ(box.styleSheet(), QString());
    Click(&box);
    EXPECT_TRUE(box.isChecked());
    EXPECT_FALSE(box.IsAtNeutral());
    EXPECT_EQ(box.styleSheet(), QString(kMarking));
    Click(&box);
    EXPECT_EQ(box.styleSheet(), QString());
    box.SetColor(QColor(0, 0x80, 0xff));
    box.SetChecked(true, true);
    EXPECT_EQ(box.styleSheet(), QString(kMarking).replace("#ff0000", "#0080ff"));
    // Without marking nothing is coloured.
    GUI::CCheckBox plain;
    // Without marking, a non-neutral state still leaves the sheet empty.
    plain.SetChecked(true, false);
    EXPECT_FALSE(plain.IsAtNeutral());
    EXPECT_EQ(plain.styleSheet(), QString());
}

TEST_F(SmallWidgets, BaseLabelRectangles)
{
    GUI::CBaseLabel label;
    label.resize(10, 10);
    // A negative border is stored as 0. On a 10x10 label, border 5 leaves an empty rectangle and
    // border 4 leaves 2x2 at (4, 4). PixmapRect is empty until a pixmap is set and then takes the
    // pixmap's size.
    label.SetBorder(-3);
    EXPECT_EQ(label.Border(), 0.0f);
    label.SetBorder(5);
    EXPECT_EQ(label.ImageRect(), QRectF(0, 0, 0, 0));
    label.SetBorder(4);
    EXPECT_EQ(label.ImageRect(), QRectF(4, 4, 2, 2));
    EXPECT_EQ(label.PixmapRect(), QRectF(0, 0, 0, 0));
    label.setPixmap(QPixmap(7, 3));
    EXPECT_EQ(label.PixmapRect(), QRectF(0, 0, 7, 3));

    // With border 4 and a 2x2 inner area, (25, 5) maps to x clamped to 1.0 and y = (5 - 4) / 2 =
    // 0.5. (-4, 12) clamps to (0, 1). A zero-width label gives (0, 0).
    EXPECT_EQ(label.MapToRelative(QPoint(25, 5)), QPointF(1.0, 0.5));
    EXPECT_EQ(label.MapToRelative(QPointF(-4, 12)), QPointF(0.0, 1.0));
    label.resize(0, 10);
    EXPECT_EQ(label.MapToRelative(QPoint(5, 5)), QPointF(0, 0));
}

TEST_F(SmallWidgets, StyleBorderFollowsTheThemeAndSkipsUnparsableColours)
{
    GUI::CBaseLabel label;
    label.resize(12, 8);
    QImage image(12, 8, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The theme's border colour is painted on the outer ring of pixels, corners and bottom
        // edge included, and the inside stays white. The expanded placeholder must equal
        // QColor::name, which is lowercase #rrggbb.
        GUI::DrawStyleBorder(&label, &painter);
    }
    const QString border = GUI::StyleTheme().applyStylePlaceholders("#STYLE_BORDERCOLOR", GUI::eSTYLE_ALLGROUPS);
    EXPECT_EQ(QColor(image.pixel(0, 0)).name(), border);
    EXPECT_EQ(QColor(image.pixel(11, 7)).name(), border);
    EXPECT_EQ(QColor(image.pixel(5, 7)).name(), border);
    EXPECT_EQ(image.pixel(5, 4), QColor(Qt::white).rgba());

    QImage clean(12, 8, QImage::Format_ARGB32);
    clean.fill(Qt::white);
    const QImage before = clean;
    {
        QPainter painter(&clean);
        // Neither an unexpanded placeholder nor "zz" parses as a hex colour, so nothing is drawn.
        // A null label or painter is ignored as well, and the image must come out unchanged.
        GUI::DrawBorderInHexColor(&label, &painter, "STYLE_BORDERCOLOR");
        GUI::DrawBorderInHexColor(&label, &painter, "zz");
        GUI::DrawStyleBorder(nullptr, &painter);
        GUI::DrawStyleBorder(&label, nullptr);
    }
    EXPECT_EQ(clean, before);

    const QString background = GUI::StyleTheme().applyStylePlaceholders("#STYLE_BACKGROUND", GUI::eSTYLE_ALLGROUPS);
    EXPECT_EQ(GUI::StyleBackgroundColor().name(), background);
}

TEST_F(SmallWidgets, LineAndScrollAreaTakeThemedStylesWhenShown)
{
    GUI::CLine line;
    // The object name is what the #CLine selector matches. The sheet stays empty until the line is
    // first shown. These placeholders are expanded without a leading #, so the sheet adds one
    // itself.
    EXPECT_EQ(line.objectName(), "CLine");
    EXPECT_EQ(line.frameShape(), QFrame::HLine);
    EXPECT_TRUE(line.styleSheet().isEmpty());
    line.show();
    const QString box = GUI::StyleTheme().applyStylePlaceholders("STYLE_BOXCOLOR", GUI::eSTYLE_ALLGROUPS);
    EXPECT_EQ(line.styleSheet(), "#CLine { background-color:#" + box + "; color:#" +
                                     GUI::StyleTheme().applyStylePlaceholders("STYLE_BORDERCOLOR",
                                                                              GUI::eSTYLE_ALLGROUPS) +
                                     "; }");
    // A theme change reaches the line the next time it is shown.
    line.hide();
    // The style code changes while the line is hidden, and the next show rebuilds the sheet from
    // the changed theme.
    GUI::StyleTheme().m_iStyleCode = 3;
    line.show();
    EXPECT_TRUE(line.styleSheet().contains(
        GUI::StyleTheme().applyStylePlaceholders("STYLE_BOXCOLOR", GUI::eSTYLE_ALLGROUPS)));

    // The bool argument picks a 1px bordered sheet (true) or an empty one (false), applied once
    // the area is shown.
    GUI::CScrollArea bordered(nullptr, true);
    GUI::CScrollArea plain(nullptr, false);
    bordered.show();
    plain.show();
    EXPECT_TRUE(bordered.styleSheet().startsWith("QScrollArea { border: 1px solid; border-color: #"));
    EXPECT_TRUE(plain.styleSheet().isEmpty());

    GUI::CGlobalSectionFrame frame;
    EXPECT_EQ(frame.objectName(), "GlobalFrame");
}
