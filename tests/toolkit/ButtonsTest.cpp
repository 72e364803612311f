/*
 * Drives the toolkit's push button, context-menu button, hide capsule, button group and the free
 * SetChecked and SetButtonStyle helpers with synthetic Qt events, and watches their signals with
 * QSignalSpy. Plain makes solid-colour icons whose cache keys tell which icon a button shows.
 * HoverToolTip delivers the help event a resting mouse would produce. WheelCounter counts wheel
 * events that reach a parent. Where the code under test prints diagnostics, CoutCapture collects
 * standard output and the exact text is compared.
 */
#include "toolkit/GUI_ButtonGroup.h"
#include "toolkit/GUI_ButtonStyles.h"
#include "toolkit/GUI_HideCapsule.h"
#include "toolkit/GUI_PushButton.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/WidgetInput.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {
class Buttons : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
    EngineScreen m_screen;
};

QIcon Plain(Qt::GlobalColor colour)
{
    // Each returned QIcon has its own cacheKey, so comparing keys later shows which of two icons a
    // button holds.
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

void HoverToolTip(QWidget* button)
{
    const QPoint at(5, 5);
    // The ToolTip help event carries the local point (5, 5) and its global position. sendEvent
    // delivers it at once, so the tooltip state can be checked right after.
    QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
    QApplication::sendEvent(button, &help);
}

// A parent that counts the wheel events reaching it.
class WheelCounter : public QWidget
{
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        ++wheels;
        // Accepting the event ends propagation here, so the count is exactly the number of wheel
        // events the child let through.
        event->accept();
    }
};
} // namespace

TEST_F(Buttons, IconFollowsTheEnabledState)
{
    const QIcon on = Plain(Qt::green);
    const QIcon off = Plain(Qt::gray);
    GUI::CPushButton both;
    both.SetIcons(on, off);
    both.show();
    // While the button is enabled it shows the first icon passed to SetIcons, and while disabled
    // it shows the second. Each later state change swaps the icon again.
    EXPECT_EQ(both.icon().cacheKey(), on.cacheKey());
    both.setEnabled(false);
    EXPECT_EQ(both.icon().cacheKey(), off.cacheKey());
    both.setEnabled(true);
    EXPECT_EQ(both.icon().cacheKey(), on.cacheKey());

    GUI::CPushButton only("Text");
    // With an empty disabled icon, the enabled icon stays in place when the button is disabled.
    only.SetIcons(on, QIcon());
    only.show();
    only.setEnabled(false);
    EXPECT_EQ(only.icon().cacheKey(), on.cacheKey());
    // A parentless CPushButton is expected to have both default flags off.
    EXPECT_FALSE(only.isDefault());
    EXPECT_FALSE(only.autoDefault());
}

TEST_F(Buttons, ToolTipsCanBeSwitchedOff)
{
    GUI::CPushButton button("B");
    button.setToolTip("Hilfe");
    ShowAndActivate(&button);
    // m_bToolTips is read when each ToolTip event arrives, so switching it after the button is
    // shown applies to the next event.
    button.m_bToolTips = false;
    HoverToolTip(&button);
    EXPECT_FALSE(QToolTip::isVisible());

    // A help event with tips off must also hide a tip that is already visible, not only refuse to
    // open a new one.
    QToolTip::showText(button.mapToGlobal(QPoint(5, 5)), "sichtbar", &button);
    ASSERT_TRUE(QToolTip::isVisible());
    HoverToolTip(&button);
    QTest::qWait(500); // the tip fades out after 300 ms
    EXPECT_FALSE(QToolTip::isVisible());

    button.m_bToolTips = true;
    HoverToolTip(&button);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Hilfe");
    QToolTip::hideText();
}

