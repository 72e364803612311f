/*
 * Drives HDRSlider, a labelled parameter slider made of an inner bar and a spin box, through real
 * mouse, key and wheel input on shown windows. Spies on its three signals check when a change is
 * announced: valueUpdated for a new value, controlUpdated during a live drag, and controlFinished
 * when an interaction ends. FakeClock replaces time for the double-press and key-repeat limits,
 * and image grabs check how the spin box is drawn.
 */
#include "toolkit/HDRInnerSlider.h"
#include "toolkit/HDRSlider.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/WidgetInput.h"

#include "engine/core/MP_State.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {
class ParameterSlider : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
    EngineScreen m_screen;
};

// A shown window with one parameter slider of the given range.
struct ShownHDRSlider
{
    // minimum and maximum give the range, a non-zero snap rounds values to its multiples, and live
    // makes a drag announce as it moves, as the tests below show. The window is shown and
    // activated so that input reaches the widgets.
    ShownHDRSlider(int minimum = 0, int maximum = 100, int snap = 0, bool live = false)
    {
        slider = new HDRSlider(&window, "Stärke", "wenig", "viel", "%", minimum, maximum, 5, snap, live, " ", false, 1);
        auto* column = new QVBoxLayout(&window);
        column->addWidget(slider);
        window.resize(400, 80);
        ShowAndActivate(&window);
    }
    // The inner bar, which receives the presses, drags and key clicks.
    _QSlider* Bar() const { return slider->innerSlider(); }
    QWidget window;
    HDRSlider* slider = nullptr;
};

// Records the three signals from construction on, so create it after any setup calls that must not
// count.
struct Spies
{
    explicit Spies(HDRSlider* s)
        : updated(s, &HDRSlider::valueUpdated)
        , live(s, &HDRSlider::controlUpdated)
        , finished(s, &HDRSlider::controlFinished)
    {
    }
    QSignalSpy updated;
    QSignalSpy live;
    QSignalSpy finished;
};

void PressHandle(QSlider* bar)
{
    // Presses on the handle itself; a press on the groove would jump the value instead.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, HandleCentre(bar));
}

void ReleaseHandle(QSlider* bar)
{
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, HandleCentre(bar));
}

// The largest difference of one colour channel between two pictures of one size.
int MaxDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    // Reads b at a's coordinates, so b must be at least as large as a.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
        {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}
} // namespace

TEST_F(ParameterSlider, AutomaticStepFollowsTheRangeAndMovesTheBar)
{
    const struct
    {
        int minimum;
        int maximum;
        int step;
    } cases[] = {{0, 100, 5},   {0, 20, 1},     {0, 40, 2},   {0, 60, 5},    {0, 200, 10},
                 {1, 500, 25},  {-100, 100, 10}, {0, 360, 25}, {0, 2000, 100}, {0, 150000, 8000}};
    for (const auto& c : cases)
    {
        ShownHDRSlider shown(c.minimum, c.maximum);
        // The step comes from the range alone: a span of 100 gives 5, 20 gives 1 and 150000 gives
        // 8000. One Right key moves the bar, the value and the spin box by that step.
        EXPECT_EQ(shown.Bar()->singleStep(), c.step) << c.minimum << ".." << c.maximum;
        const int start = shown.slider->value();
        shown.Bar()->setFocus();
        QTest::keyClick(shown.Bar(), Qt::Key_Right);
        EXPECT_EQ(shown.slider->value(), start + c.step) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(shown.slider->spinBox()->value(), start + c.step);
    }
}

