#include "HDRWelcomeWindow.h"

HDRWelcomeWindow::HDRWelcomeWindow(const QString& welcomeText, const QString& userFolder, QWidget* parent)
    : QDialog(parent), m_strWelcomeText(welcomeText), m_strUserFolder(userFolder)
{
}
