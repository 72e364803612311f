// The two pictures of the preview's before/after swap.
#include "HDRMainWindow.h"

#include "model/exposure/CExposure.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/CProgramState.h"
#include "views/HDRExposureDockWidget.h"

#include <QAction>

namespace {
// An RGB48 buffer at its own size; null without pixels.
QPixmap OwnSizePixmap(const uint16_t* buffer, int width, int height)
{
    if (!buffer || width <= 0 || height <= 0)
        return QPixmap();
    return RGB48ToPixmap(buffer, unsigned(width), unsigned(height), width, height);
}

// The series' own image at the size the preview flag chooses.
QPixmap SeriesPixmap(const CExposureSeries& series, bool preview)
{
    return preview ? OwnSizePixmap(series.m_pPreviewImage, series.m_iPreviewWidth, series.m_iPreviewHeight)
                   : OwnSizePixmap(series.m_pImage, series.m_iWidth, series.m_iHeight);
}
} // namespace

QPixmap HDRMainWindow::sourcePixmap() const
{
    if (!m_pExposureSeries)
        return QPixmap();
    const CExposureSeries& series = *m_pExposureSeries;
    const bool preview = CProgramState::Instance()->m_bPreviewMode;
    if (postProcessingAct && postProcessingAct->isChecked())
        return SeriesPixmap(series, preview);
    const CExposure* master = series.m_pMaster;
    if (!master)
        return QPixmap();
    const int width = preview ? series.m_iPreviewWidth : series.m_iWidth;
    const int height = preview ? series.m_iPreviewHeight : series.m_iHeight;
    // The master's buffer is read with the series' size; a master of another
    // size would be read past its end or skewed.
    const int masterWidth = preview ? master->m_iPreviewWidth : master->m_iWidth;
    const int masterHeight = preview ? master->m_iPreviewHeight : master->m_iHeight;
    if (masterWidth != width || masterHeight != height)
        return QPixmap();
    return OwnSizePixmap(preview ? master->m_pPreviewImage : master->m_pImage, width, height);
}

QPixmap HDRMainWindow::resultPixmap() const
{
    const bool exposureDockVisible = m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible();
    if (postProcessingAct && postProcessingAct->isChecked())
    {
        if (!m_pExposureSeries || !m_pPostProcessing || exposureDockVisible)
            return QPixmap();
        int width = 0, height = 0;
        CPostProcessing::resultSize(&width, &height);
        return OwnSizePixmap(CPostProcessing::resultBuffer(), width, height);
    }
    if (m_pShownExposure)
        return m_bShowExposureColour ? m_pShownExposure->GetPixmap(-1, -1)
                                     : m_pShownExposure->GetWeightmapPixmap(-1, -1);
    if (m_pExposureSeries && m_pExposureSeriesDock)
        return SeriesPixmap(*m_pExposureSeries, CProgramState::Instance()->m_bPreviewMode);
    return QPixmap();
}
