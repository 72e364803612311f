// The options record a load or preparation runs with, read from the widgets
// on the GUI thread when the work starts; the workers see only the copy.
#include "HDRRAWDevelopmentWindow.h"

#include "app/HDROptionsWindow.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QGroupBox>

#include <cmath>

// Builds a fresh SSeriesOptions from the widgets each time it is called and changes none of them.
// Per-image settings go into the exposure part, and the series-wide settings go onto the record
// itself.
SSeriesOptions HDRRAWDevelopmentWindow::currentOptions() const
{
    SSeriesOptions o;
    SExposureOptions& e = o.exposure;
    e.bDenoise = m_pDenoiseGroupBox->isChecked();
    e.fDenoise = m_pDenoiseSlider->valueFraction();
    e.bDenoiseDark = m_pDenoiseDarkCheckBox->isChecked();
    e.bDenoiseHotPixel = m_pDenoiseHotPixelCheckBox->isChecked();
    // The denoise level is not read from a single widget. denoiseQuality() derives it, just as
    // alignQuality() does further down for the alignment level.
    e.iDenoiseQuality = denoiseQuality();
    e.bOptimize = m_pOptimizeGroupBox->isChecked();
    e.bOptimizeDarkGrey = m_pOptimizeDarkGreyCheckBox->isChecked();
    e.bWhiteBalance = m_pWhiteBalanceGroupBox->isChecked();
    // The colour temperature comes from the window's member rather than from a widget, so it is
    // whatever value was last stored there.
    e.fColorTemperature = m_fColorTemperature;
    e.bColorspace = m_pColorspaceGroupBox->isChecked();
    e.iColorspace = m_pColorspaceComboBox->currentIndex();
    e.bRAWjpgprvlum = m_pRAWjpgprvlumCheckBox->isChecked();
    e.bOrientation = m_pOrientationCheckBox->isChecked();
    e.bAlignment = m_pAlignmentGroupBox->isChecked();
    e.bAlignDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    e.bAlignRotate = m_pAlignmentRotateCheckBox->isChecked();
    e.bAlignZoom = m_pAlignmentZoomCheckBox->isChecked();
    e.bAlignDetail = m_pAlignmentDetailCheckBox->isChecked();
    e.bAlignMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    // The luminance weights are taken only while the global options window exists. Otherwise the
    // fLumWeights values of a default-built SExposureOptions stay in place.
    if (const HDROptionsWindow* options = g_pHDROptionsWindow) {
        e.fLumWeights[0] = options->m_pLuminanceRSlider->valueFraction();
        e.fLumWeights[1] = options->m_pLuminanceGSlider->valueFraction();
        e.fLumWeights[2] = options->m_pLuminanceBSlider->valueFraction();
    }

    o.fAlignRadius = m_pAlignmentSearchRadiusSlider->valueFraction();
    o.fAlignAccuracy = m_pAlignmentAccuracySlider->valueFraction();
    o.bAlignAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
    o.iAlignInterpolation = m_pAlignmentReduceArtifactsComboBox->currentIndex();
    o.bAlignMultiPass = m_pAlignmentAlignGeneticCheckBox->isChecked();
    o.iAlignQuality = alignQuality();
    o.bOptimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
    o.bDeGhost = m_pDeGhostGroupBox->isChecked();
    o.fDeGhost = m_pDeGhostSlider->valueFraction();
    o.bDeGhostLocal = m_pDeGhostLocalCheckBox->isChecked();
    o.fDeGhostBlend = m_pDeGhostBlendSlider->valueFraction();
    const bool filterPlugin = g_pMainWindow && g_pMainWindow->isFilterPlugin();
    // When running as a filter plugin, the scale is forced to 100 and the spin box is ignored.
    // Otherwise its value is rounded half away from zero, so 149.5 becomes 150.
    o.iScalePercent = filterPlugin ? 100 : int(std::lround(m_pScaleSpinBox->value()));
    o.iScaleFilter = m_pScaleComboBox->currentIndex();
    return o;
}
