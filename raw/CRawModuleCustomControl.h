#pragma once
// A compound control of the RAW adjust window's groups (colour picker, grid,
// rotate picker): a plain widget that holds ordinary controls of the panel and
// a state of its own.
#include "CRawModuleControl.h"
#include "SRawModuleValueDesc.h"

class QBoxLayout;

namespace GUI {
class CPushButton;
}

class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc>
{
    Q_OBJECT
public:
    CRawModuleCustomControl(QWidget* parent, int group, const SRawModuleCustomControlDesc& desc)
        : CRawModuleControl(group, desc, parent)
    {
    }

    // Back to the control's own start state (each time the window opens).
    virtual void SetDefaults() = 0;
    // The control's widgets brought in line with its state.
    virtual void UpdateControl() = 0;
};

// A flat icon button of a custom control, size × size, with the wrapped tool
// tip; a checkable one starts unchecked.
GUI::CPushButton* MakeRawModuleIconButton(QWidget* parent, const char* icon, const QString& toolTip, bool checkable,
                                          QSize size);
// An empty widget of width × 0 pixels added to a custom control's row.
void AddRawModuleGap(QBoxLayout* row, QWidget* owner, int width, Qt::Alignment alignment = {});
