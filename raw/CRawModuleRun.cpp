// The RAW adjust window's modal run over the current series.
#include "CRawModule.h"

#include "CRawModuleControls.h"
#include "CRawModuleExposureSeries.h"
#include "CRawModuleHistogramm.h"
#include "CRawModuleHistogrammAera.h"
#include "CRawModuleImage.h"
#include "CRawModuleProfileControls.h"
#include "CRawModuleSelector.h"

#include "mainwindow/HDRMainWindow.h"
#include "model/series/CExposureSeries.h"

void CRawModule::Run()
{
    HDRMainWindow* mainWindow = g_pMainWindow;
    if (!mainWindow || !mainWindow->m_pExposureSeries || mainWindow->m_pExposureSeries->m_vExposures.empty())
        return;
    m_pControls->Reset();
    m_pSelector->SelectAll();
    m_pImage->Reset();
    m_pExposureSeries->Rebuild();
    m_pHistogramArea->m_pHistogramm->Clear();
    m_pProfileControls->LoadProfiles();
    if (Show() == eACCEPTED) {
        // Only the value block travels; the profile's name and kind stay here.
        SRawModuleData values;
        values.Reset();
        values.m_Values = m_Data.m_Values;
        mainWindow->developRawSeries(values);
    }
    m_pImage->ClearImages();
    m_pExposureSeries->Clear();
}
