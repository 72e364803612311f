#include "HDRInnerSlider.h"

#include "GUI_SliderWheel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

_QSlider::_QSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void _QSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // A press on the groove leaves the handle up: the release moves the handle
    // to the clicked place (the range clamps the ends).
    if (!isSliderDown() && width() > 0)
    {
        const float x = float(event->position().x());
        const float target = x / float(width()) * float(maximum() - minimum() + 2) + float(minimum() - 1);
        setValue(int(std::trunc(target)));
    }
    QSlider::mouseReleaseEvent(event);
}

void _QSlider::keyPressEvent(QKeyEvent* event)
{
    if (!m_KeyRepeat.Pass(m_dKeyInterval))
        return;
    QSlider::keyPressEvent(event);
}

void _QSlider::wheelEvent(QWheelEvent* event)
{
    GUI::SliderWheel(this, this, event);
}
