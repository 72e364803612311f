/*
 * Models a split line laid over a fitted image rectangle to compare two images. The orientation
 * picks a base line through the rectangle's middle: vertical, horizontal, or one of two diagonals.
 * position, a fraction, shifts that line along its normal across TravelLength, and Line clips the
 * result to the rectangle. SetImageRect must be given a rectangle before anything shows. Painting
 * and the mouse handlers do nothing unless Usable() holds. A press, move or drag changes position
 * by the signed distance of the cursor from the line divided by the travel length.
 */
#include "SCompareSplit.h"

#include "engine/core/MP_State.h"
#include "toolkit/GUI_Painting.h"
#include "toolkit/Helper_Numbers.h"

#include <QPainter>
#include <QPen>

#include <cfloat>
#include <cmath>

namespace {
// How close to the line (in pixels, truncated distance) the mouse hovers it.
constexpr int kSplitHoverReach = 12;

QColor SplitAccent(int level) { return QColor(QRgb(MP_UI_GetAccentColor(level))); }

QPen SplitPen(int level, int width)
{
    QPen pen(SplitAccent(level), width, Qt::SolidLine, Qt::FlatCap);
    return pen;
}
} // namespace

void SCompareSplit::Reset()
{
    hover = false;
    dragging = false;
    orientation = eNone;
    grabOffset = QPoint(0, 0);
    position.Set(0.0f);
    imageRect.Set(0, 0, 0, 0);
}

void SCompareSplit::SetImageRect(const SBoundedRect& fitted)
{
    // The rectangle is cleared first, so a fitted rectangle under 10 pixels in either direction
    // leaves it empty.
    imageRect.Set(0, 0, 0, 0);
    if (fitted.Width() < 10 || fitted.Height() < 10)
        return;
    imageRect = fitted;
    // Moving right and bottom in by one makes them the last pixel inside rather than the first one
    // outside.
    imageRect.SetBottom(imageRect.bottom - 1);
    imageRect.SetRight(imageRect.right - 1);
    imageRect.LimitToSelf();
}

QLineF SCompareSplit::BaseLine() const
{
    const float l = float(imageRect.left), t = float(imageRect.top);
    const float r = float(imageRect.right), b = float(imageRect.bottom);
    const float w = std::max(0.0f, r - l), h = std::max(0.0f, b - t);
    switch (orientation) {
    case eVertical: return QLineF(l + w * 0.5f, t, l + w * 0.5f, b);
    case eHorizontal: return QLineF(l, t + h * 0.5f, r, t + h * 0.5f);
    // The first diagonal runs from top-right to bottom-left, and the second from top-left to
    // bottom-right.
    case eDiagonal1: return QLineF(r, t, l, b);
    case eDiagonal2: return QLineF(l, t, r, b);
    default: return QLineF(0, 0, 0, 0);
    }
}

float SCompareSplit::TravelLength() const
{
    int w = imageRect.Width(), h = imageRect.Height();
    w = w < 1 ? 0 : w;
    h = h < 1 ? 0 : h;
    switch (orientation) {
    case eVertical: return float(w);
    case eHorizontal: return float(h);
    case eDiagonal1:
    case eDiagonal2:
        if (w > 0 && h > 0)
            return 2.0f * float(w) * float(h) / std::sqrt(float(w) * float(w) + float(h) * float(h));
        return 0.0f;
    default: return 0.0f;
    }
}

std::pair<QPoint, QPoint> SCompareSplit::Line() const
{
    const QLineF base = BaseLine();
    const double length = base.length();
    if (!Usable() || length <= 0.0)
        return {QPoint(0, 0), QPoint(0, 0)};
    const float a = TravelLength();
    const QPointF middle = base.center();
    const QPointF d = base.p2() - base.p1();
    // The unit normal of a vertical base points toward +x, so position 0 puts the line at the left
    // edge and 1 at the right edge.
    const QPointF normal(d.y() / length, -d.x() / length);
    const QPointF start = middle - normal * (a / 2.0f);
    const float margin = orientation == eDiagonal1 || orientation == eDiagonal2 ? 20.0f : 10.0f;
    const float along = a > 2.0f * margin ? std::clamp(a * float(position), margin, a - margin) : a / 2.0f;
    const QLineF moved = base.translated(start + normal * along - middle);
    const QPoint p1(Helper::Round(float(moved.x1())), Helper::Round(float(moved.y1())));
    const QPoint p2(Helper::Round(float(moved.x2())), Helper::Round(float(moved.y2())));
    // A shifted diagonal reaches past the rectangle, so both ends are clipped onto its border.
    return ClipLine({p1, p2}, imageRect);
}

// In one pass, each end is moved along the line's slope onto each edge it lies beyond, tested in
// the order left, top, right, bottom. When dx or dy is zero the matching slope is 0, so that end
// is just clamped. Example: (-10, 0) to (10, 20) in a rectangle with left 0 has ky 1, so the first
// end becomes (0, 10).
std::pair<QPoint, QPoint> SCompareSplit::ClipLine(std::pair<QPoint, QPoint> line, const SBoundedRect& rect)
{
    const int dx = line.second.x() - line.first.x();
    const int dy = line.second.y() - line.first.y();
    const float kx = dy != 0 ? float(dx) / float(dy) : 0.0f;
    const float ky = dx != 0 ? float(dy) / float(dx) : 0.0f;
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    for (QPoint* end : {&line.first, &line.second}) {
        int x = end->x(), y = end->y();
        if (x < l) {
            y -= int(float(x - l) * ky);
            x = l;
        }
        if (y < t) {
            x -= int(float(y - t) * kx);
            y = t;
        }
        if (x > r) {
            y -= int(float(x - r) * ky);
            x = r;
        }
        if (y > b) {
            x -= int(float(y - b) * kx);
            y = b;
        }
        *end = QPoint(x, y);
    }
    return line;
}

