// How the RAW controls panel changes the window's values: user edits, group
// defaults, group presets and the reset values of the controls.
#include "CRawModuleControls.h"

#include "CRawModule.h"
#include "CRawModuleGroup.h"
#include "CRawModuleValueControls.h"

#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/Helper_Numbers.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace {
// Maps a missing value to 0 and clamps a stored one into 0..1, so a value of 1.3 is read as 1 and
// −0.2 as 0.
float rawClampedValue(const float* value)
{
    return value ? Helper::Clamp(*value, 0.0f, 1.0f) : 0.0f;
}

// A linear search; the list holds only the items already written in one pass, so it stays short.
bool rawIsHandled(const std::vector<int>& handled, int item)
{
    return std::find(handled.begin(), handled.end(), item) != handled.end();
}
} // namespace

// Walks sliders, then spin boxes, then check boxes, and writes each control's value into the
// window's current values. The first control of an item whose value differs wins. A change emits
// SigUpdate(7) (view, strip and controls) once for the whole pass.
void CRawModuleControls::OnControlUpdated()
{
    std::cout << "CRawModuleControls::OnControlUpdated" << std::endl;
    // A second control of an item still shows the old value: it must not
    // write it back in the same pass.
    std::vector<int> handled;
    bool changed = false;
    const auto handle = [&](int item) {
        handled.push_back(item);
        changed = true;
    };
    // Slider positions arrive as fractions and spin box values are normalised through their
    // descriptor, so both compare in the same 0..1 scale as the stored values.
    for (CRawModuleSlider* slider : m_Sliders)
        if (!rawIsHandled(handled, slider->m_Desc.iItem) &&
            SetValueIfChanged(slider->m_Desc.eValue, slider->ValueFraction()))
            handle(slider->m_Desc.iItem);
    for (CRawModuleSpinBox* spinBox : m_SpinBoxes)
        if (!rawIsHandled(handled, spinBox->m_Desc.iItem) &&
            SetValueIfChanged(spinBox->m_Desc.eValue, RawModuleNormalizedValue(spinBox->m_Desc, spinBox->value())))
            handle(spinBox->m_Desc.iItem);
    for (CRawModuleCheckBox* checkBox : m_CheckBoxes) {
        if (rawIsHandled(handled, checkBox->m_Desc.iItem))
            continue;
        // Check boxes without a stored flag are skipped; a stored flag counts as on for any
        // non-zero value, and writing it always stores 0 or 1.
        int32_t* flag = Data().ValueBool(checkBox->m_Desc.eValue);
        const bool current = flag && *flag != 0;
        if (!flag || current == checkBox->isChecked())
            continue;
        *flag = checkBox->isChecked() ? 1 : 0;
        handle(checkBox->m_Desc.iItem);
    }
    if (changed) {
        // Marks the change as coming from a control, so the preset box does not ask before
        // overwriting user settings; UpdateControls clears the mark again.
        m_bChangedByControl = true;
        emit SigUpdate(7);
    }
}

// Compares fuzzily against the clamped stored value. For an item with no stored value the
// comparison is against 0, and a difference returns true without writing anything.
bool CRawModuleControls::SetValueIfChanged(int valueId, float value)
{
    float* current = Data().ValueFloat(valueId);
    if (Helper::FuzzyEqual(value, rawClampedValue(current)))
        return false;
    if (current)
        *current = Helper::Clamp(value, 0.0f, 1.0f);
    return true;
}

