/*
 * Implements the stack list: twelve actions built from a table, a context menu whose entries
 * depend on whether a row is under the cursor, and one slot that turns each action into a list
 * change or a signal. Every move, whether from a drag and drop or from the top and bottom
 * commands, takes a snapshot of the row items first and calls computeOrder() afterwards.
 * computeOrder() writes g_vStackOrder and emits orderChanged() for the dock.
 */
#include "_QListWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>

// Up to 256 entries fit here without a heap allocation; the dock reads it after orderChanged().
QVarLengthArray<int, 256> g_vStackOrder;

namespace {
// One action's source text, which is passed through tr() in the constructor, and the theme icon
// name it shows.
struct SStackAction
{
    const char* text;
    const char* icon;
};

// In the order of _QListWidget::EAction. The four stack commands carry their
// member names as translation keys.
const SStackAction kStackActions[_QListWidget::eActionCount] = {
    {QT_TRANSLATE_NOOP("_QListWidget", "aktivieren"), "KontextMenuInactive"},
    {QT_TRANSLATE_NOOP("_QListWidget", "deaktivieren"), "KontextMenuActive"},
    {QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllActivateAct"), "StacklistAllActive"},
    {QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllToggleAct"), "StacklistUptothis"},
    {QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllSingleAct"), "StacklistOnlythis"},
    {QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllDeactivateAct"), "StacklistAllInActive"},
    {QT_TRANSLATE_NOOP("_QListWidget", "kopieren"), "KontextMenuDuplicate"},
    {QT_TRANSLATE_NOOP("_QListWidget", "zurücksetzen"), "KontextMenuToDefault"},
    {QT_TRANSLATE_NOOP("_QListWidget", "zum Listenanfang"), "KontextMenuTop"},
    {QT_TRANSLATE_NOOP("_QListWidget", "zum Listenende"), "KontextMenuBottom"},
    {QT_TRANSLATE_NOOP("_QListWidget", "entfernen"), "KontextMenuDelete"},
    {QT_TRANSLATE_NOOP("_QListWidget", "alle entfernen"), "KontextMenuDeleteAll"},
};
} // namespace

_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent)
{
    // Each action's array index equals its EAction value, and contextClick() relies on that to
    // tell the sender apart. A name the theme lacks gives an empty icon.
    for (size_t i = 0; i < m_aActions.size(); ++i) {
        m_aActions[i] = new QAction(QIcon::fromTheme(kStackActions[i].icon, QIcon()), tr(kStackActions[i].text), this);
        connect(m_aActions[i], &QAction::triggered, this, &_QListWidget::contextClick);
    }
}

QVector<QListWidgetItem*> _QListWidget::itemSnapshot() const
{
    QVector<QListWidgetItem*> snapshot;
    snapshot.reserve(count());
    for (int row = 0; row < count(); ++row)
        snapshot.append(item(row));
    return snapshot;
}

void _QListWidget::computeOrder(const QVector<QListWidgetItem*>& snapshot)
{
    // A drop that added or removed rows cannot be told as an order of the
    // old entries: the order stays as it was and nothing moves.
    if (snapshot.size() != count())
        return;
    QVarLengthArray<int, 256> order;
    bool moved = false;
    for (int row = 0; row < count(); ++row) {
        // The index in the snapshot is the row the item held before the move. With snapshot
        // [A,B,C] and the list now [C,A,B], order becomes [2,0,1] and moved is true.
        const int before = int(snapshot.indexOf(item(row)));
        // An item that is missing from the snapshot means rows were added, so the old order is
        // kept.
        if (before < 0)
            return;
        moved = moved || before != row;
        order.append(before);
    }
    // This is written even when nothing moved, so a drop that changes nothing leaves an identity
    // order such as [0,1,2].
    g_vStackOrder = order;
    if (moved)
        emit orderChanged();
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Stored for contextClick(), which runs after the menu closes. Over empty space it is null,
    // and only the whole-stack commands appear.
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    if (m_pContextItem) {
        // There is one toggle entry: deactivate for a checked row, activate for any other state.
        menu.addAction(m_aActions[m_pContextItem->checkState() == Qt::Checked ? eDeactivate : eActivate]);
        menu.addSeparator();
    }
    menu.addAction(m_aActions[eFilterAllActivate]);
    if (m_pContextItem) {
        menu.addAction(m_aActions[eFilterAllToggle]);
        menu.addAction(m_aActions[eFilterAllSingle]);
    }
    menu.addAction(m_aActions[eFilterAllDeactivate]);
    if (m_pContextItem) {
        menu.addSeparator();
        menu.addAction(m_aActions[eReset]);
    } else {
        menu.addSeparator();
    }
    menu.exec(event->globalPos());
    QAbstractScrollArea::contextMenuEvent(event);
}

void _QListWidget::contextClick()
{
    // Only the entries of m_aActions are connected to this slot, and the matching index is the
    // EAction value. Any other sender leaves which at -1, which falls to the default case.
    const QObject* source = sender();
    int which = -1;
    for (size_t i = 0; i < m_aActions.size(); ++i)
        if (m_aActions[i] == source)
            which = int(i);
    // The item may have gone while the menu was open.
    QListWidgetItem* item = m_pContextItem && row(m_pContextItem) >= 0 ? m_pContextItem : nullptr;
    switch (which) {
    case eActivate:
        if (item)
            item->setCheckState(Qt::Checked);
        break;
    case eDeactivate:
        if (item)
            item->setCheckState(Qt::Unchecked);
        break;
    case eFilterAllActivate: emit contextFilterAllActivate(); break;
    case eFilterAllToggle: emit contextFilterAllToggle(); break;
    case eFilterAllSingle: emit contextFilterAllSingle(); break;
    case eFilterAllDeactivate: emit contextFilterAllDeactivate(); break;
    // Copy, reset and remove pass the item even when it is null, so the receivers must accept a
    // null item.
    case eCopy: emit itemContextCopyClicked(item); break;
    case eReset: emit itemContextResetClicked(item); break;
    case eTop:
    case eBottom:
        // Only a row that is still in the list is moved, because moveContextItem() looks up the
        // row of m_pContextItem.
        if (item)
            moveContextItem(which == eTop);
        break;
    case eRemove: emit itemContextRemoveClicked(item); break;
    case eRemoveAll: emit itemContextRemoveAllClicked(); break;
    default: break;
    }
}

void _QListWidget::moveContextItem(bool toTop)
{
    // The snapshot is taken before the move. Moving C of [A,B,C] to the top gives [C,A,B] and the
    // order [2,0,1].
    const QVector<QListWidgetItem*> snapshot = itemSnapshot();
    {
        // The list's own signals are blocked during the take and insert, so listeners see only the
        // final orderChanged() and not the intermediate removal and insertion.
        const QSignalBlocker block(this);
        QListWidgetItem* moving = takeItem(row(m_pContextItem));
        // After takeItem() the count is already one lower, so inserting at count() appends the
        // item as the last row.
        insertItem(toTop ? 0 : count(), moving);
        setCurrentRow(toTop ? 0 : count() - 1);
    }
    computeOrder(snapshot);
}

void _QListWidget::dropEvent(QDropEvent* event)
{
    // The snapshot is taken before the base class rearranges the rows. A drop that adds a row
    // makes the sizes differ, and computeOrder() then changes nothing.
    const QVector<QListWidgetItem*> snapshot = itemSnapshot();
    QListWidget::dropEvent(event);
    computeOrder(snapshot);
}
