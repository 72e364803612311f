#pragma once
// Compact numeric entry fields. They take the mouse wheel only while they
// have the keyboard focus, so scrolling a panel of controls never changes a
// value by accident.
#include "GUI_Screen.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QWheelEvent>

namespace GUI {
template <typename T>
class CSpinBoxBase : public T
{
public:
    explicit CSpinBoxBase(QWidget* parent) : T(parent)
    {
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        this->setKeyboardTracking(false);
        this->setFocusPolicy(Qt::StrongFocus);
        this->setAlignment(Qt::AlignRight);
        this->setFixedWidth(ScaleToScreen(40, 1.0f));
        this->setFixedHeight(ScaleToScreen(22, 1.0f));
    }
    ~CSpinBoxBase() override = default;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (this->hasFocus())
            QAbstractSpinBox::wheelEvent(event);
        else
            event->ignore();
    }
    void focusInEvent(QFocusEvent* event) override
    {
        this->setFocusPolicy(Qt::WheelFocus);
        T::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        this->setFocusPolicy(Qt::StrongFocus);
        T::focusOutEvent(event);
    }
};

class CSpinBox : public CSpinBoxBase<QSpinBox>
{
public:
    explicit CSpinBox(QWidget* parent) : CSpinBoxBase<QSpinBox>(parent) {}
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox>
{
public:
    explicit CDoubleSpinBox(QWidget* parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}
};
} // namespace GUI
