// What a colour layer's controls do, and the refresh of its controls from
// its record.
#include "CColorLayer.h"

#include "CColorBaseControls.h"
#include "CColorControls.h"
#include "CColorImage.h"
#include "CColorModule.h"
#include "CColorModuleLook.h"
#include "CHeadlineButton.h"
#include "CImage.h"

#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_CheckBox.h"
#include "toolkit/GUI_ColorElement.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_Questions.h"

#include <QLabel>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace ColorModule {

namespace {
// Hue sliders hold the record hue multiplied by this factor, and the value is divided by it on the
// way back. A slider fraction of 0.5 gives a record hue of about 0.49861.
constexpr float layerHueSliderScale = 1.0027856f; // 360/359
// Clamps to [0, 1], so slider fractions outside that range never reach the record.
float layerUnit(float x) { return std::clamp(x, 0.0f, 1.0f); }
float layerSliderShare(const GUI::CSlider* s)
{
    // Gives the value as a share of the maximum, so 40 of 100 gives 0.4. A zero maximum gives 0
    // instead of dividing by zero.
    return s->Maximum() != 0 ? float(s->Value()) / float(s->Maximum()) : 0.0f;
}
int layerSliderMaximum(const GUI::CSlider* s) { return s->Maximum(); }
QColor layerColour(float h, float s, float v)
{
    // Hue is capped at 0.9999, so a record hue of 1.0 stays just below the top of the HSV range.
    // Alpha is always opaque.
    return QColor::fromHsvF(std::min(layerUnit(h), 0.9999f), layerUnit(s), layerUnit(v), 1.0f);
}
} // namespace

void CColorLayer::SetAbortShortcut(bool on)
{
    // Both helpers do nothing when the list, its dialog or the target object is missing, so a
    // layer also works without a dialog.
    if (m_pList && m_pList->Dialog() && m_pList->Dialog()->AbortShortcut())
        m_pList->Dialog()->AbortShortcut()->setEnabled(on);
}

void CColorLayer::SetWheelShown(bool on)
{
    if (m_pList && m_pList->Dialog() && m_pList->Dialog()->ImageView())
        m_pList->Dialog()->ImageView()->SetWheelShown(on);
}

bool CColorLayer::Ask(const QString& title, const QString& text)
{
    return GUI::SecurityQuery(this, title, text, tr("Ja"), tr("Nein"), true, false);
}

void CColorLayer::Open() { OnOpen(true); }

// Opening closes every other layer first. The call on this layer itself returns at once because
// its state is already false. Closing emits 35; opening emits 115 when the modified mask is shown
// and 51 otherwise.
void CColorLayer::OnOpen(bool bState)
{
    if (bState == m_bOpen)
        return;
    if (bState && m_pList)
        for (CColorLayer* layer : m_pList->Layers())
            layer->OnOpen(false);
    m_bOpen = bState;
    adjustSize();
    emit SigUpdate(bState ? (m_Settings.m_bShowModifiedMask ? 115u : 51u) : 35u);
}

bool CColorLayer::SwitchPick(bool& picking, bool bState)
{
    if (bState == picking)
        return false;
    // A new pick ends every other pick of the list first.
    if (bState && m_pList)
        m_pList->StopPicking();
    // The shortcut is set after the list has ended the other picks, because a layer's StopPicking
    // turns it off. In the reverse order Escape would stay disabled during the new pick.
    SetAbortShortcut(bState);
    picking = bState;
    return true;
}

void CColorLayer::OnPickSrcColor(bool bState)
{
    if (SwitchPick(m_bPickingSrc, bState))
        emit SigUpdate(99);
}

void CColorLayer::OnPickDstColor(bool bState)
{
    if (!SwitchPick(m_bPickingDst, bState))
        return;
    // Only the destination pick shows the wheel on the image view. The wheel is hidden again when
    // this pick ends here or in StopPicking.
    SetWheelShown(bState);
    emit SigUpdate(99);
}