TEST_F(ParameterSlider, ValuesSnapToTheNearestMultipleHalvesUp)
{
    const struct
    {
        int value;
        int snapped;
    } cases[] = {{44, 0}, {45, 90}, {134, 90}, {135, 180}, {-45, 0}, {-46, -90}, {-135, -90}, {-136, -180}};
    // With a snap of 90, halves round toward plus: 45 becomes 90 but -45 becomes 0, and -46, past
    // halfway, becomes -90. The bar, the value and the spin box agree each time.
    ShownHDRSlider shown(-300, 400, 90);
    for (const auto& c : cases)
    {
        shown.slider->applyValue(c.value);
        EXPECT_EQ(shown.slider->value(), c.snapped) << c.value;
        EXPECT_EQ(shown.Bar()->value(), c.snapped) << c.value;
        EXPECT_EQ(shown.slider->spinBox()->value(), c.snapped) << c.value;
    }
    // Typed values snap the same way.
    Spies spies(shown.slider);
    // Typing 134 and committing snaps to 90 and announces once, with one finish.
    TypeAndCommit(shown.slider->spinBox(), "134");
    EXPECT_EQ(shown.slider->value(), 90);
    EXPECT_EQ(shown.slider->spinBox()->value(), 90);
    EXPECT_EQ(spies.updated.count(), 1);
    EXPECT_EQ(spies.finished.count(), 1);
}

TEST_F(ParameterSlider, DoublePressWithin200msResetsAndAnnouncesOnRelease)
{
    const struct
    {
        int start;
        double gapMs;
        bool resetFlag;
        bool resets;
    } cases[] = {
        {70, 150, true, true}, {30, 150, true, true}, // at the default already: still announced
        {70, 250, true, false}, {70, 150, false, false},
    };
    for (const auto& c : cases)
    {
        FakeClock clock;
        ShownHDRSlider shown;
        shown.slider->setDefaultValue(30);
        // The fraction c.start/101 plus a little is checked just below to land on c.start.
        shown.slider->initValueFraction(float(c.start) / 101.0f + 0.001f);
        ASSERT_EQ(shown.slider->value(), c.start);
        shown.slider->m_bResetOnDoublePress = c.resetFlag;
        Spies spies(shown.slider);

        PressHandle(shown.Bar());
        ReleaseHandle(shown.Bar());
        EXPECT_EQ(spies.updated.count(), 0);
        // 150 ms is inside the 200 ms window and counts as a double press; 250 ms does not.
        clock.Advance(c.gapMs);
        PressHandle(shown.Bar());
        EXPECT_EQ(spies.updated.count(), 0) << "announced on release, not on press";
        ReleaseHandle(shown.Bar());

        // A reset goes to the default 30 even when the value is already 30, and it is announced on
        // the second release.
        const int expected = c.resets ? 30 : c.start;
        EXPECT_EQ(shown.slider->value(), expected) << c.gapMs;
        EXPECT_EQ(shown.slider->spinBox()->value(), expected);
        EXPECT_EQ(spies.updated.count(), c.resets ? 1 : 0) << c.gapMs << " " << c.start;
        // Each release finishes the interaction, so there are two finishes whether or not a reset
        // happened.
        EXPECT_EQ(spies.finished.count(), 2);
    }
}

TEST_F(ParameterSlider, FirstPressIsNeverADoublePress)
{
    // The clock starts at zero, and the single press at that time must still not reset 70 to the
    // default 30.
    FakeClock clock(0.0);
    ShownHDRSlider shown;
    shown.slider->setDefaultValue(30);
    shown.slider->initValueFraction(0.7f);
    PressHandle(shown.Bar());
    ReleaseHandle(shown.Bar());
    EXPECT_EQ(shown.slider->value(), 70);
}

TEST_F(ParameterSlider, DragAnnouncesPerLiveUpdateFlag)
{
    for (const bool live : {false, true})
    {
        ShownHDRSlider shown(0, 100, 0, live);
        shown.slider->initValueFraction(0.5f);
        Spies spies(shown.slider);
        DragHandle(shown.Bar(), 80, 4);
        const int dragged = shown.Bar()->value();
        ASSERT_GT(dragged, 50);
        EXPECT_EQ(shown.slider->spinBox()->value(), dragged) << "the number follows the handle";
        // Without live updates, the bar and spin box follow the drag while the slider's own value
        // stays 50 until release.
        EXPECT_EQ(shown.slider->value(), live ? dragged : 50) << live;
        EXPECT_EQ(spies.updated.count() > 0, live) << live;
        EXPECT_EQ(spies.live.count() > 0, live) << live;
        EXPECT_EQ(spies.finished.count(), 0) << live;

        const int updatedInDrag = spies.updated.count();
        QTest::mouseRelease(shown.Bar(), Qt::LeftButton, Qt::NoModifier, HandleCentre(shown.Bar()));
        EXPECT_EQ(shown.slider->value(), dragged);
        // A live drag announced during the move and adds nothing at release; otherwise the release
        // announces exactly once. Both forms finish once.
        EXPECT_EQ(spies.updated.count(), live ? updatedInDrag : 1) << live;
        EXPECT_EQ(spies.finished.count(), 1) << live;
    }
}

