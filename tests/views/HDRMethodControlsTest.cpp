// The HDR method dock's further controls in a real main window: the host
// export buttons, fusion mode and sums, the de-ghost questions, the dynamic
// range text and the HDR dynamics presets.
#include "tests/mainwindow/MainRoadFixture.h"

#include "app/HDRStatistic.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRInnerSlider.h"
#include "toolkit/HDRSlider.h"
#include "views/HDRImagePreview.h"
#include "views/HDROperatorDockWidget.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
// Helpers for the operator dock of the main window that MainRoadFixture builds; most tests open
// photos first so that the dock has a series to act on.
class HDRMethodControls : public MainRoadFixture
{
protected:
    HDROperatorDockWidget* Dock() const { return m_window->m_pHDROperatorDock; }

    // Shows the dock with one of its hidden group boxes, so it can be
    // clicked; with its controls for a box that hides each of them.
    void Reveal(QGroupBox* box, bool controls = false)
    {
        Dock()->show();
        box->show();
        if (controls)
            for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                child->show();
    }

    // A step to the right on a slider, by the keyboard.
    static void StepRight(HDRSlider* slider)
    {
        // Focus goes to the inner slider first so that the Right key reaches it; one key press is
        // one step.
        slider->innerSlider()->setFocus();
        QTest::keyClick(slider->innerSlider(), Qt::Key_Right);
    }

    static void ClickCheckOf(QGroupBox* box)
    {
        // The style option mirrors how a QGroupBox lays out its title, so the style reports where
        // the check box sits. Clicking its center goes through the mouse path, which also emits
        // the group box's clicked signal, unlike setChecked.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.subControls = QStyle::SC_GroupBoxCheckBox;
        option.text = box->title();
        option.features = QStyleOptionFrame::None;
        option.state |= QStyle::State_On;
        const QRect check = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxCheckBox, box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, check.center());
    }

    QStringList Shown() const
    {
        // Collects the object names of the export buttons that are not hidden, in a fixed order,
        // so a case can compare them as one list.
        QStringList shown;
        for (QPushButton* button : {Dock()->m_pExportLRButton, Dock()->m_pExportPSButton, Dock()->m_pExportPSEButton,
                                    Dock()->m_pExportCancelButton})
            if (!button->isHidden())
                shown << button->objectName();
        return shown;
    }

    // Every sample of the series image the preview mode shows set to level.
    void FillSeriesImage(float level)
    {
        int width = 0;
        int height = 0;
        // getSeriesImage writes the size through its references. The fill assumes three 16-bit
        // samples per pixel, so a level of 0.5 becomes round(32767.5) = 32768 in every sample.
        uint16_t* image = m_window->getSeriesImage(width, height);
        ASSERT_NE(image, nullptr);
        std::fill_n(image, size_t(width) * size_t(height) * 3, uint16_t(std::lround(level * 65535.0f)));
    }
};
} // namespace

TEST_F(HDRMethodControls, TheHostNameDecidesWhichExportButtonShows)
{
    Dock()->show();
    // The host name picks at most one hand-back button, and the FILTER type adds the cancel
    // button. An unknown host shows only the cancel button for FILTER and no button for AUTOMATE.
    const struct
    {
        const char* name;
        const char* type;
        QStringList shown;
    } cases[] = {
        {"Photoshop", "FILTER", {"m_pExportPSButton", "m_pExportCancelButton"}},
        {"Photoshop", "AUTOMATE", {"m_pExportPSButton"}},
        {"Lightroom", "FILTER", {"m_pExportLRButton", "m_pExportCancelButton"}},
        {"Lightroom", "AUTOMATE", {"m_pExportLRButton"}},
        {"Photoshop Elements", "", {"m_pExportPSEButton"}},
        {"Bildprogramm", "FILTER", {"m_pExportCancelButton"}},
        {"Bildprogramm", "AUTOMATE", {}},
    };
    for (const auto& c : cases) {
        {
            CoutCapture quiet;
            // The capture hides what setImportApplication prints when the host changes.
            m_window->setImportApplication(c.name, c.type);
        }
        EXPECT_EQ(Shown(), c.shown) << c.name << "/" << c.type;
        // Below the buttons the preset box stays within the scrolled content.
        QCoreApplication::processEvents();
        QWidget* content = Dock()->contentWidget();
        const QRect preset(Dock()->presetGroupBox()->mapTo(content, QPoint(0, 0)),
                           Dock()->presetGroupBox()->size());
        EXPECT_TRUE(content->rect().contains(preset)) << c.name << "/" << c.type;
    }
}