void CColorLayer::OnLayerActive(bool bState)
{
    if (bState == m_Settings.m_bActive)
        return;
    m_Settings.m_bActive = bState;
    // Deactivating the layer also ends a running source pick. The single 99 emitted below covers
    // both changes.
    if (!bState && m_bPickingSrc) {
        SetAbortShortcut(false);
        m_bPickingSrc = false;
    }
    emit SigUpdate(99);
}

void CColorLayer::OnInvert(bool bState)
{
    // There is no equality check, so each toggle rewrites the flag and emits 115.
    m_Settings.m_bInverted = bState;
    emit SigUpdate(115);
}

void CColorLayer::OnShowModifiedMask(bool bState)
{
    m_Settings.m_bShowModifiedMask = bState;
    // Turning the mask on emits 64; turning it off emits 4.
    emit SigUpdate(bState ? 64u : 4u);
}

void CColorLayer::OnSaveModifiedMask() { emit SigSaveModifiedMask(); }

void CColorLayer::OnCopy()
{
    // The whole record is copied into the list's clipboard and marked valid. Without a list
    // nothing is stored, but SigUpdate(0) is still emitted.
    if (m_pList) {
        m_pList->m_Clipboard = m_Settings;
        m_pList->m_bClipboardValid = true;
    }
    emit SigUpdate(0);
}

void CColorLayer::OnPaste()
{
    // Needs a list with valid clipboard data and a confirmed query. The wheel's cache is reset
    // because the pasted record replaces every parameter.
    if (!m_pList || !m_pList->m_bClipboardValid)
        return;
    if (!Ask(tr("Layer kopieren"), tr("Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?")))
        return;
    m_Settings = m_pList->m_Clipboard;
    m_pColorWheel->ResetCache();
    emit SigUpdate(115);
}

void CColorLayer::OnReset()
{
    if (!Ask(tr("Farbeinstellungen zurücksetzen"), tr("Sollen die Farbeinstellungen wirklich zurückgesetzt werden?")))
        return;
    m_Settings.ResetColorSettings();
    emit SigUpdate(115);
}

