#pragma once
// The position picker's picture: reports the pointer as fractions 0..1 of its
// own width and height, as a press, a release, a drag (left button held) or a
// plain move.
#include "toolkit/HDRProgress.h"

#include <QLabel>

class HDRPositionPickerLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRPositionPickerLabel(QWidget* parent);

signals:
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The event position as fractions of the label, clamped to 0..1.
    float fractionX(const QMouseEvent* event) const;
    float fractionY(const QMouseEvent* event) const;
};
