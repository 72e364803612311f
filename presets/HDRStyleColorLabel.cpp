/*
 * Turns presses and drags on the label into a point relative to its size: a width of 200 and x 50
 * report 0.25, and a drag past an edge is clamped to 0.001 or 0.999.
 */
#include "HDRStyleColorLabel.h"

#include <QMouseEvent>

#include <algorithm>

void HDRStyleColorLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    reportPoint(event->position());
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    reportPoint(event->position());
}

void HDRStyleColorLabel::reportPoint(const QPointF& position)
{
    // A zero-sized label reports nothing, which also avoids dividing by zero.
    if (width() <= 0 || height() <= 0)
        return;
    const float x = std::clamp(float(position.x()) / float(width()), 0.001f, 0.999f);
    const float y = std::clamp(float(position.y()) / float(height()), 0.001f, 0.999f);
    emit valueSelected(x, y);
}