TEST_F(HDRMethodControls, ExportButtonsHandBackAndCancelEndsWithoutTheSaveQuestion)
{
    Dock()->show();
    // No editor is set: the hand-back asks for one, and the cancel ends it.
    DialogRecorder answers;
    // The count is read once and must grow by one for each visible green button clicked, across
    // all three hosts.
    int calls = m_window->hostExportCalls();
    for (const char* host : {"Lightroom", "Photoshop", "Photoshop Elements"}) {
        {
            CoutCapture quiet;
            m_window->setImportApplication(host, "FILTER");
        }
        for (QPushButton* button : Dock()->greenButtons()) {
            // greenButtons also returns buttons that the current host hides; those cannot be
            // clicked and are skipped.
            if (button->isHidden())
                continue;
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(m_window->hostExportCalls(), ++calls) << host;
        }
    }
    // The save question is switched on so that the cancel click can be seen to clear it to 0. The
    // window then closes without any dialog, and the exit line in the log shows that the exit path
    // ran.
    MP_UI_SetAskSaveProject(1);
    DialogRecorder dialogs;
    CoutCapture out;
    QTest::mouseClick(Dock()->m_pExportCancelButton, Qt::LeftButton);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(MP_UI_GetAskSaveProject(), 0);
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_NE(out.Text().find("HDRMainWindow::exit()\n"), std::string::npos);
}

TEST_F(HDRMethodControls, TheSumButtonsExcludeEachOtherAndTheSharpButtonStandsApart)
{
    Reveal(Dock()->m_pFusionSumGroupBox);
    const auto& buttons = Dock()->m_pFusionSumButtons;
    // Buttons 0 to 2 behave as a group in which at most one is checked, and clicking the checked
    // one unchecks it; button 3 toggles on its own. E.g. after 0 and then 2, only 2 is checked,
    // and clicking 3 adds it. Each click emits one forced update and one usage event.
    const struct
    {
        int click;
        std::array<bool, 4> checked;
        const char* event;
    } steps[] = {
        {0, {true, false, false, false}, "0319_FusionSum1Clicked"},
        {2, {false, false, true, false}, "0321_FusionSum3Clicked"},
        {3, {false, false, true, true}, "0323_FusionSharpenClicked"},
        {1, {false, true, false, true}, "0320_FusionSum2Clicked"},
        {1, {false, false, false, true}, "0320_FusionSum2Clicked"},
        {3, {false, false, false, false}, "0323_FusionSharpenClicked"},
    };
    for (const auto& step : steps) {
        // The spy and the recorder are made inside the loop, so each count covers one click only.
        QSignalSpy forced(Dock(), &HDROperatorDockWidget::operatorUpdatedForced);
        UsageEventRecorder events;
        QTest::mouseClick(buttons[size_t(step.click)], Qt::LeftButton);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(buttons[i]->isChecked(), step.checked[i]) << "click " << step.click << ", button " << i;
        EXPECT_EQ(forced.count(), 1) << step.click;
        EXPECT_EQ(events.events.count(step.event), 1) << step.event;
    }
}

