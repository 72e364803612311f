#include "HDRInfoDockWidget.h"

#include <QTextBrowser>
#include <QVBoxLayout>

HDRInfoDockWidget* g_pHDRInfoDockWidget = nullptr;

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent) : HDRDockWidget(title, parent)
{
    m_pTextBrowser = new QTextBrowser(m_pContentWidget);
    m_pTextBrowser->setOpenExternalLinks(true);
    m_pContentLayout->addWidget(m_pTextBrowser);
    g_pHDRInfoDockWidget = this;
    GUI::SetInfoDock(this);
}

HDRInfoDockWidget::~HDRInfoDockWidget()
{
    GUI::ClearInfoDock(this);
    if (g_pHDRInfoDockWidget == this)
        g_pHDRInfoDockWidget = nullptr;
}

void HDRInfoDockWidget::setInfoText(const QString& text)
{
    m_strCurrentText = text;
    m_pTextBrowser->setHtml(text);
}

QString HDRInfoDockWidget::infoHtml() const
{
    return m_pTextBrowser->toHtml();
}

void HDRInfoDockWidget::infoText(QString&)
{
    // The info dock has no help text of its own.
}
