// The series display: what the preview shows while the user works on the
// series (its result, an exposure's colour image or weight map), the slots of
// the exposure dock and the HDR method dock, de-ghosting, the preview's tool
// buttons, and the image accessors other windows read the shown images by.
#include "HDRMainWindow.h"

#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetsDockWidget.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/CProgramState.h"
#include "toolkit/HDRProgressThread.h"
#include "toolkit/HDRSlider.h"
#include "tools/crop/CCropWindow.h"
#include "views/HDRExifDockwidget.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDROperatorDockWidget.h"

#include <QAction>
#include <QGroupBox>
#include <QIcon>

#include <array>

namespace {
bool SeriesRealTime()
{
    return CProgramState::Instance()->m_bRealTimeMode;
}

bool SeriesPreviewMode()
{
    return CProgramState::Instance()->m_bPreviewMode;
}

// A visible exposure dock marks series work. The accessors and click handlers below use it to
// choose between the series image and the post-processing result.
bool ExposureDockShown(const QWidget* dock)
{
    return dock && !dock->isHidden();
}

bool SeriesHoldsExposures(const CExposureSeries* series)
{
    return series && !series->m_vExposures.empty();
}
} // namespace

void HDRMainWindow::updateSeriesDisplay(bool bShowShownExposure, bool bShowImage, bool bRefreshOnly)
{
    // These eight actions are switched on and off together with the presence of exposures. An
    // action added here follows the same rule.
    const std::array<QAction*, 8> resultActions = {saveResultImageAct,  printResultImageAct, clipboardResultImageAct,
                                                   postProcessingAct,   showExifAct,         showHistogramAct,
                                                   showHistogramMenuAct, showFullscreenAct};
    const QSize label = histogramLabelSize();
    if (SeriesHoldsExposures(m_pExposureSeries)) {
        if (bShowShownExposure && m_pShownExposure) {
            // The colour view leaves the histogram as it was. The weight-map view and the series
            // view each recompute it.
            if (bShowImage && m_bShowExposureColour) {
                if (m_pImagePreview)
                    m_pImagePreview->showPixmap(m_pShownExposure->GetPixmap(-1, -1));
            } else if (bShowImage) {
                if (m_pImagePreview)
                    m_pImagePreview->showPixmap(m_pShownExposure->GetWeightmapPixmap(-1, -1));
                updateHistogramDisplay(m_pShownExposure, false, label.width(), label.height(), true);
            }
        } else {
            if (bShowImage) {
                if (m_pImagePreview)
                    m_pImagePreview->showPixmap(m_pExposureSeries->GetPixmap(-1, -1));
                updateHistogramDisplay(m_pExposureSeries, false, label.width(), label.height(), true);
            }
            // Returning to the series view forgets the shown exposure, so showExposure's
            // second-click check starts afresh.
            m_pShownExposure = nullptr;
            if (m_pExposureSeriesDock)
                m_pExposureSeriesDock->resetLabelHighlights();
        }
        if (m_pExposureSeriesDock)
            m_pExposureSeriesDock->showExposureSeries(m_pExposureSeries, bRefreshOnly);
        for (QAction* action : resultActions)
            action->setEnabled(true);
        saveResultVideoAct->setEnabled(m_bVideoIsLoaded);
        // Both send actions stay disabled even when the series holds exposures.
        sendResultImageToPelionAct->setEnabled(false);
        sendResultImageToAct->setEnabled(false);
        return;
    }
    if (m_pImagePreview)
        m_pImagePreview->clearImage();
    if (m_pExposureSeriesDock) {
        m_pExposureSeriesDock->showExposureSeries(nullptr, bRefreshOnly);
        m_pExposureSeriesDock->resetLabelHighlights();
    }
    for (QAction* action : resultActions)
        action->setEnabled(false);
    for (QAction* action : {saveResultVideoAct, sendResultImageToPelionAct, sendResultImageToAct})
        action->setEnabled(false);
    // The histogram icon is reset only when there are no exposures.
    showHistogramAct->setIcon(QIcon::fromTheme("histogramm", QIcon()));
}

uint16_t* HDRMainWindow::getResultImage(int& width, int& height) const
{
    // The sizes are zeroed first, so every null return reports 0x0.
    width = 0;
    height = 0;
    // No result is returned while the exposure dock is visible, even when the post-processing
    // buffer exists.
    if (!m_pExposureSeries || !m_pPostProcessing || ExposureDockShown(m_pExposureSeriesDock))
        return nullptr;
    uint16_t* result = CPostProcessing::resultBuffer();
    if (!result)
        return nullptr;
    CPostProcessing::resultSize(&width, &height);
    return result;
}

