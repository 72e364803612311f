/*
 * Small helpers the preset windows share. Counters and events go through the main window while it
 * exists, and events fall back to the toolkit's tracker without one. The tool tip and the dialog
 * style are fixed strings.
 */
#include "PresetUsage.h"

#include "app/HDRStatistic.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_AppLinks.h"
#include "toolkit/GUI_UsageEvents.h"

namespace PresetUsage {
void Count(const QString& counter)
{
    if (g_pMainWindow && g_pMainWindow->m_pHDRStatistic)
        g_pMainWindow->m_pHDRStatistic->Update(counter, 1);
}

void Track(const QString& eventId)
{
    // Without a main window the event still goes out, straight to the toolkit's tracker.
    if (g_pMainWindow)
        g_pMainWindow->trackEvent(eventId);
    else
        GUI::TrackUsageEvent(eventId);
}

bool ConfirmationsOn()
{
    const GUI::IToolkitOptions* options = GUI::ToolkitOptions();
    return !options || options->safetyQueriesShown();
}

QString ToolTip(const QString& text)
{
    return "<H4><p>" + text + "</p></H4><p></p>";
}

QString InputDialogStyle()
{
    // A screen 3840 pixels wide or more gets the larger button and field minimums.
    return MP_UI_GetScreenWidth() >= 3840
               ? "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"
               : "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};";
}
} // namespace PresetUsage
