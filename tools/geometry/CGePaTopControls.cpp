/*
 * Builds a centred row of three percentage sliders and keeps them in step with the canvas's
 * selected shape. TransferSelected pulls the selected shape's roundness, sharpness and intensity
 * into the sliders, then writes the sliders' values back through StoreSelected. A live slider
 * change stores the fractions and emits SigUpdate, while a finished control stores them and emits
 * SigUpdateGeometry. UpdateEnabled lets the sliders work only while a shape is selected, and
 * reading and storing both do nothing without a selection.
 */
#include "CGePaTopControls.h"

#include "presets/PresetUsage.h"
#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/Helper_Numbers.h"
#include "tools/geometry/CGeometry.h"
#include "tools/geometry/CGeometryLabel.h"
#include "tools/geometry/CGeometryPainter.h"

#include <QHBoxLayout>

#include <algorithm>
#include <iostream>

CGePaTopControls::CGePaTopControls(CGeometryPainter* painter) : GUI::CGlobalSectionFrame(painter), m_pPainter(painter)
{
    auto* row = new QHBoxLayout(this);
    // The gap between sliders is 2.6 % of the painter width, but never less than 20 px; a width of
    // 1000 gives Round(26.0) = 26, and a width of 500 gives 13, which is raised to 20.
    const int spacing = std::max(20, Helper::Round(float(painter->width()) * 0.026f));
    m_pRoundness = MakeSlider(tr("Rundung"), tr("Raute"), tr("Rechteck"), tr("tooltip Geometry Window Exponent"));
    m_pSharpness = MakeSlider(tr("Schärfe"), tr("Weich"), tr("Scharf"), tr("tooltip Geometry Window Sharpness"));
    m_pIntensity = MakeSlider(tr("Stärke"), tr("Gering"), tr("Hoch"), tr("tooltip Geometry Window Intensity"));
    row->addStretch(1);
    row->addWidget(m_pRoundness, 0, Qt::AlignCenter);
    row->addSpacing(spacing);
    row->addWidget(m_pSharpness, 0, Qt::AlignCenter);
    row->addSpacing(spacing);
    row->addWidget(m_pIntensity, 0, Qt::AlignCenter);
    row->addStretch(1);
}

GUI::CSlider* CGePaTopControls::MakeSlider(const QString& title, const QString& minText, const QString& maxText,
                                           const QString& toolTip)
{
    // Each slider runs from 0 to 100 with a "%" unit, so the fractions read back from it come in
    // whole percent steps.
    auto* slider = new GUI::CSlider(this, title, minText, maxText, "%", 0, 100, -1);
    slider->SetGrooveGradient("stop:0 #3f3f3f, stop:1 #dfdfdf");
    slider->setFixedWidth(GUI::ScaleToScreen(300, 1.0f));
    slider->SetDefaultFraction(0.5f);
    slider->SetTracking(true);
    slider->setToolTip(PresetUsage::ToolTip(toolTip));
    connect(slider, &GUI::CSlider::SigValueChanged, this, &CGePaTopControls::OnSliderControlUpdated);
    connect(slider, &GUI::CSlider::SigControlFinished, this, &CGePaTopControls::OnSliderControlFinished);
    return slider;
}

void CGePaTopControls::TransferSelected()
{
    const int index = m_pPainter->Canvas()->SelectedIndex();
    if (index < 0)
        return;
    const SGeometryData& data = m_pPainter->Canvas()->Shape(index).Data();
    // The second argument loads each value without triggering the store-and-update path, so the
    // shape is not rewritten three times in the middle of loading.
    m_pRoundness->SetValueFraction(data.roundness, true);
    m_pSharpness->SetValueFraction(data.sharpness, true);
    m_pIntensity->SetValueFraction(data.intensity, true);
    // Storing right after loading snaps the shape's values to the sliders' whole percent; for
    // example, a roundness of 0.333 shows as 33 % and is stored back as 0.33.
    StoreSelected();
}

void CGePaTopControls::StoreSelected()
{
    const int index = m_pPainter->Canvas()->SelectedIndex();
    if (index < 0)
        return;
    SGeometryData& data = m_pPainter->Canvas()->Shape(index).Data();
    data.roundness = m_pRoundness->ValueFraction();
    data.sharpness = m_pSharpness->ValueFraction();
    data.intensity = m_pIntensity->ValueFraction();
}

void CGePaTopControls::OnSliderControlUpdated()
{
    std::cout << "CGePaTopControls::OnSliderControlUpdated()" << std::endl;
    // While the slider is still being dragged, only a repaint is requested; the heavier geometry
    // update waits for SigControlFinished.
    StoreSelected();
    emit SigUpdate();
}

void CGePaTopControls::OnSliderControlFinished()
{
    std::cout << "CGePaTopControls::OnSliderControlFinished()" << std::endl;
    StoreSelected();
    emit SigUpdateGeometry();
}

void CGePaTopControls::UpdateEnabled()
{
    // SelectedIndex counts shapes that are selected, moving or resizing, so the sliders stay
    // enabled during a drag.
    const bool selected = m_pPainter->Canvas()->SelectedIndex() >= 0;
    for (GUI::CSlider* slider : {m_pRoundness, m_pSharpness, m_pIntensity})
        slider->SetControlsEnabled(selected);
}
