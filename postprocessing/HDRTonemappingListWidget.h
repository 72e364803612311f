#pragma once
// The catalogue list of the tone-mapping operators. Its context menu offers
// "hinzufügen" over a row and reports it as contextItemAdd().
#include <QListWidget>

class QAction;

class HDRTonemappingListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit HDRTonemappingListWidget(QWidget* parent);

    QAction* contextAddAction() const { return m_pContextAddAct; }

signals:
    void contextItemAdd(QListWidgetItem* item);

public slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

    QAction* m_pContextAddAct = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;
};
