/*
 * Announces every focus gain with gotFocus, after switching its focus policy to wheel focus.
 */
#include "HDRWhiteBalanceSpinBox.h"

HDRWhiteBalanceSpinBox::HDRWhiteBalanceSpinBox(QWidget* parent) : GUI::CSpinBox(parent) {}

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* event)
{
    setFocusPolicy(Qt::WheelFocus);
    GUI::CSpinBox::focusInEvent(event);
    emit gotFocus();
}
