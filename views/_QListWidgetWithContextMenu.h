#pragma once
// The HDR method list: a list whose context menu over an entry offers one
// action, "zurücksetzen", which reports the entry under the pointer.
#include <QListWidget>

class QAction;

class _QListWidgetWithContextMenu : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget* parent = nullptr);

    QAction* resetAction() const { return m_pResetAction; }

signals:
    void itemContextResetClicked(QListWidgetItem* item);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* m_pResetAction = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;
};
