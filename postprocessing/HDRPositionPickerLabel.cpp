/*
 * Turns mouse events on the picture into its four signals: each handler first lets QLabel handle
 * the event, then emits the pointer as fractions of width and height; a move with the left button
 * held is a drag, any other move a plain move.
 */
#include "HDRPositionPickerLabel.h"

#include "engine/core/MP_Maths.h"

#include <QMouseEvent>

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget* parent) : QLabel(parent) {}

float HDRPositionPickerLabel::fractionX(const QMouseEvent* event) const
{
    // A zero-width label gives 0 instead of dividing; e.g. x 150 on a 300-wide label gives 0.5,
    // and x -20 gives 0.
    return width() > 0 ? MP_clampf(float(event->position().toPoint().x()) / float(width()), 0.0f, 1.0f) : 0.0f;
}

float HDRPositionPickerLabel::fractionY(const QMouseEvent* event) const
{
    return height() > 0 ? MP_clampf(float(event->position().toPoint().y()) / float(height()), 0.0f, 1.0f) : 0.0f;
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit mousePress(fractionX(event), fractionY(event));
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    emit mouseRelease(fractionX(event), fractionY(event));
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(fractionX(event), fractionY(event));
    else
        emit mouseMove(fractionX(event), fractionY(event));
}
