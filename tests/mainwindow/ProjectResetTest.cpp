// The reset to a new, empty project, the recovery project reopened at the
// next start, and a project saved outside the post-processing view.
#include "ProjectFixture.h"

#include "app/HDRAboutWindow.h"
#include "mainwindow/HDRTimelineDockWidget.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tools/sequence/CSequencePlayer.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDRInfoDockWidget.h"
#include "views/HDROperatorDockWidget.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/MessageBoxFacts.h"
#include "tests/common/ModalRun.h"

#include <QSettings>
#include <QToolBar>
#include <QWidgetAction>

#include <string>
#include <vector>

namespace {
// Fixture with nothing of its own; it only groups the reset tests under their own name.
class ProjectReset : public ProjectFixture
{
};

// Positions of the texts in the output, in the order given; npos where one
// is missing.
std::vector<size_t> PositionsOf(const std::string& text, const std::vector<std::string>& lines)
{
    // One found position per searched line, in the order of the lines, so the caller can compare
    // neighbours by index.
    std::vector<size_t> positions;
    for (const std::string& line : lines)
        positions.push_back(text.find(" ms - " + line + " \r\n"));
    return positions;
}
} // namespace

// With no series loaded, the reset still succeeds and closes open windows, but it leaves the
// project path and both save actions as they were.
TEST_F(ProjectReset, WithNothingLoadedOnlyTheOpenWindowsClose)
{
    m_window->m_pAboutWindow->show();
    m_window->m_strProjectPath = m_work + "/Old.zavaveRudizProject";
    m_window->saveProjectAct->setEnabled(true);
    m_window->saveProjectAsAct->setEnabled(true);

    EXPECT_TRUE(m_window->resetProject());

    EXPECT_FALSE(m_window->m_pAboutWindow->isVisible());
    // The path survives the reset unchanged, as do the enabled save actions checked next.
    EXPECT_EQ(m_window->m_strProjectPath, m_work + "/Old.zavaveRudizProject");
    EXPECT_TRUE(m_window->saveProjectAct->isEnabled());
    EXPECT_TRUE(m_window->saveProjectAsAct->isEnabled());
}

TEST_F(ProjectReset, AnOpenSequencePlayerClosesUnderControlAndForgetsItsSettings)
{
    LoadImage();
    m_window->enterImageLoadedState(false, true);
    // Questions are off so that the reset runs inside the modal loop without a dialog of its own.
    SetSafetyQuestions(false);
    CSequencePlayer* player = m_window->m_pSequencePlayer;
    // The player already holds one exposure, the one loaded into the main window.
    ASSERT_EQ(player->ExposureCount(), 1); // the main window's series
    GUI::CDialog::EShowResult result = GUI::CDialog::eACCEPTED;
    bool resetDone = false;
    ::testing::internal::CaptureStdout();
    // The first callback shows the player modally; the second runs while it is open; the result
    // says whether the player opened at all.
    const bool opened = RunWhileModal(
        player, [&] { result = player->Show(); },
        [&] {
            // Changes mode, playing and four settings, so that every value checked below must be
            // put back by the reset.
            player->OnModeChanged(eBACKWARD);
            player->OnPlay();
            player->m_Settings.m_bBlend = false;
            player->m_Settings.m_fWeight = 0.3f;
            player->m_Settings.m_fSpeed = 3.0f;
            player->m_Settings.m_fPosition = 0.6f;
            resetDone = m_window->resetProject();
        });
    ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(resetDone);
    // The reset closes the player in its controlled way, which Show reports as eCONTROLLED_CLOSED
    // rather than as an accepted dialog.
    EXPECT_EQ(result, GUI::CDialog::eCONTROLLED_CLOSED);
    EXPECT_FALSE(player->isVisible());
    EXPECT_FALSE(player->m_bPlaying);
    // The expected defaults: ping-pong mode, direction 1, blending on, weight 0.75, speed and
    // position 0.
    EXPECT_EQ(player->m_Settings.m_eMode, ePINGPONG);
    EXPECT_EQ(player->m_Settings.m_fDirection, 1.0f);
    EXPECT_TRUE(player->m_Settings.m_bBlend);
    EXPECT_EQ(player->m_Settings.m_fWeight, 0.75f);
    EXPECT_EQ(player->m_Settings.m_fSpeed, 0.0f);
    EXPECT_EQ(player->m_Settings.m_fPosition, 0.0f);
}

