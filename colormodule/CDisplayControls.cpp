/*
 * Builds one row with a real-time toggle, a pickable-mask colour toggle and eight swatch radio
 * buttons, and keeps the chosen values in its own fields. User changes reach the slots, which
 * store the new value and emit SigUpdate: flag 0 for the real-time switch, and 64 for either
 * overlay colour, but only when the value actually changed. Refresh pushes the stored state back
 * into the buttons and swaps the real-time icon to match.
 */
#include "CDisplayControls.h"

#include "CColorModuleLook.h"

#include "toolkit/GUI_PushButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPixmap>
#include <QRadioButton>

namespace ColorModule {

namespace {
// A 12x12 pixmap filled with one colour, used as the icon of a colour choice.
QIcon displaySwatch(const QColor& colour)
{
    QPixmap p(12, 12);
    p.fill(colour);
    return QIcon(p);
}
} // namespace

CDisplayControls::CDisplayControls(CColorModule* dialog, QWidget* parent, bool disableWhilePicking)
    : CSectionFrame(dialog, parent, disableWhilePicking)
{
    auto* layout = new QHBoxLayout(this);
    auto* realtime = new GUI::CPushButton(this, true);
    realtime->setCheckable(true);
    realtime->setFixedSize(S(26), S(26));
    m_pRealtime = realtime;
    layout->addWidget(realtime);
    auto* pickable = new GUI::CPushButton(this, true);
    pickable->setCheckable(true);
    pickable->setFixedSize(S(26), S(26));
    pickable->setIcon(displaySwatch(Qt::white));
    m_pPickableMask = pickable;
    layout->addWidget(pickable);
    layout->addStretch();
    m_pMaskColors = new QButtonGroup(this);
    // Button ids 0 to 7 equal the ModifiedMaskColorOf indexes, so idClicked hands the colour index
    // straight to OnMMColorChanged.
    for (int i = 0; i < 8; ++i) {
        auto* radio = new QRadioButton(this);
        radio->setIcon(displaySwatch(ModifiedMaskColorOf(i)));
        m_pMaskColors->addButton(radio, i);
        layout->addWidget(radio);
    }
    connect(realtime, &QAbstractButton::toggled, this, &CDisplayControls::OnRealtimeUpdate);
    connect(pickable, &QAbstractButton::toggled, this, &CDisplayControls::OnPMColorChanged);
    connect(m_pMaskColors, &QButtonGroup::idClicked, this, &CDisplayControls::OnMMColorChanged);
    // Puts the defaults (real-time on, both colour values 0) onto the buttons before any user
    // input.
    Refresh();
}

QColor CDisplayControls::ModifiedMaskColorOf(int index)
{
    static const QColor colours[8] = {{255, 255, 255}, {255, 32, 32}, {255, 165, 32}, {224, 224, 32},
                                      {32, 192, 32},   {48, 224, 224}, {64, 64, 255},  {192, 32, 192}};
    // Any index outside 0..7 falls back to white; for example, -1 gives white, the same as index
    // 0.
    return index >= 0 && index < 8 ? colours[index] : QColor(255, 255, 255);
}

QColor CDisplayControls::PickableMaskColorOf(int value)
{
    return value == 1 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

void CDisplayControls::OnRealtimeUpdate(bool bState)
{
    m_bRealtimeUpdate = bState;
    // Only the stored switch changes here, so the update request carries no flag bits.
    emit SigUpdate(0);
}

void CDisplayControls::OnMMColorChanged(int iButtonId)
{
    // A click on the radio button that is already chosen does nothing, so no repeated 64 request
    // is sent.
    if (iButtonId == m_iModifiedMaskColor)
        return;
    m_iModifiedMaskColor = iButtonId;
    emit SigUpdate(64);
}

void CDisplayControls::OnPMColorChanged(bool bState)
{
    // Checked maps to 1, which PickableMaskColorOf turns into white; unchecked maps to 0, which
    // gives black.
    const int value = bState ? 1 : 0;
    if (value == m_iPickableMaskColor)
        return;
    m_iPickableMaskColor = value;
    emit SigUpdate(64);
}

void CDisplayControls::Refresh()
{
    GUI::SetChecked(m_pRealtime, m_bRealtimeUpdate, true);
    m_pRealtime->setIcon(CMIcon(m_bRealtimeUpdate ? "CM_Realtime_on" : "CM_Realtime_off"));
    // The guard keeps button() from being asked for an id that was never added.
    if (m_iModifiedMaskColor >= 0 && m_iModifiedMaskColor < 8)
        GUI::SetChecked(m_pMaskColors->button(m_iModifiedMaskColor), true, true);
    GUI::SetChecked(m_pPickableMask, m_iPickableMaskColor == 1, true);
}

} // namespace ColorModule
