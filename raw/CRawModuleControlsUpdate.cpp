// The RAW controls panel's state: activation for the current image, the
// controls set from the values, changed marks, which groups show, picking.
#include "CRawModuleControls.h"

#include "CRawModule.h"
#include "CRawModuleCustomControl.h"
#include "CRawModuleGridControl.h"
#include "CRawModuleGroup.h"
#include "CRawModuleLayoutControls.h"
#include "CRawModuleValueControls.h"

#include "model/RawModuleContent.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/Helper_Numbers.h"

#include <QShortcut>

#include <algorithm>
#include <iostream>

namespace {
// The shorter side of the current image, 0 without one.
int rawCurrentImageSide()
{
    // For a 6000 × 4000 image the side is 4000. Without a series or with a zero size it is 0, so
    // every control with a minimum image size stays inactive.
    const CExposureSeries* series = g_pExposureSeries;
    if (!series || series->m_iWidth <= 0 || series->m_iHeight <= 0)
        return 0;
    return std::min(series->m_iWidth, series->m_iHeight);
}
} // namespace

// Clears the flags and picks the controls for the current image. The order matters: EnableControls
// reads the activation that ActivateControls has just registered. The custom controls return to
// their start state in between.
void CRawModuleControls::Reset()
{
    m_bOpenChangedGroups = false;
    m_bGroupVisibilityChanged = true;
    m_bChangedByControl = false;
    m_iSelectedGroup = -1;
    ActivateControls();
    for (CRawModuleCustomControl* control : m_CustomControls)
        control->SetDefaults();
    EnableControls();
    for (CRawModuleGroup* group : m_Groups)
        group->setExpanded(false);
    // -1 matches neither Defaults nor User, so the first preset box update always records a state.
    for (int& index : m_GroupPresetIndex)
        index = -1;
}

void CRawModuleControls::ActivateControls()
{
    // Activation starts from an empty set each time, so items of a previous image do not stay
    // active.
    ClearActiveContent();
    const int side = rawCurrentImageSide();
    const auto activate = [side](const auto& control) {
        const auto& desc = control.m_Desc;
        if (!IsAvailableItem(desc.iItem))
            return;
        // With iMinImageSize 3000, a 4000 × 2000 image (side 2000) leaves the control inactive,
        // while 4000 × 3000 activates it.
        if (desc.iMinImageSize > 0 && side < desc.iMinImageSize)
            return;
        RegisterActiveItem(desc.iItem);
        RegisterActiveGroup(control.m_iGroup);
        desc.Activate();
    };
    for (CRawModuleSlider* control : m_Sliders)
        activate(*control);
    for (CRawModuleSpinBox* control : m_SpinBoxes)
        activate(*control);
    for (CRawModuleCheckBox* control : m_CheckBoxes)
        activate(*control);
    for (CRawModuleCustomControl* control : m_CustomControls)
        activate(*control);
    CRawModuleContentManagement();
}

// Data controls are switched first, because the separators and headlines decide from those
// controls' m_bActive.
void CRawModuleControls::EnableControls()
{
    const auto enable = [](auto& list) {
        for (auto* control : list)
            control->m_bActive = IsActiveItem(control->m_Desc.iItem);
    };
    enable(m_Sliders);
    enable(m_SpinBoxes);
    enable(m_CheckBoxes);
    enable(m_CustomControls);
    // A layout control shows while one of the controls after it is active.
    const auto enableLayout = [this](auto& list) {
        for (auto* control : list) {
            control->m_bActive = std::any_of(control->m_ControlIds.begin(), control->m_ControlIds.end(), [this](int id) {
                const CRawModuleControlBase* found = FindControlById(id);
                return found && found->m_bActive;
            });
        }
    };
    std::cout << "CRawModuleControls::EnableControls() -> Number of control seperators: " << m_Seperators.size()
              << std::endl;
    enableLayout(m_Seperators);
    std::cout << "CRawModuleControls::EnableControls() -> Number of control headlines: " << m_Headlines.size()
              << std::endl;
    enableLayout(m_Headlines);
    for (int i = 0; i < kGroupCount; ++i)
        std::cout << "CRawModuleControls::ActivateControls-> Group: " << i
                  << " - Number of items: " << m_Groups[i]->m_ControlIds.size() << std::endl;
}

// The values are written into the controls only while the column is visible. The remaining steps
// run in order because the changed marks feed the group opening, the defaults buttons and the
// preset boxes. The control mark is cleared in every case.
void CRawModuleControls::UpdateControls(bool bUpdate)
{
    if (isVisible() && bUpdate) {
        const SRawModuleData& data = m_pParent->m_Data;
        const auto value = [&data](int id) {
            const float* v = data.ValueFloat(id);
            return v ? Helper::Clamp(*v, 0.0f, 1.0f) : 0.0f;
        };
        for (CRawModuleSlider* slider : m_Sliders)
            slider->SetValueFraction(value(slider->m_Desc.eValue), true);
        for (CRawModuleSpinBox* spinBox : m_SpinBoxes)
            spinBox->SetValue(
                Helper::Interpolate(spinBox->m_Desc.iMin, spinBox->m_Desc.iMax, value(spinBox->m_Desc.eValue)), true);
        for (CRawModuleCheckBox* checkBox : m_CheckBoxes) {
            const int32_t* flag = data.ValueBool(checkBox->m_Desc.eValue);
            checkBox->SetChecked(flag && *flag != 0, true);
        }
        for (CRawModuleCustomControl* control : m_CustomControls)
            control->UpdateControl();
        UpdateGroupVisibility();
        MarkChangedGroups();
        // A one-shot request from OnGroupSelected: after switching back to all groups, exactly the
        // changed groups are opened.
        if (m_bOpenChangedGroups) {
            for (CRawModuleGroup* group : m_Groups)
                group->setExpanded(group->isChanged());
            m_bOpenChangedGroups = false;
        }
        EnableGroupDefaultsButtons();
        UpdateGroupPresetBoxes();
    }
    m_bChangedByControl = false;
}

