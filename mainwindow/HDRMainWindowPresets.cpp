// The main window's side of the presets dock: applying a chosen preset box's
// stack, rendering a box's preview picture, and the add-on records the dock
// scans for preset files.
#include "HDRMainWindow.h"

#include "model/postprocessing/CPostProcessing.h"
#include "model/series/CExposureSeries.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/CProgramState.h"

bool HDRMainWindow::isAddonActive(int i) const
{
    return i >= 0 && i < int(m_aAddonInfo.size()) && m_aAddonInfo[size_t(i)].bAccepted;
}

QString HDRMainWindow::addonPpXml(int i) const
{
    return i >= 0 && i < int(m_aAddonInfo.size()) ? m_aAddonInfo[size_t(i)].strCatalogueFile : QString();
}

QString HDRMainWindow::addonPresets(int i) const
{
    return i >= 0 && i < int(m_aAddonInfo.size()) ? m_aAddonInfo[size_t(i)].strPresetPrefix : QString();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox)
{
    if (m_iPostProcessingUpdates++ == 0 && m_pPresetsDockWidget)
        m_pPresetsDockWidget->m_PreviewTimer.stop();
    // A chosen preset is always computed anew.
    if (pPostProcessing)
        pPostProcessing->setForceUpdate(true);
    updatePostProcessing(pPostProcessing, pPresetGroupBox, false);
    if (--m_iPostProcessingUpdates == 0 && m_pPresetsDockWidget)
        m_pPresetsDockWidget->m_PreviewTimer.start(20);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                                         bool bPreview)
{
    if (!pPostProcessing)
        return;
    if (m_iPostProcessingUpdates++ == 0 && m_pPresetsDockWidget)
        m_pPresetsDockWidget->m_PreviewTimer.stop();
    CExposureSeries* series = m_pExposureSeries ? m_pExposureSeries : g_pExposureSeries;
    const bool force = pPostProcessing->forceUpdate();

    // The box's picture: the series' preview fitted into it, processed by the stack.
    if ((bPreview || force) && pPresetGroupBox)
        pPresetGroupBox->calculatePreview();

    if (!bPreview || force) {
        if (series && (pPostProcessing != m_pPostProcessing || force)) {
            const bool preview = CProgramState::Instance()->m_bPreviewMode;
            const uint16_t* source = preview ? series->m_pPreviewImage : series->m_pImage;
            const int width = preview ? series->m_iPreviewWidth : series->m_iWidth;
            const int height = preview ? series->m_iPreviewHeight : series->m_iHeight;
            if (source) {
                pPostProcessing->setExposureSeries(series);
                CPostProcessing::prepareResultBuffer(source, width, height, width, height, preview);
                pPostProcessing->Process(series->m_iWidth, series->m_iHeight, preview);
            }
        }
        if (m_pPresetsDockWidget)
            m_pPresetsDockWidget->resetCalculatedStates();
        if (pPresetGroupBox)
            pPresetGroupBox->m_bCalculated = true;
        m_pPostProcessing = pPostProcessing;
        pPostProcessing->setForceUpdate(false);
    }

    if (--m_iPostProcessingUpdates == 0 && m_pPresetsDockWidget)
        m_pPresetsDockWidget->m_PreviewTimer.start(20);
}
