#pragma once
// The grid row of the RAW adjust window's distortion group: whether the image
// view draws a grid, its size and its opacity. The grid is no adjustment value.
#include "CRawModuleCustomControl.h"

class CRawModuleGridControl : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleGridControl(QWidget* parent, int group, const SRawModuleCustomControlDesc& desc)
        : CRawModuleCustomControl(parent, group, desc)
    {
    }

    void SetDefaults() override { m_bEnabled = false; }
    void UpdateControl() override {}

    bool m_bEnabled = false;
    float m_fSize = 0.0f;
    float m_fOpacity = 0.0f;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
};
