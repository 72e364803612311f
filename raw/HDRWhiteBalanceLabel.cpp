/*
 * Turns a press, or a move with any button held, on the temperature strip into a temperature. The
 * mouse x as a fraction of the label width is scaled to 1000..16500 K and emitted as
 * valueSelected.
 */
#include "HDRWhiteBalanceLabel.h"

#include <QMouseEvent>

HDRWhiteBalanceLabel::HDRWhiteBalanceLabel(QWidget* parent) : QLabel(parent) {}

HDRWhiteBalanceLabel::~HDRWhiteBalanceLabel() = default;

void HDRWhiteBalanceLabel::pick(const QMouseEvent* event)
{
    const float x = float(event->position().x());
    const float w = float(width());
    // A zero width sends nothing. x = 50 of 100 gives 8750 K. Positions outside the label go past
    // the range: x = -10 of 100 gives -550 K, which the window clamps.
    if (w > 0.0f)
        emit valueSelected(x / w * 15500.0f + 1000.0f);
}

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    pick(event);
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    if (event->buttons() != Qt::NoButton)
        pick(event);
}