TEST_F(ParameterSlider, InitialValueIsNoChange)
{
    ShownHDRSlider shown;
    shown.slider->initValueFraction(0.3f);
    Spies spies(shown.slider);
    PressHandle(shown.Bar());
    ReleaseHandle(shown.Bar());
    // The value set by initValueFraction is the starting point, so pressing and releasing in place
    // changes nothing and only finishes.
    EXPECT_EQ(spies.updated.count(), 0);
    EXPECT_EQ(spies.finished.count(), 1);
}

TEST_F(ParameterSlider, FractionsMapOntoTheRange)
{
    ShownHDRSlider shown;
    const struct
    {
        float fraction;
        int value;
    } cases[] = {{1.0f, 100}, {0.5f, 50}, {0.0f, 0}, {2.0f, 100}, {-1.0f, 0}};
    for (const auto& c : cases)
    {
        shown.slider->setValueFraction(c.fraction);
        EXPECT_EQ(shown.slider->value(), c.value) << c.fraction;
    }
    // The Rounded setters round 0.255 of 100 to 26, while setDefaultFraction below gives 25 for
    // the same fraction.
    shown.slider->setValueFractionRounded(0.255f);
    EXPECT_EQ(shown.slider->value(), 26);
    EXPECT_FLOAT_EQ(shown.slider->valueFraction(), 0.26f);
    shown.slider->setDefaultFractionRounded(0.255f);
    EXPECT_EQ(shown.slider->defaultValue(), 26);
    shown.slider->setDefaultFraction(0.255f);
    EXPECT_EQ(shown.slider->defaultValue(), 25);
}

TEST_F(ParameterSlider, EmptyRangeHasFractionZero)
{
    // Minimum equals maximum at 10, an empty span, and every fraction reads 0.
    HDRSlider slider(nullptr, "Leer", "", "", "px", 10, 10, 5, 0, false, " ", false, 1);
    EXPECT_EQ(slider.valueFraction(), 0.0f);
    EXPECT_EQ(slider.defaultFraction(), 0.0f);
    EXPECT_EQ(slider.valueFractionClamped(), 0.0f);
}

TEST_F(ParameterSlider, ClickOnTheGrooveJumpsThere)
{
    const struct
    {
        bool rightEnd;
        int value;
    } cases[] = {{false, 0}, {true, 100}};
    for (const auto& c : cases)
    {
        ShownHDRSlider shown;
        shown.slider->initValueFraction(0.5f);
        Spies spies(shown.slider);
        // The first or last pixel of the bar at half height: a groove click jumps to that end and
        // announces once.
        const int x = c.rightEnd ? shown.Bar()->width() - 1 : 0;
        QTest::mouseClick(shown.Bar(), Qt::LeftButton, Qt::NoModifier, QPoint(x, shown.Bar()->height() / 2));
        EXPECT_EQ(shown.slider->value(), c.value);
        EXPECT_EQ(shown.slider->spinBox()->value(), c.value);
        EXPECT_EQ(spies.updated.count(), 1);
    }
}

