// How the option widgets react while the user edits them.
#include "HDROptionsWindow.h"

#include "engine/core/MP_Maths.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QPushButton>

void HDROptionsWindow::anythingChanged()
{
    for (int i = 0; i < kExternalCount; ++i)
        m_pExternalCheckBox[i]->setText(m_strExternalName[i]);
    m_pApplyButton->setEnabled(true);
}

void HDROptionsWindow::selectPathClicked() {}
void HDROptionsWindow::selectExternalCheckboxClicked() {}
void HDROptionsWindow::selectRenameExternalClicked() {}
void HDROptionsWindow::selectExternalClicked() {}
void HDROptionsWindow::defaultClicked() {}
void HDROptionsWindow::confirmClicked()
{
    applyClicked();
    close();
}

void HDROptionsWindow::cancelClicked() {}
void HDROptionsWindow::CompressionLevelChanged() {}
void HDROptionsWindow::UndoSaveChanged() {}
void HDROptionsWindow::previewSizeClicked() {}
void HDROptionsWindow::sampleRateClicked() {}
void HDROptionsWindow::qualityChanged() {}
void HDROptionsWindow::optimizeChanged() {}
void HDROptionsWindow::TM3dChanged() {}

void HDROptionsWindow::luminancePresetSelected()
{
    if (m_pLuminancePresetsComboBox->currentIndex() == 0)
        return;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    MP_UI_GetLuminancePreset(m_pLuminancePresetsComboBox->currentData().toInt(), &r, &g, &b);
    m_pLuminanceRSlider->setValueFraction(r);
    m_pLuminanceGSlider->setValueFraction(g);
    m_pLuminanceBSlider->setValueFraction(b);
    luminanceUpdated();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    luminanceUpdated();
}

void HDROptionsWindow::luminanceUpdated()
{
    storeLuminanceFractions();
    anythingChanged();
}