TEST_F(Buttons, EnterLeaveColourFrameAndWheel)
{
    WheelCounter parent;
    auto* button = new GUI::CPushButton(&parent, true);
    button->setGeometry(0, 0, 50, 20);
    parent.resize(60, 30);
    parent.show();
    QSignalSpy enter(button, &GUI::CPushButton::SigEnter);
    QSignalSpy leave(button, &GUI::CPushButton::SigLeave);
    // The old position (-1, -1) lies outside the button. Each hover event must produce exactly one
    // SigEnter or SigLeave.
    QHoverEvent in(QEvent::HoverEnter, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
    QHoverEvent out(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(5, 5));
    QApplication::sendEvent(button, &in);
    QApplication::sendEvent(button, &out);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);

    button->SetColor(QColor(0x12, 0x34, 0x56));
    button->SetColorFrame(true);
    // The frame uses the SetColor colour as lowercase #rrggbb in a 2px solid border. Turning the
    // frame off empties the sheet completely.
    EXPECT_EQ(button->styleSheet(), "QPushButton { border: 2px solid #123456; }");
    button->SetColorFrame(false);
    EXPECT_TRUE(button->styleSheet().isEmpty());

    // While the button is disabled, the test expects exactly one wheel event to reach the parent.
    button->setEnabled(false);
    SendWheel(button, QPoint(5, 5));
    EXPECT_EQ(parent.wheels, 1);
}

TEST_F(Buttons, ContextMenuButtonReportsOnlyWhenAllowed)
{
    // A report needs an id other than -1, an enabled button and, when checkedOnly is set, a
    // checked button. Each non-reporting row breaks one of these conditions.
    const struct
    {
        int id;
        bool enabled;
        bool checkedOnly;
        bool checked;
        bool reports;
    } cases[] = {
        {-1, true, false, false, false}, {3, false, false, false, false}, {3, true, true, false, false},
        {3, true, true, true, true},     {3, true, false, false, true},
    };
    for (const auto& c : cases) {
        GUI::CContextMenuPushButton button;
        button.resize(40, 20);
        button.setCheckable(true);
        button.setChecked(c.checked);
        button.SetId(c.id);
        button.SetCheckedOnly(c.checkedOnly);
        button.setEnabled(c.enabled);
        button.show();
        QSignalSpy menu(&button, &GUI::CContextMenuPushButton::SigContextMenu);
        const QPoint at(4, 6);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, button.mapToGlobal(at));
        // Marking the event spontaneous and delivering it through notify makes it look like a
        // platform event. sendEvent would leave it non-spontaneous.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(&button, &event);
        ASSERT_EQ(menu.count(), c.reports ? 1 : 0) << c.id << c.enabled << c.checkedOnly << c.checked;
        if (c.reports) {
            // The signal carries the button's id and the global position of the click.
            EXPECT_EQ(menu[0][0].toInt(), 3);
            EXPECT_EQ(menu[0][1].toPoint(), button.mapToGlobal(at));
        }
    }
}

TEST_F(Buttons, CapsuleShowsOneButtonOrThePlaceholder)
{
    GUI::CPushButtonHideCapsule capsule;
    auto* first = new QPushButton("Eins");
    auto* second = new QPushButton("Zwei");
    first->setFixedSize(70, 24);
    // AddObject returns -1 for null and the existing index for a widget added again. The page
    // count of 3 is the placeholder page plus the two buttons. ShowObject(-1) shows page 0, so
    // object index i sits on page i + 1.
    EXPECT_EQ(capsule.AddObject(nullptr), -1);
    EXPECT_EQ(capsule.AddObject(first), 0);
    EXPECT_EQ(capsule.AddObject(second), 1);
    EXPECT_EQ(capsule.AddObject(first), 0); // not added twice
    EXPECT_EQ(capsule.count(), 3);
    capsule.show();

    capsule.ShowObject(1);
    // Showing one object leaves every other added object disabled.
    EXPECT_FALSE(first->isEnabled());
    EXPECT_TRUE(second->isEnabled());
    EXPECT_EQ(capsule.currentWidget(), second);

    capsule.ShowObject(-1);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(second->isEnabled());
    EXPECT_EQ(capsule.currentIndex(), 0);
    // Here the placeholder page and the capsule both take the 70x24 fixed size of the first
    // button.
    EXPECT_EQ(capsule.currentWidget()->size(), QSize(70, 24));
    EXPECT_EQ(capsule.size(), QSize(70, 24));

    CoutCapture out;
    EXPECT_EQ(capsule.GetObject(5), nullptr);
    // An out-of-range index returns null and prints exactly this line.
    EXPECT_EQ(out.Text(), "GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n");
    EXPECT_EQ(capsule.GetObject(1), second);
}

