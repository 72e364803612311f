// The optimizer panel of the post-processing dock: its hidden widgets, the
// trends its sliders and buttons keep, the events and recomputations of its
// slots, the reset of all trends and the type browser on the real main window.
#include "PPPanelFixture.h"
#include "PPVariantBrowserFixture.h"

#include "app/HDROptionsWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/Helper_UserFolder.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QSettings>
#include <QTemporaryDir>

#include <array>
#include <string>
#include <vector>

namespace {
// Object names of the five group buttons, in the order denoise, gamma, contrast, colour, sharpen.
// Both fixtures look a button up by its group index, so this order has to match kOptimizerSliders
// and the group index that optimizerEntry takes; group 2 is the contrast group whose optimum
// setContrastOptimum sets.
const char* const kOptimizerButtons[] = {"m_pOptimizeDenoiseButton", "m_pOptimizeGammaButton",
                                         "m_pOptimizeContrastButton", "m_pOptimizeColorButton",
                                         "m_pOptimizeSharpenButton"};
// Object names of the sliders, in the same group order as kOptimizerButtons. Index g here and
// there is the same group.
const char* const kOptimizerSliders[] = {"m_pOptimizeDenoiseSlider", "m_pOptimizeGammaSlider",
                                         "m_pOptimizeContrastSlider", "m_pOptimizeColorSlider",
                                         "m_pOptimizeSharpenSlider"};
// trendGrooveStops gives these stops when optimum and position are both 0.5. Between dark stops at
// 0.499 and 0.501 there is one light stop at 0.5 and no band. A reset must leave every slider's
// groove like this.
const QString kNeutralTrendGroove = "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, "
                                    "stop:0.501000 #5f5f5f, stop:1 #5f5f5f";

// The gradient stops a slider's groove was given.
QString GrooveOf(const HDRSlider* slider)
{
    // The gradient's stop list is taken as the text between the end of its coordinates ("x2:1,
    // y2:0, ") and the last "); }". For example, "...x2:1, y2:0, stop:0 #3f3f3f, stop:1 #bfbfbf);
    // }" yields "stop:0 #3f3f3f, stop:1 #bfbfbf". If either marker is missing, an empty string
    // comes back and the comparisons fail.
    const QString sheet = slider->innerSlider()->styleSheet();
    const QString head = "x2:1, y2:0, ";
    const int from = sheet.indexOf(head);
    const int to = sheet.lastIndexOf("); }");
    // The start skips past the head itself, and the length runs from there up to the closing
    // marker.
    return from < 0 || to < 0 ? QString() : sheet.mid(from + head.size(), to - from - head.size());
}

// Tooltips are compared as whole strings: the translated key inside an H4 paragraph, followed by
// an empty paragraph.
QString OptimizerTip(const char* key)
{
    return "<H4><p>" + HDRPostProcessingDockWidget::tr(key) + "</p></H4><p></p>";
}
} // namespace

// Panel fixture whose helpers reach the dock's widgets by object name through Member, with the
// group index selecting the name.
class OptimizerPanel : public PPPanelTest
{
protected:
    QPushButton* Button(int group) const { return Member<QPushButton>(kOptimizerButtons[group]); }
    HDRSlider* Slider(int group) const { return Member<HDRSlider>(kOptimizerSliders[group]); }
    GUI::CComboBox* TypeCombo() const { return Member<GUI::CComboBox>("m_pOptimizeTypComboBox"); }
    // The live trend of a group, read from the dock's optimizer entry instead of from the slider.
    float Trend(int group) const { return m_dock->optimizerEntry(group).fTrend; }
    // The slider moved by this many single steps from the keyboard.
    void Steps(HDRSlider* slider, int steps)
    {
        // One key press per step: Right for positive counts, Left for negative ones, none for
        // zero. In these tests each press moves a group slider by 0.05, so two Left presses from
        // 50 % reach 40 %.
        for (int i = 0; i < std::abs(steps); ++i)
            Key(slider, steps > 0 ? Qt::Key_Right : Qt::Key_Left);
    }
};

