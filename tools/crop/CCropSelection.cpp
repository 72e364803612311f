/*
 * Keeps the crop state of the crop view between mouse events and applies CropGeometry's rules to
 * it. InitFromImageRect fixes the image rectangle and starts the crop from it and the record's
 * aspect, while Reset empties everything so the next placement starts over. A press marks every
 * enabled hovered handle as dragged, moves reshape the crop through CropGeometry::DragHandle from
 * the first dragged handle, and release or leave ends every drag. Unit, aspect, symmetry and
 * preset are read from the window's crop record on each call, not stored.
 */
#include "CCropSelection.h"

#include "CCropLabel.h"
#include "CCropWindow.h"
#include "engine/core/MP_State.h"
#include "toolkit/GUI_Painting.h"
#include "toolkit/Helper_Geometry.h"

#include <QMouseEvent>
#include <QPainter>

CCropSelection::CCropSelection(CCropLabel* label) : m_pLabel(label)
{
    // One handle per entry of kHandleMasks; the index each one gets is its slot, used again by
    // HandleHit and DragHandle.
    for (int i = 0; i < CropGeometry::kHandleCount; ++i)
        m_Handles[size_t(i)] = std::make_unique<CCropHandle>(this, i, CropGeometry::kHandleMasks[size_t(i)]);
}

CCropSelection::~CCropSelection() = default;

void CCropSelection::Reset()
{
    m_ImageRect = SBoundedRect();
    m_InitialCrop = SBoundedRect();
    m_Crop = SBoundedRect();
    m_iSpiralOrientation = -1;
    for (auto& handle : m_Handles)
        handle->Clear();
}

void CCropSelection::InitFromImageRect(const SBoundedRect& viewImageRect)
{
    // Later calls change nothing until Reset empties the image rectangle.
    if (!CropGeometry::IsEmpty(m_ImageRect))
        return;
    // The view rectangle's right and bottom are exclusive; the selection's
    // image rectangle is inclusive and its own range.
    m_ImageRect = viewImageRect;
    // A view rectangle from 10 to 390 becomes 10..389, so the last pixel column counts as inside.
    m_ImageRect.SetRight(viewImageRect.right - 1);
    m_ImageRect.SetBottom(viewImageRect.bottom - 1);
    m_ImageRect.LimitToSelf();
    m_InitialCrop = CropGeometry::MaxAspectRect(m_ImageRect, Rules().aspect);
    m_Crop = m_InitialCrop;
}

void CCropSelection::PlaceHandles()
{
    // Without an image the handles keep their old places and flags.
    if (CropGeometry::IsEmpty(m_ImageRect))
        return;
    const auto places = CropGeometry::PlaceHandles(m_Crop, Unit(), Rules().aspect);
    for (size_t i = 0; i < places.size(); ++i) {
        m_Handles[i]->m_Position = places[i].position;
        m_Handles[i]->m_bEnabled = places[i].enabled;
    }
}

bool CCropSelection::IsCropped() const
{
    return CropGeometry::IsCropped(m_ImageRect, m_InitialCrop, m_Crop, Preset());
}

bool CCropSelection::IsInsideCrop(const QPoint& point) const
{
    // An uncropped selection reports no inside at all, both for double clicks and for the handle
    // hit tests.
    return IsCropped() && CropGeometry::Contains(m_Crop, point);
}

SBoundedRectF CCropSelection::RelativeCrop() const
{
    return CropGeometry::RelativeCrop(m_ImageRect, m_Crop, IsCropped());
}

void CCropSelection::MoveBy(const QPoint& delta)
{
    m_Crop = CropGeometry::MoveBy(m_ImageRect, m_Crop, delta);
}

bool CCropSelection::IsDragging() const
{
    for (const auto& handle : m_Handles)
        if (handle->m_bDragging)
            return true;
    return false;
}

void CCropSelection::MousePress(const QMouseEvent* event)
{
    // An empty image or any button but the left one starts no drag.
    if (CropGeometry::IsEmpty(m_ImageRect) || !GUI::IsLeftButton(event->button()))
        return;
    // The centre and a corner may both start: the lower index wins the moves.
    for (auto& handle : m_Handles) {
        if (handle->m_bEnabled && handle->m_bHovered) {
            handle->m_bDragging = true;
            // The offset keeps the grab point: a press at (105, 52) on a handle at (100, 50)
            // stores (5, 2), which later moves subtract so the handle does not jump to the
            // pointer.
            handle->m_DragOffset = event->position().toPoint() - handle->m_Position;
        }
    }
}

