// The interface colour window shown offscreen and used as a user does: clicks
// on the colour field, the check boxes and the two buttons.
#include "presets/HDRStyleColorLabel.h"
#include "presets/HDRStyleSelectWindow.h"

#include "engine/pixels/MP_ColorFields.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {
class StyleSelectWindow : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }

    // The colour the field shows at (x, y) for the bright flag.
    static int FieldColour(float x, float y, bool bright)
    {
        // A scratch buffer of 350 x 150, the field's own size, with a row stride of 350; only the
        // returned colour is used.
        std::vector<uint32_t> pixels(350 * 150);
        return MP_DrawStyleColorField(pixels.data(), 350, 150, 350, x, y, bright ? 1 : 0);
    }
    // On the box's indicator, where a click toggles it.
    static void ClickCheckBox(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    }
    static QPoint At(const QWidget* w, float fx, float fy)
    {
        // Fractions of the widget's size are truncated to whole pixels, so 0.7 and 0.4 of a 350 x
        // 150 field give (245, 60).
        return QPoint(int(fx * float(w->width())), int(fy * float(w->height())));
    }

    TempHome m_home;
    EngineScreen m_screen{1920};
};
} // namespace

TEST_F(StyleSelectWindow, TheBrightFlagFollowsTheCommittedColourOnShow)
{
    const struct
    {
        int colour;
        bool bright;
    } cases[] = {{0x808080, true}, {0x7F7F7F, false}, {0xFF0000, false}, {0xFFFF00, true}};
    HDRStyleSelectWindow window(nullptr);
    // One window serves every case, and each case commits its colour before show because the flag
    // is set when the window is shown.
    for (const auto& c : cases) {
        window.setColorAndBorder(c.colour, false);
        window.show();
        EXPECT_EQ(window.brightCheckBox()->isChecked(), c.bright) << std::hex << c.colour;
        // Until a pick the committed colour itself stays pending and previewed,
        // whatever the field shows under the marker.
        EXPECT_EQ(window.pendingColor(), c.colour);
        const QImage preview = window.colorPreview()->pixmap().toImage();
        // The mask drops the alpha byte of the preview's pixel.
        EXPECT_EQ(preview.pixel(10, 10) & 0xFFFFFF, uint32_t(c.colour));
        window.close();
    }
}

TEST_F(StyleSelectWindow, TheFieldReportsClampedFractions)
{
    HDRStyleSelectWindow window(nullptr);
    window.setColorAndBorder(0x404040, true);
    window.show();
    HDRStyleColorLabel* field = window.colorField();
    ASSERT_EQ(field->size(), QSize(350, 150));
    QSignalSpy spy(field, &HDRStyleColorLabel::valueSelected);
    const struct
    {
        QPoint at;
        float x;
        float y;
    } cases[] = {
        {QPoint(0, 75), 0.001f, 0.5f},
        {QPoint(350, 75), 0.999f, 0.5f},
        {QPoint(175, 0), 0.5f, 0.001f},
        {QPoint(70, 150), 0.2f, 0.999f},
    };
    // Clicks on the edges come back clamped: x 0 gives 0.001, x 350 gives 0.999, and (70, 150)
    // gives 0.2 and 0.999, since 70/350 = 0.2.
    for (const auto& c : cases) {
        spy.clear();
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, c.at);
        ASSERT_EQ(spy.size(), 1);
        EXPECT_FLOAT_EQ(spy[0][0].toFloat(), c.x) << c.at.x();
        EXPECT_FLOAT_EQ(spy[0][1].toFloat(), c.y) << c.at.y();
        // The window stores the same fractions that the signal carried.
        EXPECT_FLOAT_EQ(window.fieldX(), c.x);
        EXPECT_FLOAT_EQ(window.fieldY(), c.y);
    }
    // A drag reports every position it passes.
    spy.clear();
    // The press at (35, 30) reports 0.1 and 0.2, the move to (105, 45) reports 0.3 and 0.3, and
    // the release adds none, so there are two emissions in all.
    QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, QPoint(35, 30));
    // The move event is built by hand because it must carry the held left button in its buttons
    // argument.
    QMouseEvent move(QEvent::MouseMove, QPointF(105, 45), field->mapToGlobal(QPointF(105, 45)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, QPoint(105, 45));
    ASSERT_EQ(spy.size(), 2);
    EXPECT_FLOAT_EQ(spy[1][0].toFloat(), 0.3f);
    EXPECT_FLOAT_EQ(spy[1][1].toFloat(), 0.3f);
    window.close();
}

TEST_F(StyleSelectWindow, ApplyHandsBackTheMarkedColourAndDiscardTheCommittedOne)
{
    const struct
    {
        bool apply;
        bool toggleRounded;
    } cases[] = {{true, false}, {true, true}, {false, true}};
    for (const auto& c : cases) {
        HDRStyleSelectWindow window(nullptr);
        window.setColorAndBorder(0x334455, false);
        window.show();
        EXPECT_FALSE(window.borderCheckBox()->isChecked());
        const QPoint at = At(window.colorField(), 0.7f, 0.4f);
        QTest::mouseClick(window.colorField(), Qt::LeftButton, Qt::NoModifier, at);
        // The expected colour is computed separately from the window's stored fractions and bright
        // flag.
        const int marked = FieldColour(window.fieldX(), window.fieldY(), window.brightCheckBox()->isChecked());
        EXPECT_EQ(window.pendingColor(), marked);
        // The marked colour must differ from the committed one, or apply and discard could not be
        // told apart.
        ASSERT_NE(marked, 0x334455);
        if (c.toggleRounded)
            ClickCheckBox(window.borderCheckBox());
        QTest::mouseClick(c.apply ? window.confirmButton() : window.discardButton(), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.resultColor(), c.apply ? marked : 0x334455);
        // The border is true only when the window is applied after toggling it from the committed
        // false.
        EXPECT_EQ(window.resultBorder(), c.apply && c.toggleRounded);
    }
}

TEST_F(StyleSelectWindow, TheBrightSwitchChangesThePendingColourInPlace)
{
    HDRStyleSelectWindow window(nullptr);
    window.setColorAndBorder(0x2060A0, false);
    window.show();
    QTest::mouseClick(window.colorField(), Qt::LeftButton, Qt::NoModifier, At(window.colorField(), 0.3f, 0.5f));
    // Position, flag and colour are taken before the switch so that the state afterwards can be
    // compared with them.
    const float x = window.fieldX(), y = window.fieldY();
    const bool bright = window.brightCheckBox()->isChecked();
    const int before = window.pendingColor();
    ClickCheckBox(window.brightCheckBox());
    EXPECT_EQ(window.brightCheckBox()->isChecked(), !bright);
    EXPECT_FLOAT_EQ(window.fieldX(), x);
    EXPECT_FLOAT_EQ(window.fieldY(), y);
    EXPECT_NE(window.pendingColor(), before);
    // After the switch, the pending colour is the field's colour at the same point under the
    // flipped flag.
    EXPECT_EQ(window.pendingColor(), FieldColour(x, y, !bright));
    window.close();
}
