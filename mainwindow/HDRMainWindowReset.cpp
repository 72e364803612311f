// The central reset of the work: a new, empty project. It closes the open
// windows, asks whether unsaved work is to be saved, drops the series and
// brings every dock and sub-window back to its start state.
#include "HDRMainWindow.h"

#include "HDRTimelineDockWidget.h"
#include "app/HDRAboutWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRShortcutWindow.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_ColorMap.h"
#include "model/series/CExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRGradientWindow.h"
#include "presets/HDRGrainDefaultWindow.h"
#include "presets/HDRPresetsDockWidget.h"
#include "presets/HDRTMStyleWindow.h"
#include "raw/CRawModule.h"
#include "toolkit/CProgramState.h"
#include "tools/crop/CCropWindow.h"
#include "tools/geometry/CGeometryPainter.h"
#include "tools/sequence/CSequencePlayer.h"
#include "tools/stencil/CStencilPainter.h"
#include "tools/HDRBenchmarkWindow.h"
#include "video/CVideoDockWidget.h"
#include "views/CCompareDockWidget.h"
#include "views/HDRAlgorithmBrowser.h"
#include "views/HDRExifDockwidget.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDRInfoDockWidget.h"
#include "views/HDROperatorDockWidget.h"
#include "views/HDRPanoramaView.h"

#include <QAction>
#include <QToolBar>

#include <cstdio>
#include <iostream>

namespace {
// Frames the verbose banner and closing line of resetProject.
const char* const kDashLine = "--------------------------------------------------";

// One timed step line of the reset, printed only in verbose mode.
class CResetLog
{
public:
    // The verbose flag is read once, and the first step is timed from construction.
    CResetLog() : m_bVerbose(MP_UI_GetVerbose() != 0), m_fStamp(MP_GetTimeStamp()) {}

    // The stamp restarts even when nothing is printed, so each line times only its own step.
    void step(const char* text)
    {
        if (m_bVerbose) {
            char line[256];
            // snprintf cuts the line at 255 characters.
            std::snprintf(line, sizeof line, " %11.4f ms - %s \r\n", MP_GetElapsedMs(m_fStamp), text);
            std::cout << line << std::flush;
        }
        m_fStamp = MP_GetTimeStamp();
    }
    bool verbose() const { return m_bVerbose; }

private:
    bool m_bVerbose;
    double m_fStamp;
};

void rejectWhenVisible(QDialog* dialog)
{
    if (dialog && dialog->isVisible())
        dialog->reject();
}

void closeControlled(GUI::CDialog* dialog)
{
    if (dialog)
        dialog->CloseControlled();
}
} // namespace

// Runs before the series check in resetProject, so the windows close even when there is no series.
// A checked fullscreen action is triggered once to leave fullscreen.
void HDRMainWindow::closeOpenWindows()
{
    rejectWhenVisible(m_pAboutWindow);
    rejectWhenVisible(m_pShortcutWindow);
    rejectWhenVisible(m_pTMStyleWindow);
    rejectWhenVisible(m_pGrainDefaultWindow);
    rejectWhenVisible(m_pGradientWindow);
    if (m_pBenchmarkWindow && m_pBenchmarkWindow->isVisible())
        m_pBenchmarkWindow->exitClicked();
    if (m_pOptionsWindow && m_pOptionsWindow->isVisible())
        m_pOptionsWindow->close();
    if (m_pAlgorithmBrowser && m_pAlgorithmBrowser->isVisible())
        m_pAlgorithmBrowser->abort();
    closeControlled(m_pRawModule);
    closeControlled(m_pSequencePlayer);
    closeControlled(m_pCropWindow);
    closeControlled(m_pStencilPainter);
    closeControlled(m_pGeometryPainter);
    if (showFullscreenAct->isChecked())
        showFullscreenAct->trigger();
}

