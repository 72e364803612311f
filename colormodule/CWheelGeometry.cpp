/*
 * Converts between hue and saturation and points on a layer's colour wheel, and tests whether a
 * point hits a hue ray, a saturation arc, a sector, a ring or a whole hue/saturation window. Of
 * builds the geometry from a widget size. Every hit test goes through HueToAngle and SatToRadius,
 * so a change to either mapping moves drawing and picking together. A hue window whose minimum is
 * not below its maximum wraps through hue 0.
 */
#include "CWheelGeometry.h"

#include "CLayerSettings.h"

#include "toolkit/Helper_Geometry.h"
#include "toolkit/Helper_Numbers.h"

#include <algorithm>
#include <cmath>

namespace ColorModule {

namespace {
float wheelClampUnit(float x) { return std::clamp(x, 0.0f, 1.0f); }
constexpr float wheelDegToRad = 0.017453292f;
} // namespace

SWheelGeometry SWheelGeometry::Of(int width, int height)
{
    SWheelGeometry g;
    const int side = std::min(width, height);
    // Integer halves: a 201 x 150 widget has its centre at (100, 75).
    g.M = QPointF(width / 2, height / 2);
    // The rim lies 6 pixels inside half the shorter side, so side 150 gives R = 69. A small widget
    // can give R below InnerRadius, which the max(InnerRadius, R) bounds below absorb.
    g.R = float(Helper::Round(float(side) / 2.0f) - 6);
    return g;
}

// Hue 0 gives 450, which is 90 degrees, straight up in PointAt's counter-clockwise measure. Hue
// 0.25 gives 360, to the right, so hue grows clockwise.
float SWheelGeometry::HueToAngle(float hue) { return Helper::NormalizeAngle(450.0f - 360.0f * hue); }

float SWheelGeometry::AngleToHue(float angle)
{
    return wheelClampUnit(Helper::NormalizeAngle(450.0f - angle) / 360.0f);
}

float SWheelGeometry::SatToRadius(float sat) const
{
    // Saturations up to 0.1 sit on the inner circle and 0.1..1 spread linearly to the rim: with R
    // = 150, sat 0.55 gives t = 0.5 and a radius of 100.
    const float t = wheelClampUnit(std::max(0.0f, wheelClampUnit(sat) - 0.1f) / 0.9f);
    const float r = InnerRadius + (R - InnerRadius) * t;
    // The upper bound keeps the clamp range ordered when R lies inside the inner circle.
    return std::clamp(r, InnerRadius, std::max(InnerRadius, R));
}

float SWheelGeometry::RadiusToSat(float distance) const
{
    const float d = std::clamp(distance, InnerRadius, std::max(InnerRadius, R));
    const float span = R - InnerRadius;
    // This is the inverse of SatToRadius, so the result never drops below 0.1. With R = 150,
    // distance 100 gives sat 0.55. A zero-width ring returns 0.1 instead of dividing by zero.
    const float t = span > 0.0f ? wheelClampUnit(std::max(0.0f, d - InnerRadius) / span) : 0.0f;
    return std::clamp(0.1f + 0.9f * t, 0.1f, 1.0f);
}

QPointF SWheelGeometry::PointAt(float angle, float radius) const
{
    const float a = angle * wheelDegToRad;
    // Screen y grows downward, so the sine is negated to make angles turn counter-clockwise on
    // screen.
    return M + QPointF(std::cos(a) * radius, -std::sin(a) * radius);
}

float SWheelGeometry::HueCentre(float hueMin, float hueMax)
{
    // A wrapping window adds one turn before halving: 0.9..0.1 gives 1.0, which WrapHue folds
    // back, while 0.2..0.4 gives 0.3. Equal bounds count as a full turn, so 0.3..0.3 gives 0.8.
    return WrapHue(((hueMin >= hueMax ? 1.0f : 0.0f) + hueMin + hueMax) / 2.0f);
}

float SWheelGeometry::HueWidth(float hueMin, float hueMax)
{
    const float lo = wheelClampUnit(hueMin);
    const float hi = wheelClampUnit(hueMax);
    // 0.9..0.1 gives 0.2. Equal bounds give 0 here, although HueCentre reads them as a wrap.
    return wheelClampUnit(hi - lo + (lo > hi ? 1.0f : 0.0f));
}

QPointF SWheelGeometry::RegionCentre(float hueMin, float hueMax, float satMin, float satMax) const
{
    return PointAt(HueToAngle(HueCentre(hueMin, hueMax)), SatToRadius(SatCentre(satMin, satMax)));
}

bool SWheelGeometry::NearHueRay(const QPointF& p, float hue, float t) const
{
    const float a = HueToAngle(hue) * wheelDegToRad;
    const QPointF v = p - M;
    // This rotates p - M into the ray's frame: along is the distance along the ray and across is
    // the distance to its side. The band runs from the inner circle to t beyond the rim.
    const float along = float(v.x()) * std::cos(a) - float(v.y()) * std::sin(a);
    const float across = float(v.x()) * std::sin(a) + float(v.y()) * std::cos(a);
    return along >= InnerRadius && along <= R + t && std::fabs(across) <= t;
}

bool SWheelGeometry::InHueSector(const QPointF& p, float hueMin, float hueMax, float t) const
{
    float q = Helper::AngleOfLine(M, p);
    const float aMax = HueToAngle(hueMax);
    float aMin = HueToAngle(hueMin);
    // The code unrolls the angles so that the sector runs counter-clockwise from aMax to aMin. For
    // hue 0.2..0.4, aMax is 306 and aMin is 18, which becomes 378, and a point at 10 degrees
    // becomes 370 and lies inside. Equal hues give a full turn.
    if (aMax >= q)
        q += 360.0f;
    if (aMax >= aMin)
        aMin += 360.0f;
    if (aMax <= q && q <= aMin)
        return true;
    // With t > 0, points just outside a bounding ray still count.
    return t > 0.0f && (NearHueRay(p, hueMin, t) || NearHueRay(p, hueMax, t));
}

bool SWheelGeometry::InSatAnnulus(const QPointF& p, float satMin, float satMax, float t) const
{
    const float d = Helper::Distance(M, p);
    if (SatToRadius(satMin) <= d && d <= SatToRadius(satMax))
        return true;
    // t widens the ring by t at both edges; InRegion passes 0 for the exact ring.
    return t > 0.0f && (std::fabs(d - SatToRadius(satMin)) <= t || std::fabs(d - SatToRadius(satMax)) <= t);
}

bool SWheelGeometry::NearSatArc(const QPointF& p, float sat, float hueMin, float hueMax, float t) const
{
    if (!InHueSector(p, hueMin, hueMax, 0.0f))
        return false;
    // Near the fixed Tolerance of either bounding ray, the ray takes the hit instead of the arc.
    if (NearHueRay(p, hueMin, Tolerance) || NearHueRay(p, hueMax, Tolerance))
        return false;
    return std::fabs(Helper::Distance(M, p) - SatToRadius(sat)) <= t;
}

bool SWheelGeometry::InRegion(const QPointF& p, float hueMin, float hueMax, float satMin, float satMax) const
{
    return InHueSector(p, hueMin, hueMax, 0.0f) && InSatAnnulus(p, satMin, satMax, 0.0f);
}

} // namespace ColorModule
