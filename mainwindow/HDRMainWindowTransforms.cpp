// Changes of the series' own image data: mirror, flip, quarter turns and the
// crop to a rectangle chosen in the crop window, each followed by a new
// result; and the two exposure-series editing states.
#include "HDRMainWindow.h"
#include "OkWarningBox.h"

#include "app/HDRStatistic.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tools/crop/CCropWindow.h"
#include "toolkit/HDRProgressThread.h"
#include "views/HDRImagePreview.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"

#include <QAction>
#include <QCoreApplication>

#include <iostream>

namespace {
constexpr int kCropStep = 24;

// One row per series transform: the progress step and title, the statistic counter and usage event
// to record, and the series operation to call, whose int result transformSeries discards.
struct SSeriesTransformRow
{
    bool refusedInFilterPlugin; // the size changes
    int step;
    const char* title;
    const char* counter;
    const char* eventId;
    int (CExposureSeries::*operation)();
};

// The order must match ESeriesTransform below, because transformSeries indexes this table by that
// enum's value.
const SSeriesTransformRow kSeriesTransforms[] = {
    {false, 26, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gespiegelt"), "m_iHMirrorClicked", "0412_Mirror",
     &CExposureSeries::Mirror},
    {false, 26, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gespiegelt"), "m_iVMirrorClicked", "0413_Flip",
     &CExposureSeries::Flip},
    {true, 25, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gedreht"), "m_iRotateLeftClicked",
     "0415_RotateLeft", &CExposureSeries::RotateLeft},
    {true, 25, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gedreht"), "m_iRotateRightClicked",
     "0414_RotateRight", &CExposureSeries::RotateRight},
};
enum ESeriesTransform { eMirrorRow, eFlipRow, eRotateLeftRow, eRotateRightRow };
} // namespace

void HDRMainWindow::Mirror() { transformSeries(eMirrorRow); }
void HDRMainWindow::Flip() { transformSeries(eFlipRow); }
void HDRMainWindow::RotateLeft() { transformSeries(eRotateLeftRow); }
void HDRMainWindow::RotateRight() { transformSeries(eRotateRightRow); }

// row must be an ESeriesTransform value. The statistic and the usage event are recorded even when
// the series is empty; only the operation itself needs exposures.
void HDRMainWindow::transformSeries(int row)
{
    const SSeriesTransformRow& transform = kSeriesTransforms[row];
    if (transform.refusedInFilterPlugin && isFilterPlugin()) {
        showFilterPluginModeInfo(0);
        return;
    }
    // The preview calculation is stopped before the image data changes under it.
    if (postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCalculation();
    {
        // The inner block closes the progress window before geometryClicked() runs.
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(transform.step, 0);
        ProgressSetTitle(tr(transform.title));
        ProgressStepFraction(transform.step, 0.01f);
        if (m_pHDRStatistic)
            m_pHDRStatistic->Update(transform.counter, 1);
        trackEvent(transform.eventId);
        if (m_pExposureSeries && !m_pExposureSeries->m_vExposures.empty())
            (m_pExposureSeries->*transform.operation)();
        ProgressStepFraction(transform.step, 1.0f);
    }
    // Without a series this does nothing.
    geometryClicked();
}

// A result of -2 leaves the series unchanged. A result of -9 warns that the rectangle was below
// the minimum size and then crops with the coordinates the calculation returned. The coordinates
// are printed before either check.
void HDRMainWindow::CropExposureSeriesFromCropData(const SCropData* CropData)
{
    if (!CropData || !m_pExposureSeries)
        return;
    qint32 x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const qint32 result = CalcCropRectCoordsFromCropData(CropData, &x1, &x2, &y1, &y2);
    std::cout << QString::asprintf("Crop to (%d,%d) - (%d,%d) \r\n", int(x1), int(y1), int(x2), int(y2)).toStdString()
              << std::flush;
    if (result == -2)
        return;
    if (result == -9) {
        QString text = tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
        // The source text has no placeholder; 120 is filled in only where a translation carries
        // "%1".
        if (text.contains(QLatin1String("%1")))
            text = text.arg(120);
        ShowOkWarning(this, text);
    }
    m_pExposureSeries->Resize(x1, y1, x2, y2, true);
    m_pExposureSeries->UpdateSyntheticExposures();
    if (m_pImagePreview)
        m_pImagePreview->hidePreviewModeButton();
}

// Refused in filter plug-in mode like the rotations, since cropping changes the size. A cancelled
// crop window restarts the previews stopped here; a confirmed one crops under a progress window
// and then calls geometryClicked().
void HDRMainWindow::OnImageCrop()
{
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(0);
        return;
    }
    if (m_pHDRStatistic)
        m_pHDRStatistic->Update("m_iOriginalImageCropOpened", 1);
    trackEvent("0404_CropSourceImages");
    const bool stackWork = postProcessingAct->isChecked() && m_pPresetsDockWidget;
    if (stackWork)
        m_pPresetsDockWidget->stopPreviewCalculation();
    if (!m_pCropWindow)
        return;
    const CCropWindow::SResult result = m_pCropWindow->Show(1);
    if (result.bCancelled) {
        if (stackWork)
            m_pPresetsDockWidget->recalculatePreviews(true);
        return;
    }
    {
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kCropStep, 0);
        ProgressSetTitle(tr("Bilddaten werden zugeschnitten"));
        ProgressStepFraction(kCropStep, 0.0f);
        ProgressStepFraction(kCropStep, 0.01f);
        CropExposureSeriesFromCropData(&result.cropData);
        ProgressStepFraction(kCropStep, 1.0f);
    }
    geometryClicked();
}

// Overload for a signal that passes a checked state, which is ignored.
void HDRMainWindow::editWeightMaps(bool) { editWeightMaps(); }

// Switches the engine to edit mode 1, hides the preview's limits button, and refreshes the series
// display and the compare dock.
void HDRMainWindow::editWeightMaps()
{
    MP_UI_SetEditMode(1);
    if (m_pImagePreview)
        m_pImagePreview->hideShowLimitsButton();
    updateSeriesDisplay(false, true, false);
    refreshCompareDock();
}
