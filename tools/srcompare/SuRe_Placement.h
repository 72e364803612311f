#pragma once
// The comparison view's placement arithmetic as plain functions of the sizes:
// canvas, display area, scroll limits, centring, relative regions and the
// overview rectangle. Rectangles have inclusive corners.
#include <QPoint>
#include <QPointF>
#include <QRect>

// Display types 2 and 3 show both images side by side.
bool SuReIsSideBySide(int displayType);
// Halves away from zero.
int SuReRound(double value);

// The processed image's W x H, twice as wide for the side-by-side types.
QRect SuReCanvas(int W, int H, int displayType);
// (0, 0) to (min(2W, view width) - 1, min(H, view height) - 1).
QRect SuReDisplayArea(int W, int H, int viewWidth, int viewHeight);

struct SSuReScrollLimits
{
    int lowestX = 0;
    int highestX = 0;
    int lowestY = 0;
    int highestY = 0;
    QPoint clamp(const QPoint& offset) const;
};
// Split types: each image edge can reach the centre line; side by side: the
// region never leaves the image.
SSuReScrollLimits SuReScrollLimits(int displayType, int W, int H, int displayWidth, int displayHeight);

struct SSuReCentring
{
    QPoint offset;
    QPointF centre;
};
// Puts the relative point (cx, cy) on the centre line (split) or the middle
// of the left half (side by side) as far as the limits allow. With W or H
// below 1 the current offset and centre are kept.
SSuReCentring SuReSetCenter(int displayType, int W, int H, const QRect& displayArea, const QPointF& point,
                            const SSuReCentring& current);

struct SSuReRegion
{
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};
// The part of the canvas that the visible part shows, relative to the canvas;
// not inclusive takes both one pixel smaller on the right and at the bottom.
SSuReRegion SuReRelativeRegion(const QRect& canvas, const QPoint& canvasPosition, const QRect& visiblePart,
                               bool inclusive);
// Whether less than 95 % of the image can be seen one way or the other.
bool SuReRadarApplies(int displayType, int W, int H, const QRect& displayArea);

// The overview rectangle in widget coordinates, fitted into a quarter of the
// view: 29 pixels from the view's bottom and, for the types 0 and 2, from its
// right edge; 42 pixels from the left for the types 1 and 3.
QRect SuReRadarRect(int displayType, int W, int H, int viewWidth, int viewHeight);
