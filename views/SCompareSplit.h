#pragma once
// The split line of the comparison view: its orientation and place across the
// fitted image, the image rectangle inside the label, and the hover and drag
// state of the mouse. It hands the line's ends to the renderer as fractions of
// the image, paints the line and the image frame, and turns mouse events into
// new positions.
#include "toolkit/Helper_Bounded.h"

#include <QLineF>
#include <QPoint>
#include <utility>

class QPainter;

struct SCompareSplit
{
    enum EOrientation : int32_t
    {
        eNone = 0,
        eVertical = 1,
        eHorizontal = 2,
        eDiagonal1 = 3, // parallel to top-right .. bottom-left
        eDiagonal2 = 4, // parallel to top-left .. bottom-right
    };

    bool hover = false;
    bool dragging = false;
    int32_t orientation = eNone;
    QPoint grabOffset;                 // press point minus the line's centre when grabbed
    SBoundedValue<float> position;     // 0..1 along the travel path
    SBoundedRect imageRect;            // right and bottom are the last image column and row

    // Everything back to a new split: no orientation, position 0, no image.
    void Reset();
    // The label's fitted image; under 10 pixels either way leaves the split
    // unusable until the next call.
    void SetImageRect(const SBoundedRect& fitted);
    bool Usable() const { return imageRect.Width() > 0 && imageRect.Height() > 0; }

    QLineF BaseLine() const;
    float TravelLength() const;
    // The current line in label pixels, clipped onto the image rectangle;
    // both ends (0, 0) when unusable.
    std::pair<QPoint, QPoint> Line() const;
    static std::pair<QPoint, QPoint> ClipLine(std::pair<QPoint, QPoint> line, const SBoundedRect& rect);
    QPoint Center() const;
    // Signed so that position - DistanceTo(p) / TravelLength() puts the line through p.
    float DistanceTo(const QPoint& point) const;
    // The line's ends as fractions of the image rectangle, for the renderer.
    std::pair<SBoundedPointF, SBoundedPointF> LineFractions() const;

    void Paint(QPainter& painter) const;
    void PaintLine(QPainter& painter) const;

    void MousePress(const QPoint& point, Qt::MouseButton button);
    void MouseMove(const QPoint& point, bool noButtonHeld);
    void MouseRelease(const QPoint& point, Qt::MouseButton button);
    // The mouse left the label: no hover, no grab.
    void MouseLeave();

private:
    bool Inside(const QPoint& point) const;
    void UpdateHover(const QPoint& point);
    void Grab(const QPoint& point);
};
