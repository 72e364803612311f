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

int CSRCompareWindow::Show(const SSRCompareData& data)
{
    m_Shown = data;
    m_strShownTitle = data.title ? QString::fromWCharArray(data.title) : QString();
    m_Shown.title = nullptr;
    ++m_iShownCount;
    return QDialog::Rejected;
}