// A group counts as changed when any of its sliders, spin boxes or check boxes is off its neutral
// value; custom controls do not mark groups.
void CRawModuleControls::MarkChangedGroups()
{
    for (CRawModuleGroup* group : m_Groups)
        group->setChanged(false);
    const auto mark = [this](const auto& control, bool atDefault) {
        if (!atDefault && Helper::IsValidIndex(control.m_iGroup, kGroupCount))
            m_Groups[control.m_iGroup]->setChanged(true);
    };
    for (CRawModuleSlider* slider : m_Sliders)
        mark(*slider, slider->IsAtNeutral());
    for (CRawModuleSpinBox* spinBox : m_SpinBoxes)
        mark(*spinBox, spinBox->IsAtNeutral());
    for (CRawModuleCheckBox* checkBox : m_CheckBoxes)
        mark(*checkBox, checkBox->IsAtNeutral());
}

void CRawModuleControls::EnableGroupDefaultsButtons()
{
    for (GUI::CPushButton* button : m_GroupDefaultsButtons) {
        const int group = button->Index();
        if (!Helper::IsValidIndex(group, kGroupCount))
            continue;
        // Focus is dropped before disabling, so a button that was just pressed and becomes
        // disabled does not keep focus.
        button->clearFocus();
        button->setEnabled(m_Groups[group]->isChanged());
    }
}

void CRawModuleControls::OnGroupSelected(int iSelectedGroup)
{
    // An index outside 0..10, such as -1, selects the all-groups view and requests opening the
    // changed groups. SigUpdate(4) then reaches UpdateControls, which applies the visibility.
    if (!Helper::IsValidIndex(iSelectedGroup, kGroupCount))
        m_bOpenChangedGroups = true;
    m_bGroupVisibilityChanged = true;
    m_iSelectedGroup = iSelectedGroup;
    emit SigUpdate(4);
}

// Runs only after a selection or a reset has set m_bGroupVisibilityChanged. One category shows
// just that group, if active, fixed open and without spacers. The all-groups view shows each
// active group with its spacer.
void CRawModuleControls::UpdateGroupVisibility()
{
    if (!m_bGroupVisibilityChanged)
        return;
    const bool oneCategory = Helper::IsValidIndex(m_iSelectedGroup, kGroupCount);
    for (int i = 0; i < kGroupCount; ++i) {
        CRawModuleGroup* group = m_Groups[i];
        const bool active = IsActiveGroup(i);
        if (oneCategory) {
            m_GroupSpacers[i]->hide();
            group->setVisible(i == m_iSelectedGroup && active);
            group->setCollapsible(false);
        } else {
            m_GroupSpacers[i]->setVisible(active);
            group->setVisible(active);
            // An inactive group is hidden but keeps its collapsible state.
            if (active)
                group->setCollapsible(true);
        }
    }
    m_bGroupVisibilityChanged = false;
}

bool CRawModuleControls::IsGridShown() const
{
    // The cast yields null unless the control of item 68 is a grid control. The grid counts as
    // shown when it is enabled, and its group is either the selected category or, in the
    // all-groups view, an opened group.
    const auto* grid = dynamic_cast<const CRawModuleGridControl*>(FindControl(68));
    if (!grid || !grid->m_bEnabled)
        return false;
    if (Helper::IsValidIndex(m_iSelectedGroup, kGroupCount))
        return grid->m_iGroup == m_iSelectedGroup;
    return Helper::IsValidIndex(grid->m_iGroup, kGroupCount) && m_Groups[grid->m_iGroup]->IsOpened();
}

void CRawModuleControls::OnCollapseGroup()
{
    // Only a change of the grid's visibility against what the window last drew emits an update,
    // and that update has no flag bits set.
    if (IsGridShown() == m_pParent->m_bGridDrawn)
        return;
    std::cout << "CRawModuleControls::OnCollapseGroup -> Redraw grid." << std::endl;
    emit SigUpdate(0);
}

// Ends whichever picking the relay started; with no picking active, nothing is emitted.
void CRawModuleControls::OnAbort()
{
    if (m_iPickMode == 2)
        emit SigPickColor(false);
    else if (m_iPickMode == 3)
        emit SigPickRotate(false);
}

void CRawModuleControls::OnUpdate(quint32 uiUpdateFlags)
{
    emit SigUpdate(uiUpdateFlags);
}

void CRawModuleControls::OnPickColor(bool bState)
{
    // The abort shortcut is live only while a picking is on.
    m_pAbortShortcut->setEnabled(bState);
    m_iPickMode = bState ? 2 : 0;
    emit SigPickColor(bState);
}

void CRawModuleControls::OnSetColor(QColor Color)
{
    emit SigSetColor(Color);
}

void CRawModuleControls::OnPickRotate(bool bState)
{
    m_pAbortShortcut->setEnabled(bState);
    m_iPickMode = bState ? 3 : 0;
    emit SigPickRotate(bState);
}

void CRawModuleControls::OnSetRotate(int iRotate)
{
    emit SigSetRotate(iRotate);
}
