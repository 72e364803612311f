#pragma once
// How the mask is shown over the image: its opacity from a slider, which two
// buttons can force to 0 or 1, and the mask colour that tints the slider.
#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_Frames.h"

#include <QColor>
#include <QPushButton>

class CSePa_MaskDisplayControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePa_MaskDisplayControls(QWidget* parent);

    // Mask colours 0..7; any other index gives white.
    static QColor sMaskColor(int index);
    QColor MaskColor() const { return sMaskColor(m_iColorIndex); }
    // The opacity the view draws the mask with: the forced value while forced.
    float DisplayOpacity() const { return m_bOverwrite ? m_fOverwrite : m_fOpacity; }
    // Brings the slider in line: value, enabled state and tint.
    void UpdateControls();

    GUI::CSlider* OpacitySlider() const { return m_pSlider; }
    QPushButton* MinimumButton() const { return m_pMin; }
    QPushButton* MaximumButton() const { return m_pMax; }

    float m_fOpacity = 0.5f;
    float m_fOverwrite = 0.0f;
    bool m_bOverwrite = false;
    int m_iColorIndex = 1;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();

private:
    void overwrite(float value);

    GUI::CSlider* m_pSlider = nullptr;
    QPushButton* m_pMin = nullptr;
    QPushButton* m_pMax = nullptr;
};