QPoint SCompareSplit::Center() const
{
    const auto [p1, p2] = Line();
    return QPoint(qRound((p1.x() + p2.x()) * 0.5), qRound((p1.y() + p2.y()) * 0.5));
}

float SCompareSplit::DistanceTo(const QPoint& point) const
{
    const auto [p1, p2] = Line();
    const float dx = float(p1.x() - p2.x()), dy = float(p1.y() - p2.y());
    const float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0f))
        return FLT_MAX;
    // The cross product gives the signed distance from the line; for a vertical line it is the
    // line's x minus the point's x. A degenerate line returns FLT_MAX.
    return (float(p1.y() - point.y()) * dx - float(p1.x() - point.x()) * dy) / length;
}

std::pair<SBoundedPointF, SBoundedPointF> SCompareSplit::LineFractions() const
{
    SBoundedPointF f1{SRelativeRange()}, f2{SRelativeRange()};
    // When the split is not usable, both fractions stay at their defaults.
    if (!Usable())
        return {f1, f2};
    const auto [p1, p2] = Line();
    const float l = float(imageRect.left), t = float(imageRect.top);
    const float w = float(imageRect.Width()), h = float(imageRect.Height());
    f1.Set((float(p1.x()) - l) / w, (float(p1.y()) - t) / h);
    f2.Set((float(p2.x()) - l) / w, (float(p2.y()) - t) / h);
    return {f1, f2};
}

void SCompareSplit::Paint(QPainter& painter) const
{
    painter.save();
    if (Usable()) {
        // Clipping to the image rectangle keeps the antialiased line and the frames inside the
        // image.
        painter.setClipRect(imageRect.toRect(), Qt::ReplaceClip);
        PaintLine(painter);
        const int l = imageRect.left, t = imageRect.top, r = imageRect.right, b = imageRect.bottom;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(SplitPen(0, 1));
        painter.drawRect(QRect(QPoint(l + 1, t + 1), QPoint(r - 2, b - 2)));
        painter.setPen(SplitPen(1, 1));
        painter.drawRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
    }
    painter.restore();
}

void SCompareSplit::PaintLine(QPainter& painter) const
{
    painter.save();
    if (Usable()) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        const auto [p1, p2] = Line();
        // When hovered, both pens use the next higher accent level: a 3 pixel stroke with a 1
        // pixel stroke on top.
        painter.setPen(SplitPen(hover ? 1 : 0, 3));
        painter.drawLine(p1, p2);
        painter.setPen(SplitPen(hover ? 2 : 1, 1));
        painter.drawLine(p1, p2);
    }
    painter.restore();
}

bool SCompareSplit::Inside(const QPoint& p) const
{
    return imageRect.left <= p.x() && p.x() <= imageRect.right && imageRect.top <= p.y() &&
           p.y() <= imageRect.bottom;
}

void SCompareSplit::UpdateHover(const QPoint& point)
{
    // The distance is truncated to an int before it is compared, so hover reaches points up to 12
    // whole pixels from the line, and only inside the rectangle.
    hover = Usable() && Inside(point) && std::abs(int(DistanceTo(point))) <= kSplitHoverReach;
}

void SCompareSplit::Grab(const QPoint& point)
{
    // The offset from the line's centre is kept so that a drag moves the line with the cursor
    // instead of snapping it to the cursor.
    grabOffset = point - Center();
    dragging = true;
}

void SCompareSplit::MousePress(const QPoint& point, Qt::MouseButton button)
{
    if (!Usable() || !Inside(point) || !GUI::IsLeftButton(button))
        return;
    // A press while hovering grabs the line, and the return below then ends the press.
    if (!dragging && hover)
        Grab(point);
    if (dragging)
        return;
    const float a = TravelLength();
    if (a > 0.0f)
        position.Set(float(position) - DistanceTo(point) / a);
    // After the jump, hover is tested again and the line is grabbed if the cursor is now near it.
    UpdateHover(point);
    if (hover)
        Grab(point);
}

void SCompareSplit::MouseMove(const QPoint& point, bool noButtonHeld)
{
    if (dragging) {
        const float a = TravelLength();
        if (a > 0.0f)
            position.Set(float(position) - DistanceTo(point - grabOffset) / a);
    } else if (noButtonHeld) {
        UpdateHover(point);
    }
}

void SCompareSplit::MouseRelease(const QPoint& point, Qt::MouseButton button)
{
    if (!Usable() || !GUI::IsLeftButton(button))
        return;
    hover = false;
    dragging = false;
    grabOffset = QPoint(0, 0);
    // Hover is measured again at the release point, so the line stays lit when the release happens
    // over it.
    UpdateHover(point);
}

void SCompareSplit::MouseLeave()
{
    if (!Usable())
        return;
    hover = false;
    dragging = false;
    grabOffset = QPoint(0, 0);
}
