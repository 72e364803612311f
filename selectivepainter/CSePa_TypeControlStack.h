#pragma once
// One page of controls per mask type (page t + 1) and an empty page 0 shown
// while the type's settings are inactive.
#include <QStackedWidget>

class CSePa_TypeControlStack : public QStackedWidget
{
    Q_OBJECT
public:
    explicit CSePa_TypeControlStack(QWidget* parent) : QStackedWidget(parent) {}

    void ShowTypePage(bool active);

    int m_iTypeIdx = 0;

signals:
    void SigEnter();
    void SigLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