TEST_F(ProjectReset, WithASeriesTheWindowReturnsToTheStartStateStepByStep)
{
    LoadImage();
    m_window->enterImageLoadedState(false, true);
    // Project path, plugin type, source path and an enabled undo action are set so that the reset
    // has each of them to clear.
    m_window->m_strProjectPath = m_work + "/Beach.zavaveRudizProject";
    m_window->m_strPluginType = "FILTER";
    m_window->m_strSourcePath = m_work + "/host.tif";
    m_window->getUndoAct->setEnabled(true);
    SetSafetyQuestions(false);
    // Precondition: with these values the window counts as a filter plugin, so the check after the
    // reset proves the reset ends that state.
    ASSERT_TRUE(m_window->isFilterPlugin());

    // Verbose level 1 makes the reset log its steps; it is set back before the ASSERT so that a
    // failure does not leave it on for later tests.
    MP_UI_SetVerbose(1);
    CoutCapture out;
    const bool reset = m_window->resetProject();
    MP_UI_SetVerbose(0);
    ASSERT_TRUE(reset);

    const std::string text = out.Text();
    // The reset opens its log with this banner line.
    EXPECT_NE(text.find("----------------- newProject() -------------------"), std::string::npos);
    // The steps in the order the reset must log them.
    const std::vector<std::string> steps = {"CloseControlled()",
                                            "endPaintMode()",
                                            "SetDeGhostValuesFromRAWDevelopment()",
                                            "Reset Areas",
                                            "FreeAllTextures()",
                                            "ClearAllSelectedExposureDockStates()",
                                            "SAFE_DELETE(m_pExposureSeries)",
                                            "editExposureLatitude()",
                                            "hideAllSubWindows()",
                                            "MP_ClearBuffer()",
                                            "MP_free_TMcalcColmap()",
                                            "g_Options.init()",
                                            "ResetAllPresets()",
                                            "ClearAllPreviews()",
                                            "ResetRadar, POI, SelectivePainter",
                                            "m_pHDROperatorDock->selectDefaultPreset()",
                                            "Reset DepthMap",
                                            "Reset SubWindows",
                                            "updateDockWidgets(eNONE)"};
    // Each step must appear, and each must be logged after the one before it; a missing step stops
    // the test at that step's name.
    const std::vector<size_t> at = PositionsOf(text, steps);
    for (size_t i = 0; i < steps.size(); ++i) {
        ASSERT_NE(at[i], std::string::npos) << steps[i];
        if (i > 0) {
            EXPECT_LT(at[i - 1], at[i]) << steps[i - 1] << " before " << steps[i];
        }
    }

    // After the reset, the series is gone, the project has no path and the filter plugin state has
    // ended.
    EXPECT_EQ(m_window->m_pExposureSeries, nullptr);
    EXPECT_TRUE(m_window->m_strProjectPath.isEmpty());
    EXPECT_FALSE(m_window->isFilterPlugin());
    // Every listed action is disabled again, each reported by its object name on failure.
    for (QAction* action : {m_window->saveProjectAct, m_window->saveProjectAsAct, m_window->setUndoAct,
                            m_window->getUndoAct, m_window->timelineWindowAct, m_window->showInfoAct,
                            m_window->rawModuleAct})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();

    // The start set of the main tool bar: image, the logo, a separator, video, project.
    const QList<QAction*> bar = m_window->toolBar->actions();
    // Exactly five entries, so no action added for the loaded series remains.
    ASSERT_EQ(bar.size(), 5);
    EXPECT_EQ(bar[0], m_window->loadImageAct);
    // The logo sits in the bar as a widget, so it is compared through its action's widget.
    EXPECT_EQ(m_window->toolBar->widgetForAction(bar[1]), m_window->logoButton);
    EXPECT_TRUE(bar[2]->isSeparator());
    EXPECT_EQ(bar[3], m_window->loadVideoAct);
    EXPECT_EQ(bar[4], m_window->openProjectAct);

    // The start info dock replaces the regular info dock.
    EXPECT_FALSE(m_window->m_pInfoDockWidgetStart->isHidden());
    EXPECT_TRUE(m_window->m_pInfoDockWidget->isHidden());
}

