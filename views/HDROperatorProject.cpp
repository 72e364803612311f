// The HDR method dock in project files: the preset, the method and every
// parameter slider, the HDR dynamics, the depth map and the de-ghost controls
// under "OperatorDock/".
#include "HDROperatorDockWidget.h"

#include "_QListWidgetWithContextMenu.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

#include <algorithm>

namespace
{
// Builds one key per method row and slider slot, each number padded to four digits: row 2, slot 5
// gives "OperatorDock/Operator0002/Parameter0005". SaveProject and LoadProject both use it, so
// their keys always match.
QString ParameterKey(int row, int slot)
{
    return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", row, slot);
}

// A stored index outside a list selects its first entry.
int ClampedIndex(int index, int count)
{
    // A missing key reads as 0 through toInt, so it also lands on the first entry. A stored 7 with
    // 5 entries gives 0, and so does -1.
    return index >= 0 && index < count ? index : 0;
}

float StoredFraction(const QSettings& settings, const QString& key)
{
    // The stored value is pinned to 0..1, so 1.3 loads as 1.0. A missing or non-numeric value
    // converts to 0, which is the slider's lowest fraction and not its default.
    return std::clamp(settings.value(key).toFloat(), 0.0f, 1.0f);
}

// A slider from its key when the key is there, else back to its default.
void LoadSliderOrReset(const QSettings& settings, const char* key, HDRSlider* slider)
{
    // contains() is checked because a missing key and a stored 0 would otherwise both load as
    // fraction 0.
    if (settings.contains(key))
        slider->initValueFraction(StoredFraction(settings, key));
    else
        slider->resetToDefault();
}
} // namespace

// Slots for which slider() returns null get no key. The settings path argument is unused, and the
// result is always true. The de-ghost keys are member names that LoadProject repeats character for
// character, so renaming one side stops older projects from loading those values.
bool HDROperatorDockWidget::SaveProject(QSettings& settings, const QString&)
{
    settings.setValue("OperatorDock/Preset", m_pPresetComboBox->currentIndex());
    // This is -1 when no row is selected; on load, ClampedIndex turns it into row 0.
    settings.setValue("OperatorDock/Operator", m_pOperatorList->currentRow());
    for (int row = 0; row < m_iOperatorCount; ++row)
        for (int slot = 0; slot < kSlots; ++slot)
            if (HDRSlider* s = slider(row, slot))
                settings.setValue(ParameterKey(row, slot), s->valueFraction());
    settings.setValue("OperatorDock/Sigmoid", m_pSigmoidSlider->valueFraction());
    settings.setValue("OperatorDock/DepthSmooth", m_pDepthmapSmoothSlider->valueFraction());
    settings.setValue("OperatorDock/DepthErode", m_pDepthmapErodeSlider->valueFraction());
    settings.setValue("OperatorDock/DepthInverted", m_pDepthmapInvertButton->isChecked());
    settings.setValue("OperatorDock/m_pDeGhostGroupBox", m_pDeGhostGroupBox->isChecked());
    settings.setValue("OperatorDock/m_pDeGhostLocalCheckBox", m_pDeGhostLocalCheckBox->isChecked());
    settings.setValue("OperatorDock/m_pDeGhostLocalComboBox", m_pDeGhostLocalComboBox->currentIndex());
    settings.setValue("OperatorDock/m_pDeGhostBlendSlider", m_pDeGhostBlendSlider->valueFraction());
    settings.setValue("OperatorDock/m_pDeGhostSlider", m_pDeGhostSlider->valueFraction());
    settings.setValue("OperatorDock/m_pDeGhostPanoramaCheckBox", m_pDeGhostPanoramaCheckBox->isChecked());
    return true;
}

