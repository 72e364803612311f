// Opening images through the dialog, the load's progress steps, the
// post-processing run in its modes, the preset-preview lock, the progress
// delay, the video refresh and the series display.
#include "MainRoadFixture.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/GUI_LineEdit.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewLabel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <cstring>
#include <stdexcept>

namespace {
// Reads the window's statistic counter stored under the given key, so tests can compare how often
// a load was counted.
int Counter(HDRMainWindow& window, const char* key)
{
    return window.m_pHDRStatistic->Value(key);
}

// Clears the full result buffer, so that a run that writes it shows.
void ClearResultBuffer()
{
    // The byte count is width times height times six, for three 16-bit channels per pixel; if no
    // buffer is allocated yet the memset is skipped, so clearing before any run is harmless.
    int width = 0, height = 0;
    CPostProcessing::resultSize(&width, &height);
    if (uint16_t* buffer = CPostProcessing::resultBuffer())
        std::memset(buffer, 0, size_t(width) * size_t(height) * 6);
}

// Scans the width times height times three channel values and returns true at the first non-zero
// one. After ClearResultBuffer, true means a computation wrote the buffer. A missing buffer counts
// as not written.
bool ResultBufferWritten()
{
    int width = 0, height = 0;
    CPostProcessing::resultSize(&width, &height);
    const uint16_t* buffer = CPostProcessing::resultBuffer();
    if (!buffer)
        return false;
    for (size_t i = 0; i < size_t(width) * size_t(height) * 3; ++i)
        if (buffer[i] != 0)
            return true;
    return false;
}
} // namespace

TEST_F(MainRoadFixture, OnlyTheDialogCountsASeriesAndACancelKeepsTheFilter)
{
    const QString first = Photo("a.png", 48, 32);
    // A path handed in directly, as the command line does, is expected to leave both series
    // counters at zero.
    Open({first});
    EXPECT_EQ(Counter(*m_window, "m_iExposureSeriesLoaded"), 0);
    EXPECT_EQ(Counter(*m_window, "m_iExposureSeriesImagesLoaded"), 0);

    DialogRecorder dialogs;
    const QString elsewhere = m_home.Path() + "/somewhere/else";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // The remembered path lies in another folder; the dialog request is expected to start in that
    // folder, and after the pick the setting becomes the chosen file's folder, m_work.
    HDRLastSettings::setLastSetting(elsewhere + "/x.png", "lastDialogPath", true);
    dialogs.QueuePaths({first});
    // An empty path list makes the window ask the dialog, which answers with the queued path; only
    // this route raises both counters to one.
    Open({});
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::OpenFiles);
    EXPECT_EQ(dialogs.requests[0].title, "Bildsequenz laden");
    EXPECT_EQ(dialogs.requests[0].startPath, elsewhere);
    EXPECT_EQ(Counter(*m_window, "m_iExposureSeriesLoaded"), 1);
    EXPECT_EQ(Counter(*m_window, "m_iExposureSeriesImagesLoaded"), 1);
    EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), m_work);

    // A cancel loads nothing and remembers the chosen filter.
    GUI::SDialogAnswer cancel(false, QString(), "PNG (*.png)");
    // The answer has false and no path, so no image is loaded; the load counter must stay at one
    // while the filter it carries is stored.
    dialogs.answers.push_back(cancel);
    CExposureSeries* before = m_window->m_pExposureSeries;
    Open({});
    EXPECT_EQ(HDRLastSettings::getLastFileFilter(), "PNG (*.png)");
    EXPECT_EQ(Counter(*m_window, "m_iExposureSeriesLoaded"), 1);
    (void)before;

    // With the series folder of the options the dialog opens there, and the
    // remembered folder stays.
    const QString optionFolder = m_home.Path() + "/Serien";
    ASSERT_TRUE(QDir().mkpath(optionFolder));
    // Path line edit 1 is the options' series folder; the dialog is expected to start there in
    // preference to the remembered folder. It is emptied at the end because the options window is
    // reached through a global pointer and later tests would see it.
    g_pHDROptionsWindow->m_pPathLineEdit[1]->setText(optionFolder);
    dialogs.QueuePaths({first});
    Open({});
    EXPECT_EQ(dialogs.requests.back().startPath, optionFolder);
    EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), m_work);
    g_pHDROptionsWindow->m_pPathLineEdit[1]->setText(QString());
}