// For each of three screen widths the panel is built anew, and its hidden widgets, their sizes,
// their order in the layout and their starting values are checked.
TEST_F(OptimizerPanel, IsBuiltHiddenToItsWidgetTableOnEachScreenClass)
{
    struct Case
    {
        // Expected pixel sizes per screen width. Only the 3840 class raises the heights of the
        // browser button, combo, switches and group buttons.
        int screenWidth, boxWidth, browserHeight, comboHeight, switchHeight, groupHeight;
    };
    const char* const texts[] = {"optimale Entrauschung", "optimaler Tonwert", "optimale Klarheit", "optimale Dynamik",
                                 "optimale Schärfe"};
    for (const Case& c : {Case{1920, 304, 26, 26, 20, 32}, Case{2560, 354, 26, 26, 20, 32},
                          Case{3840, 404, 32, 32, 24, 40}}) {
        // Build replaces the dock, so each screen class starts from a freshly built panel.
        Build(c.screenWidth);
        auto* box = Member<QGroupBox>("m_pOptimizeGroupBox");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), HDRPostProcessingDockWidget::tr("Optimierungs-Assistent"));
        EXPECT_EQ(box->toolTip(), OptimizerTip("tooltip Optimierungs-Assistent"));
        EXPECT_EQ(box->minimumWidth(), c.boxWidth) << c.screenWidth;
        EXPECT_EQ(box->maximumWidth(), c.boxWidth) << c.screenWidth;
        EXPECT_TRUE(box->isHidden());

        // The rows in panel order: type, switches, opacity, a spacing, then
        // each group's button above its slider.
        QLayout* panel = box->layout();
        // Four fixed rows (type row, switch row, opacity slider, spacer) plus a button and a
        // slider for each of the five groups make 14 items.
        ASSERT_EQ(panel->count(), 4 + 2 * 5);
        const QObject* typeRow[] = {Member<QPushButton>("m_pOptimizeTypBrowserButton"), TypeCombo()};
        const QObject* switchRow[] = {Member<QPushButton>("m_pOptimizeResetButton"),
                                      Member<QPushButton>("m_pOptimizeAllActiveButton"),
                                      Member<QPushButton>("m_pOptimizeAllInActiveButton")};
        // The first two items must be nested layouts before their widgets are read from them.
        ASSERT_TRUE(panel->itemAt(0)->layout() && panel->itemAt(1)->layout());
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(panel->itemAt(0)->layout()->itemAt(i)->widget(), typeRow[i]) << i;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(panel->itemAt(1)->layout()->itemAt(i)->widget(), switchRow[i]) << i;
        EXPECT_EQ(panel->itemAt(2)->widget(), Member<HDRSlider>("m_pOptimizeOpacitySlider"));
        // The spacer is item 3, with a height of 10 pixels.
        ASSERT_NE(panel->itemAt(3)->spacerItem(), nullptr);
        EXPECT_EQ(panel->itemAt(3)->spacerItem()->sizeHint().height(), 10);
        for (int group = 0; group < 5; ++group) {
            // Group g's button sits at 4 + 2g and its slider at 5 + 2g. For example, group 3 has
            // its button at 10 and its slider at 11.
            EXPECT_EQ(panel->itemAt(4 + 2 * group)->widget(), Button(group)) << group;
            EXPECT_EQ(panel->itemAt(5 + 2 * group)->widget(), Slider(group)) << group;
        }

        auto* browser = Member<QPushButton>("m_pOptimizeTypBrowserButton");
        EXPECT_TRUE(browser->isHidden());
        EXPECT_EQ(browser->size(), QSize(32, c.browserHeight));
        EXPECT_FALSE(browser->isCheckable());
        EXPECT_FALSE(browser->isFlat());
        EXPECT_EQ(browser->toolTip(), OptimizerTip("Tooltip OptimizerVarianten Browser Button"));

        GUI::CComboBox* combo = TypeCombo();
        EXPECT_TRUE(combo->isHidden());
        EXPECT_EQ(combo->height(), c.comboHeight);
        EXPECT_EQ(combo->maxVisibleItems(), 20);
        EXPECT_EQ(combo->currentIndex(), 0);
        // Eight types, with the first one selected. The items carry no data, which is checked at
        // index 3.
        ASSERT_EQ(combo->count(), 8);
        EXPECT_EQ(combo->itemText(0), HDRPostProcessingDockWidget::tr("Optimierungstyp: natürlich"));
        EXPECT_EQ(combo->itemText(5), HDRPostProcessingDockWidget::tr("Optimierungstyp: gedeckte Farben"));
        EXPECT_EQ(combo->itemText(7), HDRPostProcessingDockWidget::tr("Optimierungstyp: Low Key"));
        EXPECT_FALSE(combo->itemData(3).isValid());

        auto* reset = Member<QPushButton>("m_pOptimizeResetButton");
        EXPECT_FALSE(reset->isEnabled());
        EXPECT_TRUE(reset->isFlat());
        EXPECT_EQ(reset->size(), QSize(18, 18));
        for (const char* name : {"m_pOptimizeAllActiveButton", "m_pOptimizeAllInActiveButton"}) {
            auto* button = Member<QPushButton>(name);
            EXPECT_TRUE(button->isCheckable() && button->isFlat()) << name;
            EXPECT_FALSE(button->isChecked()) << name;
            EXPECT_EQ(button->height(), c.switchHeight) << name;
        }
        EXPECT_EQ(Member<QPushButton>("m_pOptimizeAllActiveButton")->text(),
                  HDRPostProcessingDockWidget::tr("Alle aktivieren"));

        auto* opacity = Member<HDRSlider>("m_pOptimizeOpacitySlider");
        EXPECT_TRUE(opacity->isHidden());
        EXPECT_EQ(opacity->title(), HDRPostProcessingDockWidget::tr("Deckkraft"));
        // Opacity starts and defaults to full, with a single step of 10.
        EXPECT_FLOAT_EQ(opacity->valueFraction(), 1.0f);
        EXPECT_FLOAT_EQ(opacity->defaultFraction(), 1.0f);
        EXPECT_EQ(opacity->singleStep(), 10);
        // The opacity groove is a plain two-stop gradient, without any trend marks.
        EXPECT_EQ(GrooveOf(opacity), "stop:0 #3f3f3f, stop:1 #bfbfbf");

        for (int group = 0; group < 5; ++group) {
            QPushButton* button = Button(group);
            EXPECT_EQ(button->text(), HDRPostProcessingDockWidget::tr(texts[group]));
            EXPECT_TRUE(button->isCheckable());
            EXPECT_FALSE(button->isChecked());
            EXPECT_EQ(button->height(), c.groupHeight);
            HDRSlider* slider = Slider(group);
            EXPECT_TRUE(slider->isHidden()) << group;
            EXPECT_FLOAT_EQ(slider->valueFraction(), 0.5f) << group;
            EXPECT_FLOAT_EQ(slider->defaultFraction(), 0.5f) << group;
            // The constructor set optima and trends before the sliders existed.
            EXPECT_EQ(GrooveOf(slider), "stop:0 #5f5f5f, stop:1 #5f5f5f") << group;
            // Optimum 0.5 plus trend 0 gives the slider's 0.5, so the plain groove shows no band.
            EXPECT_FLOAT_EQ(m_dock->optimizerEntry(group).fOptimum, 0.5f);
            EXPECT_FLOAT_EQ(Trend(group), 0.0f);
        }
        EXPECT_EQ(Button(1)->toolTip(), OptimizerTip("tooltip Gamma Optimal"));
        EXPECT_EQ(Slider(4)->toolTip(), OptimizerTip("tooltip Schärfen Slider"));
    }
}

