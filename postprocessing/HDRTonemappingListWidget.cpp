/*
 * Gives the tone-mapping catalogue list a context menu with a single action. Choosing that action
 * over a row emits contextItemAdd() with that row.
 */
#include "HDRTonemappingListWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* parent) : QListWidget(parent)
{
    m_pContextAddAct = new QAction(QIcon::fromTheme("KontextMenuTMadd", QIcon()), tr("hinzufügen"), this);
    connect(m_pContextAddAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The row is kept in a member because contextClick() runs later and needs the row that was
    // under the cursor. Over empty space this is null and no menu opens.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pContextAddAct);
        menu.exec(event->globalPos());
    }
    QListWidget::contextMenuEvent(event);
}

void HDRTonemappingListWidget::contextClick()
{
    if (sender() == m_pContextAddAct)
        emit contextItemAdd(m_pContextItem);
}
