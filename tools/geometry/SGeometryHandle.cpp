/*
 * Places a shape's resize handles on its pixel rectangle, shows each one only where it has room
 * beside the centre, sizes its hit area from the spacing to its neighbours, and turns a drag into
 * a half size measured from the centre.
 */
#include "tools/geometry/SGeometryHandle.h"

#include "tools/geometry/CGeometry.h"
#include "tools/geometry/CGeometryLabel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
// Whether a handle at `edge` fits beside the centre: 22 px when the edge is
// clipped at the image border (the handle would leave the image), else 10.
bool GeometryHandleSideFits(int distance, bool clipped) { return distance >= (clipped ? 22 : 10); }

// The handle row or column: edge handles sit on an edge, the others on the centre.
bool GeometryHandlePlace(int low, int high, int centre, int imageLow, int imageHigh, bool lowFlag, bool highFlag,
                         int* place)
{
    if (lowFlag) {
        *place = low;
        return GeometryHandleSideFits(centre - low, low == imageLow);
    }
    if (highFlag) {
        *place = high;
        return GeometryHandleSideFits(high - centre, high == imageHigh);
    }
    *place = centre;
    // Handles on the middle of a side need a half extent of at least 43 px: a span from 100 to 180
    // with centre 140 has 40, so they hide there.
    return std::max(centre - low, high - centre) >= 43;
}
} // namespace

int GeometryDistance(const QPoint& a, const QPoint& b)
{
    const float dx = float(a.x() - b.x()), dy = float(a.y() - b.y());
    // (3, 4) gives 5, and (1, 1) gives 1.41, truncated to 1.
    return int(std::sqrt(dx * dx + dy * dy));
}

void SGeometryHandle::Update(const QRect& r, const QPoint& c, const QRect& image)
{
    // Hidden first, so invalid rectangles leave the handle hidden.
    bVisible = false;
    if (!r.isValid() || !image.isValid())
        return;
    int x = 0, y = 0;
    const bool fitsX = GeometryHandlePlace(r.left(), r.right(), c.x(), image.left(), image.right(), iSides & eLEFT,
                                           iSides & eRIGHT, &x);
    const bool fitsY = GeometryHandlePlace(r.top(), r.bottom(), c.y(), image.top(), image.bottom(), iSides & eTOP,
                                           iSides & eBOTTOM, &y);
    position = QPoint(x, y);
    bVisible = fitsX && fitsY;
}

int SGeometryHandle::HitRadius() const
{
    int d = INT_MAX;
    const QPoint c = pShape->CentrePixel();
    if (iSides == eLEFT || iSides == eRIGHT)
        d = std::abs(position.x() - c.x());
    else if (iSides == eTOP || iSides == eBOTTOM)
        d = std::abs(position.y() - c.y());
    for (int k = 0; k < 8; ++k) {
        const SGeometryHandle& other = pShape->Handle(k);
        if (&other == this || !other.bVisible)
            continue;
        // Handles with the same vertical flags share a row and limit the radius by x distance;
        // those with the same horizontal flags share a column and limit it by y distance.
        if ((other.iSides & (eTOP | eBOTTOM)) == (iSides & (eTOP | eBOTTOM)))
            d = std::min(d, std::abs(position.x() - other.position.x()));
        if ((other.iSides & (eLEFT | eRIGHT)) == (iSides & (eLEFT | eRIGHT)))
            d = std::min(d, std::abs(position.y() - other.position.y()));
    }
    if (d == INT_MAX)
        return 30;
    // Neighbours 60 px apart give 29, 15 px gives 6, which is raised to 10, and no measured
    // neighbour gives 30.
    return std::clamp(std::max(d, 0) / 2 - 1, 10, 30);
}

bool SGeometryHandle::IsHit(const QPoint& p) const { return GeometryDistance(position, p) <= HitRadius(); }

void SGeometryHandle::MouseMove(const QPoint& pointer, Qt::MouseButtons buttons)
{
    const CGeometryLabel* canvas = pShape->Canvas();
    if (!bVisible || !canvas || !canvas->ImageRect().isValid())
        return;
    const QPoint p = pointer - dragOffset;
    if (bDragging) {
        const QPoint c = pShape->CentrePixel();
        QPoint half = pShape->HalfSizePixel();
        // The dragged side's half size is the pointer's distance from the centre, at least 11:
        // with centre x 200, pointer x 150 gives 50 and pointer x 195 gives 11.
        if (iSides & eLEFT)
            half.setX(std::max(c.x() - p.x(), 11));
        else if (iSides & eRIGHT)
            half.setX(std::max(p.x() - c.x(), 11));
        if (iSides & eTOP)
            half.setY(std::max(c.y() - p.y(), 11));
        else if (iSides & eBOTTOM)
            half.setY(std::max(p.y() - c.y(), 11));
        pShape->SetHalfSizePixel(half.x(), half.y());
    } else if (buttons == Qt::NoButton) {
        // Hover changes only while no button is held, and only inside the canvas's handle area.
        bHovered = canvas->IsInHandleArea(p) && IsHit(p);
    }
}