TEST_F(MainRoadFixture, TheLoadStepsFollowThePreparationGroupsAndTexturesLoadOnce)
{
    HDRRAWDevelopmentWindow* raw = m_window->m_pRawDevelopmentWindow;
    raw->uncheckAllGroups();
    // With every group off the load has 3 steps, and alignment alone adds none. Micro-details
    // alignment plus optimisation and de-ghosting bring the count to 6.
    EXPECT_EQ(raw->loadStepCount(), 3);
    raw->m_pAlignmentGroupBox->setChecked(true);
    EXPECT_EQ(raw->loadStepCount(), 3); // alignment without a correction
    raw->m_pAlignmentMicroDetailsCheckBox->setChecked(true);
    raw->m_pOptimizeGroupBox->setChecked(true);
    raw->m_pDeGhostGroupBox->setChecked(true);
    EXPECT_EQ(raw->loadStepCount(), 6);
    // The groups are switched off again so that the loads below run with the base steps only.
    raw->uncheckAllGroups();
    raw->m_pAlignmentMicroDetailsCheckBox->setChecked(false);

    const QString path = Photo("b.png", 48, 32);
    const int verbose = MP_UI_GetVerbose();
    // Verbose output is raised so the library prints its timing line, and restored before the
    // capture is read so the setting does not leak into later tests.
    MP_UI_SetVerbose(1);
    CoutCapture out;
    m_window->loadExposureLatitude({path}, true);
    EXPECT_TRUE(m_window->m_bTexturesLoaded);
    // A second load of the same path must not load the textures again; the count below checks
    // this.
    m_window->loadExposureLatitude({path}, true);
    MP_UI_SetVerbose(verbose);
    const std::string text = out.Text();
    // The library's load reports itself once in verbose mode.
    const std::string line = " ms - LoadAllTextures - Texture Memory: ";
    // Each search restarts one character past the previous hit; exactly one hit across both loads
    // means the textures were loaded once.
    size_t count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    EXPECT_EQ(count, 1u);
    EXPECT_NE(m_window->m_pExposureSeries, nullptr);
}

TEST_F(MainRoadFixture, WithoutRealTimeAChangeOnlyMarksTheBoxUntilRefresh)
{
    Open({Photo("c.png", 64, 48)});
    ASSERT_NE(m_window->m_pPostProcessing, nullptr);
    HDRPresetGroupBox* box = m_window->m_pPresetsDockWidget->selectedPresetGroupBox();
    ASSERT_NE(box, nullptr);
    // Reset is disabled first, so an enabled button afterwards shows that the change marked the
    // box. The pixmap cache key identifies the shown image, because a new pixmap gets a new key.
    box->setResetEnabled(false);
    const qint64 shown = m_window->m_pImagePreview->label()->pixmap().cacheKey();

    // Without real-time mode a changed stack is only marked: nothing is computed, the preview
    // keeps its pixmap, and the box's reset button is enabled.
    CProgramState::Instance()->m_bRealTimeMode = false;
    ClearResultBuffer();
    m_window->m_pPostProcessing->setChanged(true);
    m_window->updateCurrentPostProcessing();
    EXPECT_FALSE(ResultBufferWritten());
    EXPECT_EQ(m_window->m_pImagePreview->label()->pixmap().cacheKey(), shown);
    EXPECT_TRUE(box->m_pResetButton->isEnabled());

    // The refresh computes and shows the result anyway; it must not switch real-time back on and
    // must leave forceUpdate cleared.
    m_window->refreshClicked();
    EXPECT_TRUE(ResultBufferWritten());
    EXPECT_NE(m_window->m_pImagePreview->label()->pixmap().cacheKey(), shown);
    EXPECT_FALSE(CProgramState::Instance()->m_bRealTimeMode);
    EXPECT_FALSE(m_window->m_pPostProcessing->forceUpdate());
}

