#include "CCropWindow.h"

CCropWindow::CCropWindow(QWidget* parent) : GUI::CDialog(parent)
{
}

CCropWindow::~CCropWindow() = default;

void CCropWindow::CreateShortCuts(ShortcutRegistry*)
{
    // The crop view has no shortcut targets yet.
}

void CCropWindow::Reset(bool, bool)
{
    // No crop data yet.
}

void CCropWindow::SaveProject(QSettings&, const QString&)
{
    // The crop data is not stored with projects yet.
}

void CCropWindow::LoadProject(QSettings&, const QString&)
{
}
