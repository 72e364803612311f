// The layer wheel's handles: the limit setters, the hover and drag updates
// and the pointer events.
#include "CColorImage.h"

#include "CColorControls.h"
#include "CColorLayer.h"
#include "CColorModule.h"
#include "CDisplayControls.h"

#include "toolkit/Helper_Geometry.h"

#include <QLineF>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace ColorModule {

namespace {
// Clamps a wheel coordinate into [0, 1].
float wheelUnit(float x) { return std::clamp(x, 0.0f, 1.0f); }

// A new end of a hue window whose other end is `other`: widths below 0.05 or
// above 0.75 (a ray dragged across the other one) give 0.05, widths above 0.5
// give 0.5.
float wheelHueEnd(float x, float other, float width, float sign)
{
    float v = x;
    if (width < 0.05f || width > 0.75f)
        v = other + sign * 0.05f;
    else if (width > 0.5f)
        v = other + sign * 0.5f;
    return WrapHue(v);
}
} // namespace

CColorImage::CColorImage(CColorLayer* layer, QWidget* parent) : GUI::CBaseLabel(parent), m_pLayer(layer)
{
    setMouseTracking(true);
    Init();
}

CColorImage::~CColorImage() { DeInit(); }

SLayerSettings& CColorImage::Settings() const { return m_pLayer->Settings(); }

// False when the layer, its list, the list's dialog or the dialog's display controls is missing,
// as for a list on its own.
bool CColorImage::IsRealtime() const
{
    const CColorControls* list = m_pLayer ? m_pLayer->List() : nullptr;
    const CColorModule* dialog = list ? list->Dialog() : nullptr;
    return dialog && dialog->DisplayControls() && dialog->DisplayControls()->IsRealtimeUpdate();
}

bool CColorImage::SetHueMin(float x)
{
    SLayerSettings& s = Settings();
    const float hueMax = wheelUnit(s.m_fSrcHueMax);
    // The width runs from x up to the max end, wrapping past 1: with max 0.1, x 0.9 gives width
    // 0.2 and is kept; x 0.2 gives width 0.9, so the min end becomes 0.1 − 0.05 = 0.05.
    const float width = hueMax - x + (x > hueMax ? 1.0f : 0.0f);
    const float v = wheelHueEnd(x, hueMax, width, -1.0f);
    if (v == s.m_fSrcHueMin)
        return false;
    s.m_fSrcHueMin = v;
    s.UpdateSrcCenter();
    return true;
}

bool CColorImage::SetHueMax(float x)
{
    SLayerSettings& s = Settings();
    const float hueMin = wheelUnit(s.m_fSrcHueMin);
    // The mirror of SetHueMin: the width runs from the min end up to x, wrapping past 1, and an
    // out-of-range width puts the max end 0.05 or 0.5 above the min end.
    const float width = x - hueMin + (hueMin > x ? 1.0f : 0.0f);
    const float v = wheelHueEnd(x, hueMin, width, 1.0f);
    if (v == s.m_fSrcHueMax)
        return false;
    s.m_fSrcHueMax = v;
    s.UpdateSrcCenter();
    return true;
}

bool CColorImage::SetSatMin(float x)
{
    SLayerSettings& s = Settings();
    // The min arc stays at least 0.2 below the max arc and never below 0.1: with max 0.5, x 0.45
    // gives 0.3; with max 0.25 the bound drops to 0.1.
    const float high = std::max(0.1f, s.m_fSrcSatMax - 0.2f);
    const float v = std::clamp(std::clamp(x, 0.1f, high), 0.1f, 1.0f);
    if (v == s.m_fSrcSatMin)
        return false;
    s.m_fSrcSatMin = v;
    s.UpdateSrcCenter();
    return true;
}

bool CColorImage::SetSatMax(float x)
{
    SLayerSettings& s = Settings();
    // The max arc stays at least 0.2 above the min arc, capped at 1: with min 0.3, x 0.4 gives
    // 0.5.
    const float low = std::min(1.0f, s.m_fSrcSatMin + 0.2f);
    const float v = std::clamp(std::clamp(x, low, 1.0f), 0.1f, 1.0f);
    if (v == s.m_fSrcSatMax)
        return false;
    s.m_fSrcSatMax = v;
    s.UpdateSrcCenter();
    return true;
}