uint16_t* HDRMainWindow::getDisplayedSourceImage(int& width, int& height) const
{
    width = 0;
    height = 0;
    if (!m_pExposureSeries)
        return nullptr;
    const bool preview = SeriesPreviewMode();
    // The sizes come from the series in both branches, so the result buffer is reported with the
    // series' preview or full size.
    width = preview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth;
    height = preview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight;
    if (!ExposureDockShown(m_pExposureSeriesDock))
        return CPostProcessing::resultBuffer();
    return preview ? m_pExposureSeries->m_pPreviewImage : m_pExposureSeries->m_pImage;
}

uint16_t* HDRMainWindow::getSeriesImage(int& width, int& height) const
{
    width = 0;
    height = 0;
    if (!m_pExposureSeries)
        return nullptr;
    const bool preview = SeriesPreviewMode();
    width = preview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth;
    height = preview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight;
    return preview ? m_pExposureSeries->m_pPreviewImage : m_pExposureSeries->m_pImage;
}

uint16_t* HDRMainWindow::getMasterImage(int& width, int& height) const
{
    width = 0;
    height = 0;
    if (!m_pExposureSeries)
        return nullptr;
    const bool preview = SeriesPreviewMode();
    width = preview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth;
    height = preview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight;
    const CExposure* master = m_pExposureSeries->m_pMaster;
    // A series without a master returns null but keeps the series' sizes set above.
    if (!master)
        return nullptr;
    return preview ? master->m_pPreviewImage : master->m_pImage;
}

void HDRMainWindow::bufferToPixmap(QPixmap& pixmap, const uint16_t* image, int width, int height)
{
    // A null image or an empty size leaves the pixmap untouched.
    if (!image || width <= 0 || height <= 0)
        return;
    pixmap = RGB48ToPixmap(image, unsigned(width), unsigned(height), width, height);
}

void HDRMainWindow::resetExposureDisplayMode()
{
    if (m_pExposureSeriesDock && m_pExposureSeries)
        m_pExposureSeriesDock->resetDisplayMode(m_pExposureSeries);
}

void HDRMainWindow::showExposure(CExposure* pExposure, bool bColour)
{
    if (!pExposure) {
        updateDockWidgets(eEXPOSURESERIES);
        return;
    }
    // Only the same exposure in the same mode returns to the result. The same exposure in the
    // other mode, for example the weight map after the colour image, is redrawn.
    if (m_pShownExposure == pExposure && m_bShowExposureColour == bColour) {
        // A second click on what is shown returns to the result.
        showResultImage();
    } else {
        if (m_pImagePreview)
            m_pImagePreview->showPixmap(bColour ? pExposure->GetPixmap(-1, -1)
                                                : pExposure->GetWeightmapPixmap(-1, -1));
        const QSize label = histogramLabelSize();
        updateHistogramDisplay(pExposure, false, label.width(), label.height(), true);
        m_pShownExposure = pExposure;
        m_bShowExposureColour = bColour;
        if (m_pExifDock)
            m_pExifDock->showExposureSeries(pExposure);
    }
    updateDockWidgets(eEXPOSURESERIES);
}

void HDRMainWindow::displayExposureColour(CExposure* pExposure)
{
    showExposure(pExposure, true);
}

void HDRMainWindow::displayExposureWeightmap(CExposure* pExposure)
{
    showExposure(pExposure, false);
}

void HDRMainWindow::activateExposure(CExposure* pExposure, bool bActive)
{
    if (pExposure && m_pExposureSeries) {
        // The HDR state is stored before the active flag changes.
        m_pExposureSeries->StoreHDRState();
        pExposure->m_bActive = bActive;
        if (SeriesRealTime()) {
            bool computed = false;
            {
                HDRProgressThread progress(1, progressDelay());
                computed = m_pExposureSeries->CalcHDR(false, true);
            }
            // The display is refreshed only when the calculation reports success. Without
            // real-time mode the project is only marked changed.
            if (computed)
                updateSeriesDisplay(false, true, false);
        } else if (m_pImagePreview) {
            m_pImagePreview->markProjectChanged(true);
        }
    }
    updateDockWidgets(eEXPOSURESERIES);
}

