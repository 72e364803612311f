#pragma once
// The caption bar above the comparison view: which image is on which side.
#include <QWidget>

class CSRCompareWindow;
class QLabel;

class CSuRe_InfoAera : public QWidget
{
    Q_OBJECT
public:
    explicit CSuRe_InfoAera(CSRCompareWindow* window);

    QLabel* leftLabel() const { return m_pLeft; }
    QLabel* rightLabel() const { return m_pRight; }

public slots:
    void OnSetInfo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    CSRCompareWindow* m_pWindow;
    QLabel* m_pLeft = nullptr;
    QLabel* m_pRight = nullptr;
};
