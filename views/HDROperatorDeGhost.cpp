// The HDR method dock's de-ghost controls: kept in step with the RAW
// development window, which holds the copy the main window's de-ghosting
// reads, and asking before the current weights are replaced.
#include "HDROperatorDockWidget.h"

#include "app/HDROptionsWindow.h"
#include "mainwindow/HDRMainWindow.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QGroupBox>

namespace
{
// Each de-ghost handler below, apart from the empty one, calls this first, so the RAW window takes
// the new control state before any deghosting runs. Without that window the call does nothing.
void HandDeGhostSettingsToRAWWindow()
{
    if (g_RAWDevelopmentWindow)
        g_RAWDevelopmentWindow->takeDeGhostSettings();
}

// This asks the main window for deghosting with true. Without a main window nothing happens.
void ApplyDeghostingForced()
{
    if (g_pMainWindow)
        g_pMainWindow->applyDeghosting(true);
}
} // namespace

void HDROperatorDockWidget::syncDeghostControls()
{
    const HDRRAWDevelopmentWindow* window = g_RAWDevelopmentWindow;
    // Without the RAW window the dock's controls keep their current values.
    if (!window)
        return;
    // The five children are blocked so that copying values does not re-enter the slots that hand
    // settings back to the RAW window. The group box needs no blocker because setChecked does not
    // emit clicked.
    const QSignalBlocker local(m_pDeGhostLocalCheckBox);
    const QSignalBlocker method(m_pDeGhostLocalComboBox);
    const QSignalBlocker blend(m_pDeGhostBlendSlider);
    const QSignalBlocker sharpness(m_pDeGhostSlider);
    const QSignalBlocker panorama(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostGroupBox->setChecked(window->m_pDeGhostGroupBox->isChecked());
    m_pDeGhostLocalCheckBox->setChecked(window->m_pDeGhostLocalCheckBox->isChecked());
    m_pDeGhostLocalComboBox->setCurrentIndex(window->m_pDeGhostLocalComboBox->currentIndex());
    // This runs after both check states and the index are copied, so the combo's enabled state
    // reflects the new values.
    updateDeGhostMethodState();
    m_pDeGhostBlendSlider->setValueFraction(window->m_pDeGhostBlendSlider->valueFraction());
    m_pDeGhostSlider->setValueFraction(window->m_pDeGhostSlider->valueFraction());
    m_pDeGhostPanoramaCheckBox->setChecked(window->m_pDeGhostPanoramaCheckBox->isChecked());
}

void HDROperatorDockWidget::updateDeGhostMethodState()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    // Settings reach the RAW window before the visibility check. A click on a hidden box is still
    // recorded there, but it asks nothing and changes no weights.
    HandDeGhostSettingsToRAWWindow();
    updateDeGhostMethodState();
    if (!m_pDeGhostGroupBox->isVisible())
        return;
    const bool checked = m_pDeGhostGroupBox->isChecked();
    // ask is true only when an options window exists and reports that safety queries are shown.
    const bool ask = g_pHDROptionsWindow && g_pHDROptionsWindow->safetyQueriesShown();
    const bool accepted =
        checked ? GUI::SecurityQuery(this, tr("automatische Geisterbildkorrektur aktivieren?"),
                                     tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                                        "Geisterbildkorrektur aktiviert werden?"),
                                     tr("Ja"), tr("Nein"), ask, false)
                : GUI::SecurityQuery(this, tr("automatische Geisterbildkorrektur deaktivieren?"),
                                     tr("Sollen die aktuellen Gewichte wirklich gelöscht und die "
                                        "Geisterbildkorrektur deaktiviert werden?"),
                                     tr("Ja"), tr("Nein"), ask, false);
    if (!accepted) {
        // Set back silently: the RAW window keeps what it took above.
        m_pDeGhostGroupBox->setChecked(!checked);
        updateDeGhostMethodState();
        return;
    }
    if (!g_pMainWindow)
        return;
    // Accepting with the box checked applies deghosting, and accepting with it unchecked clears
    // it. Both calls pass true.
    if (checked)
        g_pMainWindow->applyDeghosting(true);
    else
        g_pMainWindow->clearDeghosting(true);
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    HandDeGhostSettingsToRAWWindow();
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
    ApplyDeghostingForced();
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int)
{
    HandDeGhostSettingsToRAWWindow();
    ApplyDeghostingForced();
}

void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked()
{
    HandDeGhostSettingsToRAWWindow();
    ApplyDeghostingForced();
}

void HDROperatorDockWidget::deGhostSliderValueChanged()
{
    HandDeGhostSettingsToRAWWindow();
    ApplyDeghostingForced();
}

void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    HandDeGhostSettingsToRAWWindow();
    // Blend changes do not rerun deghosting. They only force an operator update, and only while a
    // series is loaded.
    if (g_pMainWindow && g_pMainWindow->m_pExposureSeries)
        g_pMainWindow->operatorUpdatedForced();
}

void HDROperatorDockWidget::deghostOptimizeButtonClicked()
{
    // Nothing is connected to it; kept for the slot table.
}
