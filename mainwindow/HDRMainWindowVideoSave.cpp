// Saving the loaded video: the output file is asked for, then the job runs
// with every frame through the window's per-frame processing. The engine's
// video state, the window and the master image the user set up are restored
// on every way out of the job.
#include "HDRMainWindow.h"

#include "DialogStartFolder.h"
#include "VideoFrameHistory.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "model/series/CExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/Helper_Events.h"
#include "video/CMovieHandling.h"
#include "video/CVideoDockWidget.h"
#include "views/HDRExposureDockWidget.h"

#include <QAction>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <new>
#include <vector>

// Null is tolerated at its use, where it means no results folder.
extern HDROptionsWindow* g_pHDROptionsWindow;

namespace {
// The progress repaint delay while a save runs; the scope puts back the idle delay of 250 ms.
constexpr int kVideoSaveRepaintMs = 1000;
constexpr int kVideoIdleRepaintMs = 250;
// Used when the source's frame rate cannot be parsed, that is when ParseRate gives a negative
// value.
constexpr float kVideoDefaultFps = 30.0f;

// The master exposure's full-size image and its size; null without one.
uint16_t* videoSaveMaster(const CExposureSeries* series, size_t* values)
{
    // Any missing piece or a size of zero or less returns null and leaves *values unchanged.
    if (!series || !series->m_pMaster || !series->m_pMaster->m_pImage || series->m_iWidth <= 0
        || series->m_iHeight <= 0)
        return nullptr;
    *values = size_t(series->m_iWidth) * size_t(series->m_iHeight) * 3;
    return series->m_pMaster->m_pImage;
}
} // namespace

// What a save changes for its duration, given back by the destructor: the
// preview mode, the engine's frame index, verbose flag, repaint interval and
// video flag, the window's enabled state, the frame history and the master
// image (kept at 16 bits, so it comes back exactly).
class CVideoSaveScope
{
public:
    // Preview mode is turned off, the frame index set to 0 and pending events handled before the
    // full-size master is copied.
    explicit CVideoSaveScope(HDRMainWindow& window) : m_window(window)
    {
        m_bPreviewMode = CProgramState::Instance()->m_bPreviewMode;
        if (m_bPreviewMode)
            m_window.setPreviewModeForSave(false);
        m_iFrameIndex = MP_UI_GetVideoFrameIndex();
        MP_UI_SetVideoFrameIndex(0);
        Helper::ProcessPendingEvents();
        size_t values = 0;
        if (const uint16_t* master = videoSaveMaster(m_window.m_pExposureSeries, &values)) {
            // If the copy cannot be allocated, the copy stays empty and Restore leaves the image
            // as the job left it.
            try {
                m_master.assign(master, master + values);
            } catch (const std::bad_alloc&) {
                m_master.clear();
            }
            std::cout << "MP: MasterBuffer: " << static_cast<const void*>(master)
                      << " - FrameBufferRGB888: " << static_cast<const void*>(m_master.data()) << std::endl;
        }
        // Captured here because ProcessVideo sets verbose to 0 only after the scope exists.
        m_iVerbose = MP_UI_GetVerbose();
    }
    ~CVideoSaveScope()
    {
        // An exception leaving a destructor would call std::terminate.
        try {
            Restore();
        } catch (...) {
            // A restore that cannot finish must not end the program.
            std::cout << "MP: HDRMainWindow::ProcessVideo() -> Restore failed." << std::endl;
        }
    }
    CVideoSaveScope(const CVideoSaveScope&) = delete;
    CVideoSaveScope& operator=(const CVideoSaveScope&) = delete;

private:
    void Restore()
    {
        m_window.setEnabled(true);
        MP_UI_SetVideoProcessing(0);
        MP_UI_SetProgressBarUpdateDelayTime(kVideoIdleRepaintMs);
        Helper::ProcessPendingEvents();
        // The image is copied back only when the current master has exactly the saved size; a
        // series of another size keeps its own image.
        if (!m_master.empty()) {
            size_t values = 0;
            uint16_t* master = videoSaveMaster(m_window.m_pExposureSeries, &values);
            if (master && values == m_master.size()) {
                std::cout << "MP: Recover Original Frame" << std::endl;
                std::memcpy(master, m_master.data(), values * sizeof(uint16_t));
                CExposureSeries* series = m_window.m_pExposureSeries;
                // From the restored master the synthetic exposures, previews and HDR are rebuilt,
                // so the window shows the frame the user set up again.
                series->UpdateSyntheticExposures();
                series->UpdatePreviews();
                series->CalcHDR(true, false);
                const bool seriesDock = m_window.m_pExposureSeriesDock && !m_window.m_pExposureSeriesDock->isHidden();
                if (!seriesDock && m_window.m_pPostProcessingDockWidget)
                    m_window.m_pPostProcessingDockWidget->markCurrentPostProcessingChanged(true, true);
            }
            m_master.clear();
        }
        Helper::ProcessPendingEvents();
        MP_UI_SetVerbose(m_iVerbose);
        // The history buffers are given up before the frame index and preview mode return.
        VideoFrameHistory().Release();
        MP_UI_SetVideoFrameIndex(m_iFrameIndex);
        // Preview mode is switched back only when it differs, sparing a needless rebuild.
        if (CProgramState::Instance()->m_bPreviewMode != m_bPreviewMode)
            m_window.setPreviewModeForSave(m_bPreviewMode);
        if (m_window.m_pPresetsDockWidget && !m_window.m_pPresetsDockWidget->isHidden())
            m_window.m_pPresetsDockWidget->recalculatePreviews(true);
    }

