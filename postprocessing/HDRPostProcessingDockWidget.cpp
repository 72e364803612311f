#include "HDRPostProcessingDockWidget.h"

#include "mainwindow/HDRMainWindow.h"

#include <QPushButton>
#include <QVBoxLayout>

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    auto makeButton = [this](bool checkable) {
        auto* button = new QPushButton(m_pContentWidget);
        button->setCheckable(checkable);
        m_pContentLayout->addWidget(button);
        return button;
    };
    for (QPushButton*& button : m_aCategoryButtons)
        button = makeButton(true);
    for (QPushButton*& button : m_aGreenButtons)
        button = makeButton(false);
    m_pCancelButton = makeButton(false);
    SetDynamicStyleSheets();
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget() = default;

void HDRPostProcessingDockWidget::infoText(QString&)
{
    // No help text yet.
}

void HDRPostProcessingDockWidget::setSettingsPath(const QString& path)
{
    m_strSettingsPath = path;
}

void HDRPostProcessingDockWidget::restoreRadarState()
{
    // The radar section arrives with the dock's panels.
}

void HDRPostProcessingDockWidget::setRadarToolTip(const QString& keyText)
{
    m_strRadarToolTip = "<H4><p>" + tr("tooltip Radar groupBox").replace("%1", keyText) + "</p></H4><p></p>";
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    if (!g_pMainWindow)
        return;
    for (QPushButton* button : m_aCategoryButtons)
        g_pMainWindow->setCheckableButtonStyle(button);
    for (QPushButton* button : m_aGreenButtons)
        g_pMainWindow->setGreenButtonStyle(button);
    g_pMainWindow->setRedButtonStyle(m_pCancelButton);
}

void HDRPostProcessingDockWidget::SaveProject(QSettings&, const QString&)
{
    // The stack is not stored with projects yet.
}

void HDRPostProcessingDockWidget::LoadProject(QSettings&, const QString&)
{
}

void HDRPostProcessingDockWidget::OnRadarLock() {}
