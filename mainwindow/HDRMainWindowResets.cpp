// The three reset commands: the window layout, the interface look, and the
// calculation settings of the RAW development.
#include "HDRMainWindow.h"

#include "app/HDROptionsWindow.h"
#include "app/HDRWelcomeWindow.h"
#include "presets/HDRPresetsDockWidget.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_StyleSettings.h"
#include "toolkit/HDRMessageBox.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QFile>

namespace {
// The user's answer to a reset question; true without asking while the
// options do not ask for confirmations.
bool ResetConfirmed(QWidget* parent, const QString& title, const QString& text)
{
    if (!g_pHDROptionsWindow || !g_pHDROptionsWindow->safetyQueriesShown())
        return true;
    HDRMessageBox box(parent, QMessageBox::Question, title, text, HDRMainWindow::tr("Ja"), HDRMainWindow::tr("Nein"));
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? "QPushButton{min-width:110px; min-height: 30px}"
                                                     : "QPushButton{min-width:80px; min-height: 20px}");
    GUI::ExecMessageBox(box);
    return box.acceptClicked();
}
} // namespace

void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    trackEvent("0511_ResetWindowPosition");
    if (m_pWelcomeWindow)
        m_pWelcomeWindow->setShowAlways();
}

void HDRMainWindow::resetInterfaceSettings()
{
    if (!ResetConfirmed(this, tr("Interface zurücksetzen"),
                        tr("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    trackEvent("0503_ResetUI");
    QFile::remove(GUI::StyleSettingsPath());
    GUI::ApplyStyleSettingsToTheme(GUI::ReadStyleSettings());
    setStyleSheetFromCSS();
    if (QAction* fontSize = fontSizeAction(2))
        fontSize->trigger();
    // A size entry stores rounded corners; the reset's look is the default
    // one, so the defaults are stored again when the entry left another value.
    const GUI::SStyleSettings defaults;
    if (GUI::ReadStyleSettings() != defaults) {
        saveStyleSettings(defaults.code, defaults.color, defaults.border, defaults.fontSize, defaults.fontFamily);
        refreshAfterStyleChange();
    }
    // What the entry "Fenster zurücksetzen" runs, also while that entry is
    // disabled in the current state.
    resetWindowState();
}

void HDRMainWindow::resetGfxCalcSettings()
{
    if (!ResetConfirmed(this, tr("Berechnungseinstellungen zurücksetzen"),
                        tr("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    trackEvent("0504_ResetCalcSettings");
    const bool postProcessingView = postProcessingAct && postProcessingAct->isChecked();
    if (postProcessingView && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCalculation();
    if (m_pRawDevelopmentWindow)
        m_pRawDevelopmentWindow->resetAndSave();
    if (postProcessingView) {
        if (m_pPresetsDockWidget)
            m_pPresetsDockWidget->recalculatePreviews(true);
    } else if (m_pExposureSeries) {
        // Without the reset of its snapshot the series would skip an unchanged calculation.
        m_pExposureSeries->HasHDRStateChanged(true);
        m_pExposureSeries->CalcHDR(false, true);
        updateSeriesDisplay(true, true, false);
    }
}
