#include "HDROperatorDockWidget.h"

#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_StyleTheme.h"

#include <QPushButton>
#include <algorithm>
#include <QVBoxLayout>

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    m_pPanelWidget = new QWidget(m_pContentWidget);
    auto* layout = new QVBoxLayout(m_pPanelWidget);
    for (QPushButton*& button : m_aGreenButtons) {
        button = new QPushButton(m_pPanelWidget);
        layout->addWidget(button);
    }
    m_pCancelButton = new QPushButton(m_pPanelWidget);
    layout->addWidget(m_pCancelButton);
    m_pContentLayout->addWidget(m_pPanelWidget);
    setTransparentBackground();
    setButtonStyles();
}

HDROperatorDockWidget::~HDROperatorDockWidget() = default;

void HDROperatorDockWidget::infoText(QString&)
{
    // No help text yet.
}

void HDROperatorDockWidget::setTransparentBackground()
{
    if (m_pPanelWidget)
        m_pPanelWidget->setStyleSheet(
            GUI::StyleTheme().applyStylePlaceholders("QWidget { background-color: transparent; }", 0));
}

void HDROperatorDockWidget::setButtonStyles()
{
    if (!g_pMainWindow)
        return;
    for (QPushButton* button : m_aGreenButtons)
        g_pMainWindow->setGreenButtonStyle(button);
    g_pMainWindow->setRedButtonStyle(m_pCancelButton);
}

void HDROperatorDockWidget::currentOperatorParameters(float* pParameters) const
{
    std::copy(m_aParameters.begin(), m_aParameters.end(), pParameters);
}

void HDROperatorDockWidget::setCurrentOperator(const QString& kernel, const float* pParameters)
{
    m_strKernel = kernel;
    if (pParameters)
        std::copy(pParameters, pParameters + m_aParameters.size(), m_aParameters.begin());
}

bool HDROperatorDockWidget::SaveProject(QSettings&, const QString&)
{
    // The HDR method is not stored with projects yet.
    return true;
}

void HDROperatorDockWidget::LoadProject(QSettings&, const QString&)
{
}
