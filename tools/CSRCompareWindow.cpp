#include "CSRCompareWindow.h"

#include "toolkit/ShortcutRegistry.h"

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : GUI::CDialog(parent)
{
}

void CSRCompareWindow::CreateShortCuts(ShortcutRegistry* registry)
{
    // The window reads its own group; its shortcut targets arrive with its
    // controls.
    if (registry)
        registry->setGroup("SRCompareWindow");
}
