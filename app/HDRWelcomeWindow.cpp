#include "HDRWelcomeWindow.h"

#include "toolkit/GUI_DialogSeam.h"

#include <QTextBrowser>
#include <QVBoxLayout>

HDRWelcomeWindow::HDRWelcomeWindow(const QString& welcomeText, const QString& userFolder, QWidget* parent)
    : QDialog(parent), m_strWelcomeText(welcomeText), m_strUserFolder(userFolder)
{
    // The text's pictures lie in the images folder of the application folder,
    // which is the current folder.
    auto* browser = new QTextBrowser(this);
    browser->setSearchPaths({"images"});
    browser->setOpenLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { GUI::OpenUrl(url); });
    browser->setHtml(m_strWelcomeText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser);
}
