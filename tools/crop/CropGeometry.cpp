/*
 * Pure integer geometry for the crop selection: handle placement and hit tests, the allowed range
 * of each edge, and the result of dragging a handle or moving the crop. DragHandle is the entry
 * point for a drag. It computes the edge ranges from the image, the current crop and the rules,
 * applies the dragged edge, mirrors it when the rules are symmetric, fixes the other axis under an
 * aspect lock and finally clamps every edge into its range. A rules aspect that is not above 0
 * means free.
 */
#include "CropGeometry.h"

#include "toolkit/Helper_Numbers.h"

#include <algorithm>
#include <cmath>

namespace CropGeometry {

namespace {
// A rectangle's values as plain edges.
SEdges CropEdgesOf(const SBoundedRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// Centre of the crop as integer quotients.
QPoint CropCentreOf(const SBoundedRect& crop) { return {(crop.left + crop.right) / 2, (crop.top + crop.bottom) / 2}; }

// Horizontal bounds are clamped to the image's left and right edges, vertical bounds to its top
// and bottom edges.
void ClampRangesIntoImage(SEdgeRanges& g, const SBoundedRect& image)
{
    for (int* v : {&g.leftLow, &g.leftHigh, &g.rightLow, &g.rightHigh})
        *v = Helper::Clamp<int>(*v, image.left, image.right);
    for (int* v : {&g.topLow, &g.topHigh, &g.bottomLow, &g.bottomHigh})
        *v = Helper::Clamp<int>(*v, image.top, image.bottom);
}
} // namespace

int UnitForScreenWidth(int screenWidth)
{
    // Three units per 1440 screen pixels, never less than 3: 2880 gives 6 and 1280 gives 3.
    return std::max(3, Helper::Round(float(screenWidth) / 1440.0f * 3.0f));
}

std::array<SHandlePlace, kHandleCount> PlaceHandles(const SBoundedRect& crop, int unit, float aspect)
{
    const int L = SmallestExtent(unit);
    const int l = crop.left, t = crop.top, r = crop.right, b = crop.bottom;
    const int width = std::max(0, r - l);
    const int height = std::max(0, b - t);
    const int mx = (l + r) / 2;
    const int my = (t + b) / 2;
    // The order is fixed: corners 0 to 3, the top and bottom midpoints, the left and right
    // midpoints, then the centre. Corners turn off under an aspect lock; an edge handle turns off
    // when the crop is narrower than the smallest extent along that edge's axis.
    const bool corners = !(aspect > 0.0f) && width >= L && height >= L;
    const bool tall = height >= L;
    const bool wide = width >= L;
    return {{{{l, t}, corners},
             {{r, t}, corners},
             {{r, b}, corners},
             {{l, b}, corners},
             {{mx, t}, tall},
             {{mx, b}, tall},
             {{l, my}, wide},
             {{r, my}, wide},
             {{mx, my}, true}}};
}

bool HandleHit(int handle, const SHandlePlace& place, const QPoint& pointer, int unit, bool insideCrop)
{
    // The centre handle is hit anywhere inside the crop; the others within a circle of HandleReach
    // around their position.
    if (handle == kCentreHandle)
        return insideCrop;
    if (!place.enabled)
        return false;
    const float dx = float(pointer.x() - place.position.x());
    const float dy = float(pointer.y() - place.position.y());
    return std::sqrt(dx * dx + dy * dy) <= float(HandleReach(unit));
}

bool IsEmpty(const SBoundedRect& rect) { return rect.right - rect.left <= 0 || rect.bottom - rect.top <= 0; }

bool SameValues(const SBoundedRect& a, const SBoundedRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool Contains(const SBoundedRect& rect, const QPoint& point)
{
    // Every edge counts as inside.
    return point.x() >= rect.left && point.x() <= rect.right && point.y() >= rect.top && point.y() <= rect.bottom;
}

SBoundedRect MaxAspectRect(const SBoundedRect& r, float aspect)
{
    // The result is the largest rect of the given aspect centred in r. For 0,0,400,300, aspect 1
    // gives 50,0,350,300 and aspect 2 gives 0,50,400,250. With no aspect, or a height below 1, r
    // is returned as is.
    if (!(aspect > 0.0f) || r.bottom - r.top < 1)
        return r;
    const float W = float(std::max(0, r.right - r.left));
    const float H = float(std::max(0, r.bottom - r.top));
    float w = H * aspect;
    float h = H;
    if (W / H < aspect) {
        w = W;
        h = W / aspect;
    }
    const float offX = std::max(0.0f, (W - w) / 2.0f);
    const float offY = std::max(0.0f, (H - h) / 2.0f);
    SBoundedRect result = r;
    result.Set(Helper::Round(float(r.left) + offX), Helper::Round(float(r.top) + offY),
               Helper::Round(float(r.left) + w + offX), Helper::Round(float(r.top) + h + offY));
    return result;
}

SBoundedRectF RelativeCrop(const SBoundedRect& image, const SBoundedRect& crop, bool cropped)
{
    SBoundedRectF result;
    result.Set(0.0f, 0.0f, 1.0f, 1.0f);
    const float IW = float(std::max(0, image.right - image.left));
    const float IH = float(std::max(0, image.bottom - image.top));
    // When not cropped, or when the image is empty, the whole image (0,0 to 1,1) is returned.
    if (!cropped || IW <= 0.0f || IH <= 0.0f)
        return result;
    // Edges become fractions of the image: image 100,50 to 500,350 with crop 200,125 to 400,275
    // gives 0.25,0.25 to 0.75,0.75.
    result.Set(float(std::max(0, crop.left - image.left)) / IW, float(std::max(0, crop.top - image.top)) / IH,
               float(std::max(0, crop.right - image.left)) / IW, float(std::max(0, crop.bottom - image.top)) / IH);
    return result;
}

SEdgeRanges CalcEdgeRanges(const SBoundedRect& image, const SBoundedRect& crop, const SRules& rules)
{
    const int L = SmallestExtent(rules.unit);
    const float halfL = float(L) / 2.0f;
    SEdgeRanges g;
    const QPoint c = CropCentreOf(crop);
    if (!rules.symmetric) {
        // When free, each edge ranges from the image border to the opposite edge less the smallest
        // extent.
        g = {image.left, crop.right - L, crop.left + L, image.right,
             image.top,  crop.bottom - L, crop.top + L, image.bottom};
    } else {
        // When symmetric, an edge may go only as far as its mirror stays inside the image. Image 0
        // to 1000 with centre 300 allows the right edge up to 600.
        g.leftLow = 2 * c.x() - image.right;
        g.leftHigh = Helper::Round(float(c.x()) - halfL);
        g.rightLow = Helper::Round(float(c.x()) + halfL);
        g.rightHigh = 2 * c.x() - image.left;
        g.topLow = 2 * c.y() - image.bottom;
        g.topHigh = Helper::Round(float(c.y()) - halfL);
        g.bottomLow = Helper::Round(float(c.y()) + halfL);
        g.bottomHigh = 2 * c.y() - image.top;
    }
    ClampRangesIntoImage(g, image);
    const float a = rules.aspect;
    if (rules.symmetric && a > 0.0f) {
        const float dxMin = float(g.rightLow - g.leftHigh);
        const float dxMax = float(g.rightHigh - g.leftLow);
        const float dyMin = float(g.bottomLow - g.topHigh);
        const float dyMax = float(g.bottomHigh - g.topLow);
        const float cx = float(c.x());
        const float cy = float(c.y());
        // Under an aspect lock, each axis's minimum is raised to what the other axis's minimum
        // needs, and each maximum is lowered to what the other axis's maximum allows.
        if (dxMin / a < dyMin) {
            g.rightLow = Helper::Round(cx + dyMin * a / 2.0f);
            g.leftHigh = Helper::Round(cx - dyMin * a / 2.0f);
        }
        if (dyMax < dxMax / a) {
            g.rightHigh = Helper::Round(cx + dyMax * a / 2.0f);
            g.leftLow = Helper::Round(cx - dyMax * a / 2.0f);
        }
        if (dyMin < dxMin / a) {
            g.bottomLow = Helper::Round(cy + dxMin / a / 2.0f);
            g.topHigh = Helper::Round(cy - dxMin / a / 2.0f);
        }
        if (dxMax / a < dyMax) {
            g.bottomHigh = Helper::Round(cy + dxMax / a / 2.0f);
            g.topLow = Helper::Round(cy - dxMax / a / 2.0f);
        }
        ClampRangesIntoImage(g, image);
    }
    return g;
}

SEdges ApplyDraggedEdge(const SEdges& r, int mask, const QPoint& target, const SEdgeRanges& g,
                        const SBoundedRect& crop, bool symmetric)
{
    SEdges out = r;
    const QPoint c = CropCentreOf(crop);
    if (mask & eLEFT) {
        out.left = Helper::Clamp(target.x(), g.leftLow, g.leftHigh);
        // The mirror is taken around the centre of the crop before the drag: with centre 300,
        // dragging left to 250 puts right at 350.
        if (symmetric)
            out.right = Helper::Clamp(2 * c.x() - out.left, g.rightLow, g.rightHigh);
    }
    if (mask & eTOP) {
        out.top = Helper::Clamp(target.y(), g.topLow, g.topHigh);
        if (symmetric)
            out.bottom = Helper::Clamp(2 * c.y() - out.top, g.bottomLow, g.bottomHigh);
    }
    if (mask & eRIGHT) {
        out.right = Helper::Clamp(target.x(), g.rightLow, g.rightHigh);
        if (symmetric)
            out.left = Helper::Clamp(2 * c.x() - out.right, g.leftLow, g.leftHigh);
    }
    if (mask & eBOTTOM) {
        out.bottom = Helper::Clamp(target.y(), g.bottomLow, g.bottomHigh);
        if (symmetric)
            out.top = Helper::Clamp(2 * c.y() - out.bottom, g.topLow, g.topHigh);
    }
    return out;
}

SEdges ApplyAspect(const SEdges& r, int mask, const SBoundedRect& image, const SBoundedRect& crop,
                   const SRules& rules)
{
    SEdges out = r;
    const float a = rules.aspect;
    if (!(a > 0.0f))
        return out;
    const QPoint c = CropCentreOf(crop);
    const float cx = float(c.x());
    const float cy = float(c.y());
    const float h2 = float(SmallestExtent(rules.unit)) / 2.0f;
    if (mask & (eLEFT | eRIGHT)) {
        // After a horizontal edge moves, the height is set around the centre to (width + 1) / (2 *
        // aspect) on each side, kept between half the smallest extent and the room to the image.
        // For example, 199 wide at aspect 2 gives 50.
        const float room = float(std::min(image.bottom - c.y(), c.y() - image.top));
        const float half = Helper::Clamp(float(out.right - out.left + 1) / (2.0f * a), h2, room);
        const int oldHeight = out.bottom - out.top;
        out.top = Helper::Round(cy - half);
        out.bottom = Helper::Round(cy + half);
        // When not symmetric, the dragged edge is then set from the height before this change
        // times the aspect.
        if (!rules.symmetric) {
            if (mask & eLEFT)
                out.left = Helper::Round(float(out.right) - float(oldHeight + 1) * a);
            else
                out.right = Helper::Round(float(out.left) + float(oldHeight + 1) * a);
        }
    } else if (mask & (eTOP | eBOTTOM)) {
        const float room = float(std::min(image.right - c.x(), c.x() - image.left));
        // The vertical case mirrors this, except that the half-width is rounded before it is
        // clamped.
        const float half = Helper::Clamp(float(Helper::Round(a / 2.0f * float(out.bottom - out.top + 1))), h2, room);
        const int oldWidth = out.right - out.left;
        out.left = Helper::Round(cx - half);
        out.right = Helper::Round(cx + half);
        if (!rules.symmetric) {
            if (mask & eTOP)
                out.top = Helper::Round(float(out.bottom) - float(oldWidth + 1) / a);
            else
                out.bottom = Helper::Round(float(out.top) + float(oldWidth + 1) / a);
        }
    }
    return out;
}

SBoundedRect MoveBy(const SBoundedRect& image, const SBoundedRect& crop, const QPoint& delta)
{
    if (delta.isNull() || IsEmpty(crop) || IsEmpty(image))
        return crop;
    const int w = std::max(0, crop.right - crop.left);
    const int h = std::max(0, crop.bottom - crop.top);
    SEdges n{crop.left + delta.x(), crop.top + delta.y(), crop.right + delta.x(), crop.bottom + delta.y()};
    // The crop keeps its size and is pushed back inside. In an image 0 to 1000, a crop 900 to 980
    // moved by 50 ends at 920 to 1000.
    if (n.left < image.left) {
        n.left = image.left;
        n.right = n.left + w;
    }
    if (n.top < image.top) {
        n.top = image.top;
        n.bottom = n.top + h;
    }
    if (n.right > image.right) {
        n.right = image.right;
        n.left = n.right - w;
    }
    if (n.bottom > image.bottom) {
        n.bottom = image.bottom;
        n.top = n.bottom - h;
    }
    SBoundedRect result = crop;
    result.Set(n.left, n.top, n.right, n.bottom);
    return result;
}

SBoundedRect DragHandle(const SBoundedRect& image, const SBoundedRect& crop, int handle, const QPoint& handlePosition,
                        const QPoint& target, const SRules& rules)
{
    if (handle < 0 || handle >= kHandleCount || IsEmpty(image))
        return crop;
    // The centre handle moves the crop by the pointer's distance from that handle.
    if (handle == kCentreHandle)
        return MoveBy(image, crop, target - handlePosition);
    const SEdgeRanges g = CalcEdgeRanges(image, crop, rules);
    const int mask = kHandleMasks[size_t(handle)];
    SEdges r = CropEdgesOf(crop);
    // Under an aspect lock a corner changes nothing here, so only the final clamp below applies to
    // it.
    if (!(rules.aspect > 0.0f)) {
        r = ApplyDraggedEdge(r, mask, target, g, crop, rules.symmetric);
    } else if (handle > 3) {
        // Under an aspect lock the corners are off; an edge drags the other
        // direction along.
        r = ApplyDraggedEdge(r, mask, target, g, crop, rules.symmetric);
        r = ApplyAspect(r, mask, image, crop, rules);
    }
    SBoundedRect result = crop;
    // Every edge is clamped into its range once more, because ApplyAspect can leave the ranges.
    result.Set(Helper::Clamp(r.left, g.leftLow, g.leftHigh), Helper::Clamp(r.top, g.topLow, g.topHigh),
               Helper::Clamp(r.right, g.rightLow, g.rightHigh), Helper::Clamp(r.bottom, g.bottomLow, g.bottomHigh));
    return result;
}

bool IsCropped(const SBoundedRect& image, const SBoundedRect& initial, const SBoundedRect& crop, int preset)
{
    if (IsEmpty(image))
        return false;
    // With preset 1 the crop counts as cropped when it differs from the initial rect; with any
    // other preset, when it differs from the image rect. An empty image is never cropped.
    return !SameValues(crop, preset == 1 ? initial : image);
}

} // namespace CropGeometry