// trendGrooveStops paints the groove dark (#5f5f5f) outside a band that runs from the smaller to
// the larger of optimum and position. The band is #bfbfbf when the position is above the optimum
// and #9f9f9f when it is below, and each band edge has a dark stop 0.001 outside it. For example,
// 0.3/0.6 gives dark up to 0.299, the band from 0.300 to 0.600, and dark from 0.601.
TEST_F(OptimizerPanel, TrendGrooveStopsMarkTheOptimumAndTheBandToThePosition)
{
    struct Case
    {
        float optimum, current;
        QString stops;
    };
    // Stops are written with six decimals. The 0.01/0.99 case puts the outer dark stops at 0.009
    // and 0.991, still inside the range.
    const Case cases[] = {
        {0.5f, 0.5f, kNeutralTrendGroove},
        {0.3f, 0.6f,
         "stop:0 #5f5f5f, stop:0.299000 #5f5f5f, stop:0.300000 #bfbfbf, stop:0.600000 #bfbfbf, "
         "stop:0.601000 #5f5f5f, stop:1 #5f5f5f"},
        {0.6f, 0.3f,
         "stop:0 #5f5f5f, stop:0.299000 #5f5f5f, stop:0.300000 #9f9f9f, stop:0.600000 #9f9f9f, "
         "stop:0.601000 #5f5f5f, stop:1 #5f5f5f"},
        {0.01f, 0.99f,
         "stop:0 #5f5f5f, stop:0.009000 #5f5f5f, stop:0.010000 #bfbfbf, stop:0.990000 #bfbfbf, "
         "stop:0.991000 #5f5f5f, stop:1 #5f5f5f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HDRPostProcessingDockWidget::trendGrooveStops(c.optimum, c.current), c.stops)
            << c.optimum << " " << c.current;
}

TEST_F(OptimizerPanel, AnOptimumMovesTheSliderByTheTrendAndMarksTheGroove)
{
    // A local stack is set as current so the slots have one to work on. It is cleared again before
    // the stack goes out of scope.
    CPostProcessing stack;
    m_dock->setCurrentPostProcessing(&stack);
    Steps(Slider(2), -2); // 40 %: trend -0.1
    ASSERT_NEAR(Trend(2), -0.1f, 1e-6f);
    // The counter is cleared so that only the optimum change is counted.
    m_recomputed.count = 0;
    // The new optimum of 0.7 plus the kept trend of -0.1 puts the slider at 0.6, while its default
    // position follows the optimum to 0.7.
    m_dock->setContrastOptimum(0.7f);
    EXPECT_FLOAT_EQ(m_dock->optimizerEntry(2).fOptimum, 0.7f);
    EXPECT_NEAR(Slider(2)->valueFraction(), 0.6f, 0.011f);
    EXPECT_NEAR(Slider(2)->defaultFraction(), 0.7f, 0.011f);
    // The groove is built from the new optimum and the slider's actual position.
    EXPECT_EQ(GrooveOf(Slider(2)),
              HDRPostProcessingDockWidget::trendGrooveStops(0.7f, Slider(2)->valueFraction()));
    EXPECT_EQ(m_recomputed.count, 0) << "the slider moved without its signal";
    // The position is clamped to the slider's range, and the groove's marks inside it.
    m_dock->setContrastOptimum(0.05f);
    // 0.05 - 0.1 = -0.05, so the slider stops at 0.0.
    EXPECT_FLOAT_EQ(Slider(2)->valueFraction(), 0.0f);
    // The groove's position mark is drawn at 0.01, not at the slider's 0.0.
    EXPECT_EQ(GrooveOf(Slider(2)), HDRPostProcessingDockWidget::trendGrooveStops(0.05f, 0.01f));
    // Clamping changes only the slider, not the stored offset.
    EXPECT_NEAR(Trend(2), -0.1f, 1e-6f) << "the trend itself is kept";
    m_dock->setCurrentPostProcessing(nullptr);
}

TEST_F(OptimizerPanel, SlidersSetTheTrendAndSwitchingOnRestoresTheStoredOne)
{
    CPostProcessing stack;
    m_dock->setCurrentPostProcessing(&stack);

    // Every group: its slider keeps the offset from the optimum.
    for (int group = 0; group < 5; ++group) {
        m_recomputed.count = 0;
        // Groups 0 to 4 get -2, -1, 0, 1 and 2 steps, which gives trends of -0.1, -0.05, 0, 0.05
        // and 0.1. Each key press recomputes once, so group 2 without a press recomputes nothing.
        Steps(Slider(group), group - 2);
        EXPECT_NEAR(Trend(group), 0.05f * float(group - 2), 1e-6f) << group;
        EXPECT_EQ(m_recomputed.count, std::abs(group - 2)) << "one recomputation per move";
    }
    // Moving a group slider sends no usage event.
    EXPECT_TRUE(m_usage.events.isEmpty()) << m_usage.events.join(",").toStdString();

    // The denoise slider at 70 %, then its button switched on and off.
    Steps(Slider(0), 6);
    ASSERT_FLOAT_EQ(Slider(0)->valueFraction(), 0.7f);
    EXPECT_NEAR(Trend(0), 0.2f, 1e-6f);
    // Both change flags are cleared so that only the click can set them again.
    stack.setChanged(false);
    stack.setChangedForMainWindow(false);
    m_recomputed.count = 0;
    // Checking the button replaces the live trend with the stored one, which is still zero here.
    // It also recomputes once and marks the stack changed for both readers.
    QTest::mouseClick(Button(0), Qt::LeftButton);
    ASSERT_TRUE(Button(0)->isChecked());
    EXPECT_FLOAT_EQ(Trend(0), 0.0f) << "the stored trend";
    EXPECT_EQ(m_recomputed.count, 1);
    EXPECT_TRUE(stack.changed() && stack.changedForMainWindow());

    // The switch left the slider at 0.7, so one step reaches 0.75 and a trend of 0.25.
    Steps(Slider(0), 1);
    EXPECT_NEAR(Trend(0), 0.25f, 1e-6f);
    m_recomputed.count = 0;
    QTest::mouseClick(Button(0), Qt::LeftButton);
    ASSERT_FALSE(Button(0)->isChecked());
    EXPECT_NEAR(Trend(0), 0.25f, 1e-6f) << "switching off keeps the trend";
    EXPECT_EQ(m_recomputed.count, 1);
    m_dock->setCurrentPostProcessing(nullptr);
}

TEST_F(OptimizerPanel, EachSlotSendsItsEventAndRecomputesOnceWithAStack)
{
    // Each case has a label, the user action, and the single usage event that action must send.
    struct Case
    {
        const char* what;
        std::function<void()> act;
        QString event;
    };
    const std::vector<Case> cases = {
        {"type", [this] { QTest::keyClick(TypeCombo(), Qt::Key_Down); }, "0451_OptimizerTypeChanged"},
        {"all on", [this] { QTest::mouseClick(Member<QPushButton>("m_pOptimizeAllActiveButton"), Qt::LeftButton); },
         "0452_OptimizerOn"},
        {"all off",
         [this] { QTest::mouseClick(Member<QPushButton>("m_pOptimizeAllInActiveButton"), Qt::LeftButton); },
         "0453_OptimizerOff"},
        {"opacity", [this] { Key(Member<HDRSlider>("m_pOptimizeOpacitySlider"), Qt::Key_Left); },
         "0455_OptimizerOpacity"},
    };
    // Each slot is run with and without a current stack. Without one, the event is still sent, but
    // nothing is recomputed and no flag is set.
    for (const bool withStack : {true, false}) {
        CPostProcessing stack;
        m_dock->setCurrentPostProcessing(withStack ? &stack : nullptr);
        for (const Case& c : cases) {
            m_usage.events.clear();
            m_recomputed.count = 0;
            // No slot here may touch the preset previews, so their calls are cleared and must stay
            // empty.
            m_previews.calls.clear();
            stack.setChanged(false);
            stack.setChangedForMainWindow(false);
            // Only the type slot prints its name to stdout, so the output is captured per action.
            CoutCapture out;
            c.act();
            EXPECT_EQ(m_usage.events, QStringList{c.event}) << c.what;
            EXPECT_EQ(m_recomputed.count, withStack ? 1 : 0) << c.what;
            EXPECT_EQ(stack.changed() && stack.changedForMainWindow(), withStack) << c.what;
            EXPECT_TRUE(m_previews.calls.empty()) << c.what;
            const bool printed = out.Text().find("HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()\n") !=
                                 std::string::npos;
            EXPECT_EQ(printed, c.event == "0451_OptimizerTypeChanged") << c.what;
        }
    }
    // Each of the two runs moves the type down once, so the combo ends at index 2.
    EXPECT_EQ(TypeCombo()->currentIndex(), 2);
    for (int group = 0; group < 5; ++group)
        EXPECT_FALSE(Button(group)->isChecked()) << "all on and all off leave the group buttons";
    m_dock->setCurrentPostProcessing(nullptr);
}

TEST_F(OptimizerPanel, AProjectSavedAtStartHoldsTheDefaultsAndALoadChangesNothing)
{
    // The folder and the project file in it are removed when the QTemporaryDir goes away.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path() + "/project.ini";
    {
        QSettings settings(path, QSettings::IniFormat);
        ASSERT_TRUE(m_dock->SaveProject(settings, folder.path()));
    }
    QSettings stored(path, QSettings::IniFormat);
    // Opacity is stored under the PostProcessingDock group as 1.0.
    EXPECT_EQ(stored.value("PostProcessingDock/m_pOptimizeOpacitySlider").toDouble(), 1.0);
    // Each group has a Checked key and a Trend key. Checked is stored as the string "false", and
    // Trend is stored as 0.
    for (const char* group : {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"}) {
        const QString checked = QString("PostProcessingDock/Optimizer%1Checked").arg(group);
        const QString trend = QString("PostProcessingDock/Optimizer%1Trend").arg(group);
        ASSERT_TRUE(stored.contains(checked) && stored.contains(trend)) << group;
        EXPECT_EQ(stored.value(checked).toString(), "false") << group;
        EXPECT_EQ(stored.value(trend).toDouble(), 0.0) << group;
    }

    // The snapshot holds one line per group (checked, position, trend, groove), then the opacity
    // and the type index.
    const auto widgets = [this] {
        QStringList state;
        for (int group = 0; group < 5; ++group)
            state << QString("%1 %2 %3 %4")
                         .arg(Button(group)->isChecked())
                         .arg(double(Slider(group)->valueFraction()))
                         .arg(double(Trend(group)))
                         .arg(GrooveOf(Slider(group)));
        state << QString::number(double(Member<HDRSlider>("m_pOptimizeOpacitySlider")->valueFraction()))
              << QString::number(TypeCombo()->currentIndex());
        return state;
    };
    const QStringList before = widgets();
    // The rebuilt panel must load the saved project into exactly the state that was saved.
    Build(1920);
    {
        CoutCapture quiet;
        m_dock->LoadProject(stored, folder.path());
    }
    EXPECT_EQ(widgets(), before);
}

// ---- on the real main window ------------------------------------------------------

class OptimizerPanelOnMainWindow : public PPVariantBrowserFixture
{
protected:
    void SetUp() override
    {
        PPVariantBrowserFixture::SetUp();
        // This checkbox decides whether the reset asks before deleting.
        m_safety = m_window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox;
        ASSERT_NE(m_safety, nullptr);
        // Every recomputation is counted and still runs.
        Dock::setRecomputeHook([this] {
            ++m_recomputes;
            m_window->updateCurrentPostProcessing();
        });
        // Preview calls are recorded in order, because the reset test compares their sequence.
        Dock::setPresetPreviewHook([this](Dock::EPresetPreviewCall call) { m_previewCalls.push_back(call); });
    }
    void TearDown() override
    {
        // The hooks capture this, so they are cleared before the base teardown.
        Dock::setRecomputeHook({});
        Dock::setPresetPreviewHook({});
        PPVariantBrowserFixture::TearDown();
    }
    QPushButton* Button(int group) const
    {
        // Looked up with findChild on the dock, by the same object names as the panel fixture
        // uses.
        return m_dock->findChild<QPushButton*>(QString::fromLatin1(kOptimizerButtons[group]));
    }
    HDRSlider* Slider(int group) const
    {
        return m_dock->findChild<HDRSlider*>(QString::fromLatin1(kOptimizerSliders[group]));
    }
    // The displayed image's 16-bit samples.
    std::vector<uint16_t> Displayed() const
    {
        // The result copies width × height × 3 samples, three per pixel. The product is taken in
        // size_t, and a null image gives an empty vector after the failed check.
        int width = 0, height = 0;
        const uint16_t* image = m_window->getDisplayedSourceImage(width, height);
        EXPECT_NE(image, nullptr);
        return image ? std::vector<uint16_t>(image, image + size_t(width) * size_t(height) * 3)
                     : std::vector<uint16_t>();
    }

    FakeClock m_clock;
    QCheckBox* m_safety = nullptr;
    // Reset by each case before the action, so it counts only that action's recomputations.
    int m_recomputes = 0;
    std::vector<Dock::EPresetPreviewCall> m_previewCalls;
};

TEST_F(OptimizerPanelOnMainWindow, ATypeChangeRecomputesAnIdenticalImage)
{
    ASSERT_NE(m_dock->currentPostProcessing(), nullptr);
    const std::vector<uint16_t> before = Displayed();
    ASSERT_FALSE(before.empty());
    // Blank the shown result, so only a new computation can bring it back.
    int width = 0, height = 0;
    uint16_t* shown = m_window->getDisplayedSourceImage(width, height);
    // The displayed buffer is overwritten with zeros through the writable pointer that the main
    // window returns.
    std::fill(shown, shown + size_t(width) * size_t(height) * 3, uint16_t(0));
    UsageEventRecorder events;
    CoutCapture out;
    // One Down press moves the type from 0 to 1, which must print the slot's name, send 0451 and
    // recompute exactly once.
    QTest::keyClick(m_dock->m_pOptimizeTypComboBox, Qt::Key_Down);
    const std::string printed = out.Text();
    ASSERT_EQ(m_dock->m_pOptimizeTypComboBox->currentIndex(), 1);
    EXPECT_NE(printed.find("HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()\n"), std::string::npos);
    EXPECT_EQ(events.events, QStringList{"0451_OptimizerTypeChanged"});
    EXPECT_EQ(m_recomputes, 1);
    // The type does not change the image, so the new computation restores the samples exactly.
    EXPECT_TRUE(Displayed() == before) << "byte for byte the result of before";
}

TEST_F(OptimizerPanelOnMainWindow, TheResetAsksDeletesOnlyItsFileAndZeroesEveryTrend)
{
    const QString folder = m_window->userFolder();
    ASSERT_EQ(folder, Helper::UserFolder());
    // safety sets the checkbox, answer is queued for the dialog, postProcessingView sets the
    // action's state, and resets is the outcome the case expects.
    struct Case
    {
        const char* what;
        bool safety;
        bool answer; // to the question, when it is asked
        bool postProcessingView;
        bool resets;
    };
    const Case cases[] = {
        {"asked, Nein", true, false, true, false},
        {"asked, Ja", true, true, true, true},
        {"not asked", false, false, true, true},
        // Each slider goes back to where it stood before the last reset, and
        // that move is reported as any other.
        {"asked, Ja, outside the post-processing view", true, true, false, true},
    };
    for (const Case& c : cases) {
        // Both files are written anew in every case, so that deleting optimizer.ini is checked
        // each time and the .bak file must survive.
        for (const QString& name : {QString("optimizer.ini"), QString("optimizer.ini.bak")}) {
            QFile file(folder + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[Trends]\nkeep=" + name.toUtf8() + "\n");
        }
        // One key per group (Left for even groups, Right for odd ones) makes every trend non-zero
        // before the reset. The clock advances 1000 before each press.
        for (int group = 0; group < 5; ++group) {
            CoutCapture quiet;
            m_clock.Advance(1000);
            QTest::keyClick(Slider(group)->innerSlider(), group % 2 ? Qt::Key_Right : Qt::Key_Left);
        }
        std::array<float, 5> trends{};
        for (int group = 0; group < 5; ++group) {
            trends[size_t(group)] = m_dock->optimizerEntry(group).fTrend;
            ASSERT_NE(trends[size_t(group)], 0.0f) << c.what << " " << group;
        }
        m_safety->setChecked(c.safety);
        {
            // Signals are blocked, so only the action's checked state changes and no view switch
            // runs.
            const QSignalBlocker block(m_window->postProcessingAct);
            m_window->postProcessingAct->setChecked(c.postProcessingView);
        }
        m_recomputes = 0;
        m_previewCalls.clear();
        DialogRecorder dialogs;
        dialogs.QueueAccept(c.answer);
        QString buttonStyle;
        // The dialog's widget style is captured to check the size given to its buttons.
        dialogs.inspect = [&buttonStyle](const GUI::SDialogRequest& request) {
            buttonStyle = request.widget->styleSheet();
        };
        UsageEventRecorder events;
        {
            CoutCapture quiet;
            m_dock->optimizeResetButtonClicked();
        }

        // The question is asked only when the checkbox is on.
        ASSERT_EQ(dialogs.requests.size(), c.safety ? 1u : 0u) << c.what;
        if (c.safety) {
            EXPECT_EQ(dialogs.requests[0].title, Dock::tr("Alle Trends löschen?"));
            EXPECT_EQ(dialogs.requests[0].text, Dock::tr("Sollen alle Trends gelöscht werden?"));
            EXPECT_EQ(buttonStyle, "QPushButton{min-width:80px; min-height: 20px}");
        }
        // Only optimizer.ini is deleted, and only when the reset happens. The .bak file always
        // stays.
        EXPECT_TRUE(QFile::exists(folder + "optimizer.ini.bak")) << c.what;
        EXPECT_EQ(QFile::exists(folder + "optimizer.ini"), !c.resets) << c.what;
        EXPECT_EQ(events.events, c.resets ? QStringList{"0454_OptimizerReset"} : QStringList()) << c.what;
        for (int group = 0; group < 5; ++group) {
            if (!c.resets) {
                EXPECT_FLOAT_EQ(m_dock->optimizerEntry(group).fTrend, trends[size_t(group)]) << c.what;
                continue;
            }
            // A reset zeroes both the live and the stored trend, returns the slider to 0.5 and
            // restores the neutral groove.
            EXPECT_FLOAT_EQ(m_dock->optimizerEntry(group).fTrend, 0.0f) << c.what;
            EXPECT_FLOAT_EQ(m_dock->optimizerEntry(group).fStoredTrend, 0.0f) << c.what;
            EXPECT_FLOAT_EQ(Slider(group)->valueFraction(), 0.5f) << c.what;
            EXPECT_EQ(GrooveOf(Slider(group)), kNeutralTrendGroove) << c.what;
        }
        // A reset recomputes only while the post-processing view is checked. It then stops the
        // preview before recalculating it, in that order.
        const bool recomputes = c.resets && c.postProcessingView;
        EXPECT_EQ(m_recomputes, recomputes ? 1 : 0) << c.what;
        const std::vector<Dock::EPresetPreviewCall> panelChange{Dock::ePresetPreviewStop,
                                                                Dock::ePresetPreviewRecalculate};
        EXPECT_EQ(m_previewCalls, recomputes ? panelChange : std::vector<Dock::EPresetPreviewCall>()) << c.what;
    }
    // A reset without the file is no error.
    m_safety->setChecked(false);
    // The file is removed and the checkbox is off, so the reset runs without a question and must
    // not disturb the .bak file.
    QFile::remove(folder + "optimizer.ini");
    CoutCapture quiet;
    m_dock->optimizeResetButtonClicked();
    EXPECT_TRUE(QFile::exists(folder + "optimizer.ini.bak"));
}

TEST_F(OptimizerPanelOnMainWindow, TheTypeBrowserAsksToSwitchOnAndAppliesTheChoice)
{
    GUI::CComboBox* combo = m_dock->m_pOptimizeTypComboBox;
    const QString question = Dock::tr("Optimierungen einschalten?");
    struct Case
    {
        const char* what;
        bool switchedOn;     // tonal value and clarity before
        bool answer;         // to the question
        bool previewBefore;
        Answer browser;
        int chosen;
        bool browserShown;
        int expectType;
    };
    // Every case starts from type 3, which is set without signals.
    const int current = 3;
    // With an abort the combo ends at 7, the last of the eight types computed.
    const Case cases[] = {
        {"both on: no question, a choice", true, false, true, Answer::Choose, 5, true, 5},
        {"Nein: no browser", false, false, true, Answer::Close, 0, false, current},
        {"Ja: switched on, a close keeps the type", false, true, false, Answer::Close, 0, true, current},
        {"an abort ends at once", true, false, true, Answer::Abort, 0, true, 7},
    };
    for (const Case& c : cases) {
        SetPreviewMode(c.previewBefore);
        // Buttons 1 and 2 are the tonal value and clarity groups. They are set without signals, so
        // this costs no recomputation.
        for (int group : {1, 2}) {
            const QSignalBlocker block(Button(group));
            Button(group)->setChecked(c.switchedOn);
        }
        {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(current);
        }
        // The zoom is recorded so the test can check that the browser leaves it unchanged.
        const int zoom = m_window->m_pImagePreview->zoom();
        m_recomputes = 0;
        m_previewCalls.clear();
        DialogRecorder dialogs;
        dialogs.QueueAccept(c.answer);
        UsageEventRecorder events;
        SShownVariants shown;
        // When the browser must appear, it is run and answered. Otherwise the click must open no
        // modal browser.
        if (c.browserShown) {
            shown = RunBrowser(m_dock->m_pOptimizeTypBrowserButton, c.browser, c.chosen);
        } else {
            CoutCapture quiet;
            EXPECT_FALSE(RunWhileModal(m_browser, [this] { m_dock->m_pOptimizeTypBrowserButton->click(); }));
        }

        // The question is asked only when the two groups are not both on.
        ASSERT_EQ(dialogs.requests.size(), c.switchedOn ? 0u : 1u) << c.what;
        if (!c.switchedOn) {
            EXPECT_EQ(dialogs.requests[0].title, question);
            EXPECT_TRUE(dialogs.requests[0].text.startsWith(Dock::tr(
                "Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- "
                "sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?")));
        }
        // The groups end up on if they were already on or the answer was yes.
        const bool on = c.switchedOn || c.answer;
        EXPECT_EQ(Button(1)->isChecked(), on) << c.what;
        EXPECT_EQ(Button(2)->isChecked(), on) << c.what;
        EXPECT_EQ(combo->currentIndex(), c.expectType) << c.what;
        // A type set by the browser sends no 0451 event, unlike a change made in the combo.
        EXPECT_FALSE(events.events.contains("0451_OptimizerTypeChanged")) << c.what;
        if (!c.browserShown) {
            EXPECT_TRUE(events.events.isEmpty()) << c.what;
            EXPECT_EQ(m_recomputes, 0) << c.what;
            continue;
        }
        EXPECT_EQ(events.events.count("0450_OptimizerBrowser"), 1) << c.what;
        // The browser shows all eight types under the combo's texts, with the current type as its
        // reference, at the exposure series' preview size.
        ASSERT_EQ(shown.count, 8) << c.what;
        for (int type = 0; type < 8; ++type)
            EXPECT_EQ(shown.names[type], combo->itemText(type));
        EXPECT_EQ(shown.reference, current) << c.what;
        const CExposureSeries* series = m_window->m_pExposureSeries;
        EXPECT_EQ(shown.size, QSize(series->m_iPreviewWidth, series->m_iPreviewHeight)) << "at the preview size";
        EXPECT_TRUE(shown.images[0] == shown.images[7]) << "the types drive no image";
        if (c.browser == Answer::Abort) {
            EXPECT_EQ(m_recomputes, 8) << "one per type, nothing after the abort";
            EXPECT_TRUE(std::find(m_previewCalls.begin(), m_previewCalls.end(), Dock::ePresetPreviewRecalculate) ==
                        m_previewCalls.end());
            continue;
        }
        // One per type; the two switched-on groups one each; after the
        // browser one more unless the preview mode is switched back.
        const int switched = c.switchedOn ? 0 : 2;
        // For example, the yes case gives 8 + 2 + 0 = 10, and the case with both groups on and
        // preview mode before it gives 8 + 0 + 1 = 9.
        EXPECT_EQ(m_recomputes, 8 + switched + (c.previewBefore ? 1 : 0)) << c.what;
        // The browser restores the preview mode and the zoom that were in place before it.
        EXPECT_EQ(CProgramState::Instance()->m_bPreviewMode, c.previewBefore) << c.what;
        EXPECT_EQ(m_window->m_pImagePreview->zoom(), zoom) << c.what;
    }
}