    HDRMainWindow& m_window;
    bool m_bPreviewMode = false;
    int m_iFrameIndex = 0;
    int m_iVerbose = 0;
    std::vector<uint16_t> m_master;
};

void HDRMainWindow::saveVideo(QString FilePath)
{
    // Without a loaded video a save does nothing.
    if (!m_bVideoIsLoaded)
        return;
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCalculation();
    if (FilePath.isEmpty()) {
        const QString resultsFolder = g_pHDROptionsWindow ? g_pHDROptionsWindow->resultsPath() : QString();
        QString folder = HDRLastSettings::getLastSetting("lastDialogPath");
        if (folder.isEmpty())
            folder = resultsFolder;
        folder = UsableDialogFolder(folder, QStandardPaths::MoviesLocation);
        const CMovieHandling::SDstDesc dst = m_pVideoDock ? m_pVideoDock->m_DstDesc : CMovieHandling::SDstDesc();
        const QString source = m_pVideoDock ? m_pVideoDock->m_SrcDesc.m_strPath : m_strVideoFilePath;
        QString extension = CMovieHandling::DstExtension(CMovieHandling::SJob(source, dst));
        const QString filter = QString("*.%1").arg(extension);
        // The job writes the chosen name with the codec's extension in place
        // of the typed one: that path is the one checked against the loaded
        // video and the existing files.
        const CMovieHandling* movie = m_pMovieHandling;
        // Captures by value, so the dialog can call it after the locals around it are gone.
        const auto writtenPath = [movie, source, dst](const QString& chosen) {
            CMovieHandling::SDstDesc target = dst;
            target.SetPath(chosen);
            return movie ? movie->DstPath(CMovieHandling::SJob(source, target)) : chosen;
        };
        FilePath = GUI::GetSaveFileName(this, tr("Video speichern"), folder + "/" + tr("Mein Video"), filter,
                                        extension, m_strVideoFilePath, {}, writtenPath);
        // The dialog folder is remembered only when no results folder is configured.
        if (!FilePath.isEmpty() && resultsFolder.isEmpty())
            HDRLastSettings::setLastSetting(FilePath, "lastDialogPath", true);
    }
    // A cancelled dialog releases the dock's save button instead of starting a job.
    if (!FilePath.isEmpty())
        ProcessVideo(FilePath);
    else if (m_pVideoDock)
        m_pVideoDock->ReleaseSaveButton();
}

void HDRMainWindow::ProcessVideo(const QString& path)
{
    std::cout << "MP: HDRMainWindow::ProcessVideo(" << path.toStdString() << ")" << std::endl;
    // The split step is the history length, capped at the slot count; 1 without the
    // post-processing dock.
    const int length = m_pPostProcessingDockWidget ? m_pPostProcessingDockWidget->videoSplitStep() : 1;
    VideoFrameHistory().Reset(std::min(length, CVideoFrameHistory::kSlots));
    if (m_pPresetsDockWidget && !m_pPresetsDockWidget->isHidden())
        m_pPresetsDockWidget->stopPreviewCalculation();
    // Built before the engine state below is changed, so every way out, including the early
    // return, restores it.
    CVideoSaveScope scope(*this);

    trackEvent("1201_VideoProcessed");
    m_iVideoFrameCounter = 0;
    m_fLastPreviewRefreshTime = MP_GetTimeStamp();
    // Far in the past, so no frame is taken as recently refreshed.
    m_iLastPreviewRefreshFrame = -99999999;
    MP_UI_SetProgressBarUpdateDelayTime(kVideoSaveRepaintMs);
    MP_UI_SetVerbose(0);
    MP_UI_SetVideoProcessing(1);
    if (!m_pVideoDock || !m_pMovieHandling)
        return;

    m_pVideoDock->m_SrcDesc.m_strPath = m_strVideoFilePath;
    m_pVideoDock->m_DstDesc.SetPath(path);
    if (m_pExposureSeries)
        m_pVideoDock->m_DstDesc.SetResolution(
            NormaliseVideoResolution(QSize(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight)));

    setEnabled(false);
    CMovieHandling& movie = *m_pMovieHandling;
    // Declared before the closer, so the job is closed before it is destroyed, and before the
    // scope restores the window.
    const CMovieHandling::SJob job = movie.OpenJob(m_pVideoDock->m_SrcDesc.m_strPath, m_pVideoDock->m_DstDesc);
    // The job is closed also when it throws.
    struct SJobCloser
    {
        CMovieHandling& movie;
        const CMovieHandling::SJob& job;
        ~SJobCloser() { movie.CloseJob(job); }
    } closer{movie, job};
    const float fps = CMovieHandling::ParseRate(movie.SrcFrameRate(job.m_SrcDesc.m_strPath, true));
    // A negative parse result falls back to 30 frames per second.
    MP_UI_SetVideoFPS(fps >= 0.0f ? fps : kVideoDefaultFps);
    movie.ProcessJob(job);
    m_pVideoDock->Update();
}

void HDRMainWindow::ResetVideoDock()
{
    if (!m_pVideoDock)
        return;
    // Docked back into the bottom area even when it floats.
    m_pVideoDock->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pVideoDock);
}

void HDRMainWindow::ShowVideoDock(bool bState)
{
    if (!m_pVideoDock)
        return;
    m_pVideoDock->setVisible(bState);
    // Raised only when shown, so hiding does not bring the dock forward.
    if (bState)
        m_pVideoDock->raise();
}
