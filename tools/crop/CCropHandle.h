#pragma once
// One of the nine grips of the crop selection: a corner, an edge or the
// centre, with its place, its hover and drag state, and its drawing.
#include <QPoint>

class CCropSelection;
class QPainter;

class CCropHandle
{
public:
    CCropHandle(CCropSelection* owner, int index, int mask);

    // Flags, position and drag offset back to their start.
    void Clear();
    // The hover flag from the pointer, for an enabled handle that is not
    // dragged and only while no button is held.
    void UpdateHover(const QPoint& pointer, bool buttonsHeld);
    // Whether the pointer hits this handle (see CropGeometry::HandleHit).
    bool IsHit(const QPoint& pointer) const;
    // Draws an enabled edge bar or corner bracket; the centre is not drawn.
    void Paint(QPainter* painter, int unit) const;

    CCropSelection* m_pOwner;
    int m_iIndex;
    bool m_bEnabled = false;
    bool m_bHovered = false;
    bool m_bDragging = false;
    int m_iMask;
    QPoint m_Position;
    QPoint m_DragOffset;

private:
    void DrawEdgeBar(QPainter* painter, int unit) const;
    void DrawCornerBracket(QPainter* painter, int unit, int sx, int sy) const;
};
