#pragma once
// The list of the current post-processing stack: one checkable row per stack
// entry. Its context menu switches a row on or off, runs the stack commands
// and resets a row; any move of rows becomes an order vector (g_vStackOrder)
// and the signal orderChanged(), from which the dock rearranges the stack.
#include <QListWidget>
#include <QVarLengthArray>

#include <array>

class QAction;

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
    // orderChanged() when some row now holds another item than before. A
    // change that added or removed rows leaves the order as it was and emits
    // nothing: it is no order of the old entries.
    void computeOrder(const QVector<QListWidgetItem*>& snapshot);

    // The twelve commands in their order: activate, deactivate, all on, on
    // up to this row, only this row, all off, copy, reset, to the top, to the
    // bottom, remove, remove all.
    enum EAction {
        eActivate, eDeactivate, eFilterAllActivate, eFilterAllToggle, eFilterAllSingle, eFilterAllDeactivate,
        eCopy, eReset, eTop, eBottom, eRemove, eRemoveAll, eActionCount
    };
    QAction* action(int which) const { return m_aActions[size_t(which)]; }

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

private slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Moves the context item to the first or the last row.
    void moveContextItem(bool toTop);

    std::array<QAction*, eActionCount> m_aActions{};
    QListWidgetItem* m_pContextItem = nullptr;
};
