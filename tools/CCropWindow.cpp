#include "CCropWindow.h"

#include "toolkit/ShortcutRegistry.h"

CCropWindow::CCropWindow(QWidget* parent) : GUI::CDialog(parent)
{
}

CCropWindow::~CCropWindow() = default;

void CCropWindow::CreateShortCuts(ShortcutRegistry* registry)
{
    // The window reads its own group; its shortcut targets arrive with its
    // controls.
    if (registry)
        registry->setGroup("CropWindow");
}

void CCropWindow::Reset(bool, bool)
{
    // No crop data yet.
}

bool CCropWindow::SaveProject(QSettings&, const QString&)
{
    // The crop data is not stored with projects yet.
    return true;
}

void CCropWindow::LoadProject(QSettings&, const QString&)
{
}
