#pragma once
// The bar under the crop view: Reset on the left, the accept and cancel
// buttons of the window's mode on the right, each pair in a capsule that
// shows the button of the current mode.
#include "toolkit/GUI_Frames.h"

class CCropWindow;
class QPushButton;
namespace GUI {
class CPushButtonHideCapsule;
}

class CCropBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CCropBottomControls(CCropWindow* window);

    // Mode 0: its accept button enabled; mode 1: enabled only while the view
    // is cropped; other modes change nothing.
    void UpdateAcceptButton();
    // The capsules show the buttons of mode 0 or 1; other modes leave them.
    void ShowMode(int mode);

    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* AcceptButton(int mode) const;
    QPushButton* CancelButton(int mode) const;

private:
    void CreateControls();
    QPushButton* MakeButton(const QString& text, const QString& toolTip, bool accept);

    int m_iAcceptMode0 = 0;
    int m_iAcceptMode1 = 0;
    int m_iCancelMode0 = 0;
    int m_iCancelMode1 = 0;
    GUI::CPushButtonHideCapsule* m_pAcceptCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pCancelCapsule = nullptr;
    QPushButton* m_pResetButton = nullptr;
    CCropWindow* m_pWindow;
};
