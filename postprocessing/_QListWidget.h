#pragma once
// The list of the current post-processing stack: one checkable row per stack
// entry. It reports moves of rows as an order vector (g_vStackOrder) and the
// signal orderChanged(), from which the dock rearranges the stack.
#include <QListWidget>
#include <QVarLengthArray>

// After a move, position i holds the row that the item now in row i had
// before the move. Written only by _QListWidget::computeOrder.
extern QVarLengthArray<int, 256> g_vStackOrder;

class _QListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidget(QWidget* parent = nullptr);

    // The list's items in row order.
    QVector<QListWidgetItem*> itemSnapshot() const;
    // Fills g_vStackOrder from a snapshot taken before a move and emits
    // orderChanged() when some row now holds another item than before.
    void computeOrder(const QVector<QListWidgetItem*>& snapshot);

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem* pListWidgetItem);
    void itemContextResetClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveAllClicked();
};