void CColorLayer::OnRemove() { emit SigRemoveLayer(m_iIndex); }
void CColorLayer::OnMoveUp() { emit SigMoveUp(m_iIndex); }
void CColorLayer::OnMoveDown() { emit SigMoveDown(m_iIndex); }
void CColorLayer::OnUpdate(unsigned int uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

void CColorLayer::OnSrcHeadline()
{
    m_Settings.m_bShowSrcBaseCtrls = !m_Settings.m_bShowSrcBaseCtrls;
    // Only the flag is toggled here. The controls show only while the layer is also open, so a
    // flag changed on a closed layer takes effect when it is reopened.
    m_pSrcControls->setVisible(m_Settings.m_bShowSrcBaseCtrls && m_bOpen);
    adjustSize();
    emit SigUpdate(0);
}

void CColorLayer::OnSrcHue()
{
    // The source slots give the raw slider readings to the record's Edit methods. Hue goes as a
    // fraction that is not divided by the hue scale; saturation and value go as value plus
    // maximum.
    m_Settings.EditSrcHue(m_pSrcControls->Hue()->ValueFraction());
    emit SigUpdate(115);
}

void CColorLayer::OnSrcSat()
{
    m_Settings.EditSrcSat(m_pSrcControls->Sat()->Value(), layerSliderMaximum(m_pSrcControls->Sat()));
    emit SigUpdate(115);
}

void CColorLayer::OnSrcVal()
{
    m_Settings.EditSrcVal(m_pSrcControls->Val()->Value(), layerSliderMaximum(m_pSrcControls->Val()));
    emit SigUpdate(115);
}

void CColorLayer::OnSrcSoftness()
{
    m_Settings.m_fSrcSoftness = layerUnit(m_pSoftness->ValueFraction());
    emit SigUpdate(115);
}

void CColorLayer::OnDstHeadline()
{
    if (!Ask(tr("Quell Farbe kopieren"), tr("Soll die Quell Farbe wirklich ins Ziel kopiert werden?")))
        return;
    m_Settings.CopySrcToDst();
    emit SigUpdate(35);
}

void CColorLayer::OnDstHue()
{
    // The destination slots compute the record values here: hue divided by the scale, saturation
    // and value as shares of their maximum, each clamped to [0, 1].
    m_Settings.m_fDstHue = layerUnit(m_pDstControls->Hue()->ValueFraction() / layerHueSliderScale);
    emit SigUpdate(99);
}

void CColorLayer::OnDstSat()
{
    m_Settings.m_fDstSat = layerUnit(layerSliderShare(m_pDstControls->Sat()));
    emit SigUpdate(99);
}

void CColorLayer::OnDstVal()
{
    m_Settings.m_fDstVal = layerUnit(layerSliderShare(m_pDstControls->Val()));
    emit SigUpdate(99);
}

void CColorLayer::OnDstSatContrast()
{
    m_Settings.m_fDstSatContrast = layerUnit(m_pSatContrast->ValueFraction());
    emit SigUpdate(99);
}

void CColorLayer::OnDstValContrast()
{
    m_Settings.m_fDstValContrast = layerUnit(m_pValContrast->ValueFraction());
    emit SigUpdate(99);
}

// Ends each running pick on its own, so two running picks produce two 99 updates. Only ending the
// destination pick hides the wheel.
void CColorLayer::StopPicking()
{
    if (m_bPickingSrc) {
        SetAbortShortcut(false);
        m_bPickingSrc = false;
        emit SigUpdate(99);
    }
    if (m_bPickingDst) {
        SetAbortShortcut(false);
        m_bPickingDst = false;
        SetWheelShown(false);
        emit SigUpdate(99);
    }
}

// The fields are disabled while the layer is inactive. The tooltip shows the RGB of the HSV record
// colour, so hue 0, saturation 1 and value 1 show R 255, G 0, B 0.
void CColorLayer::UpdateColorElements()
{
    const SLayerSettings& s = m_Settings;
    const auto show = [&](GUI::CColorElement* field, const QColor& c, const QString& text) {
        field->setEnabled(s.m_bActive);
        field->SetColor(c);
        field->setToolTip("<H4><p><p style='white-space:pre'>" + text.arg(c.red()).arg(c.green()).arg(c.blue())
                          + "</p></H4><p></p>");
    };
    show(m_pSrcColor, layerColour(s.m_fSrcHue, s.m_fSrcSat, s.m_fSrcVal),
         tr("tooltip Source Color<br/>R: %1<br/>G: %2<br/>B: %3"));
    show(m_pDstColor, layerColour(s.m_fDstHue, s.m_fDstSat, s.m_fDstVal),
         tr("tooltip Destination Color<br/>R: %1<br/>G: %2<br/>B: %3"));
}

// Copies the flags and record into the controls. The head row is always refreshed. The tool row
// and parameter area are refreshed only while the layer is open, and a later call while open
// brings them up to date.
void CColorLayer::UpdateControls()
{
    const SLayerSettings& s = m_Settings;
    UpdateColorElements();

    GUI::SetChecked(m_pOpen, m_bOpen, true);
    m_pOpen->setIcon(CMIcon(m_bOpen ? "CM_CloseLayer" : "CM_OpenLayer"));
    m_pTitle->setText(GetTitle(m_iIndex + 1));
    m_pActive->SetChecked(s.m_bActive, true);
    GUI::SetChecked(m_pPickSrc, m_bPickingSrc, true);
    m_pPickDst->setEnabled(s.m_bActive);
    GUI::SetChecked(m_pPickDst, m_bPickingDst, true);

    // Index 0 cannot move up. With 3 layers index 2 cannot move down, because 2 < max(0, 2) fails.
    // Without a list the count is taken as 1, which disables both buttons for index 0.
    const int count = m_pList ? int(m_pList->Layers().size()) : 1;
    m_pMoveUp->setEnabled(m_iIndex > 0);
    m_pMoveDown->setEnabled(m_iIndex < std::max(0, count - 1));

    m_pToolRow->setVisible(m_bOpen);
    m_pParameterArea->setVisible(m_bOpen);
    m_pParameterArea->setEnabled(s.m_bActive);
    if (!m_bOpen)
        return;

    m_pInvert->setEnabled(s.m_bActive);
    GUI::SetChecked(m_pInvert, s.m_bInverted, true);
    m_pPaste->setEnabled(m_pList && m_pList->m_bClipboardValid);
    m_pShowMask->setEnabled(s.m_bActive);
    GUI::SetChecked(m_pShowMask, s.m_bShowModifiedMask, true);
    m_pShowMask->setIcon(CMIcon(s.m_bShowModifiedMask ? "CM_ShowMask" : "CM_ShowMask_disabled"));
    m_pSaveMask->setEnabled(s.m_bActive);

    m_pSrcHeadline->setIcon(CMIcon(s.m_bShowSrcBaseCtrls ? "CM_SourceShowValues_on" : "CM_SourceShowValues_off"));
    m_pSrcControls->setVisible(s.m_bShowSrcBaseCtrls);

    // Saturation and value positions are truncated, so a maximum of 100 and a record value of
    // 0.456 give 45.
    const auto setBase = [](CColorBaseControls* c, float hue, float hueReset, float sat, float satReset, float val,
                            float valReset) {
        c->Hue()->SetValueFraction(layerUnit(hue) * layerHueSliderScale, true);
        c->Hue()->SetDefaultFraction(layerUnit(hueReset) * layerHueSliderScale);
        const int satMax = layerSliderMaximum(c->Sat());
        c->Sat()->SetValue(int(float(satMax) * sat), true);
        c->Sat()->SetDefaultValue(int(float(satMax) * satReset));
        const int valMax = layerSliderMaximum(c->Val());
        c->Val()->SetValue(int(float(valMax) * val), true);
        c->Val()->SetDefaultValue(int(float(valMax) * valReset));
    };
    // Blocks the softness slider's signals until the method returns, so setting its value here
    // cannot reach OnSrcSoftness and emit another update.
    const QSignalBlocker blockSoftness(m_pSoftness);
    setBase(m_pSrcControls, s.m_fSrcHue, s.m_fSrcHueReset, s.m_fSrcSat, s.m_fSrcSatReset, s.m_fSrcVal,
            s.m_fSrcValReset);
    m_pSoftness->SetValueFraction(s.m_fSrcSoftness, true);

    // The headline offers the copy while the source differs from the
    // destination as the sliders showed it before this refresh.
    const auto differ = [](const CColorBaseControls* a, const CColorBaseControls* b) {
        // The floats are compared exactly, so any difference in slider position enables the
        // headline.
        return a->Hue()->ValueFraction() / layerHueSliderScale != b->Hue()->ValueFraction() / layerHueSliderScale
               || layerSliderShare(a->Sat()) != layerSliderShare(b->Sat())
               || layerSliderShare(a->Val()) != layerSliderShare(b->Val());
    };
    m_pDstHeadline->setEnabled(differ(m_pSrcControls, m_pDstControls));
    setBase(m_pDstControls, s.m_fDstHue, s.m_fDstHueReset, s.m_fDstSat, s.m_fDstSatReset, s.m_fDstVal,
            s.m_fDstValReset);

    m_pSatContrast->SetValueFraction(s.m_fDstSatContrast, false);
    m_pValContrast->SetValueFraction(s.m_fDstValContrast, false);

    // The comparison is against a default-constructed record, so reset is offered only while some
    // colour setting differs from the defaults.
    m_pReset->setEnabled(!s.IsSameColorSettings(SLayerSettings()));
}

} // namespace ColorModule