TEST_F(MainRoadFixture, APanelChangeComputesWithoutMarkingThePreset)
{
    Open({Photo("d.png", 64, 48)});
    HDRPresetGroupBox* box = m_window->m_pPresetsDockWidget->selectedPresetGroupBox();
    ASSERT_NE(box, nullptr);
    box->setResetEnabled(false);
    if (box->m_pSaveButton)
        box->m_pSaveButton->setEnabled(false);
    // With both flags set, the change counts as coming from a panel. The stack is computed, but
    // the box's reset and save stay disabled and the main-window flag is consumed. The save button
    // may be absent, so it is only checked when it exists.
    ClearResultBuffer();
    m_window->m_pPostProcessing->setChanged(true);
    m_window->m_pPostProcessing->setChangedForMainWindow(true);
    m_window->updateCurrentPostProcessing();
    EXPECT_TRUE(ResultBufferWritten());
    EXPECT_FALSE(box->m_pResetButton->isEnabled());
    if (box->m_pSaveButton) {
        EXPECT_FALSE(box->m_pSaveButton->isEnabled());
    }
    EXPECT_FALSE(m_window->m_pPostProcessing->changedForMainWindow());
}

TEST_F(MainRoadFixture, NoChangeAndNoForceComputesNothingButEntersStackWork)
{
    Open({Photo("e.png", 64, 48)});
    // Starting from the series dock mode, an update with nothing changed and no force computes
    // nothing. It is still expected to enter stack work: the series dock is hidden, the
    // post-processing dock is shown with a ">>" title, and the command is checked.
    m_window->updateDockWidgets(HDRMainWindow::eEXPOSURESERIES);
    ClearResultBuffer();
    m_window->m_pPostProcessing->setChanged(false);
    m_window->updateCurrentPostProcessing();
    EXPECT_FALSE(ResultBufferWritten());
    EXPECT_TRUE(m_window->m_pExposureSeriesDock->isHidden());
    EXPECT_FALSE(m_window->m_pPostProcessingDockWidget->isHidden());
    EXPECT_TRUE(m_window->m_pPostProcessingDockWidget->windowTitle().startsWith(">>"));
    EXPECT_TRUE(m_window->postProcessingAct->isChecked());
}

