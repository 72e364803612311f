#pragma once
// Overlay painting shared by the image labels (crop frames, shapes, brushes,
// comparison lines, timeline marks). The Shadowed forms draw the shape twice:
// a dark copy one pixel right and down, then the shape with the painter's own
// pen, so overlays stay visible on light and dark content. Every helper
// refuses a null painter or a painter without a device.
#include <QColor>
#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;
class QPixmap;

namespace GUI {
// The colour of every shadow copy.
constexpr QRgb ShadowColor = 0x2E2E2E;

void DrawRectOutline(QPainter* painter, const QRect& rect, const QColor& colour);
// The same outline under the name the comparison view's overview uses.
void DrawRectFrame(QPainter* painter, const QRect& rect, const QColor& colour);
void DrawBevelFrame(QPainter* painter, const QRect& rect, const QColor& light, const QColor& dark);
void DrawPolygon(QPainter* painter, const QPoint* points, int count);
void DrawCircle(QPainter* painter, const QPoint& centre, int radius);
void DrawCircleF(QPainter* painter, const QPointF& centre, float radius);
// Angles in degrees, counter-clockwise from three o'clock.
void DrawArc(QPainter* painter, const QPoint& centre, int radius, int startAngle, int spanAngle);
void DrawArcF(QPainter* painter, const QPointF& centre, float radius, float startAngle, float spanAngle);
// An X around the centre rounded to whole pixels, half-length size / 2.
void DrawCross(QPainter* painter, const QPointF& centre, float size);

// width > 0 widens the shadow pen only; the shape keeps the pen's own width.
void DrawShadowedLine(QPainter* painter, const QLine& line, int width);
void DrawShadowedCircle(QPainter* painter, const QPoint& centre, int radius, int width);
void DrawShadowedArc(QPainter* painter, const QPoint& centre, int radius, int startAngle, int spanAngle, int width);
void DrawShadowedArcInRect(QPainter* painter, const QRect& rect, int startAngle, int spanAngle, int width);
void DrawShadowedCross(QPainter* painter, const QPointF& centre, float size, int width);
void DrawShadowedText(QPainter* painter, int x, int y, const QString& text);

// Predicates of the labels' mouse handlers.
bool HasPixmap(const QPixmap* pixmap);
bool IsLeftButton(Qt::MouseButton button);
bool IsRightButton(Qt::MouseButton button);
bool IsLeftButtonHeld(Qt::MouseButtons buttons);
} // namespace GUI