TEST_F(HDRMethodControls, TheSecondModeSwitchesToIntegralFusionOnce)
{
    Reveal(Dock()->m_pFusionModeGroupBox);
    ASSERT_FALSE(Dock()->m_pScenarioLabel->isVisibleTo(Dock()));
    // Verbose output is switched on so that a change of the fusion combo prints its line; the
    // saved level is restored at the end of the test.
    const int savedVerbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(1);
    // Mode 2 sets the fusion combo to index 1 only once: a second click emits no forced update and
    // prints no line, though it still records its usage event. Mode 1 returns the combo to index 0
    // and hides the scenario label and metric combo.
    const struct
    {
        QPushButton* button;
        int emits;
        const char* text;
        bool scenario;
        const char* event;
        const char* line; // the verbose line, when the combo changed
    } steps[] = {
        {Dock()->m_pHDRMode2Button, 1, "Integrale Fusion (Ultra HDR)", true, "0316_ultraHDRFusionSelected",
         "fusionComboBoxIndexChanged: 1\n"},
        {Dock()->m_pHDRMode2Button, 0, "Integrale Fusion (Ultra HDR)", true, "0316_ultraHDRFusionSelected", nullptr},
        {Dock()->m_pHDRMode1Button, 1, "Diskrete Fusion (standard)", false, "0315_HDRFusionSelected",
         "fusionComboBoxIndexChanged: 0\n"},
        {Dock()->m_pHDRMode2Button, 1, "Integrale Fusion (Ultra HDR)", true, "0316_ultraHDRFusionSelected",
         "fusionComboBoxIndexChanged: 1\n"},
    };
    for (const auto& step : steps) {
        QSignalSpy forced(Dock(), &HDROperatorDockWidget::operatorUpdatedForced);
        UsageEventRecorder events;
        CoutCapture out;
        QTest::mouseClick(step.button, Qt::LeftButton);
        EXPECT_EQ(forced.count(), step.emits) << step.text;
        EXPECT_EQ(Dock()->m_pFusionComboBox->currentText(), step.text);
        EXPECT_EQ(Dock()->m_pHDRMode2Button->isChecked(), step.scenario);
        EXPECT_NE(Dock()->m_pHDRMode1Button->isChecked(), step.scenario);
        EXPECT_EQ(Dock()->m_pScenarioLabel->isVisibleTo(Dock()), step.scenario);
        EXPECT_EQ(Dock()->m_pFusionMetricComboBox->isVisibleTo(Dock()), step.scenario);
        EXPECT_EQ(events.events.count(step.event), 1) << step.event;
        // Whether any combo line was printed must match whether the step expects one, so unchanged
        // steps also prove that nothing was printed.
        EXPECT_EQ(out.Text().find("fusionComboBoxIndexChanged") != std::string::npos, step.line != nullptr);
        if (step.line) {
            EXPECT_NE(out.Text().find(step.line), std::string::npos) << out.Text();
        }
    }
    // The scenario, chosen from its list.
    QSignalSpy forced(Dock(), &HDROperatorDockWidget::operatorUpdatedForced);
    UsageEventRecorder events;
    CoutCapture out;
    GUI::CComboBox* metric = Dock()->m_pFusionMetricComboBox;
    // The popup is opened and row 3 is chosen with Return in its view, so the selection takes the
    // same path as a user's choice.
    metric->showPopup();
    metric->view()->setCurrentIndex(metric->model()->index(3, 0));
    QTest::keyClick(metric->view(), Qt::Key_Return);
    EXPECT_EQ(metric->currentText(), "Metrik: Architektur");
    EXPECT_EQ(forced.count(), 1);
    EXPECT_EQ(events.events, QStringList({"0318_HDRSzenarioComboBox"}));
    EXPECT_NE(out.Text().find("fusionMetricComboBoxIndexChanged: 3\n"), std::string::npos) << out.Text();
    MP_UI_SetVerbose(savedVerbose);
}

TEST_F(HDRMethodControls, TheDeGhostQuestionsRestoreOnNoAndActOnYes)
{
    // Two photos are opened so that the series has a first exposure whose ghost weight map can be
    // watched.
    Open({Photo("hell.jpg"), Photo("dunkel.jpg")});
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    ASSERT_NE(g_pHDROptionsWindow, nullptr);
    g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    QGroupBox* box = Dock()->m_pDeGhostGroupBox;
    Reveal(box, true);
    ASSERT_NE(g_RAWDevelopmentWindow, nullptr);
    // Opening took the RAW window's settings; start from a checked box.
    box->setChecked(true);
    Dock()->m_pDeGhostLocalCheckBox->setChecked(true);
    // Each click toggles the box and asks one question; No restores the state from before the
    // click, and Yes keeps the new one. Only the Yes that turns de-ghosting on runs it, which
    // prints "Automatic De-Ghosting".
    const struct
    {
        bool answer;
        bool checkedAfter;
        const char* title;
        bool deghosted;
    } steps[] = {
        {false, true, "automatische Geisterbildkorrektur deaktivieren?", false},
        {true, false, "automatische Geisterbildkorrektur deaktivieren?", false},
        {false, false, "automatische Geisterbildkorrektur aktivieren?", false},
        {true, true, "automatische Geisterbildkorrektur aktivieren?", true},
    };
    for (const auto& step : steps) {
        const bool before = box->isChecked();
        CExposure* first = m_window->m_pExposureSeries->m_vExposures.front();
        // A marker of 7 in the first preview sample shows whether the ghost map was cleared to 0
        // or left alone.
        if (first->m_pGhostWeightMapPreview)
            first->m_pGhostWeightMapPreview[0] = 7;
        DialogRecorder dialogs;
        dialogs.QueueAccept(step.answer);
        CoutCapture out;
        ClickCheckOf(box);
        ASSERT_EQ(dialogs.requests.size(), 1u) << step.title;
        EXPECT_EQ(dialogs.requests[0].title.toStdString(), step.title);
        EXPECT_EQ(box->isChecked(), step.checkedAfter) << step.title << " " << step.answer;
        EXPECT_EQ(Dock()->m_pDeGhostLocalComboBox->isEnabled(), step.checkedAfter);
        // The RAW window holds the state the click gave, whatever the answer.
        EXPECT_EQ(g_RAWDevelopmentWindow->m_pDeGhostGroupBox->isChecked(), !before);
        EXPECT_EQ(out.Text().find("Automatic De-Ghosting") != std::string::npos, step.deghosted) << step.title;
        // A Yes that turned de-ghosting off must have cleared the map. After a de-ghost run the
        // map may hold new data, so it is checked only in the other cases.
        const bool removed = step.answer && !step.checkedAfter;
        if (removed) {
            ASSERT_NE(first->m_pGhostWeightMapPreview, nullptr);
            EXPECT_EQ(first->m_pGhostWeightMapPreview[0], 0);
        } else if (first->m_pGhostWeightMapPreview && !step.deghosted) {
            EXPECT_EQ(first->m_pGhostWeightMapPreview[0], 7) << step.title;
        }
    }
}

