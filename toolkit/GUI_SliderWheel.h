#pragma once
// The wheel rule of the toolkit's sliders: only a slider with the keyboard
// focus takes the wheel, one single step per notch; without focus the event
// is ignored so the surrounding panel scrolls. (The stock handling bounds a
// wheel step by the page step, and these sliders have page step 0, so it
// would never move them.)
class QAbstractSlider;
class QWheelEvent;
class QWidget;

namespace GUI {
// focusOwner is the widget whose focus counts; target the slider that steps.
void SliderWheel(QWidget* focusOwner, QAbstractSlider* target, QWheelEvent* event);
} // namespace GUI
