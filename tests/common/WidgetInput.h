#pragma once
// Input for widget tests: a clock the widgets read instead of the real one,
// wheel events delivered as the window system delivers them (so an ignored
// wheel travels to the parent), and the places of a slider's handle.
#include "toolkit/GUI_TimeSource.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

// Replaces the widgets' clock for one test; time moves only when told.
class FakeClock
{
public:
    explicit FakeClock(double startMs = 10000.0) : m_now(startMs)
    {
        GUI::SetTimeSource([this] { return m_now; });
    }
    ~FakeClock() { GUI::SetTimeSource({}); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Advance(double ms) { m_now += ms; }

private:
    double m_now;
};

// One notch of the wheel over pos; returns whether some widget took it.
inline bool SendWheel(QWidget* target, QPoint pos, int notches = -1)
{
    QWheelEvent event(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Spontaneous like a real wheel, so an ignored event reaches the parent
    // (sendEvent would mark it as sent by the program, which stops there).
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
    return event.isAccepted();
}

// A pointer move over pos with the given buttons held, delivered as the
// window system delivers it (QTest moves the cursor instead while no button
// is held, which does not reach a widget under a headless platform).
inline void SendMouseMove(QWidget* target, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), QPointF(target->mapToGlobal(pos)), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}

inline QRect SliderPart(const QSlider* slider, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = slider->orientation();
    // As the slider's own option: style sheets choose their rules by it.
    if (slider->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.maximum = slider->maximum();
    option.minimum = slider->minimum();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = slider->invertedAppearance();
    option.direction = slider->layoutDirection();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, part, slider);
}

inline QPoint HandleCentre(const QSlider* slider)
{
    return SliderPart(slider, QStyle::SC_SliderHandle).center();
}

// Drags the handle of slider by dx pixels in steps, releasing at the end
// only when release is true.
inline void DragHandle(QSlider* slider, int dx, int steps)
{
    const QPoint start = HandleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, start);
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(slider, start + QPoint(dx * i / steps, 0));
}

// A click into the text of a spin box; the focus is set as well, since the
// offscreen platform does not always activate the window on a click.
inline void ClickInto(QAbstractSpinBox* field)
{
    auto* text = field->findChild<QLineEdit*>();
    QTest::mouseClick(text ? static_cast<QWidget*>(text) : field, Qt::LeftButton);
    field->setFocus();
}

// Replaces the text of a spin box as a user types it and commits with Return.
inline void TypeAndCommit(QAbstractSpinBox* field, const QString& text)
{
    ClickInto(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

inline void ShowAndActivate(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowExposed(window);
}
