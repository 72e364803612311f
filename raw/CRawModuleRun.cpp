// The RAW adjust window's modal run over the current series.
#include "CRawModule.h"

#include "mainwindow/HDRMainWindow.h"
#include "model/series/CExposureSeries.h"

bool CRawModule::Run(SRawModuleData& values)
{
    if (!g_pMainWindow || !g_pMainWindow->m_pExposureSeries || g_pMainWindow->m_pExposureSeries->m_vExposures.empty())
        return false;
    if (Show() != eACCEPTED)
        return false;
    // The values the controls hold when the window is accepted.
    values = m_Data;
    return true;
}