TEST_F(ParameterSlider, KeyAutoRepeatMovesAtMostEvery100ms)
{
    FakeClock clock;
    ShownHDRSlider shown;
    shown.slider->initValueFraction(0.0f);
    shown.Bar()->setFocus();
    int moves = 0;
    // Ten presses 30 ms apart, at 0, 30, ... 270 ms. A move needs 100 ms since the last one, so
    // only 0, 120 and 240 move: 3 steps of 5, giving 15.
    for (int i = 0; i < 10; ++i)
    {
        const int before = shown.slider->value();
        QTest::keyClick(shown.Bar(), Qt::Key_Right);
        moves += shown.slider->value() != before ? 1 : 0;
        clock.Advance(30);
    }
    EXPECT_EQ(moves, 3); // at 0, 120 and 240 ms
    EXPECT_EQ(shown.slider->value(), 15);
}

TEST_F(ParameterSlider, WheelScrollsThePanelUnlessTheBarHasFocus)
{
    QScrollArea area;
    area.resize(300, 100);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* slider = new HDRSlider(page, "Stärke", "", "", false);
    slider->initValueFraction(0.5f);
    column->addWidget(slider);
    column->addSpacing(1000);
    area.setWidget(page);
    ShowAndActivate(&area);
    QScrollBar* scroll = area.verticalScrollBar();
    Spies spies(slider);

    // The bar, the spin box and the slider itself, each without focus: the wheel leaves the value
    // at 50 and scrolls the panel instead.
    for (QWidget* target : {static_cast<QWidget*>(slider->innerSlider()), static_cast<QWidget*>(slider->spinBox()),
                            static_cast<QWidget*>(slider)})
    {
        target->clearFocus();
        scroll->setValue(0);
        SendWheel(target, target->rect().center(), -1);
        EXPECT_EQ(slider->value(), 50);
        EXPECT_GT(scroll->value(), 0);
    }
    slider->innerSlider()->setFocus();
    scroll->setValue(0);
    // With focus on the bar, one notch up moves one step, 50 to 55, announces and finishes once,
    // and the panel stays put.
    SendWheel(slider->innerSlider(), slider->innerSlider()->rect().center(), 1);
    EXPECT_EQ(slider->value(), 55);
    EXPECT_EQ(slider->spinBox()->value(), 55);
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_EQ(spies.updated.count(), 1);
    EXPECT_EQ(spies.finished.count(), 1);
}

TEST_F(ParameterSlider, SilentlyDisabledSliderHidesItsNumber)
{
    ShownHDRSlider shown;
    Spies spies(shown.slider);
    QSpinBox* field = shown.slider->spinBox();
    // Sets a value and grabs the spin box picture, so that two values can be compared by their
    // looks.
    const auto look = [&](int value) {
        shown.slider->applyValue(value);
        return field->grab().toImage();
    };
    // Thresholds: above 60 means the numbers visibly differ; at most 2 means the field looks the
    // same whatever its value.
    EXPECT_GT(MaxDifference(look(88), look(11)), 60);
    shown.slider->setEnabledSilently(false);
    EXPECT_FALSE(shown.slider->isEnabled());
    EXPECT_LE(MaxDifference(look(88), look(11)), 2) << "the number is drawn in the fill colour";
    shown.slider->setEnabledSilently(true);
    EXPECT_GT(MaxDifference(look(88), look(11)), 60);
    // Neither the value changes nor the silent enable toggles announce anything.
    EXPECT_EQ(spies.updated.count() + spies.finished.count() + spies.live.count(), 0);
}

TEST_F(ParameterSlider, LabelsOnlyFormShowsNoTitleNumberOrUnit)
{
    QWidget window;
    // The two-text constructor: only the end labels show, the spin box is hidden and the bar stays
    // visible.
    auto* slider = new HDRSlider(&window, "links", "rechts");
    auto* column = new QVBoxLayout(&window);
    column->addWidget(slider);
    ShowAndActivate(&window);
    QStringList shownTexts;
    for (QLabel* label : slider->findChildren<QLabel*>())
        if (label->isVisible())
            shownTexts << label->text();
    shownTexts.sort();
    EXPECT_EQ(shownTexts, QStringList({"links", "rechts"}));
    EXPECT_FALSE(slider->spinBox()->isVisible());
    EXPECT_TRUE(slider->innerSlider()->isVisible());
    // The first label found ends at or above the bar's top edge.
    EXPECT_LT(slider->findChild<QLabel*>()->geometry().bottom(), slider->innerSlider()->geometry().top() + 1);
}

