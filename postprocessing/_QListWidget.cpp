#include "_QListWidget.h"

QVarLengthArray<int, 256> g_vStackOrder;

_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent) {}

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
    bool moved = false;
    g_vStackOrder.clear();
    // A drop that added or removed rows cannot be told as an order of the
    // old entries: the order stays empty and nothing moves.
    if (snapshot.size() != count())
        return;
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* now = item(row);
        const int before = int(snapshot.indexOf(now));
        if (before < 0) {
            g_vStackOrder.clear();
            return;
        }
        moved = moved || before != row;
        g_vStackOrder.append(before);
    }
    if (moved)
        emit orderChanged();
}
