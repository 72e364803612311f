/*
 * Keeps a layer's source as a centre hue, saturation and value, with a hue window that may wrap
 * past 1 and a saturation window held in 0.1..1. Slider edits and picks all go through
 * SetSrcSelection, which clamps the window and then recentres it, so the stored centre can differ
 * from the one asked for. Picks store the double-click defaults either before or after the change,
 * depending on the first-pick flags. Comparison and reset walk the float entries of the field
 * table.
 */
#include "CLayerSettings.h"
#include "CLayerSettingsFields.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace ColorModule {

namespace {
float layerClampUnit(float x) { return std::clamp(x, 0.0f, 1.0f); }
// Saturation limits never go below 0.1.
float layerClampSat(float x) { return std::clamp(x, 0.1f, 1.0f); }

// The colour's floating-point HSV; a grey's hue of -1 becomes 0.
void layerColorHSV(const QColor& color, float& h, float& s, float& v)
{
    const QColor hsv = color.toHsv();
    h = layerClampUnit(float(hsv.hsvHueF()));
    s = layerClampUnit(float(hsv.hsvSaturationF()));
    v = layerClampUnit(float(hsv.valueF()));
}
} // namespace

// Whole turns are added or taken away, so -0.05 gives 0.95 and 1.2 gives 0.2.
float WrapHue(float x)
{
    if (x < 0.0f)
        x += std::ceil(-x);
    else if (x > 1.0f)
        x += std::floor(1.0f - x);
    else if (x == 1.0f)
        x = 0.0f;
    return layerClampUnit(x);
}

void SLayerSettings::SetDefaults()
{
    m_bActive = false;
    m_bSrcFirstSet = true;
    m_bDstFirstSet = true;
    m_bShowModifiedMask = false;
    m_bShowSrcBaseCtrls = false;
    m_pntSrcImagePosRel = QPointF(-1.0, -1.0);
    m_pntDstImagePosRel = QPointF(-1.0, -1.0);
    m_bInverted = false;
    m_fSrcHue = m_fSrcHueMin = m_fSrcHueMax = m_fSrcHueReset = 0.0f;
    m_fSrcSat = m_fSrcSatMin = m_fSrcSatMax = m_fSrcSatReset = 0.0f;
    m_fSrcVal = m_fSrcValReset = 0.0f;
    m_fDstHue = m_fDstHueReset = m_fDstSat = m_fDstSatReset = m_fDstVal = m_fDstValReset = 0.0f;
    m_fSrcSoftness = m_fDstSatContrast = m_fDstValContrast = 0.5f;
    // The default source is red, and the destination starts as a copy of it. Red's window comes
    // out as hue 0.95..0.05 and, after the clamp, saturation 0.8..1, so the centre becomes hue 0
    // and saturation 0.9.
    SetSrcColor(QColor(255, 0, 0), QPointF(-1.0, -1.0));
    m_fSrcHueReset = layerClampUnit(m_fSrcHue);
    m_fSrcSatReset = layerClampUnit(m_fSrcSat);
    m_fSrcValReset = layerClampUnit(m_fSrcVal);
    m_fDstHue = m_fDstHueReset = layerClampUnit(m_fSrcHue);
    m_fDstSat = m_fDstSatReset = layerClampUnit(m_fSrcSat);
    m_fDstVal = m_fDstValReset = layerClampUnit(m_fSrcVal);
}

void SLayerSettings::SetSrcSelection(float hue, float sat, float val, float hueLowOffset, float hueHighOffset,
                                     float satLowOffset, float satHighOffset)
{
    m_fSrcHue = layerClampUnit(hue);
    m_fSrcSat = layerClampUnit(sat);
    m_fSrcVal = layerClampUnit(val);
    // The offsets are relative to the new centre, and the low ones are negative. The hue limits
    // wrap, while the saturation limits clamp.
    m_fSrcHueMin = WrapHue(m_fSrcHue + hueLowOffset);
    m_fSrcHueMax = WrapHue(m_fSrcHue + hueHighOffset);
    m_fSrcSatMin = layerClampSat(m_fSrcSat + satLowOffset);
    m_fSrcSatMax = layerClampSat(m_fSrcSat + satHighOffset);
    UpdateSrcCenter();
}

// A window whose minimum lies above its maximum wraps past 1. For example, 0.9..0.1 gives (0.1 + 1
// + 0.9) / 2 = 1, which wraps to 0.
void SLayerSettings::UpdateSrcCenter()
{
    if (m_fSrcHueMin <= m_fSrcHueMax)
        m_fSrcHue = (m_fSrcHueMin + m_fSrcHueMax) * 0.5f;
    else
        m_fSrcHue = WrapHue((m_fSrcHueMax + 1.0f + m_fSrcHueMin) * 0.5f);
    m_fSrcSat = (m_fSrcSatMin + m_fSrcSatMax) * 0.5f;
}

float SLayerSettings::GetSrcHueLowerRange() const
{
    // The distance from the lower limit up to the centre, measured across 1 when the window wraps:
    // a minimum of 0.95 and a centre of 0 give 1 - 0.95 = 0.05.
    const float c = m_fSrcHueMin <= m_fSrcHue ? m_fSrcHue : m_fSrcHue + 1.0f;
    return WrapHue(c - m_fSrcHueMin);
}

float SLayerSettings::GetSrcHueUpperRange() const
{
    const float max = m_fSrcHue <= m_fSrcHueMax ? m_fSrcHueMax : m_fSrcHueMax + 1.0f;
    return WrapHue(max - m_fSrcHue);
}

