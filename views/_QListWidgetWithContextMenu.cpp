/*
 * Shows a one-action context menu over list entries; picking the action emits
 * itemContextResetClicked with the entry that was under the pointer when the menu opened.
 */
#include "_QListWidgetWithContextMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* parent)
    : QListWidget(parent)
{
    m_pResetAction = new QAction(QIcon::fromTheme("KontextMenuToDefault"), tr("zurücksetzen"), this);
    connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* event)
{
    // Kept for contextClick to report later; it is null over empty space, and then no menu opens.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        menu.exec(event->globalPos());
    }
    QListWidget::contextMenuEvent(event);
}

void _QListWidgetWithContextMenu::contextClick()
{
    if (sender() == m_pResetAction)
        emit itemContextResetClicked(m_pContextItem);
}
