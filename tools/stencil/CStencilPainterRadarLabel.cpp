/*
 * Draws the untouched display image, Pixmap(1), fitted and centred in the label, and outlines
 * where the large view's VisibleRect falls on it, or marks a cross when that area is too small. A
 * press or a drag emits SigSetZoomCenter with the image-relative point under the mouse, and the
 * wheel emits SigWheel. ToImage, MapRect and paintEvent all use the rects cached by UpdateView, so
 * UpdateView must run after the image or the label size changes.
 */
#include "CStencilPainterRadarLabel.h"

#include "toolkit/GUI_Painting.h"
#include "toolkit/GUI_StyleColors.h"
#include "tools/stencil/CStencilLabel.h"
#include "tools/stencil/StencilViewGeometry.h"
#include "tools/stencil/StencilViewOwner.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilViewOwner* owner, const CStencilLabel* view,
                                                     QWidget* parent)
    : GUI::CBaseLabel(parent), m_pOwner(owner), m_pView(view)
{
    setMouseTracking(true);
}

void CStencilPainterRadarLabel::UpdateView()
{
    // Clearing first means that without an image paintEvent draws nothing and ToImage yields
    // (-1,-1).
    m_rContents = m_rSource = m_rTarget = QRectF();
    const SStencilImage image = m_pOwner ? m_pOwner->Image() : SStencilImage();
    const QRectF contents(contentsRect());
    if (!image.valid() || contents.isEmpty())
        return;
    m_rContents = contents;
    m_rSource = QRectF(0, 0, image.width, image.height);
    m_rTarget = StencilView::OverviewTarget(contents, m_rSource.size());
}

QPointF CStencilPainterRadarLabel::ToImage(const QPoint& point) const
{
    return StencilView::OverviewToImage(m_rTarget, MapToRelative(point));
}

QRectF CStencilPainterRadarLabel::MapRect(const QRectF& relative) const
{
    return StencilView::OverviewMapRect(m_rTarget, relative);
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    // The press emits at once, so a single click recentres the large view without any drag.
    emit SigSetZoomCenter(ToImage(event->position().toPoint()));
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed)
        emit SigSetZoomCenter(ToImage(event->position().toPoint()));
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent*) { m_bPressed = false; }

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent* event)
{
    emit SigWheel(event->angleDelta().y(), event->position().toPoint());
    // Accepting the event keeps the wheel from also scrolling a parent widget.
    event->accept();
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent*)
{
    const QPixmap* pixmap = m_pOwner ? m_pOwner->Pixmap(1) : nullptr;
    if (!pixmap || pixmap->isNull() || m_rSource.isEmpty() || m_rTarget.isEmpty())
        return;
    QPainter painter(this);
    // The Source mode overwrites the background. SourceOver is set again below so the frame is
    // drawn over the image.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(contentsRect(), GUI::StyleBackgroundColor());
    painter.drawPixmap(m_rTarget, *pixmap, m_rSource);
    if (!m_pView)
        return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    const QRectF visible = MapRect(m_pView->VisibleRect());
    // The rect is shrunk by one pixel so a 1-pixel pen stays inside the mapped area; below the
    // minimum frame size only a cross marks the centre.
    if (StencilView::OverviewDrawsFrame(visible))
        painter.drawRect(visible.adjusted(0, 0, -1, -1));
    else
        GUI::DrawCross(&painter, visible.center(), 6.0f);
}
