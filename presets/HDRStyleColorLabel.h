#pragma once
// A picture label that reports where it is pressed or dragged, as fractions
// of its width and height kept inside 0.001 .. 0.999.
#include <QLabel>

class HDRStyleColorLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRStyleColorLabel(QWidget* parent) : QLabel(parent) {}

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void reportPoint(const QPointF& position);
};
