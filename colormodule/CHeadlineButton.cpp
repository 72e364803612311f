/*
 * Flat button with a fixed scaled height of 22 that applies the toolkit button style again each
 * time it is shown.
 */
#include "CHeadlineButton.h"

#include "CColorModuleLook.h"

namespace ColorModule {

CHeadlineButton::CHeadlineButton(const QString& text, QWidget* parent) : GUI::CPushButton(text, parent, true)
{
    setFlat(true);
    setFixedHeight(S(22));
}

void CHeadlineButton::showEvent(QShowEvent* event)
{
    GUI::SetButtonStyle(this);
    GUI::CPushButton::showEvent(event);
}

} // namespace ColorModule
