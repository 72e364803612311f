#include "HDRAlgorithmBrowser.h"

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : QDialog(parent)
{
}

void HDRAlgorithmBrowser::createShortcuts(ShortcutRegistry*)
{
    // The browser has no shortcut targets yet.
}

void HDRAlgorithmBrowser::closeBrowser()
{
    m_iChosenVariant = -2;
    reject();
}