void CRawModuleControls::OnGroupDefaults(int iGroup)
{
    std::cout << "CRawModuleControls::OnGroupDefaults -> Group: " << iGroup << std::endl;
    // Group indices outside 0..10 are ignored before the confirmation dialog is shown.
    if (!Helper::IsValidIndex(iGroup, kGroupCount))
        return;
    if (!GUI::SecurityQuery(this, tr("Bereich zurücksetzen"),
                            tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // The result is not checked: the update is emitted even when the group already held its
    // defaults.
    SetGroupDefaults(iGroup);
    emit SigUpdate(7);
}

bool CRawModuleControls::SetGroupDefaults(int group)
{
    std::cout << "CRawModuleControls::SetGroupDefaults -> Group: " << group << std::endl;
    // Passing true also takes the controls' reset values from the current values afterwards, so
    // after a group reset the defaults become what a control resets to.
    return SetGroupData(group, Data(), m_pParent->m_DefaultData, true);
}

// Copies one group's values from source into target. Only items that a slider, spin box or check
// box of that group controls are copied. Returns true when the two records differed as a whole,
// even if this group's items were already equal.
bool CRawModuleControls::SetGroupData(int group, SRawModuleData& target, const SRawModuleData& source,
                                      bool bSetResetValues)
{
    std::cout << "CRawModuleControls::SetGroupData -> Group: " << group << std::endl;
    if (!Helper::IsValidIndex(group, kGroupCount))
        return false;
    bool changed = false;
    // When the records are equal nothing is copied, but the reset values are still refreshed when
    // requested.
    if (!target.IsEqual(source)) {
        const auto copyFloat = [&](const auto& control) {
            if (control.m_iGroup != group)
                return;
            if (float* value = target.ValueFloat(control.m_Desc.eValue))
                *value = rawClampedValue(source.ValueFloat(control.m_Desc.eValue));
        };
        for (CRawModuleSlider* slider : m_Sliders)
            copyFloat(*slider);
        for (CRawModuleSpinBox* spinBox : m_SpinBoxes)
            copyFloat(*spinBox);
        for (CRawModuleCheckBox* checkBox : m_CheckBoxes) {
            if (checkBox->m_iGroup != group)
                continue;
            const int32_t* from = source.ValueBool(checkBox->m_Desc.eValue);
            if (int32_t* to = target.ValueBool(checkBox->m_Desc.eValue))
                *to = from && *from != 0 ? 1 : 0;
        }
        std::cout << "CRawModuleControls::SetGroupData -> Group: " << group << " -> data have been changed"
                  << std::endl;
        changed = true;
    }
    if (bSetResetValues)
        SetResetValuesFromData();
    return changed;
}

// The reset value of each slider and spin box becomes its current value. For a spin box, the
// fraction maps into its descriptor's range, so with iMin 0, iMax 100 and a stored 0.25 the reset
// value is interpolated to 25.
void CRawModuleControls::SetResetValuesFromData()
{
    const SRawModuleData& data = Data();
    for (CRawModuleSlider* slider : m_Sliders)
        slider->SetDefaultFraction(rawClampedValue(data.ValueFloat(slider->m_Desc.eValue)));
    for (CRawModuleSpinBox* spinBox : m_SpinBoxes)
        spinBox->SetDefaultValue(Helper::Interpolate(spinBox->m_Desc.iMin, spinBox->m_Desc.iMax,
                                                     rawClampedValue(data.ValueFloat(spinBox->m_Desc.eValue))));
}

// An index outside 0..10 counts as equal. Floats are compared exactly after clamping, not fuzzily
// as in SetValueIfChanged.
bool CRawModuleControls::IsGroupEqual(int group, const SRawModuleData& data) const
{
    if (!Helper::IsValidIndex(group, kGroupCount))
        return true;
    const SRawModuleData& current = Data();
    const auto sameFloat = [&](const auto& control) {
        return control.m_iGroup != group || rawClampedValue(current.ValueFloat(control.m_Desc.eValue)) ==
                                                rawClampedValue(data.ValueFloat(control.m_Desc.eValue));
    };
    for (CRawModuleSlider* slider : m_Sliders)
        if (!sameFloat(*slider))
            return false;
    for (CRawModuleSpinBox* spinBox : m_SpinBoxes)
        if (!sameFloat(*spinBox))
            return false;
    for (CRawModuleCheckBox* checkBox : m_CheckBoxes) {
        if (checkBox->m_iGroup != group)
            continue;
        const int32_t* a = current.ValueBool(checkBox->m_Desc.eValue);
        const int32_t* b = data.ValueBool(checkBox->m_Desc.eValue);
        // Flags compare by on/off, so a stored 2 equals a stored 1, and a missing flag equals 0.
        if ((a && *a != 0) != (b && *b != 0))
            return false;
    }
    return true;
}

// Each box is tagged with its group. An unchanged group shows Defaults. A changed one shows the
// first non-separator preset whose values all match, or User when none matches.
void CRawModuleControls::UpdateGroupPresetBoxes()
{
    CRawModuleGroupData* groupData = GroupData();
    for (GUI::CComboBox* box : m_GroupPresetBoxes) {
        const int group = box->m_iTag;
        if (!Helper::IsValidIndex(group, kGroupCount))
            continue;
        int state = CRawModuleGroupData::eDEFAULTS;
        if (m_Groups[group]->isChanged()) {
            state = CRawModuleGroupData::eUSER;
            const QVector<CRawModuleGroupData::SGroupPreset>& presets = groupData->Presets(group);
            const QVector<CRawModuleGroupData::EGroupPreset>& ids = groupData->PresetIds();
            // The preset ids run parallel to a group's preset list; when that list is longer than
            // the ids, no match is tried and a changed group shows User.
            if (ids.size() >= presets.size()) {
                for (qsizetype i = 0; i < presets.size(); ++i) {
                    if (!presets[i].separator && IsGroupEqual(group, presets[i].data)) {
                        state = ids[i];
                        break;
                    }
                }
            }
        }
        const int index = FindGroupPresetItem(box, state);
        // The remembered preset state is updated only together with a change of the box's index; a
        // state with no item in the box changes neither.
        if (index >= 0 && index != box->currentIndex()) {
            m_GroupPresetIndex[group] = state;
            box->SetCurrentIndex(index, false);
        }
    }
}

// Returns the first item whose data names the preset, skipping items without data, or -1 when none
// matches.
int CRawModuleControls::FindGroupPresetItem(const GUI::CComboBox* box, int preset)
{
    for (int i = 0; i < box->count(); ++i) {
        const QVariant data = box->itemData(i);
        if (data.isValid() && int(CRawModuleGroupData::PresetFromVariant(data)) == preset)
            return i;
    }
    return -1;
}

void CRawModuleControls::OnGroupPreset(int iGroup)
{
    if (!Helper::IsValidIndex(iGroup, kGroupCount))
        return;
    // The slot receives only a group index, so the box is found again by its tag.
    const auto found = std::find_if(m_GroupPresetBoxes.begin(), m_GroupPresetBoxes.end(),
                                    [iGroup](const GUI::CComboBox* box) { return box->m_iTag == iGroup; });
    if (found == m_GroupPresetBoxes.end())
        return;
    GUI::CComboBox* box = *found;
    const int index = box->currentIndex();
    const int preset = int(CRawModuleGroupData::PresetFromVariant(box->itemData(index)));
    std::cout << "CRawModuleControls::OnGroupPreset -> Group: " << iGroup << " Index: " << index
              << " Preset: " << preset << std::endl;
    ApplyGroupPreset(iGroup, preset);
}

void CRawModuleControls::ApplyGroupPreset(int group, int preset)
{
    // Defaults and User only show the state, and an index past the group's
    // list names nothing.
    const QVector<CRawModuleGroupData::SGroupPreset>& presets = GroupData()->Presets(group);
    // The preset id is used directly as an index into the group's preset list.
    if (!Helper::IsValidIndex(preset, int(presets.size())))
        return;
    // Overwriting a group that shows User asks first, unless the change came from a control in
    // this update. A refusal emits SigUpdate(4), which resets the box to the state the values
    // match.
    if (m_GroupPresetIndex[group] == CRawModuleGroupData::eUSER && !m_bChangedByControl &&
        !GUI::SecurityQuery(this, tr("Bereich Eigene Einstellungen überschreiben"),
                            tr("Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?"),
                            tr("Ja"), tr("Nein"), true, true)) {
        emit SigUpdate(4);
        return;
    }
    m_GroupPresetIndex[group] = preset;
    // Passes false, so the controls' reset values stay as they were.
    SetGroupData(group, Data(), presets[preset].data, false);
    emit SigUpdate(7);
}
