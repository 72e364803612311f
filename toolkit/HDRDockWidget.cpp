/*
 * Sets up the side dock: allowed on the left and right and movable and floatable, but not
 * closable. Its fixed width depends on the screen width, and its content widget sits in a scroll
 * area that scrolls only vertically. Highlighting marks the title and sends the subclass's help
 * text to the info dock.
 */
#include "HDRDockWidget.h"

#include "GUI_AppLinks.h"
#include "engine/core/MP_State.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

int HDRDockWidget::DockWidth()
{
    const int width = MP_UI_GetScreenWidth();
    // For example, a 2560-wide screen gives 282 + 100 = 382.
    return 282 + (width >= 3840 ? 150 : width >= 2560 ? 100 : 50);
}

HDRDockWidget::HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    const int width = DockWidth();
    setFixedWidth(width);
    m_strTitle = title;

    m_pContentWidget = new QWidget();
    m_pContentWidget->setFixedWidth(width - 10);
    m_pScrollArea = new QScrollArea();
    m_pScrollArea->setWidget(m_pContentWidget);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    m_pContentLayout = new QVBoxLayout(m_pContentWidget);
    // The scroll area, not the content widget, becomes the dock's widget.
    setWidget(m_pScrollArea);

    // Created without a parent, which is why the destructor deletes it when no subclass has
    // installed it.
    m_pPanelLayout = new QVBoxLayout();
    m_pPanelLayout->setContentsMargins(4, 5, 4, 5);
    setWindowTitle(title);
}

HDRDockWidget::~HDRDockWidget()
{
    // A subclass that never attached the panel layout leaves it to us.
    if (m_pPanelLayout && !m_pPanelLayout->parent())
        delete m_pPanelLayout;
}

void HDRDockWidget::setHighlighted(bool active)
{
    if (!active) {
        // Removing the highlight restores the title but leaves the info dock's text as it is.
        setWindowTitle(m_strTitle);
        return;
    }
    setWindowTitle(">> " + m_strTitle + " <<");
    QString text;
    infoText(text);
    // Without an info dock only the title changes.
    if (GUI::IInfoDock* dock = GUI::InfoDock())
        dock->setInfoText(text);
}
