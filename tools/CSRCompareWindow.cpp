#include "CSRCompareWindow.h"

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : GUI::CDialog(parent)
{
}

void CSRCompareWindow::CreateShortCuts(ShortcutRegistry*)
{
    // The window has no shortcut targets yet.
}
