#pragma once
// The bar under the RAW controls panel: "Anwenden" applies the adjustments
// and closes the window, "Schließen" closes it without applying.
#include "toolkit/GUI_Frames.h"

class CRawModule;

namespace GUI {
class CPushButton;
}

class CRawModuleLowerControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleLowerControls(CRawModule* parent);

    QWidget* m_pWindow;
    // Enabled by the window's update pass while the values differ from the defaults.
    GUI::CPushButton* m_pApplyButton = nullptr;
    GUI::CPushButton* m_pCloseButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
