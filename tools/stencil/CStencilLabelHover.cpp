// Pointer state, hit testing and grabbing of the large stencil view.
#include "CStencilLabel.h"

#include "tools/stencil/StencilViewOwner.h"

#include <QLineF>

#include <algorithm>

// Both coordinate forms of the pointer are kept. CursorOnImage, the hover test and dragging all
// read m_ptCursor, so the position of an event has to be stored before UpdateHover or GrabHandles
// run for it.
void CStencilLabel::StorePointer(const QPoint& position)
{
    m_ptPointer = MapToRelative(position);
    m_ptCursor = ToImage(position);
}

// Image coordinates are fractions of the image, so "on the image" is the half-open unit square.
// For example, x = 1.0 already counts as off the right edge.
bool CStencilLabel::CursorOnImage() const
{
    return m_ptCursor.x() >= 0.0 && m_ptCursor.x() < 1.0 && m_ptCursor.y() >= 0.0 && m_ptCursor.y() < 1.0;
}

// Converts the stencil radius, a fraction of the shorter image side, to widget pixels using the
// shorter side of the target rectangle. For example, radius 0.025 on an 800x600 target gives 15
// px. With an empty target the radius is 0, so only a pointer exactly on a centre hovers.
double CStencilLabel::ViewRadius(const SStencil& stencil) const
{
    const QRectF& t = m_View.targetRect;
    if (t.isEmpty())
        return 0.0;
    return double(stencil.m_fRadius) * std::min(t.width(), t.height());
}

bool CStencilLabel::AnyHandleSelected() const { return m_List.HasSelectedStencil(); }

// Returns the lowest slot with a hovered handle, or null when none is hovered.
SStencil* CStencilLabel::FirstHovered() const
{
    const int slot = m_List.HoveredStencil();
    return slot >= 0 ? m_List.Slot(slot) : nullptr;
}

// Clears the selection of active stencils only; inactive slots keep whatever flags they hold.
void CStencilLabel::DeselectAll()
{
    for (int i = 0; i < CStencilList::kSlots; ++i) {
        SStencil* s = m_List.Slot(i);
        if (s && s->m_bActive)
            s->m_pTargetHandle->m_bSelected = s->m_pSourceHandle->m_bSelected = false;
    }
}

// Hover flags of active stencils are cleared first, so only this pass decides them. The selected
// stencil is tested before the loop, so its drag still runs even when the loop stops early.
void CStencilLabel::UpdateHover(const QPoint& point, bool leftHeld)
{
    for (int i = 0; i < CStencilList::kSlots; ++i) {
        SStencil* s = m_List.Slot(i);
        if (s && s->m_bActive)
            s->m_pTargetHandle->m_bHovered = s->m_pSourceHandle->m_bHovered = false;
    }
    // The selected stencil first, then the smaller ones lying on top.
    if (const int selected = m_List.SelectedStencil(); selected >= 0) {
        SStencil* s = m_List.Slot(selected);
        HitTestAndDrag(*s->m_pTargetHandle, point, leftHeld);
        HitTestAndDrag(*s->m_pSourceHandle, point, leftHeld);
    }
    // Walks from the last slot down and stops as soon as any stencil reports a hovered handle. At
    // most one more stencil beyond the selected one gets hovered, although both of its handles can
    // be.
    for (int i = CStencilList::kSlots - 1; i >= 0; --i) {
        if (m_List.HoveredStencil() >= 0)
            break;
        SStencil* s = m_List.Slot(i);
        if (s && s->m_bActive) {
            HitTestAndDrag(*s->m_pTargetHandle, point, leftHeld);
            HitTestAndDrag(*s->m_pSourceHandle, point, leftHeld);
        }
    }
}

// A target handle is tested while the cursor is on the image. A source handle is tested only while
// sources are shown or its stencil is selected. An untested handle keeps its current hover flag.
// The hover test compares the pixel distance from the pointer to the centre, mapped to the widget,
// with ViewRadius.
void CStencilLabel::HitTestAndDrag(SStencilHandle& handle, const QPoint& point, bool leftHeld)
{
    SStencil& stencil = *handle.m_pStencil;
    const bool target = handle.m_eKind == SStencilHandle::eTARGET;
    const bool stencilSelected = stencil.m_pTargetHandle->m_bSelected || stencil.m_pSourceHandle->m_bSelected;
    const bool testable = (CursorOnImage() && target) || (m_pOwner && m_pOwner->ShowSources()) ||
                          (stencil.m_bActive && stencilSelected);
    if (testable) {
        const SStencilPoint& centre = target ? stencil.m_ptTarget : stencil.m_ptSource;
        const QPointF widget = ToWidget(QPointF(centre.x, centre.y));
        handle.m_bHovered = QLineF(QPointF(point), widget).length() <= ViewRadius(stencil);
    }
    // The new centre is the cursor minus the grab offset, so the handle keeps the spot where it
    // was grabbed. For example, grabbed at x 0.51 with centre 0.50 gives an offset of 0.01; with
    // the cursor at 0.60 the centre becomes 0.59. Moving a source turns automatic search off, so
    // later FindSource calls leave it alone.
    if (handle.m_bSelected && leftHeld) {
        const SStencilPoint moved{m_ptCursor.x() - handle.m_ptGrabOffset.x, m_ptCursor.y() - handle.m_ptGrabOffset.y};
        if (target) {
            stencil.m_ptTarget = moved;
        } else {
            stencil.m_bAutoSource = false;
            stencil.m_ptSource = moved;
        }
    }
}

// Handles nothing when the stencil is null or inactive. Once any handle in the list is selected,
// the loop stops and the remaining handles of this stencil are neither grabbed nor released.
void CStencilLabel::GrabHandles(SStencil* stencil, bool leftButton)
{
    if (!stencil || !stencil->m_bActive)
        return;
    for (SStencilHandle* handle : {stencil->m_pTargetHandle.get(), stencil->m_pSourceHandle.get()}) {
        if (AnyHandleSelected())
            break;
        // A hovered handle is grabbed only with the left button; any other button leaves it as it
        // was. A handle that is not hovered is released and its offset zeroed.
        if (handle->m_bHovered) {
            if (leftButton) {
                const SStencilPoint& centre =
                    handle->m_eKind == SStencilHandle::eTARGET ? stencil->m_ptTarget : stencil->m_ptSource;
                handle->m_bSelected = true;
                handle->m_ptGrabOffset = {m_ptCursor.x() - centre.x, m_ptCursor.y() - centre.y};
            }
        } else {
            handle->m_bSelected = false;
            handle->m_ptGrabOffset = {0.0, 0.0};
        }
    }
}
