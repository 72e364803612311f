#pragma once
// A flat headline button of a colour layer; it takes its button style each
// time it is shown.

#include "toolkit/GUI_PushButton.h"

namespace ColorModule {

class CHeadlineButton : public GUI::CPushButton
{
    Q_OBJECT
public:
    CHeadlineButton(const QString& text, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace ColorModule
