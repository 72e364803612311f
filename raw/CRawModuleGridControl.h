#pragma once
// The grid row of the RAW adjust window's distortion group: whether the image
// view draws a grid, its size and its opacity. The grid is no adjustment
// value; the image view reads it from this control when it draws.
#include "CRawModuleCustomControl.h"

namespace GUI {
class CPushButton;
class CSlider;
} // namespace GUI

class CRawModuleGridControl : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleGridControl(QWidget* parent, int group, const SRawModuleCustomControlDesc& desc);

    // Off, size and opacity at half their ranges.
    void SetDefaults() override;
    // Button and sliders follow the state silently; the sliders are enabled
    // only while the grid is on.
    void UpdateControl() override;

    bool m_bEnabled = false;
    // Fractions of the size and opacity sliders' ranges, 0..1.
    float m_fSize = 0.5f;
    float m_fOpacity = 0.5f;
    QWidget* m_pParent;
    GUI::CPushButton* m_pGridButton = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::CSlider* m_pOpacitySlider = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnGridEnable(bool bState);
    void OnGridSize();
    void OnGridOpacity();

private:
    GUI::CSlider* MakeSlider(const QString& title, const QString& toolTip);
};
