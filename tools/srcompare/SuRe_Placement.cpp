/*
 * Pure size arithmetic for the comparison view, with no widget state; everything is derived from
 * the processed size W x H and the display or view size. SuReCanvas and SuReScrollLimits feed
 * SuReRadarApplies, which places the canvas at the two extreme scroll offsets and measures what
 * stays visible through SuReRelativeRegion. SuReSetCenter clamps a wanted offset through the same
 * limits and reports where the centre actually lands.
 */
#include "SuRe_Placement.h"

#include "toolkit/Helper_Geometry.h"

#include <algorithm>
#include <cmath>

bool SuReIsSideBySide(int displayType)
{
    return displayType == 2 || displayType == 3;
}

int SuReRound(double value)
{
    // std::lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    return int(std::lround(value));
}

QRect SuReCanvas(int W, int H, int displayType)
{
    // A negative size gives an empty rectangle. A zero size gives a rectangle with no area.
    if (W < 0 || H < 0)
        return QRect();
    return QRect(0, 0, SuReIsSideBySide(displayType) ? 2 * W : W, H);
}

QRect SuReDisplayArea(int W, int H, int viewWidth, int viewHeight)
{
    // The width limit is always 2W, whatever the display type.
    return QRect(0, 0, std::min(2 * W, viewWidth), std::min(H, viewHeight));
}

QPoint SSuReScrollLimits::clamp(const QPoint& offset) const
{
    // The lower bound is the smaller of the two limits, so std::clamp keeps a valid range even
    // when lowest exceeds highest. For example, with lowestX 50 and highestX 0 the range is [0,
    // 0].
    return QPoint(std::clamp(offset.x(), std::min(lowestX, highestX), highestX),
                  std::clamp(offset.y(), std::min(lowestY, highestY), highestY));
}

SSuReScrollLimits SuReScrollLimits(int displayType, int W, int H, int displayWidth, int displayHeight)
{
    SSuReScrollLimits limits;
    // For example, with W 1000 and display width 800, lowestX is 400 - 1000 = -600, and highestX
    // is 400 for split types or 0 side by side.
    limits.lowestX = displayWidth / 2 - W;
    limits.highestX = SuReIsSideBySide(displayType) ? 0 : displayWidth / 2;
    limits.lowestY = displayHeight - H;
    limits.highestY = 0;
    return limits;
}

SSuReCentring SuReSetCenter(int displayType, int W, int H, const QRect& displayArea, const QPointF& point,
                            const SSuReCentring& current)
{
    if (W < 1 || H < 1)
        return current;
    const int dw = displayArea.width();
    const int dh = displayArea.height();
    // The anchor is the middle of the display area for split types and the middle of its left half
    // for side by side.
    const QPoint anchor(SuReIsSideBySide(displayType) ? dw / 4 : dw / 2, dh / 2);
    // For example, split with W 1000, dw 800 and x 0.5: p is 500, the anchor is 400 and the offset
    // is -100, inside [-600, 400].
    const QPoint p(std::clamp(SuReRound(W * point.x()), 0, W - 1), std::clamp(SuReRound(H * point.y()), 0, H - 1));
    SSuReCentring result;
    result.offset = SuReScrollLimits(displayType, W, H, dw, dh).clamp(anchor - p);
    const QPoint centre = anchor - result.offset;
    // The centre is recomputed from the clamped offset, so it can differ from the request. For
    // example, side by side with x 0.0 wants offset 200, which is clamped to 0, giving a centre of
    // 200/1000 = 0.2.
    result.centre = QPointF(double(std::clamp(centre.x(), 0, W - 1)) / W, double(std::clamp(centre.y(), 0, H - 1)) / H);
    return result;
}

SSuReRegion SuReRelativeRegion(const QRect& canvas, const QPoint& canvasPosition, const QRect& visiblePart,
                               bool inclusive)
{
    // Not inclusive drops one pixel from each size, to match rectangles with inclusive corners.
    const int shrink = inclusive ? 0 : 1;
    const int cw = canvas.width() - shrink;
    const int ch = canvas.height() - shrink;
    SSuReRegion region;
    if (cw <= 0 || ch <= 0)
        return region;
    // A negative position means the canvas has scrolled left or up. Its magnitude is the number of
    // hidden pixels, capped at the canvas size.
    const int dx = std::min(canvasPosition.x() < 0 ? -canvasPosition.x() : 0, cw);
    const int dy = std::min(canvasPosition.y() < 0 ? -canvasPosition.y() : 0, ch);
    const int ex = std::min(visiblePart.width() - shrink + dx, cw);
    const int ey = std::min(visiblePart.height() - shrink + dy, ch);
    const double left = std::clamp(double(dx) / cw, 0.0, 1.0);
    const double top = std::clamp(double(dy) / ch, 0.0, 1.0);
    region.left = left;
    region.top = top;
    // For example, with cw 999, position -100 and a visible width of 800: dx is 100 and ex is
    // min(899, 999) = 899, so left is about 0.1 and width about 0.8.
    region.width = std::clamp(double(ex) / cw, 0.0, 1.0) - left;
    region.height = std::clamp(double(ey) / ch, 0.0, 1.0) - top;
    return region;
}

bool SuReRadarApplies(int displayType, int W, int H, const QRect& displayArea)
{
    const QRect canvas = SuReCanvas(W, H, displayType);
    if (canvas.isEmpty() || displayArea.isEmpty())
        return false;
    const SSuReScrollLimits limits =
        SuReScrollLimits(displayType, W, H, displayArea.width(), displayArea.height());
    double smallest = 1.0;
    // Only the two extreme offsets are tried, and the smallest visible fraction of width or height
    // is kept.
    for (const QPoint offset : {QPoint(limits.lowestX, limits.lowestY), QPoint(limits.highestX, limits.highestY)}) {
        const QRect placed = canvas.translated(offset);
        const SSuReRegion region = SuReRelativeRegion(canvas, placed.topLeft(), placed & displayArea, false);
        smallest = std::min({smallest, region.width, region.height});
    }
    return smallest < 0.95;
}

QRect SuReRadarRect(int displayType, int W, int H, int viewWidth, int viewHeight)
{
    if (W < 1 || H < 1 || viewWidth < 1 || viewHeight < 1)
        return QRect();
    // The image's W:H aspect is fitted into a box a quarter of the view's size.
    const QSize size = Helper::FitSizeToAspect(QSize(SuReRound(0.25 * viewWidth), SuReRound(0.25 * viewHeight)),
                                               QSize(W, H), 0);
    const int y = viewHeight - 1 - size.height() - 29;
    // The radar sits on the right for types 0 and 2, the same types that put the processed caption
    // on the left.
    const int x = (displayType == 0 || displayType == 2) ? viewWidth - 1 - size.width() - 29 : 42;
    return QRect(QPoint(x, y), size);
}
