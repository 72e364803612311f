/*
 * Wraps QCheckBox so that SigValueChanged fires only when the state differs from the last one
 * recorded, whether the state came from a user toggle or from SetChecked. A silent SetChecked
 * still records its state, so a later toggle back to the old state is announced. UpdateStyle
 * rebuilds the sheet from m_BaseStyle and appends the colour rule only while marking is on and the
 * state is not the neutral one.
 */
#include "GUI_CheckBox.h"

#include "GUI_ValueRules.h"

namespace GUI {
CCheckBox::CCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    UpdateStyle();
}

CCheckBox::~CCheckBox() = default;

void CCheckBox::SetColorMarking(bool on) { m_bColorMarking = on; }
void CCheckBox::SetNeutralState(bool checked) { m_bNeutralState = checked; }
void CCheckBox::SetColor(const QColor& colour) { m_Color = colour; }

bool CCheckBox::IsAtNeutral() const
{
    // Stays false while colour marking is off, whatever the check state.
    return m_bColorMarking && isChecked() == m_bNeutralState;
}

void CCheckBox::SetChecked(bool checked, bool silent)
{
    // Blocking keeps Toggled from announcing without the caller's silent flag; restoring the
    // previous blocking leaves a caller that had already blocked signals still blocked.
    const bool wasBlocked = blockSignals(true);
    setChecked(checked);
    blockSignals(wasBlocked);
    announce(checked, silent);
    UpdateStyle();
}

void CCheckBox::UpdateStyle()
{
    QString style = m_BaseStyle;
    if (m_bColorMarking && isChecked() != m_bNeutralState)
        style += FillColorTags("QCheckBox::indicator:checked { background: COLOR_TAG; }"
                               "QCheckBox::indicator:unchecked { background: COLOR_TAG; }",
                               m_Color);
    SetStyleSheetIfChanged(this, style);
}

void CCheckBox::Toggled(bool bState)
{
    UpdateStyle();
    announce(bState, false);
}

void CCheckBox::announce(bool state, bool silent)
{
    if (state == m_bLastEmitted)
        return;
    m_bLastEmitted = state;
    if (!silent)
        emit SigValueChanged();
}
} // namespace GUI
