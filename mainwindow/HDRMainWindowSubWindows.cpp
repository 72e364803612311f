// The commands that open the main window's sub-windows: each counts its use,
// keeps the preset thumbnails from computing while the window runs, and lets
// them compute again afterwards.
#include "HDRMainWindow.h"

#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "mainwindow/HDRTimelineDockWidget.h"
#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetCombineWindow.h"
#include "presets/HDRPresetsDockWidget.h"
#include "raw/CRawModule.h"
#include "tools/sequence/CSequencePlayer.h"
#include "tools/HDRBatchWindow.h"
#include "toolkit/HDRProgressThread.h"
#include "views/CCompareDockWidget.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPanoramaView.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QCheckBox>

namespace {
// Stops the preset thumbnails for its lifetime while the post-processing view
// is on, and recomputes them when it ends (and the view is still on).
class CThumbnailPause
{
public:
    // The thumbnails are stopped only if the post-processing action is checked at construction.
    // The destructor checks again, so unchecking the view while the sub-window runs skips the
    // recalculation.
    CThumbnailPause(QAction* postProcessingAct, HDRPresetsDockWidget* presetsDock)
        : m_pAction(postProcessingAct), m_pPresetsDock(presetsDock)
    {
        if (active())
            m_pPresetsDock->stopPreviewCalculation();
    }
    ~CThumbnailPause()
    {
        if (active())
            m_pPresetsDock->recalculatePreviews(true);
    }
    CThumbnailPause(const CThumbnailPause&) = delete;
    CThumbnailPause& operator=(const CThumbnailPause&) = delete;

private:
    // A null action or dock makes the pause do nothing at either end.
    bool active() const { return m_pAction && m_pAction->isChecked() && m_pPresetsDock; }
    QAction* m_pAction;
    HDRPresetsDockWidget* m_pPresetsDock;
};
} // namespace

void HDRMainWindow::sequencePlayer()
{
    countOpened("m_iSequencePlayerOpened");
    trackEvent("0206_SequencePlayer");
    // The pause lives until the function returns, so the thumbnails resume right after Show comes
    // back.
    const CThumbnailPause pause(postProcessingAct, m_pPresetsDockWidget);
    m_pSequencePlayer->Show();
}

void HDRMainWindow::panoramaView()
{
    countOpened("m_iPanoramaViewerOpened");
    trackEvent("0204_PanoramaViewer");
    const CThumbnailPause pause(postProcessingAct, m_pPresetsDockWidget);
    m_pPanoramaWindow->exec();
}

void HDRMainWindow::presetCombineClicked()
{
    countSlotEntry();
    // This uses CPresetPreviewLock rather than CThumbnailPause, and the lock lasts for the whole
    // exec call.
    const CPresetPreviewLock lock;
    m_pPresetCombineWindow->exec();
}

void HDRMainWindow::properties()
{
    countOpened("m_iOptionsOpened");
    trackEvent("0501_Settings");
    // This read decides the stop. The recalculation at the end reads the action again, so a change
    // made inside the options dialog decides the restart.
    const bool stackView = postProcessingAct->isChecked();
    if (m_pExposureSeries && stackView)
        m_pPresetsDockWidget->stopPreviewCalculation();
    m_pOptionsWindow->exec();
    // HDR is recomputed only when a series is loaded and the dialog reports that its settings were
    // applied.
    if (m_pExposureSeries && m_pOptionsWindow->m_bApplied) {
        checkUndoSpace(false);
        {
            // The inner block ends the progress thread before the display is updated.
            HDRProgressThread progress(1, progressDelay());
            m_pExposureSeries->HasHDRStateChanged(true);
            m_pExposureSeries->CalcHDR(false, true);
        }
        if (m_pExposureSeriesDock->isVisible()) {
            updateSeriesDisplay(true, true, false);
        } else if (m_pPostProcessing) {
            // The forced update covers exactly one post-processing pass and is switched off again.
            m_pPostProcessing->setForceUpdate(true);
            updateCurrentPostProcessing();
            m_pPostProcessing->setForceUpdate(false);
            m_pImagePreview->markProjectChanged(false);
        }
    }
    if (m_pExposureSeries && postProcessingAct->isChecked())
        m_pPresetsDockWidget->recalculatePreviews(true);
}

void HDRMainWindow::rawModule()
{
    // The undo point is taken before the buffer is cleared and the raw module can change the
    // image.
    if (m_pOptionsWindow && m_pOptionsWindow->m_pAutoUndoRAWCheckBox->isChecked()) {
        storeUndoPoint();
        checkUndoSpace(true);
    }
    countOpened("m_iRawWindowOpened");
    trackEvent("0401_RawModule");
    MP_ClearBuffer();
    // The preview's view state is saved before the raw module runs and restored afterwards.
    m_pImagePreview->saveViewState();
    const CThumbnailPause pause(postProcessingAct, m_pPresetsDockWidget);
    m_pRawModule->Run();
    m_pImagePreview->restoreViewState();
}

void HDRMainWindow::batchProcessing()
{
    runBatchWindow(false, false);
}

void HDRMainWindow::batchProcessingHDR32()
{
    runBatchWindow(false, true);
}

void HDRMainWindow::exposureSeriesBrowse()
{
    runBatchWindow(true, false);
}

// browser selects the image browser and fusion the HDR32 batch. A loaded series is reset or
// replaced first, and if that step declines, nothing opens.
void HDRMainWindow::runBatchWindow(bool browser, bool fusion)
{
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(browser ? 3 : 2);
        return;
    }
    if (m_pExposureSeries) {
        if (browser) {
            // Compare dock updates are locked only while the project is reset.
            m_pCompareDock->SetUpdateLocked(true, false);
            const bool reset = resetProject();
            m_pCompareDock->SetUpdateLocked(false, false);
            if (!reset)
                return;
        } else if (!newProject()) {
            return;
        }
    }
    countOpened(browser ? "m_iImageBrowserOpened" : "m_iBatchProcessingOpened");
    trackEvent(browser ? "0202_ImageBrowser" : "0203_BatchProcessing");
    m_pBatchWindow->SetBrowserMode(browser ? 1 : 0);
    m_pBatchWindow->SetFusionMode(fusion ? 1 : 0);
    m_pBatchWindow->exec();
    MP_ClearBuffer();
    // A returned series wins over loose files. With neither, the project is cleared and saving is
    // disabled.
    VecSExp series = m_pBatchWindow->seriesToOpen();
    if (!series.isEmpty()) {
        loadExposureLatitudeVecSExp(series, true);
    } else if (m_pBatchWindow->filesToOpen().isEmpty()) {
        saveProjectAct->setEnabled(false);
        newProject();
    } else {
        loadExposureLatitude(m_pBatchWindow->filesToOpen(), true);
    }
}

void HDRMainWindow::OnCompareWindowAct()
{
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (m_pCompareDock->isVisible()) {
        countOpened("m_iCompareWindowViewed");
        trackEvent("0207_CompareWindow");
    }
}

void HDRMainWindow::OnCompareWindowClosed()
{
    countSlotEntry();
    // Keeps the action's check mark in step when the dock closes by itself.
    compareWindowAct->setChecked(false);
}

void HDRMainWindow::OnTimelineWindowClosed()
{
    if (timelineWindowAct)
        timelineWindowAct->setChecked(false);
}

void HDRMainWindow::historyShow()
{
    if (isFilterPlugin())
        showFilterPluginModeInfo(3);
}
