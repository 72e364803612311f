// What the HDR method dock's further controls do: hand the result back to the
// host, switch the fusion mode and sums, ask for recomputations of the depth
// map, and set the HDR dynamics by hand or by measuring the result.
#include "HDROperatorDockWidget.h"

#include "HDRImagePreview.h"
#include "app/HDRStatistic.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_SigmoidCurve.h"
#include "engine/pixels/MP_Statistics.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/CThreadSafePixmap.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRSlider.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <iostream>
#include <vector>

namespace
{
// Without a main window the event is dropped.
void HDRControlEvent(const char* event)
{
    if (g_pMainWindow)
        g_pMainWindow->trackEvent(QString::fromLatin1(event));
}

// The mean luminance 0..1 of the series image the preview mode shows; 0
// without a series.
float HDRSeriesLuminance()
{
    int width = 0;
    int height = 0;
    // getSeriesImage fills in the size; a null image gives 0 instead of a measurement.
    const uint16_t* image = g_pMainWindow ? g_pMainWindow->getSeriesImage(width, height) : nullptr;
    return image ? MP_GetAverageLuminanceFull(float(width), float(height), image) : 0.0f;
}
} // namespace

void HDROperatorDockWidget::exportLRButtonClicked()
{
    // The main window sends to the host it stored, whichever button it was.
    if (g_pMainWindow)
        g_pMainWindow->exportToHostApplication();
}

void HDROperatorDockWidget::exportPSButtonClicked()
{
    // All three export buttons take the same path.
    exportLRButtonClicked();
}

void HDROperatorDockWidget::exportPSEButtonClicked()
{
    exportLRButtonClicked();
}

void HDROperatorDockWidget::exportCancelButtonClicked()
{
    // The program ends without asking whether to save the project.
    MP_UI_SetAskSaveProject(0);
    if (g_pMainWindow)
        g_pMainWindow->exit();
}

void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    // A call from any other sender leaves the combo box as it is and only syncs the buttons.
    if (sender() == m_pHDRMode1Button) {
        m_pFusionComboBox->setCurrentIndex(0);
        HDRControlEvent("0315_HDRFusionSelected");
    } else if (sender() == m_pHDRMode2Button) {
        m_pFusionComboBox->setCurrentIndex(1);
        HDRControlEvent("0316_ultraHDRFusionSelected");
    }
    syncFusionModeButtons();
}

