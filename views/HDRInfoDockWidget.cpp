#include "HDRInfoDockWidget.h"

#include <QMainWindow>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRInfoDockWidget* g_pInfoDock = nullptr;

namespace {
constexpr int kInfoDockSide = 282;
constexpr int kInfoDockHeight = 188;
constexpr int kInfoDockNoLimit = QWIDGETSIZE_MAX;
} // namespace

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    m_pTextBrowser = new QTextBrowser(m_pContentWidget);
    m_pTextBrowser->setOpenExternalLinks(true);
    m_pContentLayout->addWidget(m_pTextBrowser);
}

HDRInfoDockWidget::~HDRInfoDockWidget()
{
    GUI::ClearInfoDock(this);
    if (g_pInfoDock == this)
        g_pInfoDock = nullptr;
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

void HDRInfoDockWidget::setStartPageMode(bool on)
{
    m_bStartPageMode = on;
    if (!on)
        return;
    // The browser becomes the dock's widget, so it fills the whole dock.
    m_pTextBrowser->setParent(nullptr);
    setWidget(m_pTextBrowser);
    m_pTextBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTextBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTextBrowser->setAlignment(Qt::AlignCenter);
}

void HDRInfoDockWidget::setSizeLocked(bool on)
{
    m_bSizeLocked = on;
    if (on) {
        applySizeLock();
        return;
    }
    setMinimumSize(0, 0);
    setMaximumSize(kInfoDockNoLimit, kInfoDockNoLimit);
}

void HDRInfoDockWidget::showEvent(QShowEvent* event)
{
    HDRDockWidget::showEvent(event);
    if (m_bSizeLocked)
        applySizeLock();
}

void HDRInfoDockWidget::applySizeLock()
{
    if (!isVisible())
        return;
    if (isFloating()) {
        setMaximumSize(kInfoDockNoLimit, kInfoDockNoLimit);
        setMinimumWidth(kInfoDockSide);
        return;
    }
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    const Qt::DockWidgetArea area = window ? window->dockWidgetArea(this) : Qt::RightDockWidgetArea;
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
        setMinimumSize(0, 0);
        setMaximumSize(kInfoDockNoLimit, kInfoDockNoLimit);
        setFixedHeight(kInfoDockHeight);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(kInfoDockNoLimit, kInfoDockNoLimit);
        setFixedWidth(kInfoDockSide);
    }
}
