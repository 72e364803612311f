#include "HDRMainWindow.h"

#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/GUI_UsageEvents.h"

#include <QAction>
#include <QSaveFile>

#include <iostream>

HDRMainWindow* g_pHDRMainWindow = nullptr;

HDRMainWindow::HDRMainWindow(QWidget* parent) : QMainWindow(parent)
{
    g_pHDRMainWindow = this;
    GUI::SetMainWindowLink(this);
    buildWindow();
}

HDRMainWindow::HDRMainWindow(int openCLErrorFlag, const QString& commandLine, const QString& operatingSystem,
                             QWidget* parent)
    : QMainWindow(parent), m_strOperatingSystem(operatingSystem)
{
    g_pHDRMainWindow = this;
    GUI::SetMainWindowLink(this);
    buildWindow();
    trackEvent(openCLErrorFlag == 0 ? "0012_GPU_Available" : "0013_GPU_NotAvailable");
    // The command line names files to open; opening arrives with loading.
    Q_UNUSED(commandLine);
}

void HDRMainWindow::buildWindow()
{
    initialiseLook();
    createActions();
    createMenus();
    updateFontMenuTitle();
    createStartPageText();
}

void HDRMainWindow::createActions()
{
    m_pInfoAct = new QAction(tr("Info"), this);
    m_pInfoAct->setCheckable(true);
    m_pInfoAct->setChecked(true);
    connect(m_pInfoAct, &QAction::toggled, this, &HDRMainWindow::infoActClicked);
    // Enabled once there is work to save.
    m_pSaveProjectAct = new QAction(tr("Projekt speichern"), this);
    m_pSaveProjectAct->setEnabled(false);
    createStyleActions();
}

HDRMainWindow::~HDRMainWindow()
{
    GUI::ClearMainWindowLink(this);
    if (g_pHDRMainWindow == this)
        g_pHDRMainWindow = nullptr;
}

QString HDRMainWindow::applyStylePlaceholders(QString text, int groups) const
{
    return GUI::StyleTheme().applyStylePlaceholders(std::move(text), groups);
}

void HDRMainWindow::trackEvent(const QString& eventId)
{
    GUI::TrackUsageEvent(eventId);
}

QRect HDRMainWindow::mainWindowGeometry() const
{
    return geometry();
}

bool HDRMainWindow::infoActionChecked() const
{
    return m_pInfoAct->isChecked();
}

void HDRMainWindow::setInfoPanelChecked(bool checked)
{
    {
        const QSignalBlocker blocker(m_pInfoAct);
        m_pInfoAct->setChecked(checked);
    }
    if (GUI::IInfoDock* dock = GUI::InfoDock())
        dock->infoDockWidget()->setVisible(m_pInfoAct->isEnabled() && m_pInfoAct->isChecked());
}

void HDRMainWindow::showInfoClickedExternal(bool show)
{
    m_pInfoAct->setChecked(show);
}

void HDRMainWindow::infoActClicked(bool checked)
{
    if (GUI::IInfoDock* dock = GUI::InfoDock())
        dock->infoDockWidget()->setVisible(checked);
}

void HDRMainWindow::receiveMessage(const QString& message)
{
    std::cout << "Message received: " << message.toStdString() << std::endl;
}

bool HDRMainWindow::saveProject(const QString& path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.commit();
}

bool HDRMainWindow::saveRecoveryProject(const QString& path)
{
    if (!m_pSaveProjectAct->isEnabled())
        return false;
    m_strProjectPath = path;
    return saveProject(path);
}

bool HDRMainWindow::saveRecoveryProjectOfMainWindow(const QString& path)
{
    return g_pHDRMainWindow && g_pHDRMainWindow->saveRecoveryProject(path);
}