TEST_F(HDRMethodControls, TheDynamicRangeText)
{
    QLabel* label = Dock()->m_pDynamicRangeLabel;
    label->setText("vorher");
    // With no series open, the update leaves the label's text unchanged.
    Dock()->updateDynamicRangeLabel();
    EXPECT_EQ(label->text(), "vorher");
    Open({Photo("weit.jpg")});
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    HDRImagePreview* preview = m_window->m_pImagePreview;
    // A ratio of 1000 is shown as 1000:1 with log2(1000) ≈ 9.97 EV. In preview mode with the
    // preview-mode button shown, the label points to full-image mode instead; once the button is
    // hidden, the ratio is shown even in preview mode.
    const struct
    {
        float ratio;
        bool previewMode;
        bool buttonShown;
        const char* text;
    } cases[] = {
        {1000.0f, false, true, "Dynamik: 1000:1 ( 9.97 EV)"},
        {1.0f, false, true, "Dynamik: 1:1 ( 1.00 EV)"},
        {1000.0f, true, true, "Dynamik: nur im Vollbild-Modus"},
        {1000.0f, true, false, "Dynamik: 1000:1 ( 9.97 EV)"},
    };
    for (const auto& c : cases) {
        m_window->m_pExposureSeries->m_fDynamicRange = c.ratio;
        CProgramState::Instance()->m_bPreviewMode = c.previewMode;
        {
            CoutCapture quiet;
            // The button's visibility is set through the preview's own methods, and the assertion
            // confirms it before the label is read.
            if (c.buttonShown)
                preview->resetButtons();
            else
                preview->hidePreviewModeButton();
        }
        ASSERT_EQ(preview->previewModeButtonVisible(), c.buttonShown);
        Dock()->updateDynamicRangeLabel();
        EXPECT_EQ(label->text(), c.text) << c.ratio << " " << c.previewMode;
    }
}