TEST_F(ParameterSlider, ShortFormIsAPercentSlider)
{
    QWidget window;
    // The short form with true gives a 0..100 bar with step 5, default 50 and a shown spin box.
    auto* slider = new HDRSlider(&window, "Sättigung", "", "", true);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(slider);
    ShowAndActivate(&window);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 100);
    EXPECT_EQ(slider->innerSlider()->singleStep(), 5);
    EXPECT_EQ(slider->defaultValue(), 50);
    EXPECT_TRUE(slider->spinBox()->isVisible());
    EXPECT_EQ(slider->title(), "Sättigung");
    slider->setTitle("Radius");
    EXPECT_EQ(slider->title(), "Radius");
    bool titleShown = false;
    for (QLabel* label : slider->findChildren<QLabel*>())
        titleShown = titleShown || (label->isVisible() && label->text() == "Radius");
    EXPECT_TRUE(titleShown);
}

TEST_F(ParameterSlider, RadiusRangeFollowsTheKernelMultiplier)
{
    ShownHDRSlider shown(1, 500);
    // m_bIsRadius makes the range depend on MP_UI_SetUnitKernelMultiplier, which is read again
    // when the slider paints, as the repaint calls show.
    shown.slider->m_bIsRadius = true;
    shown.slider->initValueFraction(0.5f);
    const float before = shown.slider->valueFraction();
    shown.slider->repaint();
    EXPECT_EQ(shown.slider->maximum(), 500) << "the default multiplier keeps the range";

    MP_UI_SetUnitKernelMultiplier(0.25f);
    Spies spies(shown.slider);
    shown.slider->repaint();
    EXPECT_EQ(shown.slider->minimum(), 1);
    // After a multiplier of 0.25, the maximum drops from 500 to 250 in the slider, the bar and the
    // spin box. The fraction is kept within 0.01 and no signal is sent.
    EXPECT_EQ(shown.slider->maximum(), 250);
    EXPECT_EQ(shown.Bar()->maximum(), 250);
    EXPECT_EQ(shown.slider->spinBox()->maximum(), 250);
    EXPECT_NEAR(shown.slider->valueFraction(), before, 0.01f);
    EXPECT_NEAR(shown.slider->defaultFraction(), 0.5f, 0.01f);
    EXPECT_EQ(shown.slider->spinBox()->value(), shown.slider->value());
    EXPECT_EQ(spies.updated.count() + spies.finished.count(), 0);
}

TEST_F(ParameterSlider, FieldWidthMemoGivesTheMeasuredWidthWithoutStylingTheField)
{
    struct SRange
    {
        int minimum;
        int maximum;
        bool centred;
    };
    const SRange ranges[] = {{0, 100, false}, {-100, 100, false}, {0, 5000, true}, {1, 3, false}, {0, 100, true}};
    QWidget page;
    for (const SRange& r : ranges) {
        SCOPED_TRACE(testing::Message() << r.minimum << ".." << r.maximum << (r.centred ? " centred" : ""));
        const auto make = [&] {
            return new HDRSlider(&page, "Titel", "links", "rechts", "%", r.minimum, r.maximum, 5, 1, false, " ",
                                 r.centred, 1);
        };
        // This slider is made before the memo exists, so it measures its field the usual way.
        const HDRSlider* measured = make();
        // While the memo lives, later sliders of the same form take the measured width as a fixed
        // width and skip styling the field, which the polished flag shows.
        const HDRSlider::CFieldWidthMemo memo;
        const HDRSlider* first = make();
        const HDRSlider* second = make();
        EXPECT_EQ(first->spinBox()->width(), measured->spinBox()->width());
        EXPECT_EQ(second->spinBox()->width(), measured->spinBox()->width());
        EXPECT_EQ(second->spinBox()->minimumWidth(), second->spinBox()->maximumWidth());
        EXPECT_FALSE(second->spinBox()->testAttribute(Qt::WA_WState_Polished)) << "taken from the memo";
    }
}