void HDRMainWindow::deleteExposure(CExposure* pExposure)
{
    if (pExposure && m_pExposureSeries) {
        {
            HDRProgressThread progress(1, progressDelay());
            m_pExposureSeries->RemoveExposure(pExposure, true, false);
        }
        // The pointer is dropped only when the removed exposure was the shown one, so the display
        // never draws a removed exposure.
        if (m_pShownExposure == pExposure)
            m_pShownExposure = nullptr;
        updateSeriesDisplay(false, true, false);
        if (m_pImagePreview)
            m_pImagePreview->markProjectChanged(false);
    }
    updateDockWidgets(eEXPOSURESERIES);
}

void HDRMainWindow::globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight)
{
    if (pExposure && m_pExposureSeries) {
        // The preset falls back to index 0 unless the exposure's weight before the change is
        // exactly -1.0.
        if (pExposure->m_fGlobalWeight != -1.0f && m_pExposureSeriesDock)
            m_pExposureSeriesDock->ResetPresetToIndex(0);
        m_pExposureSeries->StoreHDRState();
        pExposure->m_fGlobalWeight = fGlobalWeight;
        // Recalculation or marking happens only when the stored state differs after the new weight
        // is set.
        if (m_pExposureSeries->HasHDRStateChanged(false)) {
            if (SeriesRealTime()) {
                bool computed = false;
                {
                    HDRProgressThread progress(1, progressDelay());
                    computed = m_pExposureSeries->CalcHDR(false, true);
                }
                if (computed)
                    updateSeriesDisplay(true, true, true);
            } else if (m_pImagePreview) {
                m_pImagePreview->markProjectChanged(true);
            }
        }
    }
    updateDockWidgets(eEXPOSURESERIES);
}

void HDRMainWindow::synExposureValueChanged(CExposure* pExposure, f32 fExposureValue)
{
    // An unchanged value only refreshes the docks.
    if (!pExposure || !m_pExposureSeries || fExposureValue == pExposure->m_fExposureValue) {
        updateDockWidgets(eEXPOSURESERIES);
        return;
    }
    m_pExposureSeries->StoreHDRState();
    {
        HDRProgressThread progress(1, progressDelay());
        // A synthetic exposure is re-exposed from the master. Re-exposing the master itself also
        // updates the synthetic exposures derived from it.
        if (pExposure->m_bSynthetic && m_pExposureSeries->m_pMaster) {
            pExposure->ReExposeFrom(m_pExposureSeries->m_pMaster, fExposureValue);
        } else {
            pExposure->ReExpose(fExposureValue);
            if (pExposure == m_pExposureSeries->m_pMaster)
                m_pExposureSeries->UpdateSyntheticExposures();
        }
        // A failed real-time calculation skips the display update and the histogram.
        if (SeriesRealTime() && !m_pExposureSeries->CalcHDR(false, true)) {
            updateDockWidgets(eEXPOSURESERIES);
            return;
        }
    }
    updateSeriesDisplay(true, true, true);
    if (m_pShownExposure)
        updateHistogram();
    if (!SeriesRealTime() && m_pImagePreview)
        m_pImagePreview->markProjectChanged(true);
    updateDockWidgets(eEXPOSURESERIES);
}

void HDRMainWindow::syntheticExposure(CExposure* pExposure)
{
    if (!pExposure || !m_pExposureSeries) {
        updateDockWidgets(eEXPOSURESERIES);
        return;
    }
    const size_t countBefore = m_pExposureSeries->m_vExposures.size();
    const bool named = pExposure->m_bSynthetic && !pExposure->GetFileName().isEmpty();
    int steps = 1;
    // A named synthetic exposure takes 2 steps plus the raw window's load steps minus 3. With
    // loadStepCount 5 that makes 4 steps, and the progress appears without delay.
    if (named) {
        steps = 2;
        if (m_pRawDevelopmentWindow)
            steps += m_pRawDevelopmentWindow->loadStepCount() - 3;
    }
    {
        HDRProgressThread progress(steps, named ? 0 : progressDelay());
        takeRawDevelopmentOptions();
        m_pExposureSeries->ToggleSyntheticExposure(pExposure, -1.0f, true, true);
        if (named)
            m_pExposureSeries->CalcHDR(false, true);
    }
    const bool countChanged = m_pExposureSeries->m_vExposures.size() != countBefore;
    // When the count changed, the series view is shown. Otherwise the shown exposure stays.
    updateSeriesDisplay(!countChanged, true, false);
    if (!SeriesRealTime() && countChanged && m_pImagePreview)
        m_pImagePreview->markProjectChanged(true);
    updateDockWidgets(eEXPOSURESERIES);
}

