// Copying the current result into the source exposures: the full-size result
// becomes the picture every real exposure is merged from, and the stack is
// switched off, so the next edits start from the copied result.
#include "HDRPostProcessingDockWidget.h"

#include "engine/pixels/MP_Resample.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/exposure/CExposure.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/CProgramState.h"
#include "views/HDRImagePreview.h"

#include <QPushButton>

#include <algorithm>

namespace {
// Writes the full-size result into every real exposure and scales it into
// their previews. A result of any other size than the series' full size is
// not copied: the exposures' buffers have that size.
void CopyResultIntoExposures(CExposureSeries* series, const uint16_t* result, int width, int height)
{
    if (!series || !result || width != series->m_iWidth || height != series->m_iHeight || width <= 0 ||
        height <= 0)
        return;
    const size_t samples = size_t(width) * size_t(height) * 3;
    const int previewWidth = series->m_iPreviewWidth;
    const int previewHeight = series->m_iPreviewHeight;
    for (CExposure* exposure : series->m_vExposures) {
        if (!exposure || !exposure->m_pImage || !exposure->m_pPreviewImage || exposure->m_bDark ||
            exposure->m_bFlat || exposure->m_bSynthetic)
            continue;
        if (exposure->m_iWidth != width || exposure->m_iHeight != height ||
            exposure->m_iPreviewWidth != previewWidth || exposure->m_iPreviewHeight != previewHeight)
            continue;
        std::copy(result, result + samples, exposure->m_pImage);
        MP_MT_CropAndScaleRGB48(float(previewWidth), float(previewHeight), float(previewWidth), float(width),
                                float(height), 0.0f, 0.0f, float(width), float(height), exposure->m_pImage,
                                exposure->m_pPreviewImage);
    }
    series->UpdateSyntheticExposures();
    for (CExposure* exposure : series->m_vExposures)
        if (exposure && exposure->m_bSynthetic && exposure->m_pImage)
            exposure->m_bActive = false;
}
} // namespace

void HDRPostProcessingDockWidget::copyToOriginalClicked()
{
    trackUsage("0117_CopyResultToSource");
    if (g_pMainWindow)
        g_pMainWindow->setUndo();
    HDRImagePreview* preview = g_pMainWindow ? g_pMainWindow->m_pImagePreview : nullptr;

    const bool previewFlag = CProgramState::Instance()->m_bPreviewMode;
    if (preview)
        preview->saveViewState();
    presetPreviewCall(ePresetPreviewStop);
    // The full-size result is computed and shown before it is copied.
    if (previewFlag)
        togglePreviewMode(preview);

    if (g_pMainWindow) {
        int width = 0, height = 0;
        const uint16_t* result = g_pMainWindow->getDisplayedSourceImage(width, height);
        CopyResultIntoExposures(g_pMainWindow->m_pExposureSeries, result, width, height);
    }

    if (QPushButton* allOff = m_aStackCommandButtons[eStackAllInActive])
        allOff->click();
    if (m_pUWResetButton && m_pUWResetButton->isEnabled())
        m_pUWResetButton->click();
    if (g_pMainWindow)
        g_pMainWindow->recalculateHDR(false, false);

    if (CProgramState::Instance()->m_bPreviewMode == previewFlag)
        markCurrentPostProcessingChanged(true, false);
    else
        togglePreviewMode(preview);
    if (preview)
        preview->restoreViewState();
    presetPreviewCall(ePresetPreviewRecalculate, true);
}
