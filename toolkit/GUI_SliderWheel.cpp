#include "GUI_SliderWheel.h"

#include <QAbstractSlider>
#include <QWheelEvent>

#include <cstdlib>

namespace GUI {
void SliderWheel(QWidget* focusOwner, QAbstractSlider* target, QWheelEvent* event)
{
    if (!focusOwner->hasFocus())
    {
        event->ignore();
        return;
    }
    const QPoint angle = event->angleDelta();
    int delta = std::abs(angle.y()) >= std::abs(angle.x()) ? angle.y() : angle.x();
    if (event->inverted())
        delta = -delta;
    // A fine wheel sends parts of a notch; each still moves one step.
    int steps = delta / 120;
    if (steps == 0 && delta != 0)
        steps = delta > 0 ? 1 : -1;
    for (int i = 0; i < std::abs(steps); ++i)
        target->triggerAction(steps > 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    event->accept();
}
} // namespace GUI
