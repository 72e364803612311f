/*
 * Tests CSlider, a labelled control built from a COpacitySlider bar and an optional spin box,
 * through real mouse, key and wheel input. Shown builds and activates a window holding one slider,
 * so the bar has real geometry and can take focus. SigValueChanged reports a new value and
 * SigControlFinished the end of an edit; the tests check how many of each every action produces.
 * The starting value is the middle of the range: 50 for 0..100 and 30 for -20..80. Key repeat
 * timing uses FakeClock, so the throttle is tested without real waiting.
 */
#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_OpacitySlider.h"
#include "toolkit/GUI_SpinBoxExt.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/WidgetInput.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using GUI::COpacitySlider;
using GUI::CSlider;

namespace {
class Sliders : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
    EngineScreen m_screen;
};

// A shown window holding one labelled slider of the given range.
struct Shown
{
    explicit Shown(int minimum = 0, int maximum = 100, bool spinBox = true)
    {
        // With spinBox false the shorter constructor is used, giving a slider without a spin box,
        // as the opacity test needs.
        slider = spinBox ? new CSlider(&window, "Radius", "", "", "px", minimum, maximum, 40)
                         : new CSlider(&window, "Radius", "", "");
        auto* column = new QVBoxLayout(&window);
        column->addWidget(slider);
        window.resize(400, 80);
        ShowAndActivate(&window);
    }
    QWidget window;
    CSlider* slider = nullptr;
};

// Clicks on the bar at a fraction of its width (away from the handle).
void ClickBarAt(COpacitySlider* bar, double fraction)
{
    // fraction * (width - 1) maps 0.0 to the leftmost pixel and 1.0 to the rightmost. Both points
    // are far from the handle, which starts in the middle.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(fraction * (bar->width() - 1)), bar->height() / 2));
}
} // namespace

TEST_F(Sliders, SingleStepFollowsTheSpanAndMovesTheBar)
{
    const struct
    {
        int maximum;
        int step;
    } cases[] = {{100, 5}, {50, 2}, {29, 1}, {1000, 50}, {15000, 1000}, {14999, 500}, {300, 25}, {60, 5}};
    for (const auto& c : cases)
    {
        Shown shown(0, c.maximum);
        COpacitySlider* bar = shown.slider->Bar();
        EXPECT_EQ(bar->singleStep(), c.step) << c.maximum;
        bar->setFocus();
        const int before = shown.slider->Value();
        QTest::keyClick(bar, Qt::Key_Right);
        // One Right key moves the value by exactly one single step, and the spin box shows the
        // same value.
        EXPECT_EQ(shown.slider->Value(), before + c.step) << c.maximum;
        EXPECT_EQ(shown.slider->SpinBox()->value(), before + c.step) << c.maximum;
    }
}

TEST_F(Sliders, DragWithoutTrackingAnnouncesOnlyOnRelease)
{
    for (const bool tracking : {false, true})
    {
        Shown shown;
        shown.slider->SetTracking(tracking);
        QSignalSpy changed(shown.slider, &CSlider::SigValueChanged);
        QSignalSpy finished(shown.slider, &CSlider::SigControlFinished);

        // Without tracking, no SigValueChanged is emitted during the drag and one is emitted on
        // release. With tracking, the release adds none. Either way SigControlFinished comes once,
        // on release.
        DragHandle(shown.slider->Bar(), 60, 3);
        EXPECT_GT(shown.slider->Bar()->value(), 50);
        EXPECT_EQ(changed.count() > 0, tracking) << tracking;
        EXPECT_EQ(finished.count(), 0) << tracking;
        const int duringDrag = changed.count();

        QTest::mouseRelease(shown.slider->Bar(), Qt::LeftButton, Qt::NoModifier,
                            HandleCentre(shown.slider->Bar()));
        EXPECT_EQ(changed.count(), tracking ? duringDrag : 1) << tracking;
        EXPECT_EQ(finished.count(), 1) << tracking;
        EXPECT_EQ(shown.slider->Value(), shown.slider->Bar()->value());
        EXPECT_EQ(shown.slider->SpinBox()->value(), shown.slider->Value());
    }
}