void HDROperatorDockWidget::syncFusionModeButtons()
{
    // Any index other than 0 counts as the second mode, and only that mode shows the scenario
    // label and the metric box.
    const bool second = m_pFusionComboBox->currentIndex() != 0;
    m_pHDRMode1Button->setChecked(!second);
    m_pHDRMode2Button->setChecked(second);
    m_pScenarioLabel->setVisible(second);
    m_pFusionMetricComboBox->setVisible(second);
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    if (MP_UI_GetVerbose())
        std::cout << "fusionComboBoxIndexChanged: " << index << std::endl;
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (MP_UI_GetVerbose())
        std::cout << "fusionMetricComboBoxIndexChanged: " << index << std::endl;
    HDRControlEvent("0318_HDRSzenarioComboBox");
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::hdrFusionSumButtonClicked()
{
    // The position of the clicked button picks the event, e.g. the second button records
    // "0320_FusionSum2Clicked".
    static constexpr const char* kEvents[] = {"0319_FusionSum1Clicked", "0320_FusionSum2Clicked",
                                              "0321_FusionSum3Clicked", "0323_FusionSharpenClicked"};
    // Unchecking one of the three sums leaves all of them off. A recomputation is forced whichever
    // button sent the signal.
    for (size_t i = 0; i < m_pFusionSumButtons.size(); ++i) {
        if (sender() != m_pFusionSumButtons[i])
            continue;
        HDRControlEvent(kEvents[i]);
        // The three sums exclude each other; the sharp button stands apart.
        if (i < 3 && m_pFusionSumButtons[i]->isChecked())
            for (size_t other = 0; other < 3; ++other)
                if (other != i)
                    m_pFusionSumButtons[other]->setChecked(false);
    }
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapErodeSliderValueChanged()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::bwCheckBoxChanged()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapInvertButtonClicked()
{
    HDRControlEvent("0313_DepthMapInvert");
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSaveButtonClicked()
{
    HDRControlEvent("0314_DepthMapSaved");
    if (g_pMainWindow)
        g_pMainWindow->saveDepthMapImage();
}

void HDROperatorDockWidget::resetDepthMap()
{
    // Only resets the controls; it emits nothing here.
    m_pDepthmapSmoothSlider->resetToDefault();
    m_pDepthmapErodeSlider->resetToDefault();
    m_pDepthmapInvertButton->setChecked(false);
}

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    updateSigmoidCurve();
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::updateSigmoidCurve()
{
    const int width = m_pSigmoidCurveLabel->width();
    const int height = m_pSigmoidCurveLabel->height();
    // A 120×80 label gives 9600 32-bit pixels. The row stride is passed in pixels to the drawing
    // call and in bytes (480) to QImage.
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    MP_DrawSigmoidCurve(pixels.data(), width, height, width, m_pSigmoidSlider->valueFraction());
    // The QImage only borrows the vector's pixels, so the pixmap must be made before the vector
    // goes out of scope, as it is here.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height, width * 4,
                       QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&image);
    m_pSigmoidCurveLabel->setPixmap(pixmap.m_Pixmap);
}

void HDROperatorDockWidget::updateDynamicRangeLabel()
{
    if (!g_pMainWindow || !g_pMainWindow->m_pExposureSeries)
        return;
    const HDRImagePreview* preview = g_pMainWindow->m_pImagePreview;
    if (CProgramState::Instance()->m_bPreviewMode && preview && preview->previewModeButtonVisible()) {
        m_pDynamicRangeLabel->setText("Dynamik: nur im Vollbild-Modus");
        return;
    }
    const double ratio = double(g_pMainWindow->m_pExposureSeries->m_fDynamicRange);
    // A ratio of 1023 shows "Dynamik: 1023:1 (10.00 EV)", since log2(1023 + 1) is 10.
    m_pDynamicRangeLabel->setText("Dynamik:" + QString::asprintf(" %.0lf:1 ", ratio) + "(" +
                                  QString::asprintf("%5.2f", std::log2(ratio + 1.0)) + " EV)");
}

void HDROperatorDockWidget::countDynamicsPreset(const char* counter, const char* event, float power)
{
    // The usage counter rises by one only when the statistic object exists; the event and the
    // preset run either way.
    if (g_pMainWindow && g_pMainWindow->m_pHDRStatistic)
        g_pMainWindow->m_pHDRStatistic->Update(QString::fromLatin1(counter), 1);
    HDRControlEvent(event);
    applySigmoidPreset(power);
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    // The exponent shapes the preset in applySigmoidPreset: 6.0 gives the lowest fraction for a
    // given luminance, 0.5 the highest.
    countDynamicsPreset("m_iHDRDynamicHighUsed", "0304_DynamicHighContrast", 6.0f);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    countDynamicsPreset("m_iHDRDynamicOptimalUsed", "0305_DynamicNormal", 2.2f);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    countDynamicsPreset("m_iHDRDynamicCompressedUsed", "0306_DynamicCompressed", 0.5f);
}

void HDROperatorDockWidget::applySigmoidPreset(float power)
{
    HDRImagePreview* preview = g_pMainWindow ? g_pMainWindow->m_pImagePreview : nullptr;
    // The view is saved before the preview mode may switch and is restored at the end.
    if (preview)
        preview->saveViewState();
    bool switchedPreviewOn = false;
    // The question is asked only outside preview mode; after "Ja" preview mode is switched on for
    // the run and off again afterwards.
    if (!CProgramState::Instance()->m_bPreviewMode) {
        HDRMessageBox box(this, QMessageBox::Question, tr("HDR-Dynamik Optimierung"),
                          tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll "
                             "dieser zwischenzeitlich aktiviert werden?"),
                          tr("Ja"), tr("Nein"));
        // Buttons are larger on screens at least 3840 px wide.
        box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? "QPushButton{min-width:110px; min-height: 30px}"
                                                         : "QPushButton{min-width:80px; min-height: 20px}");
        GUI::ExecMessageBox(box);
        if (box.acceptClicked() && preview) {
            preview->previewModeButton()->toggle();
            switchedPreviewOn = true;
        }
    }
    // Starting at -1 means the first round can never stop, since the luminance is at least 0. At
    // most 10 rounds run, and the loop stops once two measurements in a row differ by 0.01 or
    // less.
    float previous = -1.0f;
    for (int round = 0; round < 10; ++round) {
        const float measure = HDRSeriesLuminance();
        // The fraction is (1 - luminance)^power; at luminance 0.3 this is about 0.12 for power
        // 6.0, 0.46 for 2.2 and 0.84 for 0.5.
        m_pSigmoidSlider->initValueFraction(std::pow(1.0f - measure, power));
        updateSigmoidCurve();
        // Returns after the main window has recomputed the result.
        emit operatorUpdatedForced();
        if (std::fabs(previous - measure) <= 0.01f)
            break;
        previous = measure;
    }
    // The mode is toggled back only if this call switched it on.
    if (switchedPreviewOn)
        preview->previewModeButton()->toggle();
    if (preview)
        preview->restoreViewState();
}
