/*
 * Tests that constructing an HDROptionsWindow registers it as g_pHDROptionsWindow and as
 * GUI::ToolkitOptions(), and that destroying it clears both. Its controls are read each time they
 * are used: with the two check boxes cleared, GUI::SecurityQuery returns true and GUI::Information
 * returns without a dialog, each printing a suppression line. The progress combo box decides
 * whether a new HDRProgressThread creates a progress window.
 */
#include "app/HDROptionsWindow.h"

#include "toolkit/GUI_Questions.h"
#include "toolkit/HDRProgressThread.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"

#include "engine/core/MP_State.h"

#include <QCheckBox>
#include "toolkit/GUI_ComboBox.h"

#include <gtest/gtest.h>

TEST(OptionsSwitches, DefaultsAndRegistration)
{
    EnsureQtApp();
    EngineScreen screen;
    {
        // Scoped so the destructor runs before the checks below, which expect both registrations
        // to be null again.
        HDROptionsWindow options(nullptr);
        EXPECT_EQ(g_pHDROptionsWindow, &options);
        EXPECT_EQ(GUI::ToolkitOptions(), &options);
        EXPECT_EQ(options.m_pProgressBarComboBox->count(), 4);
        EXPECT_EQ(options.m_pProgressBarComboBox->currentIndex(), 3);
        EXPECT_EQ(options.m_pProgressBarComboBox->itemText(0), "ProgressBar Nie");
        EXPECT_TRUE(options.m_pAutoSafeBoxCheckBox->isChecked());
        EXPECT_TRUE(options.m_pAutoInfoBoxCheckBox->isChecked());
    }
    EXPECT_EQ(g_pHDROptionsWindow, nullptr);
    EXPECT_EQ(GUI::ToolkitOptions(), nullptr);
}

TEST(OptionsSwitches, CheckBoxesDecideWhetherQuestionsAreAsked)
{
    EnsureQtApp();
    EngineScreen screen;
    HDROptionsWindow options(nullptr);
    DialogRecorder dialogs;
    // Declining every recorded dialog makes SecurityQuery return false while the boxes are
    // checked, so the later true can only come from the suppressed path.
    dialogs.defaultAnswer.accept = false;

    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "T", "Wirklich?", "Ja", "Nein", true, true));
    GUI::Information(nullptr, "T", "Hinweis", "OK", true, true);
    EXPECT_EQ(dialogs.requests.size(), 2u);

    options.m_pAutoSafeBoxCheckBox->setChecked(false);
    options.m_pAutoInfoBoxCheckBox->setChecked(false);
    // Output is captured only from here, so it holds just the two suppression lines.
    CoutCapture out;
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Wirklich?", "Ja", "Nein", true, true));
    GUI::Information(nullptr, "T", "Hinweis", "OK", true, true);
    // Still two requests, so neither call reached the recorder once the boxes were cleared.
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(out.Text(), "GUI::SecurityQuery() -> Security query suppressed.\n"
                          "GUI::Information() -> Information suppressed.\n");
}

TEST(OptionsSwitches, ProgressDisplayComboIsReadLive)
{
    EnsureQtApp();
    EngineScreen screen;
    HDROptionsWindow options(nullptr);
    // Index 0 is the "ProgressBar Nie" entry; with it no progress window is made, yet updates
    // still reach the MP_UI progress value.
    options.m_pProgressBarComboBox->setCurrentIndex(0);
    // Reset so the 0.6 read back comes from this update alone.
    MP_UI_ResetProgress();
    {
        HDRProgressThread progress(1, 0);
        EXPECT_EQ(progress.progressWindow(), nullptr);
        ProgressRegisterStep(1, 0);
        ProgressUpdate(1, 0.6f);
        EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.6f);
    }
    // Changed after the first thread has ended; the next HDRProgressThread picks up the new index
    // without any further call.
    options.m_pProgressBarComboBox->setCurrentIndex(2);
    HDRProgressThread progress(1, 0);
    ASSERT_NE(progress.progressWindow(), nullptr);
    EXPECT_EQ(progress.delay(), 1000);
}
