/*
 * Builds a vertical column of three sliders for hue, saturation and value, either for a source
 * colour (kind 0) or a destination colour (kind 1), and passes each slider's end-of-edit signal on
 * as a signal of this widget. The widget keeps pointers to the sliders so that owners can read or
 * set their values through the accessors. For any other kind the widget holds only an empty
 * layout, and the three slider pointers stay null.
 */
#include "CColorBaseControls.h"

#include "CColorModuleLook.h"

#include "toolkit/GUI_CSlider.h"

#include <QVBoxLayout>

namespace ColorModule {

CColorBaseControls::CColorBaseControls(int kind, QWidget* parent, int sliderWidth) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    // Left and right margins are zeroed so that sliders of the given fixed width sit flush with
    // the column; top and bottom keep the style's own margins.
    layout->setContentsMargins(0, layout->contentsMargins().top(), 0, layout->contentsMargins().bottom());
    // Returning here leaves the three slider pointers null, so callers of Hue(), Sat() and Val()
    // must expect null for any kind other than 0 or 1.
    if (kind != 0 && kind != 1)
        return;
    const bool source = kind == 0;
    // Source saturation and value cannot go below 10, so kind 0 gives the range 10 to 100 and kind
    // 1 gives 0 to 100.
    const int low = source ? 10 : 0;
    // Each slider is parented to this widget and added to the layout in call order, so hue sits
    // above saturation, which sits above value.
    const auto make = [&](const QString& title, const QString& unit, int minimum, int maximum, const QString& groove,
                          const QString& tip) {
        auto* slider = new GUI::CSlider(this, title, QString(), QString(), unit, minimum, maximum, 40);
        slider->setFixedWidth(sliderWidth);
        slider->SetTracking(false);
        slider->SetGrooveGradient(groove);
        slider->setToolTip(CMToolTip(tip));
        layout->addWidget(slider);
        return slider;
    };
    m_pHue = make(source ? tr("Quell Farbton") : tr("Ziel Farbton"), QStringLiteral("°"), 0, 359,
                  "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
                  "stop:0.83 #ff00ff, stop:1.0 #ff0000",
                  source ? tr("tooltip Color Adjust Window Quell Farbton") : tr("tooltip Color Adjust Window Ziel Farbton"));
    m_pSat = make(source ? tr("Quell Sättigung") : tr("Ziel Sättigung"), QStringLiteral("%"), low, 100,
                  "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, "
                  "stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, "
                  "stop:0.875 #7fef7f, stop:1 #7f7fef",
                  source ? tr("tooltip Color Adjust Window Quell Sättigung")
                         : tr("tooltip Color Adjust Window Ziel Sättigung"));
    m_pVal = make(source ? tr("Quell Belichtung") : tr("Ziel Belichtung"), QStringLiteral("%"), low, 100,
                  "stop:0 #0f0f0f, stop:1 #efefef",
                  source ? tr("tooltip Color Adjust Window Quell Belichtung")
                         : tr("tooltip Color Adjust Window Ziel Belichtung"));
    // Double-click defaults: the hue, saturation and value of pure red.
    m_pHue->SetDefaultFraction(0.0f);
    m_pSat->SetDefaultFraction(1.0f);
    m_pVal->SetDefaultFraction(1.0f);
    // Owners connect to the three relay signals rather than to the sliders themselves.
    connect(m_pHue, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnHue);
    connect(m_pSat, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnSat);
    connect(m_pVal, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnVal);
}

void CColorBaseControls::OnHue() { emit SigHueFinished(); }
void CColorBaseControls::OnSat() { emit SigSatFinished(); }
void CColorBaseControls::OnVal() { emit SigValFinished(); }

} // namespace ColorModule