TEST_F(ProjectReset, WithoutVerboseNoStepIsLogged)
{
    LoadImage();
    SetSafetyQuestions(false);
    MP_UI_SetVerbose(0);
    CoutCapture out;
    ASSERT_TRUE(m_window->resetProject());
    // Neither the step entries nor the banner appear at verbose level 0.
    EXPECT_EQ(out.Text().find(" ms - CloseControlled()"), std::string::npos);
    EXPECT_EQ(out.Text().find("newProject()"), std::string::npos);
}

TEST_F(ProjectReset, ACancelledQuestionKeepsTheWorkButTheClosedWindowsStayClosed)
{
    LoadImage();
    // Questions are on, so newProject asks whether to save the loaded work.
    SetSafetyQuestions(true);
    m_window->m_pAboutWindow->show();
    CExposureSeries* series = m_window->m_pExposureSeries;
    DialogRecorder dialogs;
    // The question is answered with "Abbrechen".
    dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, QStringLiteral("Abbrechen")));
    // A cancelled question makes newProject return false.
    EXPECT_FALSE(m_window->newProject());
    // The same series object is still loaded and the work is still marked unsaved.
    EXPECT_EQ(m_window->m_pExposureSeries, series);
    EXPECT_TRUE(m_window->saveProjectAct->isEnabled());
    // The about window was closed even though the question was cancelled.
    EXPECT_FALSE(m_window->m_pAboutWindow->isVisible());
}

TEST_F(ProjectReset, ARecoveryProjectAcceptedAtTheNextStartIsOpenedThenDeleted)
{
    LoadImage();
    // The recovery project sits in the user folder, with its data folder of the same base name
    // beside it.
    const QString project = m_home.UserFolder() + "Recover.zavaveRudizProject";
    const QString data = m_home.UserFolder() + "Recover.lumvexvideodata";
    ASSERT_TRUE(m_window->saveProjectTo(project));
    ASSERT_TRUE(QFileInfo(project).isFile());
    ASSERT_TRUE(QFileInfo(data).isDir());
    // Frees the series, clears the pointer and destroys the window, so that only the recovery
    // files on disk carry the work into the next start.
    delete m_window->m_pExposureSeries;
    m_window->m_pExposureSeries = nullptr;
    m_window.reset();

    {
        // The recorders live only for this block; the new window must show exactly one box while
        // it starts.
        MessageBoxFactsRecorder answers(true);
        ProjectErrorClicker clicker;
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        ASSERT_EQ(answers.boxes.size(), 1u);
    }
    // The recovered work is loaded with its one exposure.
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(m_window->m_pExposureSeries->m_vExposures.size(), 1u);
    // Both the recovery file and its data folder are removed after opening.
    EXPECT_FALSE(QFile::exists(project));
    EXPECT_FALSE(QFile::exists(data));
    // The recovered work gets no project path and counts as unsaved, and the recovery name does
    // not appear in the title.
    EXPECT_TRUE(m_window->m_strProjectPath.isEmpty());
    EXPECT_TRUE(m_window->saveProjectAct->isEnabled());
    EXPECT_FALSE(m_window->windowTitle().contains("Recover")) << m_window->windowTitle().toStdString();
}

TEST_F(ProjectReset, AProjectSavedOutsideThePostProcessingViewOpensInTheSeriesView)
{
    LoadImage();
    DialogRecorder dialogs;
    ASSERT_TRUE(SaveAs(dialogs, m_work + "/Serie"));
    const QString project = m_work + "/Serie.zavaveRudizProject";
    {
        // The QSettings object is scoped so that it writes the changed key to the file before
        // openProject reads it.
        QSettings settings(project, QSettings::IniFormat);
        settings.setValue("PostProcessing", false);
    }
    m_window->newProject();
    m_window->m_pImagePreview->setRunAbortedFlag(false);

    // Captured only to keep the opening's output out of the test log.
    CoutCapture out;
    m_window->openProject(project);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    // With PostProcessing false, the series and operator docks show, the presets and
    // post-processing docks stay hidden, and no post-processing object is made.
    EXPECT_FALSE(m_window->m_pExposureSeriesDock->isHidden());
    EXPECT_FALSE(m_window->m_pHDROperatorDock->isHidden());
    EXPECT_TRUE(m_window->m_pPresetsDockWidget->isHidden());
    EXPECT_TRUE(m_window->m_pPostProcessingDockWidget->isHidden());
    EXPECT_EQ(m_window->m_pPostProcessing, nullptr);
}
