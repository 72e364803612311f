#include "HDRMainWindow.h"

#include "GUI_StyleTheme.h"
#include "GUI_UsageEvents.h"

#include <QAction>

HDRMainWindow* g_pHDRMainWindow = nullptr;

HDRMainWindow::HDRMainWindow(QWidget* parent) : QMainWindow(parent)
{
    g_pHDRMainWindow = this;
    GUI::SetMainWindowLink(this);
    m_pInfoAct = new QAction(tr("Info"), this);
    m_pInfoAct->setCheckable(true);
    m_pInfoAct->setChecked(true);
    connect(m_pInfoAct, &QAction::toggled, this, &HDRMainWindow::infoActClicked);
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
