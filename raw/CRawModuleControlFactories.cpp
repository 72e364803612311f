// The control factories of the RAW controls panel and the searches over its
// control lists.
#include "CRawModuleControls.h"

#include "CRawModule.h"
#include "CRawModuleCustomControl.h"
#include "CRawModuleGroup.h"
#include "CRawModuleLayoutControls.h"
#include "CRawModuleValueContainer.h"
#include "CRawModuleValueControls.h"

#include "engine/core/MP_State.h"
#include "model/RawModuleContent.h"
#include "toolkit/Helper_Numbers.h"

#include <QSizePolicy>

namespace {
// The first row of a table that names the item, or -1.
template <typename Table>
int rawFindDescRow(const Table& table, int item)
{
    // A linear scan that stops at the first match, so a duplicated item resolves to its earliest
    // row.
    for (int i = 0; i < table.Count(); ++i)
        if (table.Get(i).iItem == item)
            return i;
    return -1;
}

QColor rawHighlightColor()
{
    return QColor(QRgb(MP_UI_GetHighlightColor()));
}

// Zero-sized up and down buttons leave the spin box without arrows.
const char* const kRawSpinBoxNoArrows =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
} // namespace

CRawModuleSlider* CRawModuleControls::CreateSlider(int item, int group)
{
    // Looks the item up in the slider table. No row means no slider, which lets the caller try the
    // next kind of control.
    const auto& table = m_pParent->m_pValueContainer->m_SliderDescs;
    const int row = rawFindDescRow(table, item);
    if (row < 0)
        return nullptr;
    const SRawModuleSliderDesc& desc = table.Get(row);
    auto* slider = new CRawModuleSlider(this, group, desc);
    slider->SetGrooveGradient(desc.strGradient);
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Starts at fraction 0 with a default fraction of 0. The neutral mark is set separately at the
    // descriptor's default value, mapped to a fraction by RawModuleNormalizedValue.
    slider->SetValueFraction(0.0f, true);
    slider->SetDefaultFraction(0.0f);
    slider->SetColorMarking(true);
    slider->SetNeutralFraction(RawModuleNormalizedValue(desc, desc.iDefault));
    slider->SetColor(rawHighlightColor());
    slider->setToolTip(RawModuleToolTip(desc.strToolTip));
    m_Sliders.append(slider);
    // Registration happens only on success: both the float value the slider edits and its item
    // become available.
    RegisterAvailableFloat(desc.eValue);
    RegisterAvailableItem(item);
    return slider;
}

CRawModuleSpinBox* CRawModuleControls::CreateSpinBox(int item, int group)
{
    const auto& table = m_pParent->m_pValueContainer->m_SpinBoxDescs;
    const int row = rawFindDescRow(table, item);
    if (row < 0)
        return nullptr;
    const SRawModuleSpinBoxDesc& desc = table.Get(row);
    auto* spinBox = new CRawModuleSpinBox(this, group, desc);
    spinBox->SetColorMarking(true);
    spinBox->SetNeutralValue(desc.iDefault);
    spinBox->SetColor(rawHighlightColor());
    // The box starts at its minimum, not at its default.
    spinBox->SetValue(desc.iMin, true);
    // The no-arrows rules go after the descriptor's style sheet, so they follow its rules.
    spinBox->SetBaseStyle(desc.strStyleSheet + kRawSpinBoxNoArrows);
    spinBox->setToolTip(RawModuleToolTip(desc.strToolTip));
    m_SpinBoxes.append(spinBox);
    RegisterAvailableFloat(desc.eValue);
    RegisterAvailableItem(item);
    return spinBox;
}

CRawModuleCheckBox* CRawModuleControls::CreateCheckBox(int item, int group)
{
    const auto& table = m_pParent->m_pValueContainer->m_CheckBoxDescs;
    const int row = rawFindDescRow(table, item);
    if (row < 0)
        return nullptr;
    const SRawModuleCheckBoxDesc& desc = table.Get(row);
    auto* checkBox = new CRawModuleCheckBox(this, group, desc);
    checkBox->setText(desc.strText);
    checkBox->SetColorMarking(true);
    checkBox->SetNeutralState(desc.bDefault);
    checkBox->SetColor(rawHighlightColor());
    checkBox->setToolTip(RawModuleToolTip(desc.strToolTip));
    m_CheckBoxes.append(checkBox);
    // Check boxes register a bool value where sliders and spin boxes register a float.
    RegisterAvailableBool(desc.eValue);
    RegisterAvailableItem(item);
    return checkBox;
}