void CCropSelection::MouseRelease(const QMouseEvent* event)
{
    if (CropGeometry::IsEmpty(m_ImageRect) || !GUI::IsLeftButton(event->button()))
        return;
    for (auto& handle : m_Handles) {
        if (!handle->m_bEnabled)
            continue;
        // Hover is cleared on every enabled handle before it may be tested again.
        handle->m_bHovered = false;
        handle->m_bDragging = false;
        handle->m_DragOffset = QPoint();
        // Hover is recomputed at the release point only when no button stays held; otherwise
        // handles stay unhovered until a move with all buttons up.
        if (event->buttons() == Qt::NoButton)
            handle->UpdateHover(event->position().toPoint(), false);
    }
}

void CCropSelection::Leave()
{
    // Unlike release, leave does not test hover again, as the pointer has left the label.
    for (auto& handle : m_Handles) {
        if (!handle->m_bEnabled)
            continue;
        handle->m_bHovered = false;
        handle->m_bDragging = false;
        handle->m_DragOffset = QPoint();
    }
}

void CCropSelection::MouseMove(const QMouseEvent* event)
{
    if (CropGeometry::IsEmpty(m_ImageRect))
        return;
    const QPoint pointer = event->position().toPoint();
    CCropHandle* dragged = nullptr;
    // The first enabled dragged handle in index order is the one that moves, which is why the
    // lower index wins when a press started several.
    for (auto& handle : m_Handles) {
        if (handle->m_bEnabled && handle->m_bDragging) {
            dragged = handle.get();
            break;
        }
    }
    // With no drag running, a move only updates hover, and a held button freezes it.
    if (!dragged) {
        for (auto& handle : m_Handles)
            handle->UpdateHover(pointer, event->buttons() != Qt::NoButton);
        return;
    }
    // The pointer minus the grab offset is clamped to the inclusive image rectangle, so the drag
    // target never leaves the image.
    const QPoint target = Helper::ClampPoint(pointer - dragged->m_DragOffset, QPoint(m_ImageRect.left, m_ImageRect.top),
                                             QPoint(m_ImageRect.right, m_ImageRect.bottom));
    // Handle positions are not changed here; they come from PlaceHandles.
    m_Crop = CropGeometry::DragHandle(m_ImageRect, m_Crop, dragged->m_iIndex, dragged->m_Position, target, Rules());
}

void CCropSelection::Paint(QPainter* painter)
{
    if (!painter || CropGeometry::IsEmpty(m_ImageRect))
        return;
    painter->save();
    // The accent colour is packed as 0xRRGGBB, and its three bytes are unpacked into the pen.
    const int accent = MP_UI_GetAccentColor(1);
    painter->setPen(QPen(QColor((accent >> 16) & 0xFF, (accent >> 8) & 0xFF, accent & 0xFF), 1, Qt::DashDotLine));
    const int l = m_Crop.left, t = m_Crop.top, r = m_Crop.right, b = m_Crop.bottom;
    painter->drawLine(l, t, r, t);
    painter->drawLine(l, t, l, b);
    painter->drawLine(r, t, r, b);
    painter->drawLine(l, b, r, b);
    painter->restore();
    // Guides go over the outline and under the handles.
    DrawGuides(painter);
    // While a drag runs no handle is drawn, so the edge under the pointer
    // stays visible.
    if (IsDragging())
        return;
    for (const auto& handle : m_Handles)
        handle->Paint(painter, Unit());
}

// Unit, rules and preset are read from the window each time, so a change of the record takes
// effect on the next event.
int CCropSelection::Unit() const
{
    return m_pLabel->Window()->Unit();
}

CropGeometry::SRules CCropSelection::Rules() const
{
    const SCropData& data = m_pLabel->Window()->CropData();
    return {Unit(), data.fAspect, data.bSymmetric};
}

int CCropSelection::Preset() const
{
    return m_pLabel->Window()->CropData().aspect.iPreset;
}
