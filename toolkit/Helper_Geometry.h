#pragma once
// Distances, angles, aspect fitting and clamping of points and rectangles.
// QRect is used with its inclusive corners (width = right - left + 1).
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>

namespace Helper {
float Distance(const QPointF& p, const QPointF& q);
float DistanceSquared(const QPointF& p, const QPointF& q);
// Degrees counter-clockwise from the positive x axis (screen y grows down).
float AngleOfLine(const QPointF& from, const QPointF& to);
// Into [0, 360]: -30 -> 330, 360 -> 0, 720 -> 360.
float NormalizeAngle(float angle);
// Mode 1 keeps the width, mode 2 the height, any other fits inside.
QSize FitSizeToAspect(const QSize& size, const QSize& aspect, int mode);
QSizeF FitSizeFToAspect(const QSizeF& size, const QSizeF& aspect, int mode);
QSize MinSize(const QSize& a, const QSize& b);
QPoint MaxPoint(const QPoint& a, const QPoint& b);
QPoint ClampPoint(const QPoint& p, const QPoint& corner1, const QPoint& corner2);
QPointF ClampPointF(const QPointF& p, const QPointF& corner1, const QPointF& corner2);
void ClampRect(QRect& rect, const QRect& bounds);
bool IsRectLargerThan(const QRect& rect, const QSize& size);
QSize ToSize(const QSizeF& size, bool round);
void ZeroPointF(QPointF& point);
} // namespace Helper
