/*
 * Implements the large stencil view around an SStencilViewState that the StencilView functions
 * compute rectangles and zoom limits from. Mouse handlers store the pointer, then pan, zoom,
 * create, grab or re-match stencils, and emit SigUpdate to ask for a repaint. Release and the
 * list's own hook emit SigCreatePixmap to rebuild the image. UpdateView must run after a zoom or
 * size change so the rectangles are current before painting or hit testing.
 */
#include "CStencilLabel.h"

#include "tools/stencil/StencilViewOwner.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWheelEvent>

// The list pulls the image, the quality and the current target rectangle through these lambdas
// each time it needs them. It asks for a pixmap rebuild through the fourth one. A null owner
// yields an empty image and quality 0.
CStencilLabel::CStencilLabel(CStencilViewOwner* owner, QWidget* parent)
    : GUI::CBaseLabel(parent), m_pOwner(owner),
      m_List(SStencilListHooks{
          [this] { return m_pOwner ? m_pOwner->Image() : SStencilImage(); },
          [this] { return m_pOwner ? m_pOwner->Quality() : 0; },
          [this] {
              // targetRect is read at call time, so the list sees the view as of the last
              // UpdateView.
              const QRectF& t = m_View.targetRect;
              return SStencilViewRect{t.x(), t.y(), t.width(), t.height()};
          },
          [this] { emit SigCreatePixmap(); }})
{
    SetBorder(float(kBorder));
    setMouseTracking(true);
    ResetView();
}

void CStencilLabel::ResetView()
{
    m_bPanning = false;
    m_bPointerInside = false;
    // The view starts centred at zoom 1 with empty rectangles until UpdateView fills them.
    m_View.centre = QPointF(0.5, 0.5);
    m_View.panScale = QPointF(1.0, 1.0);
    m_View.zoom = 1.0f;
    m_View.sourceRect = QRectF();
    m_View.targetRect = QRectF();
    m_View.centreRange = SStencilCentreRange();
    m_ptPointer = m_ptPanStart = m_ptCursor = QPointF();
}

void CStencilLabel::UpdateView()
{
    const SStencilImage image = m_pOwner ? m_pOwner->Image() : SStencilImage();
    m_View.imageRect = ImageRect();
    // An invalid image leaves the size empty, and StencilView::Update works from that.
    m_View.imageSize = image.valid() ? QSizeF(image.width, image.height) : QSizeF();
    StencilView::Update(m_View);
}

float CStencilLabel::MaxZoom() const { return StencilView::MaxZoom(m_View); }

void CStencilLabel::SetZoom(float zoom) { m_View.zoom = StencilView::ClampZoom(m_View, zoom); }

float CStencilLabel::FitZoom() const { return StencilView::FitZoom(m_View); }

void CStencilLabel::InitialZoom()
{
    // The first update gives InitialZoom current rectangles and image size. The second recomputes
    // them for the new zoom.
    UpdateView();
    m_View.zoom = StencilView::InitialZoom(m_View);
    UpdateView();
}

void CStencilLabel::SetZoomFraction(double fraction)
{
    // Unlike SetZoom, this refreshes the rectangles at once.
    m_View.zoom = StencilView::ZoomFromFraction(m_View, fraction);
    UpdateView();
}

double CStencilLabel::ZoomFraction() const { return StencilView::FractionFromZoom(m_View, m_View.zoom); }

void CStencilLabel::WheelZoom(double factor)
{
    // Wheel zoom is ignored until UpdateView has produced non-empty rectangles, for example before
    // an image is loaded.
    if (m_View.imageRect.isEmpty() || m_View.sourceRect.isEmpty())
        return;
    // The new zoom is the current zoom times the factor, clamped through SetZoom. SetZoom itself
    // does not refresh the view, hence the UpdateView that follows.
    SetZoom(float(double(m_View.zoom) * factor));
    UpdateView();
}

bool CStencilLabel::IsEditable() const { return StencilView::IsEditable(m_View); }

QPointF CStencilLabel::ToImage(const QPoint& point) const
{
    return StencilView::ToImage(m_View, MapToRelative(point), kBorder);
}

QPointF CStencilLabel::ToWidget(const QPointF& imageRelative) const
{
    return StencilView::ToWidget(m_View, imageRelative);
}

QRectF CStencilLabel::VisibleRect() const { return StencilView::VisibleRect(m_View); }

void CStencilLabel::OnSetZoomCenter(QPointF rfPosRel)
{
    // The rectangles are not recomputed here; the next UpdateView picks up the new centre.
    m_View.centre = rfPosRel;
    emit SigUpdate();
}

