#pragma once
// The geometry of a layer's colour wheel: hue as angle (hue 0 at the top,
// growing clockwise), saturation as radius between the inner radius 50 and
// the rim, and the hit tests of its rays, arcs and region.

#include <QPointF>

namespace ColorModule {

struct SWheelGeometry
{
    static constexpr float InnerRadius = 50.0f;
    static constexpr float Tolerance = 7.5f;

    QPointF M; // centre, integer halves of the widget size
    float R = 0.0f; // outer radius

    static SWheelGeometry Of(int width, int height);

    static float HueToAngle(float hue);
    static float AngleToHue(float angle);
    float SatToRadius(float sat) const;
    float RadiusToSat(float distance) const;
    // The point at an angle (counter-clockwise, y up) and a radius.
    QPointF PointAt(float angle, float radius) const;
    // Hue and saturation centres of a window.
    static float HueCentre(float hueMin, float hueMax);
    static float SatCentre(float satMin, float satMax) { return (satMin + satMax) * 0.5f; }
    // The hue width of a window (wrapping through red), 0..1.
    static float HueWidth(float hueMin, float hueMax);
    QPointF RegionCentre(float hueMin, float hueMax, float satMin, float satMax) const;

    bool NearHueRay(const QPointF& p, float hue, float t) const;
    bool InHueSector(const QPointF& p, float hueMin, float hueMax, float t) const;
    bool InSatAnnulus(const QPointF& p, float satMin, float satMax, float t) const;
    bool NearSatArc(const QPointF& p, float sat, float hueMin, float hueMax, float t) const;
    bool InRegion(const QPointF& p, float hueMin, float hueMax, float satMin, float satMax) const;
};

} // namespace ColorModule
