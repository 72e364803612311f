#pragma once
// The white-balance colour row of the RAW adjust window: a pipette that asks
// the image view for a colour, a reset button, the red, green and blue spin
// boxes (ordinary spin-box controls of the panel) and a swatch of their
// colour.
#include "CRawModuleCustomControl.h"

#include <QColor>
#include <QPixmap>

class CRawModuleControls;
class CRawModuleSpinBox;
class QLabel;

namespace GUI {
class CPushButton;
}

class CRawModuleColorPicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleColorPicker(CRawModuleControls* controls, int group, const SRawModuleCustomControlDesc& desc);

    // The colour row keeps no state of its own.
    void SetDefaults() override {}
    // Reset button and swatch follow the three spin boxes.
    void UpdateControl() override;

    CRawModuleControls* m_pControls;
    GUI::CPushButton* m_pPickButton = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
    QLabel* m_pSwatch = nullptr;
    QPixmap m_pSwatchPixmap;
    // The colour last shown; invalid until the first update.
    QColor m_Color;

signals:
    void SigControlUpdate();
    void SigPickColor(bool bState);
    void SigResetColor();

public slots:
    void OnControlUpdated();
    // The pipette follows bState silently; only the pipette's own toggle is
    // passed on, so the echo from the image view changes nothing more.
    void OnPickColor(bool bState);
    void OnSetColor(QColor Color);
    // The three boxes back to their reset values, those of the last applied
    // profile (or the defaults).
    void OnResetColor();

private:
    // The spin box of item 1, 2 or 3; null when its descriptor is missing.
    CRawModuleSpinBox* ChannelBox(int item) const;
};