TEST_F(HDRMethodControls, ADynamicsPresetMeasuresUntilTheResultSettles)
{
    Open({Photo("mittel.jpg")});
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    // Each forced update ends a round, after which the lambda fills the image with the next value
    // from afterRound, cycling. Starting at 0.30, a next measure of 0.309 stops after two rounds,
    // and 0.50 then 0.505 after three. Alternating 0.60 and 0.20 never settles and stops at 10
    // rounds.
    const struct
    {
        const char* name;
        float start;
        std::vector<float> afterRound; // the series image after each round, cycled
        int rounds;
    } cases[] = {
        {"settles at once", 0.30f, {0.309f}, 2},
        {"settles in the third", 0.30f, {0.50f, 0.505f}, 3},
        {"keeps changing", 0.30f, {0.60f, 0.20f}, 10},
    };
    for (const auto& c : cases) {
        FillSeriesImage(c.start);
        int round = 0;
        // Runs after the main window's recomputation: the next round measures this.
        const QMetaObject::Connection connection =
            QObject::connect(Dock(), &HDROperatorDockWidget::operatorUpdatedForced, [&] {
                // round counts the finished rounds, and the modulo cycles through afterRound for
                // cases that run longer than their list.
                FillSeriesImage(c.afterRound[size_t(round++) % c.afterRound.size()]);
            });
        {
            CoutCapture quiet;
            // The argument is the power used for the slider's (1 - measure) ^ power.
            Dock()->applySigmoidPreset(2.2f);
        }
        QObject::disconnect(connection);
        EXPECT_EQ(round, c.rounds) << c.name;
        // The slider holds the last round's (1 - measure) ^ power.
        const float last = round >= 2 ? c.afterRound[size_t(round - 2) % c.afterRound.size()] : c.start;
        EXPECT_NEAR(Dock()->m_pSigmoidSlider->valueFraction(), std::pow(1.0f - last, 2.2f), 0.01f) << c.name;
    }
}

TEST_F(HDRMethodControls, WithoutASeriesAPresetEndsAtTheTopAfterTwoRounds)
{
    QSignalSpy forced(Dock(), &HDROperatorDockWidget::operatorUpdatedForced);
    // With no series open, the preset still runs two rounds and leaves the slider at its top, with
    // fraction 1 and value 100.
    Dock()->applySigmoidPreset(6.0f);
    EXPECT_EQ(forced.count(), 2);
    EXPECT_FLOAT_EQ(Dock()->m_pSigmoidSlider->valueFraction(), 1.0f);
    EXPECT_EQ(Dock()->m_pSigmoidSlider->value(), 100);
}

TEST_F(HDRMethodControls, ThePresetButtonsCountAskOutsidePreviewModeAndSwitchBack)
{
    Open({Photo("knopf.jpg")});
    ASSERT_NE(m_window->m_pHDRStatistic, nullptr);
    Reveal(Dock()->m_pDynamicsGroupBox);
    HDRImagePreview* preview = m_window->m_pImagePreview;
    const struct
    {
        QPushButton* button;
        const char* counter;
        const char* event;
        bool previewMode;
        bool answer;
    } cases[] = {
        {Dock()->m_pSigmoidDarkButton, "m_iHDRDynamicHighUsed", "0304_DynamicHighContrast", false, true},
        {Dock()->m_pSigmoidOptimalButton, "m_iHDRDynamicOptimalUsed", "0305_DynamicNormal", false, false},
        {Dock()->m_pSigmoidBrightButton, "m_iHDRDynamicCompressedUsed", "0306_DynamicCompressed", true, true},
    };
    for (const auto& c : cases) {
        // Preview mode and its button start in the case's state. The lambda records the mode
        // during a round, so the test sees whether it was switched on for the rounds.
        CProgramState::Instance()->m_bPreviewMode = c.previewMode;
        preview->previewModeButton()->setChecked(c.previewMode);
        const int before = m_window->m_pHDRStatistic->Value(c.counter);
        bool previewDuringRounds = c.previewMode;
        bool sawRound = false;
        const QMetaObject::Connection connection =
            QObject::connect(Dock(), &HDROperatorDockWidget::operatorUpdatedForced, [&] {
                previewDuringRounds = CProgramState::Instance()->m_bPreviewMode;
                sawRound = true;
            });
        DialogRecorder dialogs;
        dialogs.QueueAccept(c.answer);
        UsageEventRecorder events;
        // The zoom is set to a known value, so the check after the click shows that the preset
        // leaves the zoom untouched.
        preview->zoomSlider()->setValueFraction(0.3f);
        const int zoom = preview->zoomSlider()->value();
        {
            CoutCapture quiet;
            QTest::mouseClick(c.button, Qt::LeftButton);
        }
        EXPECT_EQ(preview->zoomSlider()->value(), zoom) << c.counter;
        QObject::disconnect(connection);
        EXPECT_TRUE(sawRound) << c.counter;
        EXPECT_EQ(m_window->m_pHDRStatistic->Value(c.counter), before + 1) << c.counter;
        EXPECT_TRUE(events.events.contains(c.event)) << c.event;
        // Outside preview mode the user is asked once, with the optimization title; in preview
        // mode no question is asked.
        if (c.previewMode) {
            EXPECT_TRUE(dialogs.requests.empty());
        } else {
            ASSERT_EQ(dialogs.requests.size(), 1u) << c.counter;
            EXPECT_EQ(dialogs.requests[0].title, "HDR-Dynamik Optimierung");
        }
        // Switched on for the rounds only when the user agreed, and back after.
        EXPECT_EQ(previewDuringRounds, c.previewMode || c.answer) << c.counter;
        EXPECT_EQ(CProgramState::Instance()->m_bPreviewMode, c.previewMode) << c.counter;
        EXPECT_EQ(preview->previewModeButton()->isChecked(), c.previewMode) << c.counter;
    }
}

