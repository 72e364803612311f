#pragma once
// The hue, saturation and value sliders of a colour layer's source (kind 0)
// or destination (kind 1); each reports only the end of an edit.

#include <QWidget>

namespace GUI {
class CSlider;
}

namespace ColorModule {

class CColorBaseControls : public QWidget
{
    Q_OBJECT
public:
    // Another kind makes no sliders.
    CColorBaseControls(int kind, QWidget* parent, int sliderWidth);

    GUI::CSlider* Hue() const { return m_pHue; }
    GUI::CSlider* Sat() const { return m_pSat; }
    GUI::CSlider* Val() const { return m_pVal; }

signals:
    void SigHueFinished();
    void SigSatFinished();
    void SigValFinished();

private slots:
    void OnHue();
    void OnSat();
    void OnVal();

private:
    GUI::CSlider* m_pHue = nullptr;
    GUI::CSlider* m_pSat = nullptr;
    GUI::CSlider* m_pVal = nullptr;
};

} // namespace ColorModule
