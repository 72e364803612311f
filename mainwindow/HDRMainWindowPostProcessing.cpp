// The post-processing run and the result display: the one entry through which
// a change of the current stack becomes a new result in the preview, the
// preset slots, the post-processing command, refresh, real-time and preview
// modes, the RAW development of the series, the progress delay, the pending
// fit, the dock modes, the histogram and the compare dock refresh. The preset-preview lock keeps the presets
// dock's thumbnail timer still while any of them runs.
#include "HDRMainWindow.h"

#include "app/HDRStatistic.h"
#include "model/postprocessing/CPostProcessing.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tools/geometry/CGeometryPainter.h"
#include "toolkit/CProgramState.h"
#include "toolkit/HDRProgressThread.h"
#include "views/CCompareDockWidget.h"
#include "views/HDRExifDockwidget.h"
#include "views/HDRExposureLabel.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRHistogramDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDROperatorDockWidget.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QThread>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <iostream>

// Counts the CPresetPreviewLock objects now alive. The presets dock's preview timer stops when the
// count goes from 0 to 1 and restarts when it returns to 0, so nested locks, such as the
// two-argument updatePostProcessing holding one while its three-argument overload takes another,
// stop and start the timer only once.
int g_iPresetPreviewLock = 0;

namespace {
// The progress step of post-processing and the one registered beside it.
constexpr int kPostProcessingStep = 5;
constexpr int kPostProcessingSideStep = 46;
// The single progress step of the RAW development, registered alone in the progress window that
// developRawSeries opens.
constexpr int kRawDevelopmentStep = 22;

// Reads the program-wide flag on every call, so the temporary switch that refreshClicked makes is
// seen by updateCurrentPostProcessing.
bool RealTimeModeOn()
{
    return CProgramState::Instance()->m_bRealTimeMode;
}

bool PreviewModeOn()
{
    return CProgramState::Instance()->m_bPreviewMode;
}

// One image set of the series: the preview-size or the full-size one.
struct SSeriesImageSet
{
    // Null when the series has no image of that size; callers test it before they run a stack.
    const uint16_t* image = nullptr;
    int width = 0;
    int height = 0;
};

// A null series gives an empty set (null image, 0 × 0), which callers treat as nothing to compute.
SSeriesImageSet SeriesImageSet(const CExposureSeries* series, bool preview)
{
    if (!series)
        return {};
    if (preview)
        return {series->m_pPreviewImage, series->m_iPreviewWidth, series->m_iPreviewHeight};
    return {series->m_pImage, series->m_iWidth, series->m_iHeight};
}

// A dock counts as shown while it is not hidden, also in a window not yet on screen.
bool DockShown(const QWidget* dock)
{
    return dock && !dock->isHidden();
}

// The selected box's reset button and, when it has one, its save button.
void EnablePresetBoxButtons(HDRPresetGroupBox* box)
{
    box->setResetEnabled(true);
    if (box->m_pSaveButton)
        box->m_pSaveButton->setEnabled(true);
}

// The label's own size once it is laid out (width above 0), otherwise the default picture size, so
// a box not yet on screen still gets a nonzero target for its preview run.
QSize PresetPictureSize(const HDRPresetGroupBox* box)
{
    if (box && box->m_pImageLabel && box->m_pImageLabel->width() > 0)
        return box->m_pImageLabel->size();
    return HDRPresetGroupBox::PictureSize();
}
} // namespace

CPresetPreviewLock::CPresetPreviewLock()
{
    // Only the first lock stops the timer; nested locks only raise the count.
    if (g_iPresetPreviewLock == 0 && g_pMainWindow && g_pMainWindow->m_pPresetsDockWidget)
        g_pMainWindow->m_pPresetsDockWidget->m_PreviewTimer.stop();
    ++g_iPresetPreviewLock;
}

CPresetPreviewLock::~CPresetPreviewLock()
{
    // A destructor without a matching constructor leaves the count at zero rather than taking it
    // below zero.
    if (g_iPresetPreviewLock <= 0)
        return;
    --g_iPresetPreviewLock;
    // The timer restarts at 20 only when the last lock ends and the dock still exists.
    if (g_iPresetPreviewLock == 0 && g_pMainWindow && g_pMainWindow->m_pPresetsDockWidget)
        g_pMainWindow->m_pPresetsDockWidget->m_PreviewTimer.start(20);
}