namespace {
// Puts a made control into its group and connects the signal that reports
// a finished change.
template <typename Control, typename Signal>
CRawModuleControlBase* rawAddToGroup(CRawModuleControls* panel, int group, Control* control, Signal changed)
{
    // A null control passes straight through, so the Add functions return null when the item has
    // no descriptor of this kind.
    if (!control)
        return nullptr;
    // Callers have already checked the group index before this line.
    panel->m_Groups[group]->AddControl(control, control->m_iId);
    QObject::connect(control, changed, panel, &CRawModuleControls::OnControlUpdated);
    return control;
}
} // namespace

CRawModuleControlBase* CRawModuleControls::AddSlider(const SLayoutItem& item, int group)
{
    if (!Helper::IsValidIndex(group, kGroupCount))
        return nullptr;
    // A finished edit only: dragging alone reports nothing.
    return rawAddToGroup(this, group, CreateSlider(item.id, group), &GUI::CSlider::SigControlFinished);
}

CRawModuleControlBase* CRawModuleControls::AddSpinBox(const SLayoutItem& item, int group)
{
    if (!Helper::IsValidIndex(group, kGroupCount))
        return nullptr;
    // Spin boxes report every value change, not only a finished edit.
    return rawAddToGroup(this, group, CreateSpinBox(item.id, group), &GUI::CSpinBoxExt::SigValueChanged);
}

CRawModuleControlBase* CRawModuleControls::AddCheckBox(const SLayoutItem& item, int group)
{
    if (!Helper::IsValidIndex(group, kGroupCount))
        return nullptr;
    return rawAddToGroup(this, group, CreateCheckBox(item.id, group), &GUI::CCheckBox::SigValueChanged);
}

// Headlines go into their group and the headline list only; no item or value is registered for
// them.
CRawModuleLayoutControlHeadline* CRawModuleControls::AddHeadline(int group, const SRawModuleHeadlineDesc& desc)
{
    if (!Helper::IsValidIndex(group, kGroupCount))
        return nullptr;
    auto* headline = new CRawModuleLayoutControlHeadline(this, group, desc);
    m_Groups[group]->AddControl(headline, headline->m_iId);
    m_Headlines.append(headline);
    return headline;
}

namespace {
// The first control of the lists, in the panel's search order, that passes.
template <typename Pred, typename... Lists>
CRawModuleControlBase* rawFindInLists(Pred pred, const Lists&... lists)
{
    // The fold expression scans the lists in argument order. Once something is found, later
    // controls are still walked but no longer tested, so the first match wins.
    CRawModuleControlBase* found = nullptr;
    const auto scan = [&](const auto& list) {
        for (auto* control : list)
            if (!found && pred(*control))
                found = control;
    };
    (scan(lists), ...);
    return found;
}
} // namespace

CRawModuleControlBase* CRawModuleControls::FindControl(int item) const
{
    // The list order decides ties. Items 1 to 3 of the colour row are spin boxes, so they resolve
    // from m_SpinBoxes before m_CustomControls is reached.
    return rawFindInLists([item](const auto& control) { return control.m_Desc.iItem == item; }, m_Sliders,
                          m_SpinBoxes, m_CheckBoxes, m_CustomControls, m_Seperators, m_Headlines);
}

CRawModuleControlBase* CRawModuleControls::FindControlById(int id) const
{
    // Ids come from a counter that only grows, so at most one control matches and the order only
    // affects speed.
    return rawFindInLists([id](const auto& control) { return control.m_iId == id; }, m_Sliders, m_SpinBoxes,
                          m_CheckBoxes, m_CustomControls, m_Seperators, m_Headlines);
}