bool CColorImage::MoveRegion(float hue, float sat)
{
    SLayerSettings& s = Settings();
    const float width = SWheelGeometry::HueWidth(s.m_fSrcHueMin, s.m_fSrcHueMax);
    // f is half the saturation span; the region keeps its hue width and saturation span and is
    // centred on the given point.
    const float f = wheelUnit(s.m_fSrcSatMax - s.m_fSrcSatMin) / 2.0f;
    const float lo = f + 0.1f, hi = 1.0f - f;
    // The centre is held where the span fits in [0.1, 1]: with 0.3–0.7, f is 0.2 and sat 0.95
    // becomes 0.8, giving 0.6–1.0. When f exceeds 0.45 the bounds cross, so they are ordered
    // first, as std::clamp needs low ≤ high.
    const float y = std::clamp(sat, std::min(lo, hi), std::max(lo, hi));
    const float satMin = std::clamp(y - f, 0.1f, 1.0f);
    const float satMax = std::clamp(y + f, 0.1f, 1.0f);
    const float hueMin = WrapHue(hue - width / 2.0f);
    const float hueMax = WrapHue(hue + width / 2.0f);
    if (satMin == s.m_fSrcSatMin && satMax == s.m_fSrcSatMax && hueMin == s.m_fSrcHueMin && hueMax == s.m_fSrcHueMax)
        return false;
    s.m_fSrcSatMin = satMin;
    s.m_fSrcSatMax = satMax;
    s.m_fSrcHueMin = hueMin;
    s.m_fSrcHueMax = hueMax;
    s.UpdateSrcCenter();
    return true;
}

bool CColorImage::UpdateHover()
{
    int hovered = eNONE;
    // While a handle is dragged it stays the hovered one, wherever the pointer goes.
    if (m_iDragged != eNONE) {
        hovered = m_iDragged;
    } else if (m_bPointerInside) {
        const SLayerSettings& s = Settings();
        const SWheelGeometry g = Geometry();
        const float t = SWheelGeometry::Tolerance;
        // Arcs are tested before rays and rays before the region, so where handles overlap the min
        // arc wins.
        if (g.NearSatArc(m_MousePos, s.m_fSrcSatMin, s.m_fSrcHueMin, s.m_fSrcHueMax, t))
            hovered = eSAT_MIN;
        else if (g.NearSatArc(m_MousePos, s.m_fSrcSatMax, s.m_fSrcHueMin, s.m_fSrcHueMax, t))
            hovered = eSAT_MAX;
        else if (g.NearHueRay(m_MousePos, s.m_fSrcHueMin, t))
            hovered = eHUE_MIN;
        else if (g.NearHueRay(m_MousePos, s.m_fSrcHueMax, t))
            hovered = eHUE_MAX;
        else if (g.InRegion(m_MousePos, s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcSatMin, s.m_fSrcSatMax))
            hovered = eREGION;
    }
    if (hovered == m_iHovered)
        return false;
    m_iHovered = hovered;
    return true;
}

bool CColorImage::UpdateDrag()
{
    if (m_iDragged == eNONE)
        return false;
    const SLayerSettings& s = Settings();
    const SWheelGeometry g = Geometry();
    QLineF L(g.M, m_MousePos);
    const QPointF centre = g.RegionCentre(s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcSatMin, s.m_fSrcSatMax);
    // r is the pointer's angle from the region centre's direction, in degrees, used only to decide
    // whether the saturation handles follow.
    float r = float(L.angle()) - Helper::AngleOfLine(g.M, centre);
    if (r < -90.0f)
        r += 360.0f;
    else if (r > 90.0f)
        r -= 360.0f;
    // A pointer exactly at the wheel centre has no angle, so nothing moves.
    if (L.length() == 0.0)
        return false;
    const float inner = SWheelGeometry::InnerRadius;
    const bool outsideInner = L.length() > inner;
    // Saturation arcs follow only while the pointer is within the half hue width plus 20 degrees
    // of the centre direction.
    const bool nearSector = m_fHalfHueWidth + 20.0f > std::fabs(r);
    switch (m_iDragged) {
    case eHUE_MIN:
        if (!outsideInner)
            return false;
        // The offsets taken at the press are removed so that the grabbed handle, not the pointer,
        // lands on the new angle; half the hue width shifts from the centre direction to the ray.
        L.setAngle(L.angle() - (m_fAngleOffset - m_fHalfHueWidth));
        break;
    case eHUE_MAX:
        if (!outsideInner)
            return false;
        L.setAngle(L.angle() - (m_fAngleOffset + m_fHalfHueWidth));
        break;
    case eSAT_MIN:
        if (!nearSector)
            return false;
        L.setLength(L.length() - (m_fHalfSatWidth + m_fLengthOffset));
        break;
    case eSAT_MAX:
        if (!nearSector)
            return false;
        L.setLength(L.length() - (m_fLengthOffset - m_fHalfSatWidth));
        break;
    case eREGION:
        if (!outsideInner)
            return false;
        L.setAngle(L.angle() - m_fAngleOffset);
        L.setLength(L.length() - m_fLengthOffset);
        break;
    default:
        return false;
    }
    // The radius is held between the inner ring and the rim; the max guards a wheel whose rim lies
    // inside the inner radius.
    const float length = std::clamp(float(L.length()), inner, std::max(inner, g.R));
    const float hue = SWheelGeometry::AngleToHue(float(L.angle()));
    const float sat = g.RadiusToSat(length);
    switch (m_iDragged) {
    case eHUE_MIN: SetHueMin(hue); break;
    case eHUE_MAX: SetHueMax(hue); break;
    case eSAT_MIN: SetSatMin(sat); break;
    case eSAT_MAX: SetSatMax(sat); break;
    default: MoveRegion(hue, sat); break;
    }
    return true;
}

