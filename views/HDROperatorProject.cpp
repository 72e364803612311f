// The HDR method dock in project files: the preset, the method and every
// parameter slider under "OperatorDock/".
#include "HDROperatorDockWidget.h"

#include "_QListWidgetWithContextMenu.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRSlider.h"

#include <QSettings>

#include <algorithm>

namespace
{
QString ParameterKey(int row, int slot)
{
    return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", row, slot);
}

// A stored index outside a list selects its first entry.
int ClampedIndex(int index, int count)
{
    return index >= 0 && index < count ? index : 0;
}
} // namespace

bool HDROperatorDockWidget::SaveProject(QSettings& settings, const QString&)
{
    settings.setValue("OperatorDock/Preset", m_pPresetComboBox->currentIndex());
    settings.setValue("OperatorDock/Operator", m_pOperatorList->currentRow());
    for (int row = 0; row < m_iOperatorCount; ++row)
        for (int slot = 0; slot < kSlots; ++slot)
            if (HDRSlider* s = slider(row, slot))
                settings.setValue(ParameterKey(row, slot), s->valueFraction());
    return true;
}

void HDROperatorDockWidget::LoadProject(QSettings& settings, const QString&)
{
    const QSignalBlocker blocker(this);
    for (int row = 0; row < m_iOperatorCount; ++row)
        for (int slot = 0; slot < kSlots; ++slot)
            if (HDRSlider* s = slider(row, slot))
                s->initValueFraction(std::clamp(settings.value(ParameterKey(row, slot)).toFloat(), 0.0f, 1.0f));
    if (m_iOperatorCount > 0)
        m_pOperatorList->setCurrentRow(ClampedIndex(settings.value("OperatorDock/Operator").toInt(), m_iOperatorCount));
    if (m_pPresetComboBox->count() > 0)
        m_pPresetComboBox->setCurrentIndex(
            ClampedIndex(settings.value("OperatorDock/Preset").toInt(), m_pPresetComboBox->count()));
    renewSnapshot();
}
