#include "HDRAlgorithmBrowser.h"

#include "toolkit/ShortcutRegistry.h"

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : QDialog(parent)
{
}

void HDRAlgorithmBrowser::createShortcuts(ShortcutRegistry* registry)
{
    // The window reads its own group; its shortcut targets arrive with its
    // controls.
    if (registry)
        registry->setGroup("HDRAlgorithmBrowser");
}

void HDRAlgorithmBrowser::closeBrowser()
{
    m_iChosenVariant = -2;
    reject();
}