void CColorImage::mousePressEvent(QMouseEvent* event)
{
    m_MousePos = event->position();
    // The handle under the pointer at the press becomes the dragged one; eNONE means the drag does
    // nothing.
    m_iDragged = m_iHovered;
    const SLayerSettings& s = Settings();
    const SWheelGeometry g = Geometry();
    const QPointF centre = g.RegionCentre(s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcSatMin, s.m_fSrcSatMax);
    // Angle and distance of the pointer relative to the region centre, kept so the drag preserves
    // where inside the handle it was grabbed.
    m_fAngleOffset = Helper::AngleOfLine(g.M, m_MousePos) - Helper::AngleOfLine(g.M, centre);
    m_fLengthOffset = Helper::Distance(g.M, m_MousePos) - Helper::Distance(g.M, centre);
    // Half the hue width in degrees: a width of 0.2 gives 36.
    m_fHalfHueWidth = SWheelGeometry::HueWidth(s.m_fSrcHueMin, s.m_fSrcHueMax) * 0.5f * 360.0f;
    // Half the saturation span in pixels, as saturation 0.1–1 spans the inner radius to the rim:
    // span 0.45 over 90 pixels gives 0.225 × 90 / 0.9 = 22.5.
    m_fHalfSatWidth = wheelUnit(s.m_fSrcSatMax - s.m_fSrcSatMin) * 0.5f * (g.R - SWheelGeometry::InnerRadius) / 0.9f;
    emit SigUpdate(0);
    GUI::CBaseLabel::mousePressEvent(event);
}

void CColorImage::mouseReleaseEvent(QMouseEvent* event)
{
    m_iDragged = eNONE;
    emit SigUpdate(115);
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CColorImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    bool changed = false;
    // The min arc and the region reset the min to 0.1, the max arc and the region reset the max to
    // 1; an update is sent only if a value changed.
    if (m_iHovered == eSAT_MIN || m_iHovered == eREGION)
        changed |= SetSatMin(0.1f);
    if (m_iHovered == eSAT_MAX || m_iHovered == eREGION)
        changed |= SetSatMax(1.0f);
    if (changed)
        emit SigUpdate(115);
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CColorImage::mouseMoveEvent(QMouseEvent* event)
{
    m_bPointerInside = true;
    m_MousePos = event->position();
    // While dragging, the flags sent depend on whether the display updates in realtime; a plain
    // move sends 0.
    if (m_iDragged != eNONE)
        emit SigUpdate(IsRealtime() ? 115u : 16u);
    else
        emit SigUpdate(0);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CColorImage::leaveEvent(QEvent* event)
{
    m_bPointerInside = false;
    // With the pointer marked outside, UpdateHover finds no handle; the position is reset as well.
    m_MousePos = QPointF(0, 0);
    emit SigUpdate(0);
    GUI::CBaseLabel::leaveEvent(event);
}

void CColorImage::showEvent(QShowEvent* event)
{
    // A wheel that is shown again rebuilds its greyscale picture at the next paint.
    m_bGreyReady = false;
    GUI::CBaseLabel::showEvent(event);
}

} // namespace ColorModule