TEST_F(HDRMethodControls, TheDeGhostControlsAndTheRAWWindowStayInStep)
{
    Open({Photo("links.jpg"), Photo("rechts.jpg")});
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    ASSERT_NE(g_RAWDevelopmentWindow, nullptr);
    HDRRAWDevelopmentWindow* raw = g_RAWDevelopmentWindow;
    HDROperatorDockWidget* dock = Dock();
    // The group box is switched on with the local and panorama options off, so the clicks below
    // turn both options on.
    Reveal(dock->m_pDeGhostGroupBox, true);
    dock->m_pDeGhostGroupBox->setChecked(true);
    dock->m_pDeGhostLocalCheckBox->setChecked(false);
    dock->m_pDeGhostPanoramaCheckBox->setChecked(false);

    // Each change of the dock reaches the RAW window; all but the blend
    // slider de-ghost the series again.
    const struct
    {
        const char* name;
        std::function<void()> act;
        bool deghosts;
    } steps[] = {
        {"sharpness", [&] { StepRight(dock->m_pDeGhostSlider); }, true},
        {"panorama", [&] { QTest::mouseClick(dock->m_pDeGhostPanoramaCheckBox, Qt::LeftButton); }, true},
        {"local", [&] { QTest::mouseClick(dock->m_pDeGhostLocalCheckBox, Qt::LeftButton); }, true},
        {"blend", [&] { StepRight(dock->m_pDeGhostBlendSlider); }, false},
    };
    for (const auto& step : steps) {
        CoutCapture out;
        step.act();
        EXPECT_EQ(out.Text().find("Automatic De-Ghosting") != std::string::npos, step.deghosts) << step.name;
        // After every step, each de-ghost control of the RAW window must match its counterpart in
        // the dock.
        EXPECT_EQ(raw->m_pDeGhostGroupBox->isChecked(), dock->m_pDeGhostGroupBox->isChecked()) << step.name;
        EXPECT_EQ(raw->m_pDeGhostLocalCheckBox->isChecked(), dock->m_pDeGhostLocalCheckBox->isChecked()) << step.name;
        EXPECT_EQ(raw->m_pDeGhostLocalComboBox->currentIndex(), dock->m_pDeGhostLocalComboBox->currentIndex());
        EXPECT_FLOAT_EQ(raw->m_pDeGhostSlider->valueFraction(), dock->m_pDeGhostSlider->valueFraction()) << step.name;
        EXPECT_FLOAT_EQ(raw->m_pDeGhostBlendSlider->valueFraction(), dock->m_pDeGhostBlendSlider->valueFraction())
            << step.name;
        EXPECT_EQ(raw->m_pDeGhostPanoramaCheckBox->isChecked(), dock->m_pDeGhostPanoramaCheckBox->isChecked())
            << step.name;
    }
    EXPECT_TRUE(dock->m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_TRUE(dock->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_TRUE(dock->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_TRUE(raw->m_pDeGhostLocalComboBox->isEnabled());

    // The other way: the RAW window's settings, taken silently.
    raw->m_pDeGhostGroupBox->setChecked(false);
    raw->m_pDeGhostLocalCheckBox->setChecked(true);
    raw->m_pDeGhostLocalComboBox->setCurrentIndex(1);
    raw->m_pDeGhostBlendSlider->setValueFraction(0.25f);
    raw->m_pDeGhostSlider->setValueFraction(0.75f);
    raw->m_pDeGhostPanoramaCheckBox->setChecked(false);
    QSignalSpy forced(dock, &HDROperatorDockWidget::operatorUpdatedForced);
    CoutCapture out;
    // The sync takes the RAW window's values with no forced update and no de-ghost run. The local
    // combo ends disabled because the group box is off, even though the local check box is on.
    dock->syncDeghostControls();
    EXPECT_EQ(forced.count(), 0);
    EXPECT_EQ(out.Text().find("Automatic De-Ghosting"), std::string::npos);
    EXPECT_FALSE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(dock->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 1);
    EXPECT_FALSE(dock->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_FLOAT_EQ(dock->m_pDeGhostBlendSlider->valueFraction(), raw->m_pDeGhostBlendSlider->valueFraction());
    EXPECT_FLOAT_EQ(dock->m_pDeGhostSlider->valueFraction(), raw->m_pDeGhostSlider->valueFraction());
    EXPECT_FALSE(dock->m_pDeGhostPanoramaCheckBox->isChecked());
}

TEST_F(HDRMethodControls, DepthMapAndDynamicsControlsAskForARecomputation)
{
    Open({Photo("tiefe.jpg")});
    HDROperatorDockWidget* dock = Dock();
    Reveal(dock->m_pDepthmapGroupBox);
    Reveal(dock->m_pDynamicsGroupBox);
    // Each depth-map slider step, the invert button and the dynamics slider step emits one forced
    // update. The save button emits none and opens a save dialog, which the queued empty path
    // cancels.
    const struct
    {
        const char* name;
        std::function<void()> act;
        int emits;
        const char* event;
        const char* dialog;
    } steps[] = {
        {"smoothing", [&] { StepRight(dock->m_pDepthmapSmoothSlider); }, 1, nullptr, nullptr},
        {"erosion", [&] { StepRight(dock->m_pDepthmapErodeSlider); }, 1, nullptr, nullptr},
        {"invert", [&] { QTest::mouseClick(dock->m_pDepthmapInvertButton, Qt::LeftButton); }, 1,
         "0313_DepthMapInvert", nullptr},
        {"save", [&] { QTest::mouseClick(dock->m_pDepthmapSaveButton, Qt::LeftButton); }, 0, "0314_DepthMapSaved",
         "Tiefenkarte speichern"},
        {"dynamics", [&] { StepRight(dock->m_pSigmoidSlider); }, 1, nullptr, nullptr},
    };
    for (const auto& step : steps) {
        // The curve image is taken before each step so that afterwards the test can tell whether
        // the step redrew it.
        const QImage curve = dock->m_pSigmoidCurveLabel->pixmap().toImage();
        QSignalSpy forced(dock, &HDROperatorDockWidget::operatorUpdatedForced);
        UsageEventRecorder events;
        DialogRecorder dialogs;
        // A path is queued for every step, but only the save step asks for one; the other steps
        // must open no dialog.
        dialogs.QueuePath(QString()); // the save dialog is cancelled
        {
            CoutCapture quiet;
            step.act();
        }
        EXPECT_EQ(forced.count(), step.emits) << step.name;
        if (step.event) {
            EXPECT_TRUE(events.events.contains(step.event)) << step.name;
        }
        if (step.dialog) {
            ASSERT_EQ(dialogs.requests.size(), 1u) << step.name;
            EXPECT_EQ(dialogs.requests[0].title.toStdString(), step.dialog);
        } else {
            EXPECT_TRUE(dialogs.requests.empty()) << step.name;
        }
        // Only the dynamics slider redraws the curve.
        EXPECT_EQ(dock->m_pSigmoidCurveLabel->pixmap().toImage() != curve, std::string(step.name) == "dynamics")
            << step.name;
    }
    // One Right step moved the smoothing from its default of 50 to 60, the erosion from 0 to 10
    // and the dynamics from 0 to 10, as the reset values below confirm.
    EXPECT_EQ(dock->m_pDepthmapSmoothSlider->value(), 60);
    EXPECT_EQ(dock->m_pDepthmapErodeSlider->value(), 10);
    EXPECT_TRUE(dock->m_pDepthmapInvertButton->isChecked());
    EXPECT_EQ(dock->m_pSigmoidSlider->value(), 10);
    // A new project returns the depth map and the dynamics to their defaults.
    {
        CoutCapture quiet;
        // resetProject is expected to reset the sliders and the invert button; its output is kept
        // quiet.
        m_window->resetProject();
    }
    EXPECT_EQ(dock->m_pDepthmapSmoothSlider->value(), 50);
    EXPECT_EQ(dock->m_pDepthmapErodeSlider->value(), 0);
    EXPECT_FALSE(dock->m_pDepthmapInvertButton->isChecked());
    EXPECT_EQ(dock->m_pSigmoidSlider->value(), 0);
}