void CStencilLabel::OnWheel(int iDelta, QPoint rPos)
{
    // Only the sign counts: a delta of zero or more zooms in by kZoomStep, and a negative delta
    // zooms out by its inverse.
    WheelZoom(iDelta >= 0 ? StencilView::kZoomStep : 1.0 / StencilView::kZoomStep);
    // The pointer is stored after the zoom, so the cursor's image point uses the new view.
    StorePointer(rPos);
    // Zooming out below the editable size ends the new-stencil mode.
    if (!IsEditable())
        emit SigSetNewStencil(false);
    emit SigUpdate();
}

void CStencilLabel::OnZoomIn() { OnWheel(1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const bool left = event->button() == Qt::LeftButton;
    // The pointer is stored first so CursorOnImage and m_ptCursor describe this press. Every press
    // then clears the earlier selection.
    StorePointer(point);
    DeselectAll();
    if (CursorOnImage()) {
        // Any press on the image leaves new-stencil mode. A stencil is created only for a left
        // press at an editable zoom.
        if (m_pOwner && m_pOwner->NewStencilMode()) {
            emit SigSetNewStencil(false);
            if (IsEditable() && left) {
                // The sort by radius may move the new stencil to another slot;
                // it keeps its object, so the press grabs that one.
                SStencil* created = m_List.Slot(m_List.StencilCount());
                // A return of kSlots or more counts as no stencil created, so nothing is grabbed.
                if (m_List.CreateStencil({m_ptCursor.x(), m_ptCursor.y()}) < CStencilList::kSlots && created) {
                    // Hover is updated as if the left button were held, so the grab finds the new
                    // stencil's handles hovered.
                    UpdateHover(point, true);
                    GrabHandles(created, true);
                }
            }
        } else if (SStencil* hovered = FirstHovered()) {
            if (IsEditable())
                GrabHandles(hovered, left);
        } else if (left) {
            // A left press on empty image starts a pan from the current pointer.
            m_bPanning = true;
            m_ptPanStart = m_ptPointer;
        }
    }
    emit SigUpdate();
}

void CStencilLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    StorePointer(point);
    if (m_bPanning) {
        if (m_View.zoom > 0.0f) {
            const QPointF step = m_ptPointer - m_ptPanStart;
            // The centre moves against the drag, so the image follows the pointer. For example,
            // with panScale.x 0.001 and zoom 2, a 10-pixel drag moves the centre by 0.005.
            m_View.centre -= QPointF(step.x() * m_View.panScale.x() / double(m_View.zoom),
                                     step.y() * m_View.panScale.y() / double(m_View.zoom));
            // The start is reset on each move, so every step is measured from the last event.
            m_ptPanStart = m_ptPointer;
        }
    } else if (IsEditable()) {
        // Hover only changes while not panning and only at an editable zoom.
        UpdateHover(point, event->buttons() & Qt::LeftButton);
    }
    emit SigUpdate();
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent*)
{
    // Ending a pan skips the re-match and the pixmap rebuild.
    if (!m_bPanning) {
        const int selected = m_List.SelectedStencil();
        if (selected >= 0 && m_List.Slot(selected)->m_bActive) {
            // A moved target gets a new source; a manual source stays.
            m_List.FindSource(selected);
            m_List.RematchOverlapping(selected);
        }
        // The pixmap is rebuilt after every release that was not a pan, even with nothing
        // selected.
        emit SigCreatePixmap();
    }
    m_bPanning = false;
    m_ptPanStart = QPointF();
    emit SigUpdate();
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    if (IsEditable()) {
        if (const SStencil* hovered = FirstHovered()) {
            // Only a hovered source handle toggles best match. The return also keeps a double
            // click on any hovered stencil from resetting the zoom.
            if (hovered->m_pSourceHandle->m_bHovered)
                emit SigToggleBestMatch();
            return;
        }
    }
    // The zoom goes back to 1 without UpdateView, so the rectangles follow on the next update.
    m_View.zoom = 1.0f;
    emit SigUpdate();
}

void CStencilLabel::wheelEvent(QWheelEvent* event)
{
    // Only the vertical delta is used. A purely horizontal scroll gives 0, which OnWheel treats as
    // zooming in.
    OnWheel(event->angleDelta().y(), event->position().toPoint());
    event->accept();
}

void CStencilLabel::enterEvent(QEnterEvent*)
{
    // DrawCursorCircle checks this flag together with the owner's PointerInside.
    m_bPointerInside = true;
    emit SigUpdate();
}

void CStencilLabel::leaveEvent(QEvent*)
{
    m_bPointerInside = false;
    emit SigUpdate();
}
