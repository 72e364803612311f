/*
 * A slider that sends SigValueChanged only when its value differs from the last value announced,
 * however it was changed. On release, a click outside the handle positions it by pixel fraction. A
 * double click on the handle resets to the default, unless the release just before it positioned
 * the handle. The style sheet is built from the groove gradient plus, with colour marking, a
 * handle colour while the value is off neutral. Painting draws groove and handle at the widget's
 * opacity, with handle hover tracked from hover events.
 */
#include "GUI_OpacitySlider.h"

#include "GUI_SliderWheel.h"
#include "GUI_ValueRules.h"
#include "Helper_Numbers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>

namespace GUI {
COpacitySlider::COpacitySlider(int minimum, int maximum, QWidget* parent)
    : COpacityBase<QSlider>(parent)
    , m_iDefaultValue((minimum + maximum) / 2)
    , m_iNeutralValue(m_iDefaultValue)
    , m_iLastEmittedValue(m_iDefaultValue)
{
    setRange(minimum, maximum);
    setValue(m_iDefaultValue);
    setOrientation(Qt::Horizontal);
    setSingleStep(1);
    // A page step of 0 makes a press on the groove move nothing; the release positions the handle
    // instead.
    setPageStep(0);
    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

bool COpacitySlider::SetValue(int value, bool silent)
{
    // The style is only redone while visible; showEvent catches up on changes made while hidden.
    if (!SetAnnouncedValue(this, value, silent, m_iLastEmittedValue, [this] { emit SigValueChanged(); }))
        return false;
    if (isVisible())
        UpdateStyle();
    return true;
}

void COpacitySlider::SetDefaultValue(int value)
{
    // Clamped to the range at the time of the call; a later range change does not clamp it again.
    m_iDefaultValue = ClampToRange(value, minimum(), maximum());
}

void COpacitySlider::SetNeutralValue(int value)
{
    m_iNeutralValue = ClampToRange(value, minimum(), maximum());
}

void COpacitySlider::SetGrooveGradient(const QString& stops)
{
    m_BaseStyle = stops.isEmpty()
        ? QString()
        : "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " + stops + "); }";
    if (isVisible())
        UpdateStyle();
}

void COpacitySlider::UpdateStyle()
{
    QString style = m_BaseStyle;
    // The handle colour applies only off the neutral value, so a return to neutral drops it.
    if (m_bColorMarking && value() != m_iNeutralValue)
        style += FillColorTags("QSlider::handle:horizontal { background: COLOR_TAG0; }"
                               "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }",
                               m_Color);
    SetStyleSheetIfChanged(this, style);
}

void COpacitySlider::ValueChanged()
{
    UpdateStyle();
    // A drag fires valueChanged for each step. m_iLastEmittedValue is shared with SetValue, so a
    // value set from code is not announced twice.
    if (value() != m_iLastEmittedValue)
    {
        m_iLastEmittedValue = value();
        emit SigValueChanged();
    }
}

void COpacitySlider::SliderReleased()
{
    UpdateStyle();
    emit SigSliderReleased();
}

void COpacitySlider::SingleStepMinus()
{
    if (isEnabled())
        SetValue(value() - singleStep(), false);
}

void COpacitySlider::SingleStepPlus()
{
    if (isEnabled())
        SetValue(value() + singleStep(), false);
}

QRect COpacitySlider::subControl(QStyle::SubControl control) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, control, this);
}

void COpacitySlider::updateHover(const QPoint& position)
{
    // Kept as an int so paintEvent can pass it on as the active sub-control.
    const int hover = subControl(QStyle::SC_SliderHandle).contains(position) ? int(QStyle::SC_SliderHandle) : 0;
    if (hover != m_iHover)
    {
        m_iHover = hover;
        update();
    }
}

bool COpacitySlider::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Left and Right are taken here, before the base handler. They step through SetValue, and
        // because true is returned, keyPressEvent and its repeat limit never see them.
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)
        {
            if (key->key() == Qt::Key_Left)
                SingleStepMinus();
            else
                SingleStepPlus();
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        updateHover(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    default:
        break;
    }
    return QSlider::event(event);
}

void COpacitySlider::mousePressEvent(QMouseEvent* event)
{
    // A new press clears the flag, so a double click is ignored only when its own first release
    // positioned the handle.
    m_bClickPositioned = false;
    QSlider::mousePressEvent(event);
}

void COpacitySlider::positionAt(int x)
{
    const QRect handle = subControl(QStyle::SC_SliderHandle);
    const QRect groove = subControl(QStyle::SC_SliderGroove);
    // b..d are the left edges the handle can take.
    const int b = groove.left();
    // d is the handle's rightmost left edge, e.g. groove 0..99 and handle 10..19 give d = 10 + 99
    // - 19 - 1 = 89, span 89.
    const int d = std::max(b, handle.left() + groove.right() - handle.right() - 1);
    const int span = d - b;
    // A groove no wider than its handle has nowhere to move to.
    if (span <= 0)
        return;
    // e puts the handle's middle at x. With the handle above and x = 50, e = 50 + 10 - 14 = 46,
    // fraction 46/89, and in range 0..100 the value is Round(51.7) = 52.
    const int e = Helper::Clamp(x + handle.left() - (handle.left() + handle.right()) / 2, b, d);
    const float fraction = float(e - b) / float(span);
    SetValue(minimum() + Helper::Round(float(maximum() - minimum()) * fraction), false);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // A release that ends a double-click reset does not reposition, and a release on the handle
    // keeps the value from the drag.
    if (!m_bDoubleClickReset && !subControl(QStyle::SC_SliderHandle).contains(position))
    {
        positionAt(position.x());
        updateHover(position);
        m_bClickPositioned = true;
    }
    m_bDoubleClickReset = false;
    QSlider::mouseReleaseEvent(event);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (subControl(QStyle::SC_SliderHandle).contains(position) && !m_bClickPositioned)
    {
        // Going through setValue lets ValueChanged announce the reset when it changes the value.
        setValue(m_iDefaultValue);
        updateHover(position);
        m_bDoubleClickReset = true;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void COpacitySlider::wheelEvent(QWheelEvent* event)
{
    SliderWheel(this, this, event);
}

void COpacitySlider::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat faster than 100 ms is dropped.
    if (m_KeyRepeat.Pass())
        QAbstractSlider::keyPressEvent(event);
}

void COpacitySlider::focusInEvent(QFocusEvent* event)
{
    // Wheel focus applies only while focused; focus out returns to strong focus, so a wheel turn
    // cannot give an unfocused slider focus.
    setFocusPolicy(Qt::WheelFocus);
    QSlider::focusInEvent(event);
}

void COpacitySlider::focusOutEvent(QFocusEvent* event)
{
    setFocusPolicy(Qt::StrongFocus);
    QSlider::focusOutEvent(event);
}

void COpacitySlider::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Only groove and handle are drawn, so tick marks never appear.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = QStyle::SubControls(m_iHover);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void COpacitySlider::showEvent(QShowEvent* event)
{
    // Applies any style change made while the slider was hidden.
    UpdateStyle();
    QWidget::showEvent(event);
}
} // namespace GUI
