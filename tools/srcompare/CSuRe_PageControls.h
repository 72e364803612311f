#pragma once
// The comparison window's bottom bar; only Accept is offered.
#include <QWidget>

class CSRCompareWindow;
class QPushButton;

class CSuRe_PageControls : public QWidget
{
    Q_OBJECT
public:
    explicit CSuRe_PageControls(CSRCompareWindow* window);

    QPushButton* discardButton() const { return m_pDiscard; }
    QPushButton* acceptButton() const { return m_pAccept; }

private:
    QPushButton* m_pDiscard = nullptr;
    QPushButton* m_pAccept = nullptr;
};
