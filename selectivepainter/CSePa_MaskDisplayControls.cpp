/*
 * Holds the mask overlay opacity: the slider sets the stored value, and the 0% and 100% buttons
 * force a value that DisplayOpacity returns instead while forced. Every change emits SigUpdate(0).
 * UpdateControls pushes the stored state back into the slider, disables it while a value is forced
 * and tints its groove with the mask colour.
 */
#include "CSePa_MaskDisplayControls.h"

#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/Helper_Numbers.h"

#include <QHBoxLayout>

#include <iostream>

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    m_pMin = new QPushButton(tr("0%"), this);
    m_pMin->setToolTip(tr("Maske unsichtbar"));
    m_pSlider = new GUI::CSlider(this, tr("Maskendeckkraft"), QString(), QString(), QString("%"), 0, 100, 40);
    m_pMax = new QPushButton(tr("100%"), this);
    m_pMax->setToolTip(tr("Maske deckend"));
    layout->addWidget(m_pMin);
    layout->addWidget(m_pSlider, 1);
    layout->addWidget(m_pMax);
    connect(m_pSlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);
    connect(m_pMin, &QPushButton::clicked, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    connect(m_pMax, &QPushButton::clicked, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
    // Runs last so the slider shows m_fOpacity (0.5 at start) and the groove carries the colour of
    // m_iColorIndex.
    UpdateControls();
}

QColor CSePa_MaskDisplayControls::sMaskColor(int index)
{
    static const QColor colours[8] = {{255, 255, 255}, {255, 32, 32}, {255, 165, 32}, {224, 224, 32},
                                      {32, 192, 32},   {48, 224, 224}, {64, 64, 255},  {192, 32, 192}};
    return index >= 0 && index < 8 ? colours[index] : QColor(255, 255, 255);
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fOpacity = m_pSlider->ValueFraction();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::overwrite(float value)
{
    // Pressing the button of the value already forced releases it, and any other press forces the
    // new value. Example: forced 0, Max gives forced 1, Max again releases it and the slider value
    // shows again.
    if (m_bOverwrite && Helper::FuzzyEqual(m_fOverwrite, value)) {
        m_bOverwrite = false;
    } else {
        m_bOverwrite = true;
        m_fOverwrite = value;
    }
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    std::cout << "CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): " << std::endl;
    overwrite(0.0f);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    std::cout << "CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): " << std::endl;
    overwrite(1.0f);
}

void CSePa_MaskDisplayControls::UpdateControls()
{
    m_pSlider->SetValueFraction(m_fOpacity, true);
    m_pSlider->setEnabled(!m_bOverwrite);
    const QColor c = MaskColor();
    const QString end = GUI::CStyleTheme::colorToHex(c.red(), c.green(), c.blue(), 0.75f);
    // The ColorEnd placeholder is replaced by the hex string of the mask colour, so the groove
    // runs from dark grey to that colour.
    m_pSlider->SetGrooveGradient(QString("stop:0 #3f3f3f, stop:1 #ColorEnd").replace("ColorEnd", end));
}
