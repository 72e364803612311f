// What the exposure dock asks of the window: the display mode of the shown
// exposure, the recalculation of the series' result and the analysis slots.
#include "HDRMainWindow.h"

#include "model/series/CExposureSeries.h"
#include "views/HDRExposureDockWidget.h"

void HDRMainWindow::resetExposureDisplayMode()
{
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetDisplayMode(m_pExposureSeries);
}

void HDRMainWindow::recalculateHDR(bool bRefreshDisplay, bool bFullOnlyInVideo)
{
    (void)bRefreshDisplay;
    if (m_pExposureSeries)
        m_pExposureSeries->CalcHDR(true, bFullOnlyInVideo);
}

void HDRMainWindow::analyseExposureSeries()
{
}

void HDRMainWindow::resetAnalyseExposureSeries()
{
}

void HDRMainWindow::removeUnusedImages()
{
}