TEST_F(Sliders, SilentSetClampsAndTheNextDragIsComparedWithIt)
{
    Shown shown;
    QSignalSpy changed(shown.slider, &CSlider::SigValueChanged);
    QSignalSpy finished(shown.slider, &CSlider::SigControlFinished);
    // A silent set clamps 400 to the maximum 100 without any signal. The clamped value becomes the
    // reference, so pressing and releasing the handle where it stands announces nothing.
    shown.slider->SetValue(400, true);
    EXPECT_EQ(shown.slider->Value(), 100);
    EXPECT_EQ(shown.slider->SpinBox()->value(), 100);
    EXPECT_EQ(changed.count(), 0);

    // Pressing and releasing the handle where it is changes nothing.
    const QPoint handle = HandleCentre(shown.slider->Bar());
    QTest::mousePress(shown.slider->Bar(), Qt::LeftButton, Qt::NoModifier, handle);
    QTest::mouseRelease(shown.slider->Bar(), Qt::LeftButton, Qt::NoModifier, handle);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(finished.count(), 0);

    // A non-silent set emits one change and one finish.
    shown.slider->SetValue(20, false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(Sliders, ClickOnTheGrooveJumpsThereAndFinishesTheEdit)
{
    const struct
    {
        double fraction;
        int value;
    } cases[] = {{0.0, 0}, {1.0, 100}};
    for (const auto& c : cases)
    {
        Shown shown;
        QSignalSpy changed(shown.slider, &CSlider::SigValueChanged);
        QSignalSpy finished(shown.slider, &CSlider::SigControlFinished);
        ClickBarAt(shown.slider->Bar(), c.fraction);
        EXPECT_EQ(shown.slider->Value(), c.value);
        EXPECT_EQ(shown.slider->SpinBox()->value(), c.value);
        // A click on the groove jumps straight to that end and counts as one whole edit.
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(finished.count(), 1);
    }
}

TEST_F(Sliders, ClickOnAGrooveNoWiderThanItsHandleLeavesTheValue)
{
    QWidget window;
    auto* bar = new COpacitySlider(0, 100, &window);
    const int handleWidth = SliderPart(bar, QStyle::SC_SliderHandle).width();
    // The bar is two pixels narrower than its handle, but at least one pixel wide. The handle has
    // no room to move, so the value stays at 50 and no signal is emitted.
    bar->setGeometry(0, 0, std::max(1, handleWidth - 2), 20);
    window.resize(200, 40);
    ShowAndActivate(&window);
    QSignalSpy changed(bar, &COpacitySlider::SigValueChanged);
    // Released to the right, outside the handle.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() + 30, 10));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() + 30, 10));
    EXPECT_EQ(bar->value(), 50);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(Sliders, DoubleClickOnTheHandleResetsOnTheGrooveItPositions)
{
    Shown shown;
    CSlider* slider = shown.slider;
    // The default fraction 0.25 of the range 0..100 gives 25. A double click on the handle resets
    // to it even after the value is set to 80.
    slider->SetDefaultFraction(0.25f);
    slider->SetValue(80, true);
    COpacitySlider* bar = slider->Bar();

    // A real double click: press, release, double click, release.
    const auto doubleClick = [bar](QPoint at) {
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at);
    };
    doubleClick(HandleCentre(bar));
    EXPECT_EQ(slider->Value(), 25);
    EXPECT_EQ(slider->SpinBox()->value(), 25);

    // A double click at the right end of the groove moves the value to 100 instead of resetting
    // it.
    doubleClick(QPoint(bar->width() - 1, bar->height() / 2));
    EXPECT_EQ(slider->Value(), 100);
}

TEST_F(Sliders, ArrowKeysStepTheBarAndStayThereOtherKeysRepeatAtMostEvery100ms)
{
    // Time for the repeat throttle is advanced by hand with Advance, not by waiting.
    FakeClock clock;
    struct Parent : QWidget
    {
        int keys = 0;
        void keyPressEvent(QKeyEvent* event) override
        {
            ++keys;
            QWidget::keyPressEvent(event);
        }
    } window;
    auto* bar = new COpacitySlider(0, 100, &window);
    bar->setSingleStep(5);
    window.resize(300, 40);
    bar->setGeometry(0, 0, 300, 20);
    ShowAndActivate(&window);
    bar->setFocus();

    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->value(), 55);
    QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(bar->value(), 45);
    // Arrow keys are consumed by the bar, so the parent's key handler never runs.
    EXPECT_EQ(window.keys, 0);

    // Up held down: presses every 30 ms go through at most every 100 ms.
    int moves = 0;
    for (int i = 0; i < 10; ++i)
    {
        const int before = bar->value();
        QTest::keyClick(bar, Qt::Key_Up);
        moves += bar->value() != before ? 1 : 0;
        clock.Advance(30);
    }
    // Presses come at 0, 30, and so on up to 270 ms. The first is taken, and after that the next
    // press at least 100 ms after the last accepted one: 120, then 240.
    EXPECT_EQ(moves, 3); // at 0, 120 and 240 ms
}

TEST_F(Sliders, WheelOverAnUnfocusedBarOrSpinBoxScrollsThePanel)
{
    QScrollArea area;
    area.resize(300, 100);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* slider = new CSlider(page, "Radius", "", "", "px", 0, 100, 40);
    column->addWidget(slider);
    column->addSpacing(1000);
    area.setWidget(page);
    ShowAndActivate(&area);
    QScrollBar* scroll = area.verticalScrollBar();

    // While unfocused, neither the bar nor the spin box takes the wheel. The scroll area scrolls
    // and the value stays at 50. Once the bar has focus, the wheel changes the value and the area
    // stays put.
    for (QWidget* target : {static_cast<QWidget*>(slider->Bar()), static_cast<QWidget*>(slider->SpinBox())})
    {
        target->clearFocus();
        scroll->setValue(0);
        EXPECT_TRUE(SendWheel(target, target->rect().center(), -1));
        EXPECT_EQ(slider->Value(), 50);
        EXPECT_GT(scroll->value(), 0);
    }
    slider->Bar()->setFocus();
    scroll->setValue(0);
    ASSERT_TRUE(slider->Bar()->hasFocus());
    EXPECT_TRUE(SendWheel(slider->Bar(), slider->Bar()->rect().center(), 1));
    EXPECT_EQ(slider->Value(), 55) << "one notch is one single step";
    EXPECT_EQ(slider->SpinBox()->value(), 55);
    EXPECT_EQ(scroll->value(), 0);
}

TEST_F(Sliders, OpacityFadesOnlySlidersWithoutSpinBox)
{
    for (const bool spinBox : {false, true})
    {
        Shown shown(0, 100, spinBox);
        const QImage opaque = shown.window.grab().toImage();
        shown.slider->SetOpacity(0.0f);
        const QImage faded = shown.window.grab().toImage();
        // Opacity 0 changes the rendering only without a spin box. With a spin box the grabbed
        // image stays pixel-identical.
        EXPECT_EQ(faded == opaque, spinBox) << spinBox;
    }
}

TEST_F(Sliders, MarkingColourShowsWhileTheValueLeavesNeutral)
{
    Shown shown;
    shown.slider->SetColorMarking(true);
    shown.slider->SetColor(QColor(0x20, 0x40, 0x60));
    COpacitySlider* bar = shown.slider->Bar();
    // The starting value is neutral. One step right leaves it and puts the marking colour, as
    // #204060, into the bar's sheet. Stepping back removes the colour again.
    EXPECT_TRUE(shown.slider->IsAtNeutral());
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_FALSE(shown.slider->IsAtNeutral());
    EXPECT_TRUE(bar->styleSheet().contains("background: #204060"));
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_TRUE(shown.slider->IsAtNeutral());
    EXPECT_FALSE(bar->styleSheet().contains("#204060"));
}

TEST_F(Sliders, ReturnInTheSpinBoxCommitsMovesFocusToTheBarAndSparesTheDefaultButton)
{
    QDialog dialog;
    auto* column = new QVBoxLayout(&dialog);
    auto* slider = new CSlider(&dialog, "Radius", "", "", "px", 0, 100, 40);
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    column->addWidget(slider);
    column->addWidget(ok);
    ShowAndActivate(&dialog);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy changed(slider, &CSlider::SigValueChanged);
    QSignalSpy finished(slider, &CSlider::SigControlFinished);

    CoutCapture out;
    // Committing 70 in the spin box updates the bar and emits each signal once. The dialog's
    // default button is not triggered, and focus moves to the bar. find is used because other
    // output may come before the diagnostic line.
    TypeAndCommit(slider->SpinBox(), "70");
    EXPECT_EQ(slider->Value(), 70);
    EXPECT_EQ(slider->Bar()->value(), 70);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_TRUE(slider->Bar()->hasFocus());
    EXPECT_NE(out.Text().find("GUI::CSlider::event() -> Focus of spinbox removed.\n"), std::string::npos);
}

TEST_F(Sliders, FractionsAndStepsOfTheLabelledSlider)
{
    Shown shown(-50, 150);
    CSlider* slider = shown.slider;
    QSignalSpy changed(slider, &CSlider::SigValueChanged);
    QSignalSpy finished(slider, &CSlider::SigControlFinished);
    // On -50..150 the fraction 0.25 gives -50 + 0.25 * 200 = 0, and ValueFraction reads back 0.25.
    slider->SetValueFraction(0.25f, false);
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_FLOAT_EQ(slider->ValueFraction(), 0.25f);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);

    // The span of 200 gives a single step of 10, so one step from 0 lands on 10 and finishes an
    // edit.
    slider->SingleStepPlus();
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(finished.count(), 2);
    // With the controls disabled, steps in both directions are ignored and the spin box is
    // disabled too.
    slider->SetControlsEnabled(false);
    slider->SingleStepPlus();
    slider->SingleStepMinus();
    EXPECT_EQ(slider->Value(), 10) << "a disabled slider does not step";
    EXPECT_FALSE(slider->SpinBox()->isEnabled());

    // An empty range 7..7 reports fraction 0 and a step of 1 instead of dividing by its zero span.
    Shown empty(7, 7);
    EXPECT_EQ(empty.slider->ValueFraction(), 0.0f);
    EXPECT_EQ(empty.slider->Bar()->singleStep(), 1);
}

TEST_F(Sliders, EmptyEndTextsShowTheRangeEnds)
{
    // Empty end texts are replaced by the range ends -20 and 80, and the unit "px" gets its own
    // label.
    Shown shown(-20, 80);
    QStringList texts;
    for (QLabel* label : shown.slider->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("-20"));
    EXPECT_TRUE(texts.contains("80"));
    EXPECT_TRUE(texts.contains("px"));
    EXPECT_EQ(shown.slider->Value(), 30);
}