// Blocking this dock holds back its own signals, such as operatorUpdated, for the whole load. The
// child widgets still signal, so slots such as operatorSelected still run, but their emits are
// swallowed.
void HDROperatorDockWidget::LoadProject(QSettings& settings, const QString&)
{
    const QSignalBlocker blocker(this);
    // Sliders are filled before the row and preset are set. A parameter key that is absent loads
    // as fraction 0.
    for (int row = 0; row < m_iOperatorCount; ++row)
        for (int slot = 0; slot < kSlots; ++slot)
            if (HDRSlider* s = slider(row, slot))
                s->initValueFraction(StoredFraction(settings, ParameterKey(row, slot)));
    // Changing the row runs operatorSelected through currentRowChanged. A changed preset index
    // then runs comboBoxIndexChanged, which writes that preset's fractions over its row's loaded
    // sliders and selects its row.
    if (m_iOperatorCount > 0)
        m_pOperatorList->setCurrentRow(ClampedIndex(settings.value("OperatorDock/Operator").toInt(), m_iOperatorCount));
    if (m_pPresetComboBox->count() > 0)
        m_pPresetComboBox->setCurrentIndex(
            ClampedIndex(settings.value("OperatorDock/Preset").toInt(), m_pPresetComboBox->count()));
    renewSnapshot();

    // The sigmoid curve is redrawn only after its slider holds the loaded value.
    LoadSliderOrReset(settings, "OperatorDock/Sigmoid", m_pSigmoidSlider);
    updateSigmoidCurve();
    LoadSliderOrReset(settings, "OperatorDock/DepthSmooth", m_pDepthmapSmoothSlider);
    LoadSliderOrReset(settings, "OperatorDock/DepthErode", m_pDepthmapErodeSlider);
    m_pDepthmapInvertButton->setChecked(settings.value("OperatorDock/DepthInverted", false).toBool());

    // The fusion boxes are not stored. Every load puts both on their first entry with their
    // signals blocked, so syncFusionModeButtons must then align the buttons by hand.
    for (GUI::CComboBox* combo : {m_pFusionMetricComboBox, m_pFusionComboBox}) {
        const QSignalBlocker comboBlocker(combo);
        combo->setCurrentIndex(0);
    }
    syncFusionModeButtons();

    // These blockers last until the function returns, so they also cover takeDeGhostSettings and
    // updateDeGhostMethodState. The group box is not blocked.
    const QSignalBlocker local(m_pDeGhostLocalCheckBox);
    const QSignalBlocker method(m_pDeGhostLocalComboBox);
    const QSignalBlocker blend(m_pDeGhostBlendSlider);
    const QSignalBlocker sharpness(m_pDeGhostSlider);
    const QSignalBlocker panorama(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostGroupBox->setChecked(settings.value("OperatorDock/m_pDeGhostGroupBox", false).toBool());
    // When the keys are missing: the group is off, the local check is on, and the method is index
    // 2, which becomes 0 if the box has fewer than three entries. The panorama check keeps its
    // current state.
    m_pDeGhostLocalCheckBox->setChecked(settings.value("OperatorDock/m_pDeGhostLocalCheckBox", true).toBool());
    m_pDeGhostLocalComboBox->setCurrentIndex(ClampedIndex(
        settings.value("OperatorDock/m_pDeGhostLocalComboBox", 2).toInt(), m_pDeGhostLocalComboBox->count()));
    LoadSliderOrReset(settings, "OperatorDock/m_pDeGhostBlendSlider", m_pDeGhostBlendSlider);
    LoadSliderOrReset(settings, "OperatorDock/m_pDeGhostSlider", m_pDeGhostSlider);
    if (settings.contains("OperatorDock/m_pDeGhostPanoramaCheckBox"))
        m_pDeGhostPanoramaCheckBox->setChecked(settings.value("OperatorDock/m_pDeGhostPanoramaCheckBox").toBool());
    // Without the RAW window, only the dock's own controls are updated.
    if (g_RAWDevelopmentWindow)
        g_RAWDevelopmentWindow->takeDeGhostSettings();
    updateDeGhostMethodState();
}
