#pragma once
// One of the eight resize handles of a shape on the geometry canvas.
#include <QPoint>
#include <QRect>
#include <Qt>

class CGeometry;
class QPainter;

// Distance of two canvas points as the hit tests compare it: computed in
// float and truncated to whole pixels.
int GeometryDistance(const QPoint& a, const QPoint& b);

struct SGeometryHandle
{
    enum ESide { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8 };
    // The side flags of the eight handles: four corners, then four sides.
    static constexpr int SideFlags[8] = {3, 6, 12, 9, 1, 2, 4, 8};

    // Not shown, not hovered, not dragged, at the origin.
    void Reset()
    {
        bVisible = false;
        bHovered = false;
        bDragging = false;
        position = QPoint();
        dragOffset = QPoint();
    }

    // Places the handle on the shape rectangle r with centre c inside the
    // image rectangle; visible only where it fits beside the centre.
    void Update(const QRect& r, const QPoint& c, const QRect& image);
    // Half the spacing to the centre and the neighbours in its row and
    // column, within [10, 30] px.
    int HitRadius() const;
    bool IsHit(const QPoint& p) const;
    // Resizes the shape while dragged, else follows the hover.
    void MouseMove(const QPoint& pointer, Qt::MouseButtons buttons);

    // A bracket or bar around the position, white while hovered.
    void Paint(QPainter& painter) const;

    CGeometry* pShape = nullptr;
    int iSides = 0;
    bool bVisible = false;
    bool bHovered = false;
    bool bDragging = false;
    QPoint position;
    QPoint dragOffset;
};
