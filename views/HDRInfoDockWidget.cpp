/*
 * Wraps a read-only text browser in the content area of an HDRDockWidget and serves it as a
 * GUI::IInfoDock. Setting the text stores a copy and hands it to the browser. The size lock and
 * each show event apply limits chosen by where the dock sits: floating, along the top or bottom,
 * or at a side. Resize events size the content widget and the browser with fixed margins, which
 * differ in start-page mode, where the scroll bars are also centred and hidden.
 */
#include "HDRInfoDockWidget.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

// The destructor clears this only when it points at the dock being destroyed, so removing a second
// instance leaves the main window's dock registered.
HDRInfoDockWidget* g_pInfoDock = nullptr;

namespace {
// 282 is both the fixed width at a side and the minimum width when floating; 188 is the fixed
// height along the top or bottom.
constexpr int kInfoDockSide = 282;
constexpr int kInfoDockHeight = 188;
constexpr int kInfoDockMinimumHeight = 200;
// Used as a maximum to lift that limit again.
constexpr int kInfoDockNoLimit = QWIDGETSIZE_MAX;
} // namespace

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pTextBrowser = new QTextBrowser(m_pContentWidget);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setOpenExternalLinks(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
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
    // Kept as given, because infoHtml returns the browser's own re-serialised HTML rather than
    // this text.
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
    // Hidden for good: the scroll area would show them again on the next layout.
    const Qt::ScrollBarPolicy policy = on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    m_pTextBrowser->setHorizontalScrollBarPolicy(policy);
    m_pTextBrowser->setVerticalScrollBarPolicy(policy);
}

void HDRInfoDockWidget::setSizeLocked(bool on)
{
    m_bSizeLocked = on;
    if (on) {
        applyShowRules();
        return;
    }
    // Unlocking frees the limits at once, without waiting for the next show.
    setMinimumWidth(1);
    setMinimumHeight(1);
    setMaximumWidth(kInfoDockNoLimit);
    setMaximumHeight(kInfoDockNoLimit);
}

void HDRInfoDockWidget::centreAndHideScrollBars()
{
    for (QScrollBar* bar : {m_pTextBrowser->horizontalScrollBar(), m_pTextBrowser->verticalScrollBar()}) {
        // Each bar goes to half its maximum, e.g. maximum 40 gives 20.
        bar->setValue(int(bar->maximum() * 0.5));
        bar->hide();
    }
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent* event)
{
    const int width = event->size().width();
    const int height = event->size().height();
    if (m_bStartPageMode) {
        // Example, a 300×200 dock: start page gives content 290×190 and browser 290×192; otherwise
        // content 290×170 and browser 280×170.
        m_pContentWidget->setFixedSize(width - 10, height - 10);
        // Two pixels more than the view, so the page scrolls only a little.
        m_pTextBrowser->setFixedSize(m_pContentWidget->width(), m_pContentWidget->height() + 2);
        centreAndHideScrollBars();
    } else {
        m_pContentWidget->setFixedSize(width - 10, height - 30);
        m_pTextBrowser->setFixedSize(m_pContentWidget->width() - 10, m_pContentWidget->height());
    }
    HDRDockWidget::resizeEvent(event);
}

void HDRInfoDockWidget::showEvent(QShowEvent* event)
{
    applyShowRules();
    HDRDockWidget::showEvent(event);
}

void HDRInfoDockWidget::applyShowRules()
{
    if (m_bStartPageMode)
        centreAndHideScrollBars();
    // Start-page centring runs even when unlocked or hidden; the limits only apply while locked
    // and visible.
    if (!m_bSizeLocked || !isVisible())
        return;
    if (isFloating()) {
        setMinimumWidth(kInfoDockSide);
        setMaximumWidth(kInfoDockNoLimit);
        setMinimumHeight(kInfoDockMinimumHeight);
        setMaximumHeight(kInfoDockNoLimit);
        return;
    }
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    // Without a QMainWindow parent the dock is treated as sitting on the left, so it gets the side
    // width.
    const Qt::DockWidgetArea area = window ? window->dockWidgetArea(this) : Qt::LeftDockWidgetArea;
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
        setMinimumWidth(1);
        setMaximumWidth(kInfoDockNoLimit);
        setFixedHeight(kInfoDockHeight);
        return;
    }
    setFixedWidth(kInfoDockSide);
    setMinimumHeight(kInfoDockMinimumHeight);
    setMaximumHeight(kInfoDockNoLimit);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* event)
{
    // The signal goes out before the base class handles the close.
    emit closeClicked();
    QDockWidget::closeEvent(event);
}
