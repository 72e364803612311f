#pragma once
// The "Optionen" section of the RAW adjust window: the large view's zoom and
// its display brightness as two sliders that follow every zoom change the
// view makes itself (wheel, shortcuts, double click).
#include "toolkit/HDRCollapsible.h"

class CRawModule;

namespace GUI {
class CSlider;
}

class CRawModuleOptionsAera : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleOptionsAera(CRawModule* parent);

    // The sliders set silently from the view's zoom and gamma.
    void SyncWithImage();

    CRawModule* m_pWindow;
    GUI::CSlider* m_pZoomSlider = nullptr;
    GUI::CSlider* m_pBrightnessSlider = nullptr;

signals:
    void SigResetZoom();
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnZoom();
    void OnBrightness();

private:
    GUI::CSlider* AddSlider(QWidget* inner, const QString& title, const char* gradient, float fraction,
                            const QString& toolTip);
};

// The brightness slider's fraction for a display gamma: the inverse of the
// view's brightness rule, clamped to 0..1.
float RawModuleBrightnessFraction(float fGamma);
