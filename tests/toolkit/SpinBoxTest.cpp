/*
 * Checks the project spin boxes: CSpinBox, CDoubleSpinBox and CSpinBoxExt. Their fixed size
 * follows the screen width class. CSpinBoxExt::SetValue clamps into the range, reports a real
 * change and signals it unless told to stay silent. A silent set becomes the baseline for later
 * typing. The wheel changes a value only when the field has focus and otherwise scrolls the
 * surrounding area. Colour marking, restyling on show and default values are also covered.
 */
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/GUI_SpinBoxExt.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/WidgetInput.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using GUI::CSpinBoxExt;

namespace {
class SpinBoxes : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
    EngineScreen m_screen;
};
} // namespace

TEST_F(SpinBoxes, SizeFollowsTheScreenClass)
{
    const struct
    {
        int screenWidth;
        QSize size;
    } cases[] = {{3840, {50, 28}}, {2560, {43, 24}}, {2559, {40, 22}}, {1920, {40, 22}}};
    for (const auto& c : cases)
    {
        m_screen.Set(c.screenWidth);
        GUI::CSpinBox integer(nullptr);
        GUI::CDoubleSpinBox floating(nullptr);
        CSpinBoxExt extended(nullptr, 0, 100);
        for (QWidget* field : {static_cast<QWidget*>(&integer), static_cast<QWidget*>(&floating),
                               static_cast<QWidget*>(&extended)})
        {
            // Minimum and maximum equal to the same size means the field cannot be resized by a
            // layout.
            EXPECT_EQ(field->minimumSize(), c.size) << c.screenWidth;
            EXPECT_EQ(field->maximumSize(), c.size) << c.screenWidth;
        }
    }
}

TEST_F(SpinBoxes, SetValueAnnouncesOnlyRealChangesAndClamps)
{
    // The field starts at 50. SetValue returns true only when the clamped value differs, so 101
    // after a clamp to 100 is no change, and the silent set to -5 changes the value to 0 without a
    // signal.
    CSpinBoxExt field(nullptr, 0, 100);
    QSignalSpy changed(&field, &CSpinBoxExt::SigValueChanged);
    EXPECT_EQ(field.value(), 50);
    EXPECT_FALSE(field.SetValue(50, false));
    EXPECT_TRUE(field.SetValue(250, false));
    EXPECT_EQ(field.value(), 100);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(field.SetValue(101, false));
    EXPECT_TRUE(field.SetValue(-5, true));
    EXPECT_EQ(field.value(), 0);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SpinBoxes, TypingAfterASilentSetIsComparedWithTheSilentValue)
{
    QWidget window;
    auto* field = new CSpinBoxExt(&window, 0, 100);
    ShowAndActivate(&window);
    QSignalSpy changed(field, &CSpinBoxExt::SigValueChanged);

    // The silent set to 30 still counts as a change, so typing 50 afterwards differs from it and
    // signals once.
    EXPECT_TRUE(field->SetValue(30, true));
    EXPECT_EQ(changed.count(), 0);
    TypeAndCommit(field, "50");
    EXPECT_EQ(field->value(), 50);
    EXPECT_EQ(changed.count(), 1);
    // Committing the same number again is no change.
    TypeAndCommit(field, "50");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SpinBoxes, WheelChangesTheValueOnlyWithFocusOtherwiseThePanelScrolls)
{
    QScrollArea area;
    area.resize(200, 120);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* integer = new GUI::CSpinBox(page);
    integer->setRange(0, 100);
    integer->setValue(50);
    auto* floating = new GUI::CDoubleSpinBox(page);
    floating->setRange(0.0, 10.0);
    floating->setValue(5.0);
    auto* extended = new CSpinBoxExt(page, 0, 100);
    column->addWidget(integer);
    column->addWidget(floating);
    column->addWidget(extended);
    // The spacing makes the page taller than the 120-pixel area, giving the scroll bar a range the
    // wheel can move.
    column->addSpacing(1000);
    area.setWidget(page);
    ShowAndActivate(&area);
    QScrollBar* bar = area.verticalScrollBar();

    for (QAbstractSpinBox* field : {static_cast<QAbstractSpinBox*>(integer), static_cast<QAbstractSpinBox*>(floating),
                                    static_cast<QAbstractSpinBox*>(extended)})
    {
        // The bar is reset before each wheel so any scrolling shows as a value above zero.
        bar->setValue(0);
        const QString before = field->text();
        field->clearFocus();
        EXPECT_TRUE(SendWheel(field, field->rect().center(), -1));
        EXPECT_EQ(field->text(), before);
        EXPECT_GT(bar->value(), 0) << "the surrounding panel scrolls";

        ClickInto(field);
        ASSERT_TRUE(field->hasFocus());
        EXPECT_EQ(field->focusPolicy(), Qt::WheelFocus);
        bar->setValue(0);
        EXPECT_TRUE(SendWheel(field, field->rect().center(), 1));
        EXPECT_NE(field->text(), before);
        EXPECT_EQ(bar->value(), 0);
    }
    integer->clearFocus();
    EXPECT_EQ(integer->focusPolicy(), Qt::StrongFocus);
}

// In a 0 to 100 field, 50 is neutral and unmarked, 80 is marked red, and typing 50 removes the
// mark again; the style sheet also keeps the up button at zero size.
TEST_F(SpinBoxes, MarkingColourFollowsTheDistanceFromNeutral)
{
    QWidget window;
    auto* field = new CSpinBoxExt(&window, 0, 100);
    field->SetColorMarking(true);
    ShowAndActivate(&window);
    const QString marked = "color: #ff0000";

    EXPECT_FALSE(field->styleSheet().contains(marked));
    EXPECT_TRUE(field->IsAtNeutral());
    field->SetValue(80, false);
    EXPECT_TRUE(field->styleSheet().contains(marked));
    EXPECT_FALSE(field->IsAtNeutral());
    TypeAndCommit(field, "50");
    EXPECT_FALSE(field->styleSheet().contains(marked));
    EXPECT_TRUE(field->styleSheet().contains("QSpinBox::up-button { width: 0px; height: 0px; }"));
}

// Styling waits until the field is shown, so a hidden field keeps its old sheet and picks up the
// set colour only on show.
TEST_F(SpinBoxes, HiddenFieldRestylesWhenShown)
{
    CSpinBoxExt field(nullptr, 0, 100);
    field.SetColorMarking(true);
    field.SetColor(QColor(0, 0x80, 0xff));
    field.SetValue(10, false);
    EXPECT_FALSE(field.styleSheet().contains("#0080ff"));
    field.show();
    EXPECT_TRUE(field.styleSheet().contains("color: #0080ff"));
}

// The default 500 is kept, but resetting clamps it to 100, after which IsDefault holds; a second
// reset changes nothing and sends no signal.
TEST_F(SpinBoxes, DefaultValueResetsAndIsClampedIntoTheRange)
{
    CSpinBoxExt field(nullptr, 0, 100);
    QSignalSpy changed(&field, &CSpinBoxExt::SigValueChanged);
    field.SetDefaultValue(500);
    EXPECT_FALSE(field.IsDefault());
    field.ResetToDefault(false);
    EXPECT_EQ(field.value(), 100);
    EXPECT_TRUE(field.IsDefault());
    EXPECT_EQ(changed.count(), 1);
    field.ResetToDefault(false);
    EXPECT_EQ(changed.count(), 1);
}
