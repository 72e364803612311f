/*
 * Draws and hit-tests a single crop handle for CCropSelection. The owner writes the handle's
 * position and enabled flag, and UpdateHover and IsHit decide the hover state through
 * CropGeometry::HandleHit, using the owner's unit and whether the pointer lies inside the crop.
 * Paint picks a shape by the mask: the four two-flag corner masks get an L bracket mirrored by
 * sign, and other masks except the centre get an edge bar. Both shapes are polygons of fixed
 * offsets, scaled by the unit and added to the handle's position.
 */
#include "CCropHandle.h"

#include "CCropSelection.h"
#include "CropGeometry.h"
#include "toolkit/GUI_Painting.h"

#include <QPainter>

#include <array>

CCropHandle::CCropHandle(CCropSelection* owner, int index, int mask) : m_pOwner(owner), m_iIndex(index), m_iMask(mask)
{
}

void CCropHandle::Clear()
{
    m_bEnabled = false;
    m_bHovered = false;
    m_bDragging = false;
    m_Position = QPoint();
    m_DragOffset = QPoint();
}

void CCropHandle::UpdateHover(const QPoint& pointer, bool buttonsHeld)
{
    // A dragged handle keeps its hover flag, and so does every handle while a button is held, so a
    // press that slides off a handle does not clear it.
    if (!m_bEnabled || m_bDragging || buttonsHeld)
        return;
    m_bHovered = IsHit(pointer);
}

bool CCropHandle::IsHit(const QPoint& pointer) const
{
    const CropGeometry::SHandlePlace place{m_Position, m_bEnabled};
    return CropGeometry::HandleHit(m_iIndex, place, pointer, m_pOwner->Unit(), m_pOwner->IsInsideCrop(pointer));
}

void CCropHandle::Paint(QPainter* painter, int unit) const
{
    // Disabled handles and the centre draw nothing; the centre still goes through IsHit and the
    // drag code like the others.
    if (!painter || !m_bEnabled || m_iMask == CropGeometry::eCENTRE)
        return;
    painter->save();
    // Hover brightens both the outline and the fill.
    painter->setPen(QPen(m_bHovered ? QColor(64, 64, 64) : QColor(32, 32, 32), 1, Qt::SolidLine));
    painter->setBrush(m_bHovered ? QColor(255, 255, 255) : QColor(160, 160, 160));
    using namespace CropGeometry;
    switch (m_iMask) {
    // sx and sy mirror the top-left bracket: -1 on x flips it for a right corner, -1 on y for a
    // bottom one, so the arms always point into the crop.
    case eLEFT | eTOP: DrawCornerBracket(painter, unit, 1, 1); break;
    case eRIGHT | eTOP: DrawCornerBracket(painter, unit, -1, 1); break;
    case eRIGHT | eBOTTOM: DrawCornerBracket(painter, unit, -1, -1); break;
    case eLEFT | eBOTTOM: DrawCornerBracket(painter, unit, 1, -1); break;
    // Single-edge masks draw a bar.
    default: DrawEdgeBar(painter, unit); break;
    }
    painter->restore();
}

void CCropHandle::DrawEdgeBar(QPainter* painter, int u) const
{
    // A bar 2u across and 6u along its edge with chamfered corners; the
    // offsets are written for a vertical bar and swapped for a horizontal one.
    const std::array<QPoint, 8> offsets = {QPoint(-u, 2 - 3 * u),    QPoint(2 - u, -3 * u), QPoint(u - 2, -3 * u),
                                           QPoint(u, 2 - 3 * u),     QPoint(u, 3 * u - 2),  QPoint(u - 2, 3 * u),
                                           QPoint(2 - u, 3 * u),     QPoint(-u, 3 * u - 2)};
    // Left and right bars run vertically; top and bottom bars swap x and y so the bar lies along
    // its edge.
    const bool vertical = m_iMask == CropGeometry::eLEFT || m_iMask == CropGeometry::eRIGHT;
    std::array<QPoint, 8> points;
    for (size_t i = 0; i < offsets.size(); ++i) {
        // With u = 4 the bar spans -4..4 across and -12..12 along, corners cut by 2; the first
        // offset (-4, -10) becomes (-10, -4) for a top or bottom bar.
        const QPoint o = vertical ? offsets[i] : QPoint(offsets[i].y(), offsets[i].x());
        points[i] = m_Position + o;
    }
    GUI::DrawPolygon(painter, points.data(), int(points.size()));
}

void CCropHandle::DrawCornerBracket(QPainter* painter, int u, int sx, int sy) const
{
    // An L whose arms reach 3u into the crop, written for the top-left corner.
    const std::array<QPoint, 11> offsets = {
        QPoint(2 - u, -u),     QPoint(3 * u - 2, -u), QPoint(3 * u, 2 - u),    QPoint(3 * u, u - 2),
        QPoint(3 * u - 2, u),  QPoint(u, u),          QPoint(u, 3 * u - 2),    QPoint(u - 2, 3 * u),
        QPoint(2 - u, 3 * u),  QPoint(-u, 3 * u - 2), QPoint(-u, 2 - u)};
    std::array<QPoint, 11> points;
    for (size_t i = 0; i < offsets.size(); ++i)
        points[i] = m_Position + QPoint(offsets[i].x() * sx, offsets[i].y() * sy);
    GUI::DrawPolygon(painter, points.data(), int(points.size()));
}
