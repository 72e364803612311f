#pragma once
// The rotation row of the RAW adjust window's distortion group: the rotation
// slider, an ordinary slider control of the panel.
#include "CRawModuleCustomControl.h"

class CRawModuleControls;
class CRawModuleSlider;

class CRawModuleRotatePicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleRotatePicker(CRawModuleControls* controls, int group, const SRawModuleCustomControlDesc& desc);

    void SetDefaults() override {}
    void UpdateControl() override {}

    CRawModuleControls* m_pControls;
    CRawModuleSlider* m_pSlider = nullptr;

signals:
    void SigControlUpdate();
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnControlUpdated();
};
