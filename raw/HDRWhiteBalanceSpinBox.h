#pragma once
// The colour-temperature field of the white-balance picker; it tells when it
// takes the focus, so the window can show its number again.
#include "toolkit/GUI_SpinBox.h"

class HDRWhiteBalanceSpinBox : public GUI::CSpinBox
{
    Q_OBJECT
public:
    explicit HDRWhiteBalanceSpinBox(QWidget* parent);

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
};
