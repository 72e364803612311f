/*
 * Reports capsule indices out of range and keeps the push-button capsule's enabled state. Both
 * accessors go through GetObject, so a bad index is logged and then ignored, or reads as disabled.
 */
#include "GUI_HideCapsule.h"

#include <iostream>

namespace GUI {
void LogCapsuleIndexOutOfRange()
{
    std::cout << "GUI::CHideCapsuleBase::GetObject() -> Index out of range!" << std::endl;
}

void CPushButtonHideCapsule::SetObjectEnabled(int index, bool enabled)
{
    if (QPushButton* button = GetObject(index))
        button->setEnabled(enabled);
}

bool CPushButtonHideCapsule::IsObjectEnabled(int index)
{
    QPushButton* button = GetObject(index);
    return button && button->isEnabled();
}
} // namespace GUI
