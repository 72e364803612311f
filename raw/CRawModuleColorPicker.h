#pragma once
// The white-balance colour row of the RAW adjust window: the red, green and
// blue spin boxes, which are ordinary spin-box controls of the panel.
#include "CRawModuleCustomControl.h"

class CRawModuleControls;
class CRawModuleSpinBox;

class CRawModuleColorPicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleColorPicker(CRawModuleControls* controls, int group, const SRawModuleCustomControlDesc& desc);

    void SetDefaults() override {}
    void UpdateControl() override {}

    CRawModuleControls* m_pControls;
    CRawModuleSpinBox* m_pSpinBoxes[3] = {};

signals:
    void SigControlUpdate();

public slots:
    void OnControlUpdated();
};
