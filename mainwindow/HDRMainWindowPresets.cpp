// The main window's side of the presets dock: the add-on records the dock
// scans for preset files. Applying a preset is part of the post-processing run.
#include "HDRMainWindow.h"

bool HDRMainWindow::isAddonActive(int i) const
{
    return i >= 0 && i < int(m_aAddonInfo.size()) && m_aAddonInfo[size_t(i)].bAccepted;
}

QString HDRMainWindow::addonPpXml(int i) const
{
    return i >= 0 && i < int(m_aAddonInfo.size()) ? m_aAddonInfo[size_t(i)].strCatalogueFile : QString();
}

QString HDRMainWindow::addonPresets(int i) const
{
    return i >= 0 && i < int(m_aAddonInfo.size()) ? m_aAddonInfo[size_t(i)].strPresetPrefix : QString();
}

const SAddonInfo& HDRMainWindow::addonInfo(int i) const
{
    static const SAddonInfo outsideTheTable;
    return i >= 0 && i < int(m_aAddonInfo.size()) ? m_aAddonInfo[size_t(i)] : outsideTheTable;
}
