#pragma once
// What a user sees of the open texture selector and the clicks on its
// thumbnails, for tests that open it modally.
#include "presets/CTextureSelector.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QTest>

#include <vector>

// The selector's buttons that are shown, in grid order.
inline std::vector<QPushButton*> ShownTextureButtons(const CTextureSelector& selector)
{
    std::vector<QPushButton*> shown;
    for (QPushButton* button : selector.m_apButtons)
        if (!button->isHidden())
            shown.push_back(button);
    return shown;
}

// The shown button whose thumbnail is the slot; null when none shows it.
inline QPushButton* TextureButtonOfSlot(const CTextureSelector& selector, int slot)
{
    for (QPushButton* button : ShownTextureButtons(selector))
        if (button->isEnabled() && selector.m_pButtonGroup->id(button) == slot)
            return button;
    return nullptr;
}

// A left click in the middle of the button, as the user makes it.
inline void ClickTextureButton(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}