void SLayerSettings::SetSrcColor(const QColor& color, const QPointF& posRel)
{
    float h, s, v;
    layerColorHSV(color, h, s, v);
    // A picked source gets a window of 0.05 on either side in hue and 0.2 in saturation.
    SetSrcSelection(h, s, v, -0.05f, 0.05f, -0.2f, 0.2f);
    m_pntSrcImagePosRel = posRel;
}

void SLayerSettings::SetDstColor(const QColor& color, const QPointF& posRel)
{
    float h, s, v;
    layerColorHSV(color, h, s, v);
    // The destination value is left as it was.
    m_fDstHue = h;
    m_fDstSat = s;
    m_pntDstImagePosRel = posRel;
}

bool SLayerSettings::IsSameColorSettings(const SLayerSettings& o) const
{
    if (m_bInverted != o.m_bInverted)
        return false;
    // Only m_bInverted and the floats are compared; the other flags and the points are ignored.
    for (const SLayerField& f : LayerFields())
        if (f.value && !(this->*f.value == o.*f.value))
            return false;
    return true;
}

void SLayerSettings::SetSrcResetValues()
{
    m_fSrcHueReset = layerClampUnit(m_fSrcHue);
    m_fSrcSatReset = layerClampUnit(m_fSrcSat);
    m_fSrcValReset = layerClampUnit(m_fSrcVal);
    std::cout << "ColorModule::CColorLayer::SetSrcResetValues()" << std::endl;
}

void SLayerSettings::SetDstResetValues()
{
    m_fDstHueReset = layerClampUnit(m_fDstHue);
    m_fDstSatReset = layerClampUnit(m_fDstSat);
    m_fDstValReset = layerClampUnit(m_fDstVal);
    std::cout << "ColorModule::CColorLayer::SetDstResetValues()" << std::endl;
}

void SLayerSettings::EditSrcHue(float sliderFraction)
{
    // 360/359: the slider's 0..359 degrees become degrees / 360.
    const float hue = sliderFraction / 1.0027856f;
    // The current window widths are kept around the new hue.
    SetSrcSelection(hue, m_fSrcSat, m_fSrcVal, -GetSrcHueLowerRange(), GetSrcHueUpperRange(),
                    -layerClampUnit(m_fSrcSat - m_fSrcSatMin), layerClampUnit(m_fSrcSatMax - m_fSrcSat));
}

void SLayerSettings::EditSrcSat(int sliderValue, int sliderMaximum)
{
    float f = sliderMaximum != 0 ? float(sliderValue) / float(sliderMaximum) : 0.0f;
    // The centre is held between c + 0.1 and 1 - c, so a window of half-width c stays within
    // 0.1..1. For example, limits 0.5..0.9 give c = 0.2, so a slider at 0.95 becomes 0.8 and the
    // window becomes 0.6..1. When c is above 0.45 the two bounds swap.
    const float c = layerClampUnit(m_fSrcSatMax - m_fSrcSatMin) * 0.5f;
    const float a = c + 0.1f;
    const float b = 1.0f - c;
    f = std::clamp(f, std::min(a, b), std::max(a, b));
    SetSrcSelection(m_fSrcHue, f, m_fSrcVal, -GetSrcHueLowerRange(), GetSrcHueUpperRange(), -c, c);
}

void SLayerSettings::EditSrcVal(int sliderValue, int sliderMaximum)
{
    const float val = sliderMaximum != 0 ? float(sliderValue) / float(sliderMaximum) : 0.0f;
    SetSrcSelection(m_fSrcHue, m_fSrcSat, val, -GetSrcHueLowerRange(), GetSrcHueUpperRange(),
                    -layerClampUnit(m_fSrcSat - m_fSrcSatMin), layerClampUnit(m_fSrcSatMax - m_fSrcSat));
}

void SLayerSettings::TakeSrcColor(const QColor& color, const QPointF& posRel)
{
    // On the first pick, the reset values take the new colour and the layer becomes active, and a
    // destination that was never set starts as a copy of the source. Later picks store the reset
    // values before the change.
    if (m_bSrcFirstSet) {
        SetSrcColor(color, posRel);
        SetSrcResetValues();
        m_bActive = true;
        if (m_bDstFirstSet) {
            m_fDstHue = layerClampUnit(m_fSrcHue);
            m_fDstSat = layerClampUnit(m_fSrcSat);
            m_fDstVal = layerClampUnit(m_fSrcVal);
            SetDstResetValues();
            m_bDstFirstSet = false;
        }
        m_bSrcFirstSet = false;
    } else {
        SetSrcResetValues();
        SetSrcColor(color, posRel);
    }
}

void SLayerSettings::TakeDstColor(const QColor& color, const QPointF& posRel)
{
    if (m_bDstFirstSet) {
        SetDstColor(color, posRel);
        SetDstResetValues();
        m_bDstFirstSet = false;
    } else {
        SetDstResetValues();
        SetDstColor(color, posRel);
    }
}

void SLayerSettings::CopySrcToDst()
{
    const auto copy = [this] {
        m_fDstHue = layerClampUnit(m_fSrcHue);
        m_fDstSat = layerClampUnit(m_fSrcSat);
        m_fDstVal = layerClampUnit(m_fSrcVal);
    };
    // Same order as a pick: on the first set the reset values are taken after the copy, and
    // afterwards they are taken before it.
    if (m_bDstFirstSet) {
        copy();
        SetDstResetValues();
        m_bDstFirstSet = false;
    } else {
        SetDstResetValues();
        copy();
    }
}

void SLayerSettings::ResetColorSettings()
{
    // The float defaults come from a fresh record, which runs SetDefaults.
    const SLayerSettings d;
    m_bInverted = d.m_bInverted;
    for (const SLayerField& f : LayerFields())
        if (f.value)
            this->*f.value = d.*f.value;
}

} // namespace ColorModule