// Returns false only when the save question is cancelled. Everything before the question has run
// by then.
bool HDRMainWindow::resetProject()
{
    CResetLog log;
    if (log.verbose())
        std::cout << kDashLine << "\n----------------- newProject() -------------------\n" << kDashLine << std::endl;

    closeOpenWindows();
    log.step("CloseControlled()");
    // Without a series only the windows are closed; paths, undo level and actions stay as they
    // are.
    if (!m_pExposureSeries)
        return true;

    m_bVideoIsLoaded = false;
    m_strVideoFilePath.clear();
    MP_UI_SetVideoFrameIndex(0);
    if (g_pHDROptionsWindow)
        g_pHDROptionsWindow->applyLuminanceWeights();
    MP_UI_SetEditMode(0);
    log.step("endPaintMode()");

    if (m_pHDROperatorDock)
        m_pHDROperatorDock->syncDeghostControls();
    log.step("SetDeGhostValuesFromRAWDevelopment()");

    // Everything done so far stays done when the question is cancelled.
    if (MP_UI_GetAskSaveProject() != 0 && saveProjectAct->isEnabled() && askToSaveProject() == -1)
        return false;

    // Reached only when no question was asked or it was not cancelled.
    if (m_pVideoDock)
        m_pVideoDock->hide();
    if (postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCalculation();

    // The example mark is cleared here, which is why exampleProject sets it after the reset.
    m_bExampleProject = false;
    m_strSourcePath.clear();
    m_strExportImage.clear();
    m_strPluginType.clear();
    m_strImportPath.clear();
    m_strExportPath.clear();
    setImportApplication("none", QString());
    log.step("Reset Areas");

    m_bFitToScreenPending = true;
    log.step("FreeAllTextures()");

    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->clearSearchFilter();
    // The dock is given the series before it is deleted below.
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetDisplayMode(m_pExposureSeries);
    log.step("ClearAllSelectedExposureDockStates()");

    // Afterwards the pointer is null, so openProject and exampleProject skip a second reset.
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    m_pShownExposure = nullptr;
    log.step("SAFE_DELETE(m_pExposureSeries)");

    editExposureLatitude();
    log.step("editExposureLatitude()");
    hideAllSubWindows();
    log.step("hideAllSubWindows()");
    MP_ClearBuffer();
    log.step("MP_ClearBuffer()");
    MP_free_TMcalcColmap();
    log.step("MP_free_TMcalcColmap()");

    if (CProgramState* state = CProgramState::Instance())
        state->selectLanguage();
    if (m_pImagePreview)
        m_pImagePreview->resetButtons();
    log.step("g_Options.init()");

    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->ResetAllPresets();
    log.step("ResetAllPresets()");
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->ClearAllPreviews();
    log.step("ClearAllPreviews()");

    if (m_pPostProcessingDockWidget) {
        m_pPostProcessingDockWidget->showAllFilters();
        m_pPostProcessingDockWidget->resetRadarPosition();
        m_pPostProcessingDockWidget->resetRadarThumbnail();
    }
    log.step("ResetRadar, POI, SelectivePainter");

    if (m_pHDROperatorDock)
        m_pHDROperatorDock->selectDefaultPreset();
    log.step("m_pHDROperatorDock->selectDefaultPreset()");
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->resetDepthMap();
    log.step("Reset DepthMap");

    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->ResetPresetToIndex(1);
    if (m_pExifDock)
        m_pExifDock->resetSections();
    if (m_pPanoramaWindow)
        m_pPanoramaWindow->resetClicked();
    if (m_pCropWindow)
        m_pCropWindow->Reset(true, false);
    if (m_pCompareDock)
        m_pCompareDock->Reset();
    if (m_pTimelineDock)
        m_pTimelineDock->clear();
    if (m_pStencilPainter)
        m_pStencilPainter->Reset();
    if (m_pSequencePlayer)
        m_pSequencePlayer->Reset();
    if (m_pRawModule)
        m_pRawModule->Clear();
    log.step("Reset SubWindows");

    // With both save actions disabled, a later reset asks no save question and saveProjectTo
    // refuses until something enables them again.
    saveProjectAct->setEnabled(false);
    saveProjectAsAct->setEnabled(false);
    m_strProjectPath.clear();
    syncTimelineAction();
    // Level -1 means no undo points; loops up to m_iUndoLevel then run zero times.
    setUndoLevel(-1);
    m_iChangesSinceUndo = 0;
    setUndoAct->setEnabled(false);
    getUndoAct->setEnabled(false);
    timelineWindowAct->setEnabled(false);
    rawModuleAct->setEnabled(false);

    updateToolBar(false);

    updateDockWidgets(eNONE);
    log.step("updateDockWidgets(eNONE)");

    // The working info dock is hidden and the start dock shows the same start-page text.
    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->setSizeLocked(false);
        m_pInfoDockWidget->hide();
        m_pInfoDockWidget->setInfoText(m_strStartPageHtml);
    }
    showInfoAct->setEnabled(false);
    if (m_pInfoDockWidgetStart) {
        m_pInfoDockWidgetStart->setInfoText(m_strStartPageHtml);
        m_pInfoDockWidgetStart->show();
    }
    updateWindowTitle();
    if (log.verbose())
        std::cout << kDashLine << std::endl;
    return true;
}

// Compare dock updates stay locked for the whole reset and are unlocked on either result, which is
// then returned.
bool HDRMainWindow::newProject()
{
    if (m_pCompareDock)
        m_pCompareDock->SetUpdateLocked(true, false);
    const bool reset = resetProject();
    if (m_pCompareDock)
        m_pCompareDock->SetUpdateLocked(false, false);
    return reset;
}

void HDRMainWindow::newProjectFromAction()
{
    // In filter plugin mode an info box is shown and nothing is reset.
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(1);
        return;
    }
    newProject();
}
