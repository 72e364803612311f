#pragma once
// The slider row of the geometry painter: roundness, sharpness and intensity
// of the selected shape.
#include "toolkit/GUI_Frames.h"

class CGeometryPainter;
namespace GUI {
class CSlider;
}

class CGePaTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CGePaTopControls(CGeometryPainter* painter);

    // Loads the selected shape's values silently, then stores the sliders'
    // whole percent back into it; nothing without a selection.
    void TransferSelected();
    // The sliders work exactly while a shape is selected.
    void UpdateEnabled();

    GUI::CSlider* Roundness() const { return m_pRoundness; }
    GUI::CSlider* Sharpness() const { return m_pSharpness; }
    GUI::CSlider* Intensity() const { return m_pIntensity; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnSliderControlUpdated();
    void OnSliderControlFinished();

private:
    GUI::CSlider* MakeSlider(const QString& title, const QString& minText, const QString& maxText,
                             const QString& toolTip);
    // Writes the slider fractions into the selected shape.
    void StoreSelected();

    CGeometryPainter* m_pPainter = nullptr;
    GUI::CSlider* m_pRoundness = nullptr;
    GUI::CSlider* m_pSharpness = nullptr;
    GUI::CSlider* m_pIntensity = nullptr;
};
