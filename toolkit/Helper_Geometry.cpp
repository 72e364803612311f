/*
 * Plane geometry on Qt points, sizes and rectangles: distances, screen-oriented angles in degrees,
 * aspect-ratio fitting and clamping. Angles come from atan2 and pass through NormalizeAngle.
 * Clamping goes through Helper::Clamp, so corners and bounds may be given in either order. Integer
 * sizes are fitted through the QSizeF version and rounded back.
 */
#include "Helper_Geometry.h"

#include "Helper_Numbers.h"

#include <algorithm>
#include <cmath>

namespace Helper {
float DistanceSquared(const QPointF& p, const QPointF& q)
{
    const float dx = float(q.x() - p.x());
    const float dy = float(q.y() - p.y());
    return dx * dx + dy * dy;
}

float Distance(const QPointF& p, const QPointF& q)
{
    return std::sqrt(DistanceSquared(p, q));
}

float AngleOfLine(const QPointF& from, const QPointF& to)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    // Coincident points have no direction, so 0 is returned instead of atan2's value.
    if (std::fabs(dx) <= 1e-12 && std::fabs(dy) <= 1e-12)
        return 0.0f;
    // y is negated because screen y grows down, and the factor turns radians into degrees.
    // Example: (0,0) to (0,-10) gives atan2(10, 0), which is 90.
    return NormalizeAngle(float(std::atan2(-dy, dx)) * 57.29578f);
}

float NormalizeAngle(float a)
{
    // Whole turns are added or removed. -30 gets ceil(30/360)*360 = 360 added and becomes 330; 400
    // gets floor(-40/360)*360 = -360 and becomes 40. Exactly 360 maps to 0, while 720 lands on 360
    // and stays there.
    if (a < 0.0f)
        a += std::ceil(-a / 360.0f) * 360.0f;
    else if (a > 360.0f)
        a += std::floor((360.0f - a) / 360.0f) * 360.0f;
    else if (a == 360.0f)
        a = 0.0f;
    return Clamp(a, 0.0f, 360.0f);
}

QSizeF FitSizeFToAspect(const QSizeF& size, const QSizeF& aspect, int mode)
{
    const double w = size.width();
    const double h = size.height();
    if (w <= 0 || h <= 0 || aspect.width() <= 0 || aspect.height() <= 0)
        return size;
    const float f = float(aspect.width()) / float(aspect.height());
    QSizeF result = size;
    if (mode == 1)
        result.setHeight(float(w) / f);
    else if (mode == 2)
        result.setWidth(f * float(h));
    else
    {
        const float current = float(w) / float(h);
        // An f below current means a narrower target, so the width shrinks. 1920x1080 at 4:3 has f
        // 1.333 < 1.778, so the width becomes 1.333*1080 = 1440. A wider target cuts the height
        // instead.
        if (f < current)
            result.setWidth(f * float(h));
        else if (f > current)
            result.setHeight(float(w) / f);
    }
    return result;
}

QSize FitSizeToAspect(const QSize& size, const QSize& aspect, int mode)
{
    if (size.width() <= 0 || size.height() <= 0 || aspect.width() <= 0 || aspect.height() <= 0)
        return size;
    // toSize rounds each side to the nearest integer.
    return FitSizeFToAspect(QSizeF(size), QSizeF(aspect), mode).toSize();
}

QSize MinSize(const QSize& a, const QSize& b)
{
    return a.boundedTo(b);
}

QPoint MaxPoint(const QPoint& a, const QPoint& b)
{
    return QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
}

QPoint ClampPoint(const QPoint& p, const QPoint& corner1, const QPoint& corner2)
{
    return QPoint(Clamp(p.x(), corner1.x(), corner2.x()), Clamp(p.y(), corner1.y(), corner2.y()));
}

QPointF ClampPointF(const QPointF& p, const QPointF& corner1, const QPointF& corner2)
{
    return QPointF(Clamp(p.x(), corner1.x(), corner2.x()), Clamp(p.y(), corner1.y(), corner2.y()));
}

void ClampRect(QRect& rect, const QRect& bounds)
{
    // Each edge is clamped on its own, so a rect lying fully outside collapses onto the nearest
    // edge of the bounds.
    rect.setLeft(Clamp(rect.left(), bounds.left(), bounds.right()));
    rect.setRight(Clamp(rect.right(), bounds.left(), bounds.right()));
    rect.setTop(Clamp(rect.top(), bounds.top(), bounds.bottom()));
    rect.setBottom(Clamp(rect.bottom(), bounds.top(), bounds.bottom()));
}

bool IsRectLargerThan(const QRect& rect, const QSize& size)
{
    // The rect must not be inverted, and both its width and height must be strictly larger; equal
    // sizes give false.
    return rect.left() <= rect.right() && rect.top() <= rect.bottom() && rect.width() > size.width() &&
           rect.height() > size.height();
}

QSize ToSize(const QSizeF& size, bool round)
{
    if (round)
        return QSize(Round(float(size.width())), Round(float(size.height())));
    // Without rounding, int() truncates toward zero: 2.9 becomes 2.
    return QSize(int(size.width()), int(size.height()));
}

void ZeroPointF(QPointF& point)
{
    point = QPointF(0.0, 0.0);
}
} // namespace Helper
