/*
 * Builds the grid row: a tall toggle button at the left and, beside it, two stacked sliders for
 * size and opacity. Each widget change writes its own member (m_bEnabled, m_fSize or m_fOpacity)
 * and emits update flag 4. UpdateControl pushes those members back into the widgets, and
 * SetDefaults only resets the members, so a following UpdateControl is what shows them.
 */
#include "CRawModuleGridControl.h"

#include "CRawModuleValueControls.h"

#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_Screen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

CRawModuleGridControl::CRawModuleGridControl(QWidget* parent, int group, const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(parent, group, desc), m_pParent(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    row->addLayout(buttonColumn);

    // The button is one scaled unit wide and two tall.
    const int side = GUI::ScaleToScreen(26, 1.0f);
    m_pGridButton = MakeRawModuleIconButton(this, "RAWadjust_grid", tr("tooltip Raw Adjust Window Grid"), true,
                                            QSize(side, 2 * side));
    buttonColumn->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pGridButton, &QPushButton::toggled, this, &CRawModuleGridControl::OnGridEnable);

    auto* sliderColumn = new QVBoxLayout;
    sliderColumn->setContentsMargins(0, 0, 0, 0);
    row->addLayout(sliderColumn);
    // Each slider gets its own row with a fixed 12-pixel gap at the left, so both sliders line up.
    const auto addSliderRow = [this, sliderColumn](GUI::CSlider* slider) {
        auto* sliderRow = new QHBoxLayout;
        sliderRow->setContentsMargins(0, 0, 0, 0);
        AddRawModuleGap(sliderRow, this, 12, Qt::AlignLeft);
        sliderRow->addWidget(slider, 0);
        sliderColumn->addLayout(sliderRow);
    };
    m_pSizeSlider = MakeSlider(tr("Größe"), tr("tooltip Raw Adjust Window Grid Size"));
    addSliderRow(m_pSizeSlider);
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
    m_pOpacitySlider = MakeSlider(tr("Sichtbarkeit"), tr("tooltip Raw Adjust Window Grid Visibility"));
    addSliderRow(m_pOpacitySlider);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);
}

GUI::CSlider* CRawModuleGridControl::MakeSlider(const QString& title, const QString& toolTip)
{
    // The slider's two end labels are the translated "-" and "+".
    auto* slider = new GUI::CSlider(this, title, tr("-"), tr("+"));
    slider->SetGrooveGradient("stop:0 #3f3f3f, stop:1 #dfdfdf");
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    // Default and start value both sit at the middle of the range, the same 0.5 SetDefaults uses.
    slider->SetDefaultFraction(0.5f);
    slider->SetValueFraction(0.5f, true);
    // Dragging reports every step: the view redraws the grid as it moves.
    slider->SetTracking(true);
    slider->setToolTip(RawModuleToolTip(toolTip));
    return slider;
}

void CRawModuleGridControl::SetDefaults()
{
    m_bEnabled = false;
    m_fSize = 0.5f;
    m_fOpacity = 0.5f;
}

void CRawModuleGridControl::UpdateControl()
{
    // The button is only set when it differs from the state.
    if (m_pGridButton->isChecked() != m_bEnabled)
        GUI::SetChecked(m_pGridButton, m_bEnabled, true);
    // While the grid is off the sliders are disabled, yet their values are still brought up to
    // date.
    m_pSizeSlider->SetControlsEnabled(m_bEnabled);
    m_pOpacitySlider->SetControlsEnabled(m_bEnabled);
    m_pSizeSlider->SetValueFraction(m_fSize, true);
    m_pOpacitySlider->SetValueFraction(m_fOpacity, true);
}

void CRawModuleGridControl::OnGridEnable(bool bState)
{
    // Toggling by hand does not enable or disable the sliders here; they follow only at the next
    // UpdateControl.
    m_bEnabled = bState;
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridSize()
{
    // The slider's fraction of its range, 0..1, is read back from the slider rather than taken
    // from the signal.
    m_fSize = m_pSizeSlider->ValueFraction();
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridOpacity()
{
    m_fOpacity = m_pOpacitySlider->ValueFraction();
    emit SigUpdate(4);
}