void HDRMainWindow::installPostProcessingRunHooks()
{
    SPPRunHooks hooks;
    // A batch run's worker runs stacks too: it touches no widget and no statistics.
    hooks.fullRunStarting = [] {
        // On a worker thread this hook does nothing, so a batch run neither fits the preview nor
        // changes the window title.
        if (g_pMainWindow && QThread::currentThread() == g_pMainWindow->thread()) {
            g_pMainWindow->applyPendingFitToScreen();
            g_pMainWindow->calculationStarting();
        }
    };
    // The longest full run, for the usage statistics.
    hooks.reportCalcTime = [](double milliseconds) {
        if (g_pMainWindow && g_pMainWindow->m_pHDRStatistic && QThread::currentThread() == g_pMainWindow->thread())
            g_pMainWindow->m_pHDRStatistic->Update("m_iHighestPPCalcTime", int(milliseconds));
    };
    // The batch run's worker runs stacks too; its textures are loaded on the
    // GUI thread before it starts, and the table has no lock.
    hooks.loadStackTextures = [](const CPostProcessing& stack) {
        if (!g_pMainWindow || QThread::currentThread() != g_pMainWindow->thread())
            return;
        // Inside the run: no progress window, no event loop (either could
        // start another run inside this one).
        const ETextureProgress saved = g_pMainWindow->m_eTextureProgress;
        g_pMainWindow->m_eTextureProgress = ETextureProgress::Fractions;
        g_pMainWindow->loadStackTextures(stack);
        g_pMainWindow->m_eTextureProgress = saved;
    };
    CPostProcessing::setRunHooks(hooks);
}

void HDRMainWindow::announcePostProcessingProgress()
{
    // Every caller opens an HDRProgressThread first and keeps it open around this call, so both
    // steps belong to that window.
    ProgressRegisterStep(kPostProcessingStep, 0);
    ProgressRegisterStep(kPostProcessingSideStep, 0);
    ProgressSendMessage(kPostProcessingStep, tr("Berechne Post Processing"), 0, -1.0f);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}

void HDRMainWindow::runPostProcessingOn(CPostProcessing* pPostProcessing, bool bPreview, int boxWidth, int boxHeight)
{
    // A preset picture (bPreview) always reads the preview-size set; a main run reads the set that
    // the program's preview mode picks. For example, a main run with preview mode on also reads
    // the preview set.
    const SSeriesImageSet source = SeriesImageSet(m_pExposureSeries, bPreview ? true : PreviewModeOn());
    if (!source.image)
        return;
    pPostProcessing->setExposureSeries(m_pExposureSeries);
    // A box size of 0 or less means the source's own size. A preset picture of 160 × 120 gets a
    // buffer of that size, while a main run passes 0, 0 and gets, say, 6000 × 4000 from the full
    // set.
    CPostProcessing::prepareResultBuffer(source.image, source.width, source.height,
                                         boxWidth > 0 ? boxWidth : source.width,
                                         boxHeight > 0 ? boxHeight : source.height, bPreview);
    // Process receives the series' full width and height even when the source is the preview-size
    // set.
    pPostProcessing->Process(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, bPreview);
}