void HDRMainWindow::operatorUpdated()
{
    takeHDRMethod(false);
}

void HDRMainWindow::operatorUpdatedForced()
{
    takeHDRMethod(true);
}

void HDRMainWindow::takeHDRMethod(bool bForced)
{
    if (m_pExposureSeries) {
        m_pExposureSeries->StoreHDRState();
        // prepareExposureSeries runs after the state is stored, so its changes count in the
        // comparison. A forced call skips the comparison.
        prepareExposureSeries();
        if (bForced || m_pExposureSeries->HasHDRStateChanged(false)) {
            if (SeriesRealTime()) {
                bool computed = false;
                {
                    HDRProgressThread progress(1, progressDelay());
                    computed = m_pExposureSeries->CalcHDR(bForced, true);
                }
                if (computed)
                    updateSeriesDisplay(!m_bShowExposureColour, true, true);
            } else if (m_pImagePreview) {
                m_pImagePreview->markProjectChanged(true);
            }
        }
    }
    updateDockWidgets(eHDRMETHOD);
}

void HDRMainWindow::applyDeghosting(bool bUpdate)
{
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread progress(1, 0);
        // Old ghost maps are cleared before DeGhost. Without the raw window the strength is 0.
        m_pExposureSeries->ClearGhostMaps();
        const float strength =
            m_pRawDevelopmentWindow ? m_pRawDevelopmentWindow->m_pDeGhostSlider->valueFraction() : 0.0f;
        m_pExposureSeries->DeGhost(strength);
    }
    if (bUpdate)
        operatorUpdatedForced();
}

void HDRMainWindow::clearDeghosting(bool bUpdate)
{
    if (!m_pExposureSeries)
        return;
    m_pExposureSeries->ClearGhostMaps();
    if (bUpdate)
        operatorUpdatedForced();
}

void HDRMainWindow::updateOperatorIfSeries()
{
    if (m_pExposureSeries)
        operatorUpdatedForced();
}

// The forced stack run of the preview's tool buttons, with the exposure dock hidden.
void HDRMainWindow::forcedPostProcessingRun()
{
    // The force flag is set only around this one update and then cleared again.
    if (m_pPostProcessing)
        m_pPostProcessing->setForceUpdate(true);
    updateCurrentPostProcessing();
    if (m_pPostProcessing)
        m_pPostProcessing->setForceUpdate(false);
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->recalculatePreviews(true);
    if (m_pImagePreview)
        m_pImagePreview->markProjectChanged(false);
}

void HDRMainWindow::showLimitsClicked()
{
    if (!m_pExposureSeries)
        return;
    // During series work the image is redrawn. Otherwise only the docks are refreshed, and the
    // forced stack run redraws the result.
    const bool seriesWork = ExposureDockShown(m_pExposureSeriesDock);
    updateSeriesDisplay(true, seriesWork, false);
    if (!seriesWork)
        forcedPostProcessingRun();
}

void HDRMainWindow::showHeatmapClicked()
{
    if (!m_pExposureSeries)
        return;
    {
        // The progress delay is half the usual one. HasHDRStateChanged(true) is called before the
        // calculation and its result is ignored.
        HDRProgressThread progress(1, progressDelay() / 2);
        m_pExposureSeries->HasHDRStateChanged(true);
        m_pExposureSeries->CalcHDR(false, true);
    }
    // The image is redrawn while the exposure dock is visible or fullscreen is checked.
    updateSeriesDisplay(true, ExposureDockShown(m_pExposureSeriesDock) || showFullscreenAct->isChecked(), true);
}

void HDRMainWindow::geometryClicked()
{
    if (!m_pExposureSeries)
        return;
    // The crop is reset before the geometry recalculation, which is forced with CalcHDR(true,
    // false).
    if (m_pCropWindow)
        m_pCropWindow->Reset(true, false);
    {
        HDRProgressThread progress(1, progressDelay());
        m_pExposureSeries->HasHDRStateChanged(true);
        m_pExposureSeries->CalcHDR(true, false);
    }
    const bool seriesWork = ExposureDockShown(m_pExposureSeriesDock);
    updateSeriesDisplay(true, seriesWork, true);
    if (!seriesWork)
        forcedPostProcessingRun();
}
