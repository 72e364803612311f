#pragma once
// One of the eight resize handles of a shape on the geometry canvas.
#include <QPoint>

class CGeometry;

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

    CGeometry* pShape = nullptr;
    int iSides = 0;
    bool bVisible = false;
    bool bHovered = false;
    bool bDragging = false;
    QPoint position;
    QPoint dragOffset;
};