void HDRMainWindow::updateCurrentPostProcessing()
{
    // Held for the whole update, so the thumbnail timer stays still for the run and the display
    // updates.
    CPresetPreviewLock lock;
    if (!m_pPostProcessing || !m_pExposureSeries)
        return;
    const SSeriesImageSet source = SeriesImageSet(m_pExposureSeries, PreviewModeOn());
    if (!source.image || !m_pImagePreview)
        return;
    // In video processing this method skips the dock switch, the preset picture, the texture
    // loading, the progress window, the histogram and the compare-dock refresh; only the run and a
    // throttled preview update remain.
    const bool video = MP_UI_GetVideoProcessing() != 0;
    if (!video)
        updateDockWidgets(ePOSTPROCESSING);
    HDRPresetGroupBox* box = m_pPresetsDockWidget ? m_pPresetsDockWidget->selectedPresetGroupBox() : nullptr;

    if (!RealTimeModeOn()) {
        // Only marked: the user recomputes with refresh.
        m_pImagePreview->markProjectChanged(true);
        // The box's buttons are enabled only when the change is not marked as one for the main
        // window alone. This branch returns before the end, so that mark stays set here.
        if (box && !m_pPostProcessing->changedForMainWindow())
            EnablePresetBoxButtons(box);
        return;
    }

    const bool changed = m_pPostProcessing->changed();
    const bool forced = m_pPostProcessing->forceUpdate();
    // While display is deferred the stack is still computed, but the preview and the histogram are
    // left as they are; m_bResultDisplayBehind records that.
    const bool display = !m_bResultDisplayDeferred;
    // With real-time preview off and a box selected, that box's picture is recomputed at its own
    // size before the main run.
    if (MP_UI_GetRealtimePreview() == 0 && box) {
        if ((changed || forced) && !video && display) {
            const QSize picture = PresetPictureSize(box);
            runPostProcessingOn(m_pPostProcessing, true, picture.width(), picture.height());
            box->updatePreviewImage();
        }
        if (changed && !m_pPostProcessing->changedForMainWindow())
            EnablePresetBoxButtons(box);
    }

    // The main run happens only for a changed or forced stack; otherwise only the compare dock,
    // geometry and radar refreshes below take place.
    if (changed || forced) {
        if (!video) {
            loadStackTextures(*m_pPostProcessing);
            // This progress window lives only to the end of this branch, so it is closed before
            // the preview is updated.
            HDRProgressThread progress(2, progressDelay());
            announcePostProcessingProgress();
            runPostProcessingOn(m_pPostProcessing, false, 0, 0);
        } else {
            runPostProcessingOn(m_pPostProcessing, false, 0, 0);
        }
        m_bResultDisplayBehind = !display;
        // In video the preview is refreshed only when more than 1000 frames or at least 3000 of
        // elapsed time have passed since the last refresh. For example, at frame 1500 with the
        // last refresh at frame 400, 1100 frames have passed and it refreshes; at frame 900, only
        // 500 frames, so it refreshes only if the time limit has been reached.
        if (display && (!video || m_iVideoFrameCounter - m_iLastPreviewRefreshFrame > 1000 ||
                        MP_GetElapsedMs(m_fLastPreviewRefreshTime) >= 3000.0)) {
            m_fLastPreviewRefreshTime = MP_GetTimeStamp();
            m_iLastPreviewRefreshFrame = m_iVideoFrameCounter;
            const QPixmap result = CPostProcessing::resultPixmap(true, false);
            if (!result.isNull())
                m_pImagePreview->showPixmap(result);
        }
        if (!video && display) {
            const QSize label = histogramLabelSize();
            updateHistogramDisplay(nullptr, true, label.width(), label.height(), true);
        }
    }

    if (!video) {
        refreshCompareDock();
        if (m_pGeometryPainter)
            (void)m_pGeometryPainter->UpdateIfVisible();
        if (m_pPostProcessingDockWidget)
            m_pPostProcessingDockWidget->updateRadarThumbnail(-1.0f, -1.0f);
    }
    // Reached only in real-time mode; the early return above leaves the mark set until then.
    m_pPostProcessing->setChangedForMainWindow(false);
}

// Switches the docks to presets, clears the changed mark, loads the stack's textures and opens a
// two-step progress window, then delegates a full-size run to the three-argument overload while
// the window and the lock are still open.
void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox)
{
    CPresetPreviewLock lock;
    updateDockWidgets(ePRESETS);
    if (m_pImagePreview)
        m_pImagePreview->markProjectChanged(false);
    if (!pPostProcessing)
        return;
    loadStackTextures(*pPostProcessing);
    HDRProgressThread progress(2, progressDelay());
    announcePostProcessingProgress();
    // Without real-time mode a chosen preset is always computed; with it a
    // preset that is already current and unchanged is not.
    if (!RealTimeModeOn())
        pPostProcessing->setForceUpdate(true);
    updatePostProcessing(pPostProcessing, pPresetGroupBox, false);
}