TEST_F(Buttons, GroupThatMayNotBeEmptyKeepsItsButtonChecked)
{
    QWidget window;
    auto* a = new QPushButton("A", &window);
    auto* b = new QPushButton("B", &window);
    a->setGeometry(0, 0, 40, 20);
    b->setGeometry(50, 0, 40, 20);
    a->setCheckable(true);
    b->setCheckable(true);
    // Constructed with false, the group must keep one button checked. Clicking the checked button
    // again leaves it checked, emits nothing and prints two diagnostic lines.
    GUI::CButtonGroup group(false);
    group.AddButton(a, 10);
    group.AddButton(b, 20);
    window.show();
    QSignalSpy pressed(&group, &GUI::CButtonGroup::SigButtonPressed);

    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_TRUE(a->isChecked());
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0][0].toInt(), 10);

    CoutCapture out;
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(out.Text(), "CButtonGroup::OnButtonClicked(): -1\n"
                          "CButtonGroup::OnButtonClicked(): -> Button cannot be disabled.\n");

    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(pressed.last()[0].toInt(), 20);

    // The second argument of SetCurrentId silences the signal. With true the count stays at 2, and
    // with false it rises to 3.
    group.SetCurrentId(10, true);
    EXPECT_TRUE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(pressed.count(), 2);
    group.SetCurrentId(20, false);
    EXPECT_EQ(pressed.count(), 3);
    // IndexOfId gives the position in AddButton order, and -1 for an unknown id.
    EXPECT_EQ(group.IndexOfId(20), 1);
    EXPECT_EQ(group.IndexOfId(7), -1);
    group.SetEnabled(false);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
}

TEST_F(Buttons, GroupThatMayBeEmptyUnchecksAll)
{
    QWidget window;
    auto* a = new QPushButton("A", &window);
    a->setCheckable(true);
    a->resize(40, 20);
    // Constructed with true, the group lets its button be unchecked. The second click emits -1 for
    // "no button". Adding a null button leaves the emitted ids undisturbed.
    GUI::CButtonGroup group(true);
    group.AddButton(a, 4);
    group.AddButton(nullptr, 5);
    window.show();
    QSignalSpy pressed(&group, &GUI::CButtonGroup::SigButtonPressed);
    QTest::mouseClick(a, Qt::LeftButton);
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_FALSE(a->isChecked());
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed[1][0].toInt(), -1);
}

TEST_F(Buttons, SetCheckedAndSetButtonStyle)
{
    QPushButton button;
    button.setCheckable(true);
    QSignalSpy toggled(&button, &QPushButton::toggled);
    // Signals are blocked beforehand, yet the first call with false emits toggled. After either
    // call the button is left unblocked, not in its earlier blocked state.
    button.blockSignals(true);
    GUI::SetChecked(&button, true, false);
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_FALSE(button.signalsBlocked());
    GUI::SetChecked(&button, false, true);
    EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_FALSE(button.signalsBlocked());

    QPushButton reference;
    // The first expansion hands the theme's colours to the engine, which the
    // checkable style is mixed from: settle them before comparing.
    GUI::SetCheckableButtonStyle(&reference);
    GUI::SetCheckableButtonStyle(&reference);
    // A checkable button gets the checkable style, and a non-checkable one gets the green style.
    GUI::SetButtonStyle(&button);
    EXPECT_EQ(button.styleSheet(), reference.styleSheet());
    QPushButton plain;
    GUI::SetGreenButtonStyle(&reference);
    GUI::SetButtonStyle(&plain);
    EXPECT_EQ(plain.styleSheet(), reference.styleSheet());
    // Both helpers must simply return when given null.
    GUI::SetButtonStyle(nullptr);
    GUI::SetChecked(nullptr, true, true);
}
