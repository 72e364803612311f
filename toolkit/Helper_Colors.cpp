/*
 * Colour helpers for whole QColors and for 32-bit images. The image functions read scan lines as
 * QRgb words, so they check the pixel format first and return false before touching a pixel.
 */
#include "Helper_Colors.h"

#include "Helper_Geometry.h"
#include "Helper_Numbers.h"

#include <algorithm>
#include <cmath>

namespace Helper {
namespace {
int blendColorChannel(int from, int to, float t)
{
    // The clamp holds t outside 0..1 at the nearer colour: from 100 to 200 with t 1.5 gives 250,
    // kept at 200.
    return Clamp(Round(float(from) + float(to - from) * t), from, to);
}

bool hasWordPixels(const QImage& image)
{
    return !image.isNull() && image.depth() == 32;
}
} // namespace

QColor BlendColors(const QColor& from, const QColor& to, float t)
{
    return QColor(blendColorChannel(from.red(), to.red(), t), blendColorChannel(from.green(), to.green(), t),
                  blendColorChannel(from.blue(), to.blue(), t), blendColorChannel(from.alpha(), to.alpha(), t));
}

QColor PulseColor(const QColor& from, const QColor& to, float t)
{
    return QColor(TriangleInterpolate(from.red(), to.red(), t), TriangleInterpolate(from.green(), to.green(), t),
                  TriangleInterpolate(from.blue(), to.blue(), t), TriangleInterpolate(from.alpha(), to.alpha(), t));
}

int ColorDistance(const QColor& a, const QColor& b)
{
    // Alpha is ignored, so colours differing only in opacity are 0 apart.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QColor MaximizeColor(const QColor& colour)
{
    QColor result = colour;
    // Colours in other specs, such as HSV, come back unchanged.
    if (colour.spec() != QColor::Rgb)
        return result;
    const float r = float(colour.redF());
    const float g = float(colour.greenF());
    const float b = float(colour.blueF());
    const float largest = std::max({r, g, b});
    // The negated test also returns black and NaN channels unchanged, avoiding a division by zero.
    if (!(largest > 0.0f))
        return result;
    // Dividing by the largest channel makes that channel 1 and keeps the ratios, so (0.2, 0.4,
    // 0.1) becomes (0.5, 1, 0.25).
    result.setRedF(Clamp(r / largest, 0.0f, 1.0f));
    result.setGreenF(Clamp(g / largest, 0.0f, 1.0f));
    result.setBlueF(Clamp(b / largest, 0.0f, 1.0f));
    return result;
}

bool ConvertToGrey(QImage& image)
{
    // Pixels are read as 32-bit words: a smaller format would be read past its end.
    if (!hasWordPixels(image))
        return false;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // The weights sum to 32, so the shift divides by 32 and white stays 255.
            const int grey = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) >> 5;
            line[x] = qRgba(grey, grey, grey, qAlpha(p));
        }
    }
    return true;
}

bool DrawColorWheel(QImage& image, float margin, float innerRadius, SaturationRange saturation, float value,
                    bool fill, bool opaque)
{
    const float inner = std::max(innerRadius, 0.0f);
    const float satOuter = Clamp(saturation.first, 0.0f, 1.0f);
    const float satInner = Clamp(saturation.second, 0.0f, 1.0f);
    if (!hasWordPixels(image))
        return false;
    const int width = image.width();
    const int height = image.height();
    // A 200 by 100 image with margin 10 gets outer radius 50 - 10 = 40.
    const float outer = float(Round(float(std::min(width, height)) * 0.5f)) - std::max(margin, 0.0f);
    if (!(outer > 0.0f) || inner > outer)
        return false;
    const int cx = Round(float(width) * 0.5f);
    const int cy = Round(float(height) * 0.5f);
    if (fill)
        image.fill(QColor(0, 0, 0, opaque ? 255 : 0));

    // Equal radii would divide by zero: draw a one-pixel ring at the outer saturation.
    const bool ring = !(outer > inner);
    // Ring mode draws the pixels within half a pixel of the outer radius.
    const float low = ring ? outer - 0.5f : inner;
    const float high = ring ? outer + 0.5f : outer;
    QColor colour;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float dx = float(cx - x);
            const float dy = float(cy - y);
            const float d = std::sqrt(dy * dy + dx * dx);
            if (d < low || d > high)
                continue;
            // w runs from 0 at the inner radius to 1 at the outer: inner 20, outer 40 and d 30
            // give 0.5.
            const float w = ring ? 1.0f : Clamp((d - inner) / (outer - inner), 0.0f, 1.0f);
            // The centre pixel gets angle 0 instead of atan2(0, 0).
            const bool atCentre = std::fabs(dx) <= 1e-12f && std::fabs(dy) <= 1e-12f;
            // Negating dy gives the angle of (x - cx, y - cy), counted from the right and turning
            // clockwise on screen; 57.29578 converts radians to degrees.
            const float angle = atCentre ? 0.0f : std::atan2(-dy, dx) * 57.29578f;
            // Dividing by 360 turns degrees into the 0..1 hue that setHsvF takes.
            const float hue = Clamp(NormalizeAngle(360.0f - NormalizeAngle(angle) - 90.0f) / 360.0f, 0.0f, 1.0f);
            // Saturation goes linearly from satInner at the inner edge to satOuter at the outer
            // edge.
            const float sat = Clamp(satInner + (satOuter - satInner) * w, satInner, satOuter);
            colour.setHsvF(hue, sat, Clamp(value, 0.0f, 1.0f), 1.0f);
            line[x] = colour.rgba();
        }
    }
    return true;
}
} // namespace Helper
