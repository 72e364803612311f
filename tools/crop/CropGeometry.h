#pragma once
// The geometry of the crop selection, free of widgets: the size unit, the nine
// handles with their places and hits, the edge ranges of a drag, the aspect
// rules and the moves. Everything is in view pixels and takes the unit and the
// rectangles as values, so the selection and its tests share one rule set.
#include "toolkit/Helper_Bounded.h"

#include <QPoint>

#include <array>

namespace CropGeometry {

// Edge masks of the handles; a corner has two bits.
enum EEdge : int { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8, eCENTRE = 16 };

constexpr int kHandleCount = 9;
constexpr int kCentreHandle = 8;

// The handles in their order: four corners, top, bottom, left, right, centre.
// When several are dragged at once the lowest index wins.
constexpr std::array<int, kHandleCount> kHandleMasks = {eLEFT | eTOP,    eRIGHT | eTOP, eRIGHT | eBOTTOM,
                                                         eLEFT | eBOTTOM, eTOP,          eBOTTOM,
                                                         eLEFT,           eRIGHT,        eCENTRE};

// The size unit of a screen width: width / 1440 * 3, rounded, at least 3.
int UnitForScreenWidth(int screenWidth);
// The hit distance of a handle: 3 units.
inline int HandleReach(int unit) { return 3 * unit; }
// The smallest crop width and height: 12 units and 4 pixels.
inline int SmallestExtent(int unit) { return 12 * unit + 4; }

// What the drag rules read of the crop record.
struct SRules
{
    int unit = 3;
    float aspect = -1.0f; // width / height; 0 or less is free
    bool symmetric = false;
};

struct SHandlePlace
{
    QPoint position;
    bool enabled = false;
};

// Places and enabled flags of the nine handles on the crop.
std::array<SHandlePlace, kHandleCount> PlaceHandles(const SBoundedRect& crop, int unit, float aspect);

// Whether the pointer hits a handle: an enabled edge or corner handle within
// the reach; the centre when the pointer is inside the cropped area.
bool HandleHit(int handle, const SHandlePlace& place, const QPoint& pointer, int unit, bool insideCrop);

// Width or height of zero or less.
bool IsEmpty(const SBoundedRect& rect);
bool SameValues(const SBoundedRect& a, const SBoundedRect& b);
// The point lies within the rectangle, edges included.
bool Contains(const SBoundedRect& rect, const QPoint& point);

// The largest rectangle of the aspect, centred in r; r itself when free.
SBoundedRect MaxAspectRect(const SBoundedRect& r, float aspect);

// Whether the crop differs from the uncropped state: with preset 1 (the
// image's own aspect) from the initial crop, otherwise from the image.
bool IsCropped(const SBoundedRect& image, const SBoundedRect& initial, const SBoundedRect& crop, int preset);

// The crop as fractions of the image rectangle; (0, 0, 1, 1) when not cropped.
SBoundedRectF RelativeCrop(const SBoundedRect& image, const SBoundedRect& crop, bool cropped);

// The bounds each edge may take in a drag.
struct SEdgeRanges
{
    int leftLow = 0, leftHigh = 0;
    int rightLow = 0, rightHigh = 0;
    int topLow = 0, topHigh = 0;
    int bottomLow = 0, bottomHigh = 0;
};
SEdgeRanges CalcEdgeRanges(const SBoundedRect& image, const SBoundedRect& crop, const SRules& rules);

// Plain edges of a rectangle under construction.
struct SEdges
{
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The edges of the mask set from the target, clamped into their ranges, and
// mirrored about the crop centre when symmetric.
SEdges ApplyDraggedEdge(const SEdges& r, int mask, const QPoint& target, const SEdgeRanges& ranges,
                        const SBoundedRect& crop, bool symmetric);
// The perpendicular extent made to follow a dragged edge under an aspect lock.
SEdges ApplyAspect(const SEdges& r, int mask, const SBoundedRect& image, const SBoundedRect& crop,
                   const SRules& rules);

// The crop moved by delta, slid back against the image borders with its size
// kept; unchanged for a zero delta or an empty crop or image.
SBoundedRect MoveBy(const SBoundedRect& image, const SBoundedRect& crop, const QPoint& delta);

// One step of a drag of the handle to the target (already clamped into the
// image): the centre moves the crop, the others move their edges.
SBoundedRect DragHandle(const SBoundedRect& image, const SBoundedRect& crop, int handle, const QPoint& handlePosition,
                        const QPoint& target, const SRules& rules);

} // namespace CropGeometry
