/*
 * Picks the start folder of preset file dialogs from the options window when one exists, and
 * otherwise from the last remembered dialog path. It also chooses between two button styles by
 * screen width.
 */
#include "PresetDialogFolder.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"

QString PresetDialogStartFolder()
{
    const HDROptionsWindow* options = g_pMainWindow ? g_pMainWindow->m_pOptionsWindow : nullptr;
    if (options && !options->resultsPath().isEmpty())
        return options->presetsPath();
    return HDRLastSettings::getLastSetting("lastDialogPath");
}

QString PresetBoxButtonStyle(const char* narrow, const char* wide)
{
    return QString::fromLatin1(MP_UI_GetScreenWidth() < 3840 ? narrow : wide);
}