TEST_F(MainRoadFixture, NestedRunsHoldThePreviewTimerUntilTheOuterOneEndsAlsoThroughAnException)
{
    QTimer& timer = m_window->m_pPresetsDockWidget->m_PreviewTimer;
    timer.start(500);
    {
        // g_iPresetPreviewLock counts the nesting depth; the first lock stops the preset preview
        // timer.
        CPresetPreviewLock outer;
        EXPECT_FALSE(timer.isActive());
        {
            CPresetPreviewLock inner;
            timer.start(500); // a start inside does not survive the outer lock's end
            EXPECT_EQ(g_iPresetPreviewLock, 2);
        }
        EXPECT_EQ(g_iPresetPreviewLock, 1);
        // The interval still reads 500 after the inner lock ends, so the inner release did not
        // restart the timer with the short interval.
        EXPECT_EQ(timer.interval(), 500);
    }
    EXPECT_EQ(g_iPresetPreviewLock, 0);
    EXPECT_TRUE(timer.isActive());
    // Only the release that brings the count to zero restarts the timer, and it does so at 20 ms.
    EXPECT_EQ(timer.interval(), 20);

    timer.stop();
    try {
        // The lock's destructor runs during stack unwinding, so the count returns to zero and the
        // timer restarts even though the block is left by an exception.
        CPresetPreviewLock lock;
        throw std::runtime_error("inside a run");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(g_iPresetPreviewLock, 0);
    EXPECT_TRUE(timer.isActive());
    timer.stop();
}

TEST_F(MainRoadFixture, TheProgressDelayFollowsThePreviewMegapixelLimit)
{
    // In preview mode the delay is 0. Outside it, a series of at most one megapixel gets 500 and a
    // larger one gets 0: 1000 x 1000 is exactly 1,000,000 and gets 500, while 1001 x 1000 is
    // 1,001,000 and gets 0.
    EXPECT_EQ(m_window->progressDelay(), 0);
    CProgramState::Instance()->m_bPreviewMode = false;
    // A bare series is assigned directly so that only its size drives the result; the pointer is
    // nulled before the delete so the window is not left holding a freed series.
    auto* series = new CExposureSeries;
    m_window->m_pExposureSeries = series;
    const struct
    {
        int width, height, delay;
    } cases[] = {{1000, 1000, 500}, {1001, 1000, 0}, {10, 10, 500}, {4000, 3000, 0}};
    for (const auto& c : cases) {
        series->m_iWidth = c.width;
        series->m_iHeight = c.height;
        EXPECT_EQ(m_window->progressDelay(), c.delay) << c.width << " x " << c.height;
    }
    m_window->m_pExposureSeries = nullptr;
    delete series;
}

TEST_F(MainRoadFixture, AVideoRunRefreshesThePreviewEveryThousandFramesWithoutSideWork)
{
    Open({Photo("f.png", 16, 12)});
    CPostProcessing empty;
    // A post-processing object with no operators is installed, so forcing an update on each of the
    // 2500 frames stays cheap.
    m_window->updatePostProcessing(&empty, nullptr, false);
    ASSERT_EQ(m_window->m_pPostProcessing, &empty);
    m_window->updateDockWidgets(HDRMainWindow::eEXPOSURESERIES);
    ProgressRecorder progress;
    MP_UI_SetVideoProcessing(1);
    m_window->m_iVideoFrameCounter = 0;
    m_window->m_fLastPreviewRefreshTime = MP_GetTimeStamp();
    // A far-back last refresh frame makes frame 0 refresh at once.
    m_window->m_iLastPreviewRefreshFrame = -99999999;
    QList<int> refreshed;
    for (int frame = 0; frame < 2500; ++frame) {
        // Frames as fast as the refresh clock allows: the three-second rule
        // would refresh in between on a slow (instrumented or loaded) run.
        m_window->m_fLastPreviewRefreshTime = MP_GetTimeStamp();
        empty.setForceUpdate(true);
        m_window->updateCurrentPostProcessing();
        empty.setForceUpdate(false);
        // One entry is recorded per change of the last refreshed frame, which gives one entry per
        // refresh.
        if (refreshed.isEmpty() || refreshed.last() != m_window->m_iLastPreviewRefreshFrame)
            refreshed << m_window->m_iLastPreviewRefreshFrame;
        ++m_window->m_iVideoFrameCounter;
    }
    MP_UI_SetVideoProcessing(0);
    // A refresh comes 1001 frames after the previous one, so frames 0, 1001 and 2002 refresh; the
    // next would be 3003, beyond the 2500 frames run.
    EXPECT_EQ(refreshed, (QList<int>{0, 1001, 2002}));
    // A video run is expected to post no progress messages.
    EXPECT_TRUE(progress.Messages().empty());
    EXPECT_FALSE(m_window->m_pExposureSeriesDock->isHidden()); // the dock mode stayed
    // The stack is detached and the pointer nulled before 'empty' goes out of scope, because it
    // lives on this test's stack.
    m_window->updatePostProcessing(nullptr, nullptr, false);
    m_window->m_pPostProcessing = nullptr;
}

TEST_F(MainRoadFixture, ChoosingTheCurrentPresetComputesOnlyWithoutRealTime)
{
    Open({Photo("g.png", 64, 48)});
    HDRPresetGroupBox* box = m_window->m_pPresetsDockWidget->selectedPresetGroupBox();
    ASSERT_NE(box, nullptr);
    ClearResultBuffer();
    // Choosing the already-current preset in real-time mode computes nothing but checks the
    // command; with real-time off, the same call computes.
    m_window->updatePostProcessing(box->m_pPostProcessing, box);
    EXPECT_FALSE(ResultBufferWritten());
    EXPECT_TRUE(m_window->postProcessingAct->isChecked());

    CProgramState::Instance()->m_bRealTimeMode = false;
    m_window->updatePostProcessing(box->m_pPostProcessing, box);
    EXPECT_TRUE(ResultBufferWritten());

    // The command cannot be switched off.
    m_window->updateDockWidgets(HDRMainWindow::eEXPOSURESERIES);
    // Triggering a checked, checkable action would normally uncheck it; the window is expected to
    // keep it checked and show the presets dock with a ">>" title.
    m_window->postProcessingAct->setChecked(true);
    m_window->postProcessingAct->trigger();
    EXPECT_TRUE(m_window->postProcessingAct->isChecked());
    EXPECT_FALSE(m_window->m_pPresetsDockWidget->isHidden());
    EXPECT_TRUE(m_window->m_pPresetsDockWidget->windowTitle().startsWith(">>"));
}

TEST_F(MainRoadFixture, TheSeriesDisplayWithoutASeriesClearsAndDisablesTheResultActions)
{
    Open({Photo("h.png", 64, 48)});
    CExposureSeries* series = m_window->m_pExposureSeries;
    // With the series pointer cleared, the display update must empty the preview and disable every
    // listed result action. The histogram icon, swapped for a red square beforehand, must come
    // back under its theme name. The series is put back so the teardown sees it.
    m_window->m_pExposureSeries = nullptr;
    QPixmap drawn(4, 4);
    drawn.fill(Qt::red);
    m_window->showHistogramAct->setIcon(QIcon(drawn));
    m_window->updateSeriesDisplay(false, true, false);
    EXPECT_TRUE(m_window->m_pImagePreview->label()->pixmap().isNull());
    for (QAction* action :
         {m_window->saveResultImageAct, m_window->printResultImageAct, m_window->clipboardResultImageAct,
          m_window->postProcessingAct, m_window->showExifAct, m_window->showHistogramAct,
          m_window->showHistogramMenuAct, m_window->showFullscreenAct, m_window->saveResultVideoAct,
          m_window->sendResultImageToPelionAct, m_window->sendResultImageToAct})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_EQ(m_window->showHistogramAct->icon().name(), "histogramm");
    m_window->m_pExposureSeries = series;
}

TEST_F(MainRoadFixture, ASecondColourClickReturnsToTheResultAndTheAccessorsFollowTheDocks)
{
    Open({Photo("i.png", 64, 48)});
    CExposure* exposure = m_window->m_pExposureSeries->m_vExposures[0];
    // Clicking the same exposure colour twice toggles: the first click shows that exposure, the
    // second returns to the result, with no exposure shown.
    m_window->displayExposureColour(exposure);
    EXPECT_EQ(m_window->m_pShownExposure, exposure);
    m_window->displayExposureColour(exposure);
    EXPECT_EQ(m_window->m_pShownExposure, nullptr);

    // An unchanged exposure value opens no progress window.
    {
        ProgressRecorder progress;
        CoutCapture quiet;
        m_window->synExposureValueChanged(exposure, exposure->m_fExposureValue);
        EXPECT_TRUE(progress.Messages().empty());
    }
    EXPECT_FALSE(m_window->m_pExposureSeriesDock->isHidden()); // work mode 1

    // The sizes start at -1 so the checks prove that getResultImage writes 0 for both when it
    // returns no result in series work.
    int width = -1, height = -1;
    EXPECT_EQ(m_window->getResultImage(width, height), nullptr);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    int seriesWidth = 0, seriesHeight = 0;
    const uint16_t* series = m_window->getSeriesImage(seriesWidth, seriesHeight);
    // In series work the displayed source is expected to be the series image itself, the very same
    // pointer, with the same width.
    EXPECT_EQ(m_window->getDisplayedSourceImage(width, height), series);
    EXPECT_EQ(width, seriesWidth);

    CProgramState::Instance()->m_bPreviewMode = true;
    // In preview mode the master image is expected to have the series' preview size.
    m_window->getMasterImage(width, height);
    EXPECT_EQ(width, m_window->m_pExposureSeries->m_iPreviewWidth);
    EXPECT_EQ(height, m_window->m_pExposureSeries->m_iPreviewHeight);
}
