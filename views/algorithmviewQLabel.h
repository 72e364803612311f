#pragma once
// The variant browser's picture: its pixmap drawn over the whole label.
#include <QLabel>

class algorithmviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit algorithmviewQLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
