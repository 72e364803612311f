#pragma once
// The buttons for the whole set of user textures: one button reveals the
// load, save and reset buttons; saving and resetting need a user texture.
#include "toolkit/GUI_HideCapsule.h"

#include <QPushButton>
#include <QWidget>

#include <array>

class CSePa_Selector;

class CSePa_TextureDatabaseControls : public QWidget
{
    Q_OBJECT
public:
    enum ESetButton { eSET_LOAD = 0, eSET_SAVE = 1, eSET_RESET = 2 };

    CSePa_TextureDatabaseControls(CSePa_Selector* selector, QWidget* parent);

    void UpdateSetControls();
    bool IsShown() const { return m_bShow; }
    QPushButton* OpenButton() const { return m_pOpen; }
    GUI::CPushButtonHideCapsule* Capsule(int which) const { return m_Capsules[size_t(which)]; }
    QPushButton* SetButton(int which) const { return m_Buttons[size_t(which)]; }

public slots:
    void OnShowSetControls();
    void OnHideSetControls();

private:
    CSePa_Selector* m_pSelector;
    bool m_bShow = false;
    QPushButton* m_pOpen = nullptr;
    std::array<GUI::CPushButtonHideCapsule*, 3> m_Capsules{};
    std::array<QPushButton*, 3> m_Buttons{};
};