// When bPreview is set or the stack is forced, the box's picture is computed first. A call with
// bPreview set and no force stops there and leaves the current stack as it was; any other call
// loads the editor, runs the stack at full size when it is new or forced, and makes it the current
// one.
void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                                         bool bPreview)
{
    CPresetPreviewLock lock;
    if (pPostProcessing) {
        const bool forced = pPostProcessing->forceUpdate();
        bool pictureOnly = false;
        if (bPreview || forced) {
            if (m_pExposureSeries && pPresetGroupBox) {
                const QSize picture = PresetPictureSize(pPresetGroupBox);
                runPostProcessingOn(pPostProcessing, true, picture.width(), picture.height());
                pPresetGroupBox->updatePreviewImage();
            }
            // With bPreview true and force false, only the picture is made. With both true, the
            // picture and the full path are made. With bPreview false, the picture is made only
            // when forced.
            pictureOnly = bPreview && !forced;
        }
        if (!pictureOnly) {
            // The stack editor shows the stack that becomes the current one.
            if (m_pPostProcessingDockWidget)
                m_pPostProcessingDockWidget->loadPostProcessing(pPostProcessing);
            // Selecting the stack that is already current without force skips the run, so the
            // editor is reloaded but the preview keeps its picture.
            if (pPostProcessing != m_pPostProcessing || forced) {
                // Tests the very image set that runPostProcessingOn will read, so it is never
                // handed a null source.
                if (m_pExposureSeries && SeriesImageSet(m_pExposureSeries, bPreview || PreviewModeOn()).image) {
                    runPostProcessingOn(pPostProcessing, bPreview, 0, 0);
                    const QPixmap result = CPostProcessing::resultPixmap(true, bPreview);
                    if (m_pImagePreview && !result.isNull())
                        m_pImagePreview->showPixmap(result);
                    const QSize label = histogramLabelSize();
                    updateHistogramDisplay(nullptr, true, label.width(), label.height(), true);
                }
            }
            // The states are reset before the box is marked; the other order would clear the new
            // mark.
            if (m_pPresetsDockWidget)
                m_pPresetsDockWidget->resetCalculatedStates();
            if (pPresetGroupBox)
                pPresetGroupBox->m_bCalculated = true;
            // The stack becomes current even when no series allowed a run.
            m_pPostProcessing = pPostProcessing;
        }
        refreshCompareDock();
        if (m_pPostProcessingDockWidget)
            m_pPostProcessingDockWidget->updateRadarThumbnail(-1.0f, -1.0f);
        if (!bPreview && m_pImagePreview && m_pImagePreview->histogramShown()) {
            const QPixmap result = CPostProcessing::resultPixmap(true, false);
            if (!result.isNull())
                m_pImagePreview->showPixmap(result);
        }
        // Cleared here, so a forced selection forces only this one update.
        pPostProcessing->setForceUpdate(false);
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
}

void HDRMainWindow::postProcessing()
{
    // The action works only as a switch to the stack: unchecking it brings the presets docks back
    // and checks the action again.
    if (postProcessingAct && sender() == postProcessingAct && !postProcessingAct->isChecked()) {
        // The command cannot be switched off by the user.
        updateDockWidgets(ePRESETS);
        postProcessingAct->setChecked(true);
        return;
    }
    MP_UI_SetEditMode(0);
    const int luminanceMap = MP_UI_GetLuminanceMapMode();
    if (m_pImagePreview)
        m_pImagePreview->showShowLimitsButton();
    // refreshClicked runs the stack only while the series dock is hidden, so here, with that dock
    // shown, it only clears the abort flag and the changed mark.
    if (!RealTimeModeOn() && DockShown(m_pExposureSeriesDock))
        refreshClicked();
    // In luminance-map mode the HDR is recomputed first. Its one-step window closes at the brace,
    // before the two-step window below opens.
    if (luminanceMap != 0 && m_pExposureSeries) {
        HDRProgressThread progress(1, progressDelay());
        m_pExposureSeries->HasHDRStateChanged(true);
        if (m_pExposureSeries->CalcHDR(true, false))
            updateSeriesDisplay(false, true, false);
    }
    HDRProgressThread progress(2, progressDelay());
    announcePostProcessingProgress();
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->recalculatePreviews(true);
    if (m_pImagePreview)
        m_pImagePreview->markProjectChanged(false);
    if (m_pExifDock && m_pExposureSeries)
        m_pExifDock->showExposureSeries(m_pExposureSeries->m_pMaster);
    // The dock switch comes after the preset previews have been started.
    updateDockWidgets(ePRESETS);
    refreshCompareDock();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->updateRadarThumbnail(-1.0f, -1.0f);
}

void HDRMainWindow::developRawSeries(SRawModuleData values)
{
    if (!m_pExposureSeries)
        return;
    {
        // Delay 0 and a block scope: the window appears at once and is closed before
        // geometryClicked runs.
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kRawDevelopmentStep, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
        ProgressStepFraction(kRawDevelopmentStep, 0.0f);
        m_pExposureSeries->DevelopRaw(values);
        ProgressStepFraction(kRawDevelopmentStep, 1.0f);
    }
    geometryClicked();
}

void HDRMainWindow::showResultImage()
{
    if (m_pExposureSeries) {
        if (m_pImagePreview)
            m_pImagePreview->showPixmap(m_pExposureSeries->GetPixmap(-1, -1));
        if (m_pExifDock)
            m_pExifDock->showExposureSeries(m_pExposureSeries->m_pMaster);
        const QSize label = histogramLabelSize();
        updateHistogramDisplay(m_pExposureSeries, false, label.width(), label.height(), true);
        // Cleared so that updateHistogram and showHistogram fall back to the whole series.
        m_pShownExposure = nullptr;
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
    if (m_pPresetsDockWidget && DockShown(m_pPresetsDockWidget))
        m_pPresetsDockWidget->resetLabelHighlights();
}

void HDRMainWindow::weightSliderUpdated()
{
    showResultImage();
}

void HDRMainWindow::refreshClicked()
{
    // Only in stack mode: the series dock hidden.
    if (!DockShown(m_pExposureSeriesDock)) {
        CProgramState* state = CProgramState::Instance();
        const bool realTime = state->m_bRealTimeMode;
        // Real-time mode and the force flag are switched on so that updateCurrentPostProcessing
        // takes its run path. Real-time mode is then restored to its saved value, while the force
        // flag is set to false whatever it was before.
        state->m_bRealTimeMode = true;
        if (m_pPostProcessing)
            m_pPostProcessing->setForceUpdate(true);
        updateCurrentPostProcessing();
        state->m_bRealTimeMode = realTime;
        if (m_pPostProcessing)
            m_pPostProcessing->setForceUpdate(false);
    }
    if (m_pImagePreview) {
        m_pImagePreview->setRunAbortedFlag(false);
        m_pImagePreview->markProjectChanged(false);
    }
}

void HDRMainWindow::realTimeModeToggled(bool bEnabled)
{
    CProgramState::Instance()->m_bRealTimeMode = bEnabled;
    if (bEnabled)
        refreshClicked();
    else if (m_pImagePreview)
        m_pImagePreview->markProjectChanged(false);
}

void HDRMainWindow::previewModeToggled(bool bEnabled)
{
    CPresetPreviewLock lock;
    CProgramState::Instance()->m_bPreviewMode = bEnabled;
    if (!m_pExposureSeries || m_pExposureSeries->m_vExposures.empty())
        return;
    // The stack is rerun only when one exists and the series dock is hidden; otherwise only the
    // HDR is redone for the new size.
    const bool withStack = m_pPostProcessing && !DockShown(m_pExposureSeriesDock);
    {
        // Three steps when the stack runs as well, one for the HDR alone; the window closes at the
        // brace, before the display updates.
        HDRProgressThread progress(withStack ? 3 : 1, progressDelay());
        m_pExposureSeries->HasHDRStateChanged(true);
        m_pExposureSeries->CalcHDR(false, true);
        if (withStack) {
            announcePostProcessingProgress();
            runPostProcessingOn(m_pPostProcessing, false, 0, 0);
            refreshCompareDock();
            if (m_pPostProcessingDockWidget)
                m_pPostProcessingDockWidget->updateRadarThumbnail(-1.0f, -1.0f);
        }
    }
    if (withStack) {
        const QPixmap result = CPostProcessing::resultPixmap(true, false);
        if (m_pImagePreview && !result.isNull())
            m_pImagePreview->showPixmap(result);
        const QSize label = histogramLabelSize();
        updateHistogramDisplay(nullptr, true, label.width(), label.height(), true);
    } else {
        updateSeriesDisplay(true, true, true);
    }
    if (m_pImagePreview) {
        m_pImagePreview->markProjectChanged(false);
        m_pImagePreview->actualSizeClicked();
    }
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->updateDynamicRangeLabel();
}

// Returns 500 when the image set in use has at most the preview megapixel limit, and 0 otherwise.
// For example, 1200 × 800 is 0.96 and gives 500 if the limit is 1, while 6000 × 4000 is 24 and
// gives 0.
int HDRMainWindow::progressDelay() const
{
    if (!m_pExposureSeries)
        return 0;
    const SSeriesImageSet source = SeriesImageSet(m_pExposureSeries, PreviewModeOn());
    const float megapixels = float(source.width) * float(source.height) / 1000000.0f;
    return megapixels <= MP_UI_GetPreviewMegapixel() ? 500 : 0;
}

void HDRMainWindow::recalculateHDR(bool bRefreshDisplay, bool bFullOnlyInVideo)
{
    if (!m_pExposureSeries)
        return;
    if (MP_UI_GetVideoProcessing() == 0) {
        // Made and ended again at once: no window of this slot stays open.
        HDRProgressThread progress(1, progressDelay());
    }
    m_pExposureSeries->CalcHDR(true, bFullOnlyInVideo);
    if (bRefreshDisplay) {
        updateSeriesDisplay(false, true, false);
        updateDockWidgets(eEXPOSURESERIES);
    }
}

void HDRMainWindow::applyPendingFitToScreen()
{
    // Nothing happens in batch mode or when no fit is pending. The pending flag is cleared only
    // when a preview exists, so the fit waits for one.
    if (MP_UI_GetBatchMode() != 0 || !m_bFitToScreenPending)
        return;
    if (m_pImagePreview) {
        m_pImagePreview->switchFitToScreenOn();
        m_bFitToScreenPending = false;
    }
}

void HDRMainWindow::calculationStarting()
{
    if (m_pImagePreview)
        m_pImagePreview->markProjectChanged(true);
    updateWindowTitle();
}

bool HDRMainWindow::realTimeMode() const
{
    return RealTimeModeOn();
}

// Does nothing unless all four docks exist. Signals are blocked while visibility, highlight and
// the action's check change, so that none of these changes starts another update. ePRESETS, for
// example, hides the series and operator docks, shows the presets and editor docks, highlights and
// raises the presets dock, and checks the action. Any other mode value hides all four and unchecks
// the action.
void HDRMainWindow::updateDockWidgets(int mode)
{
    if (!m_pExposureSeriesDock || !m_pHDROperatorDock || !m_pPresetsDockWidget || !m_pPostProcessingDockWidget)
        return;
    const std::array<QWidget*, 4> docks = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                                           m_pPostProcessingDockWidget};
    for (QWidget* dock : docks)
        dock->blockSignals(true);
    const bool series = mode == eEXPOSURESERIES || mode == eHDRMETHOD;
    const bool stack = mode == ePRESETS || mode == ePOSTPROCESSING;
    m_pExposureSeriesDock->setVisible(series);
    m_pHDROperatorDock->setVisible(series);
    m_pPresetsDockWidget->setVisible(stack);
    m_pPostProcessingDockWidget->setVisible(stack);
    if (mode == eHDRMETHOD)
        m_pHDROperatorDock->raise();
    m_pPresetsDockWidget->setHighlighted(mode == ePRESETS);
    if (mode == ePRESETS)
        m_pPresetsDockWidget->raise();
    m_pPostProcessingDockWidget->setHighlighted(mode == ePOSTPROCESSING);
    if (mode == ePOSTPROCESSING)
        m_pPostProcessingDockWidget->raise();
    if (postProcessingAct)
        postProcessingAct->setChecked(stack);
    for (QWidget* dock : docks)
        dock->blockSignals(false);
    m_pHDROperatorDock->updateDynamicRangeLabel();
}

QSize HDRMainWindow::histogramLabelSize() const
{
    if (!m_pHistogramDock || !m_pHistogramDock->m_pImageLabel)
        return QSize(0, 0);
    return m_pHistogramDock->m_pImageLabel->size();
}

// A given exposure takes precedence over the result; with neither, both pixmaps stay null and
// nothing changes. The action's icon is always drawn at 32 × 28, whatever the display size.
void HDRMainWindow::updateHistogramDisplay(IExposure* pSource, bool bFromResult, int width, int height,
                                           bool bToDock)
{
    if (!m_pHistogramDock)
        return;
    const bool luminance = m_pHistogramDock->m_pLuminanceCheckBox->isChecked();
    const bool red = m_pHistogramDock->m_pRedCheckBox->isChecked();
    const bool green = m_pHistogramDock->m_pGreenCheckBox->isChecked();
    const bool blue = m_pHistogramDock->m_pBlueCheckBox->isChecked();
    const bool cumulative = m_pHistogramDock->m_pCumulativeCheckBox->isChecked();
    QPixmap display;
    QPixmap icon;
    if (pSource) {
        display = pSource->GetHistogramPixmap(width, height, luminance, red, green, blue, cumulative);
        icon = pSource->GetHistogramPixmap(32, 28, luminance, red, green, blue, cumulative);
    } else if (bFromResult) {
        display = CPostProcessing::resultHistogramPixmap(width, height, luminance, red, green, blue, cumulative);
        icon = CPostProcessing::resultHistogramPixmap(32, 28, luminance, red, green, blue, cumulative);
    }
    if (!display.isNull()) {
        if (bToDock)
            m_pHistogramDock->m_pImageLabel->setPixmap(display);
        else if (m_pImagePreview)
            m_pImagePreview->showPixmap(display);
    }
    if (!icon.isNull() && showHistogramAct)
        showHistogramAct->setIcon(QIcon(icon));
}

void HDRMainWindow::updateHistogram()
{
    if (!m_pExposureSeries)
        return;
    const QSize label = histogramLabelSize();
    if (DockShown(m_pExposureSeriesDock)) {
        // In series mode the exposure being shown takes precedence over the whole series.
        IExposure* source = m_pShownExposure ? static_cast<IExposure*>(m_pShownExposure) : m_pExposureSeries;
        updateHistogramDisplay(source, false, label.width(), label.height(), true);
    } else if (m_pPostProcessing) {
        updateHistogramDisplay(nullptr, true, label.width(), label.height(), true);
    }
    // When the preview shows the histogram, that large copy is redrawn too.
    if (m_pImagePreview && m_pImagePreview->histogramShown())
        showHistogram();
}

void HDRMainWindow::showHistogram()
{
    if (!m_pExposureSeries)
        return;
    if (DockShown(m_pExposureSeriesDock)) {
        IExposure* source = m_pShownExposure ? static_cast<IExposure*>(m_pShownExposure) : m_pExposureSeries;
        // Series mode passes -1, -1 as the size; stack mode passes the size of the series set in
        // use. Both draw into the preview, then turn fit-to-screen on.
        updateHistogramDisplay(source, false, -1, -1, false);
    } else if (m_pPostProcessing) {
        const SSeriesImageSet source = SeriesImageSet(m_pExposureSeries, PreviewModeOn());
        updateHistogramDisplay(nullptr, true, source.width, source.height, false);
    }
    if (m_pImagePreview)
        m_pImagePreview->setFitToScreen(true);
}

void HDRMainWindow::refreshCompareDock()
{
    if (!m_pCompareDock)
        return;
    // Refreshed only while the operator dock or the editor dock is shown.
    if (!DockShown(m_pHDROperatorDock) && !DockShown(m_pPostProcessingDockWidget))
        return;
    if (m_pCompareDock->Refresh())
        std::cout << "m_pCompareDock->Refresh()" << std::endl;
}
