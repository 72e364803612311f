/*
 * Implements the overlay drawing helpers: outlines, frames, polygons, circles, arcs and crosses,
 * plus shadowed forms that all go through paintWithShadow. Every public helper first checks
 * canPaint and returns quietly on a painter it cannot use, and most also refuse a zero or negative
 * size. Helpers that save and restore the painter leave its pen and brush as they were.
 * DrawCircle, DrawArc and DrawCross draw with whatever pen and brush the caller set. Small pixmap
 * and mouse-button predicates close the file.
 */
#include "GUI_Painting.h"

#include "Helper_Numbers.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <cmath>
#include <functional>

namespace GUI {
namespace {
bool canPaint(const QPainter* painter)
{
    // isActive is false before begin() and after end(), when drawing would only produce warnings.
    return painter && painter->isActive();
}

QRect circleCorners(const QPoint& centre, int radius)
{
    // QRect counts both corner pixels, so radius 5 at (10, 10) gives corners (5, 5) and (15, 15),
    // a box 11 pixels wide.
    return QRect(QPoint(centre.x() - radius, centre.y() - radius), QPoint(centre.x() + radius, centre.y() + radius));
}

QRectF circleCornersF(const QPointF& centre, float radius)
{
    // The float box is exactly 2 * radius wide: radius 5 at (10, 10) spans x 5 to 15, width 10.
    return QRectF(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);
}

// The shadow scheme: the shape drawn by draw(offset), first shifted by (1, 1)
// in the shadow colour, then in place with the painter's own pen.
void paintWithShadow(QPainter* painter, int width, const std::function<void(const QPoint&)>& draw)
{
    // The save/restore pair undoes both pen changes even if draw alters the painter.
    painter->save();
    const QPen pen = painter->pen();
    QPen shadow = pen;
    shadow.setColor(QColor(ShadowColor));
    // A width of 0 or less keeps the caller's pen width for the shadow too.
    if (width > 0)
        shadow.setWidth(width);
    painter->setPen(shadow);
    // Shadow first, so the shape in the caller's pen lies on top where the two overlap.
    draw(QPoint(1, 1));
    painter->setPen(pen);
    draw(QPoint(0, 0));
    painter->restore();
}
} // namespace

void DrawRectOutline(QPainter* painter, const QRect& rect, const QColor& colour)
{
    if (!canPaint(painter) || rect.left() > rect.right() || rect.top() > rect.bottom())
        return;
    painter->save();
    painter->setPen(QPen(colour));
    // Without this the caller's brush would fill the rectangle.
    painter->setBrush(Qt::NoBrush);
    // The smaller rectangle keeps a one-pixel outline inside rect: for a 10x10 rect at (0, 0) the
    // outline covers pixels 0 to 9.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void DrawRectFrame(QPainter* painter, const QRect& rect, const QColor& colour)
{
    DrawRectOutline(painter, rect, colour);
}

void DrawBevelFrame(QPainter* painter, const QRect& rect, const QColor& light, const QColor& dark)
{
    if (!canPaint(painter) || !rect.isValid())
        return;
    painter->save();
    // Dark right and bottom edges go first and light top and left edges last. The light lines
    // therefore win at the top-right and bottom-left corners that both colours share.
    painter->setPen(dark);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(light);
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->drawLine(rect.topLeft(), rect.bottomLeft());
    painter->restore();
}

void DrawPolygon(QPainter* painter, const QPoint* points, int count)
{
    if (!canPaint(painter) || !points || count <= 0)
        return;
    painter->save();
    // With odd-even fill, the areas where a self-crossing polygon overlaps itself are left
    // unfilled.
    painter->drawPolygon(points, count, Qt::OddEvenFill);
    painter->restore();
}

void DrawCircle(QPainter* painter, const QPoint& centre, int radius)
{
    if (!canPaint(painter) || radius <= 0)
        return;
    painter->drawEllipse(circleCorners(centre, radius));
}

void DrawCircleF(QPainter* painter, const QPointF& centre, float radius)
{
    if (!canPaint(painter) || !(radius > 0.0f))
        return;
    painter->drawEllipse(circleCornersF(centre, radius));
}

void DrawArc(QPainter* painter, const QPoint& centre, int radius, int startAngle, int spanAngle)
{
    if (!canPaint(painter) || radius < 1)
        return;
    // QPainter takes angles in sixteenths of a degree, so 90 becomes 1440.
    painter->drawArc(circleCorners(centre, radius), startAngle * 16, spanAngle * 16);
}

void DrawArcF(QPainter* painter, const QPointF& centre, float radius, float startAngle, float spanAngle)
{
    if (!canPaint(painter) || !(radius > 0.0f))
        return;
    // The angles are rounded to whole sixteenths: 22.5 degrees becomes 360.
    painter->drawArc(circleCornersF(centre, radius), Helper::Round(startAngle * 16.0f), Helper::Round(spanAngle * 16.0f));
}

void DrawCross(QPainter* painter, const QPointF& centre, float size)
{
    if (!canPaint(painter))
        return;
    // Snapping the centre keeps both strokes on whole pixels. Size 6 at (10.4, 7.6) draws (7, 5)
    // to (13, 11) and (13, 5) to (7, 11).
    const float cx = float(Helper::Round(float(centre.x())));
    const float cy = float(Helper::Round(float(centre.y())));
    const float h = size / 2.0f;
    painter->drawLine(QPointF(cx - h, cy - h), QPointF(cx + h, cy + h));
    painter->drawLine(QPointF(cx + h, cy - h), QPointF(cx - h, cy + h));
}

void DrawShadowedLine(QPainter* painter, const QLine& line, int width)
{
    if (!canPaint(painter))
        return;
    paintWithShadow(painter, width, [&](const QPoint& offset) { painter->drawLine(line.translated(offset)); });
}

void DrawShadowedCircle(QPainter* painter, const QPoint& centre, int radius, int width)
{
    if (!canPaint(painter) || radius <= 0)
        return;
    // DrawCircle keeps the painter's current pen, so each copy uses the pen that paintWithShadow
    // set for it.
    paintWithShadow(painter, width, [&](const QPoint& offset) { DrawCircle(painter, centre + offset, radius); });
}

void DrawShadowedArc(QPainter* painter, const QPoint& centre, int radius, int startAngle, int spanAngle, int width)
{
    if (!canPaint(painter) || radius < 1)
        return;
    paintWithShadow(painter, width,
             [&](const QPoint& offset) { DrawArc(painter, centre + offset, radius, startAngle, spanAngle); });
}

void DrawShadowedArcInRect(QPainter* painter, const QRect& rect, int startAngle, int spanAngle, int width)
{
    if (!canPaint(painter))
        return;
    paintWithShadow(painter, width, [&](const QPoint& offset) {
        // Unlike DrawShadowedArc, the rectangle is used as given, with no size check.
        painter->drawArc(rect.translated(offset), startAngle * 16, spanAngle * 16);
    });
}

void DrawShadowedCross(QPainter* painter, const QPointF& centre, float size, int width)
{
    if (!canPaint(painter))
        return;
    paintWithShadow(painter, width, [&](const QPoint& offset) { DrawCross(painter, centre + QPointF(offset), size); });
}

void DrawShadowedText(QPainter* painter, int x, int y, const QString& text)
{
    if (!canPaint(painter))
        return;
    // Width 0 keeps the pen width; text takes only the pen's colour.
    paintWithShadow(painter, 0, [&](const QPoint& offset) { painter->drawText(x + offset.x(), y + offset.y(), text); });
}

bool HasPixmap(const QPixmap* pixmap)
{
    // A null pointer and an empty pixmap both count as no pixmap.
    return pixmap && !pixmap->isNull();
}

bool IsLeftButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton;
}

bool IsRightButton(Qt::MouseButton button)
{
    return button == Qt::RightButton;
}

bool IsLeftButtonHeld(Qt::MouseButtons buttons)
{
    // Holds while the left button is down, even when other buttons are held too.
    return buttons.testFlag(Qt::LeftButton);
}
} // namespace GUI
