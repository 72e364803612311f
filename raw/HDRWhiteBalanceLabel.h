#pragma once
// The colour-temperature strip of the white-balance picker: a press, and
// every move with a button held, picks the temperature under the mouse,
// 1000 K at the left edge and 16500 K at the right (the window clamps what
// lies beyond).
#include "toolkit/HDRProgress.h"

#include <QLabel>

class HDRWhiteBalanceLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRWhiteBalanceLabel(QWidget* parent);
    ~HDRWhiteBalanceLabel() override;

signals:
    void valueSelected(f32 fValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void pick(const QMouseEvent* event);
};
