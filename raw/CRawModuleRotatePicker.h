#pragma once
// The rotation row of the RAW adjust window's distortion group: a button that
// lets the user draw a horizon line in the image view, the rotation slider
// (an ordinary slider control of the panel) and a button that switches the
// angle circle the view draws while picking.
#include "CRawModuleCustomControl.h"

#include <QSize>

class CRawModuleControls;

namespace GUI {
class CPushButton;
}

class CRawModuleRotatePicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleRotatePicker(CRawModuleControls* controls, int group, const SRawModuleCustomControlDesc& desc);

    // Angle circle on; the line width for the primary screen.
    void SetDefaults() override;
    // The circle button follows m_bRotateCircle silently.
    void UpdateControl() override;

    // The horizon line's pen width on a screen of this size: 3 on screens
    // wider than 1920 and taller than 1080 pixels, else 1.
    static int CircleLineWidthForScreen(const QSize& screenSize);

    bool m_bRotateCircle = true;
    int m_iCircleLineWidth = 1;
    CRawModuleControls* m_pControls;
    GUI::CPushButton* m_pPickButton = nullptr;
    GUI::CPushButton* m_pCircleButton = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigControlUpdate();
    void SigPickRotate(bool bState);

public slots:
    void OnControlUpdated();
    // The pick button follows bState silently; only its own toggle is passed on.
    void OnPickRotate(bool bState);
    // iRotate in the rotation slider's own units.
    void OnSetRotate(int iRotate);
    void OnRotateCircle(bool bState);
};
