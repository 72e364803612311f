// Painting of the large stencil view: the display image, the stencils in
// three passes (plain, hovered, selected on top) and the new-stencil cursor.
#include "CStencilLabel.h"

#include "toolkit/GUI_Painting.h"
#include "toolkit/GUI_StyleColors.h"
#include "tools/stencil/StencilViewOwner.h"

#include <QLineF>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {
// Start angles of the eight 22-degree arcs of a source's dashed circle.
constexpr int kStencilSourceArcStarts[] = {-11, 34, 79, 124, 169, 214, 259, 304};
// Each dash spans 22 degrees and the starts are 45 degrees apart, leaving 23-degree gaps. The
// first dash runs from -11 to 11, so the dashes are centred on 0, 45, 90 degrees and so on.
constexpr int kStencilSourceArcSpan = 22;
// The cross size used for handles when the zoom is not editable.
constexpr float kStencilCrossSize = 6.0f;

// The point is rounded through float; std::lround rounds halves away from zero.
QPoint StencilRounded(const QPointF& p)
{
    return QPoint(int(std::lround(float(p.x()))), int(std::lround(float(p.y()))));
}
} // namespace

// If the pixmap is missing or any rectangle is empty, nothing is painted at all, not even the
// background.
void CStencilLabel::paintEvent(QPaintEvent*)
{
    const QPixmap* pixmap = m_pOwner ? m_pOwner->Pixmap(0) : nullptr;
    if (!pixmap || pixmap->isNull() || m_View.imageRect.isEmpty() || m_View.targetRect.isEmpty() ||
        m_View.sourceRect.isEmpty())
        return;
    QPainter painter(this);
    // Source mode overwrites the pixels for the background and the image. SourceOver is switched
    // on later so the antialiased stencil edges blend.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(contentsRect(), GUI::StyleBackgroundColor());
    GUI::DrawStyleBorder(this, &painter);
    painter.setClipRect(m_View.imageRect);
    painter.drawPixmap(m_View.targetRect, *pixmap, m_View.sourceRect);
    // Stencils and the cursor circle are drawn only while the owner reports the pointer inside.
    if (!m_pOwner->PointerInside())
        return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Stencils are clipped to where the image rectangle and the target rectangle overlap, so they
    // never spill onto the margins around a smaller image.
    painter.setClipRect(m_View.imageRect.intersected(m_View.targetRect));
    DrawStencils(painter);
    DrawCursorCircle(painter);
}

void CStencilLabel::DrawStencils(QPainter& painter) const
{
    const auto hovered = [](const SStencil& s) { return s.m_pTargetHandle->m_bHovered || s.m_pSourceHandle->m_bHovered; };
    const auto selected = [](const SStencil& s) {
        return s.m_pTargetHandle->m_bSelected || s.m_pSourceHandle->m_bSelected;
    };
    // Each active stencil is drawn once, in the pass matching its layer, so selected stencils end
    // up on top. A stencil that is both selected and hovered counts as layer 2.
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < CStencilList::kSlots; ++i) {
            const SStencil* s = m_List.Slot(i);
            if (!s || !s->m_bActive)
                continue;
            const int layer = selected(*s) ? 2 : hovered(*s) ? 1 : 0;
            if (layer == pass)
                DrawStencil(painter, *s);
        }
    }
}

QPen CStencilLabel::StencilPen(const SStencil& stencil) const
{
    // The pen is grey by default. At an editable zoom it is white for a selected stencil and
    // yellow for a hovered one; otherwise every stencil stays grey.
    QColor colour(160, 160, 160);
    if (IsEditable()) {
        if (stencil.m_pTargetHandle->m_bSelected || stencil.m_pSourceHandle->m_bSelected)
            colour = Qt::white;
        else if (stencil.HoveredKind() != 0)
            colour = QColor(224, 224, 100);
    }
    return QPen(colour, 1, Qt::SolidLine);
}

void CStencilLabel::DrawStencil(QPainter& painter, const SStencil& stencil) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF source = ToWidget(QPointF(stencil.m_ptSource.x, stencil.m_ptSource.y));
    const QPointF target = ToWidget(QPointF(stencil.m_ptTarget.x, stencil.m_ptTarget.y));
    QLineF line(source, target);
    // The line is shortened only when circles are drawn. The length check avoids dividing by zero
    // when source and target coincide.
    if (IsEditable() && line.length() > 0.0) {
        // From the rim of the source circle to the rim of the target circle.
        const double r = ViewRadius(stencil);
        // For example, with centres 100 pixels apart and r 30, the line runs from 30 to 70. At 50
        // apart the circles overlap and the length is clamped to 0.
        const double length = std::max(0.0, line.length() - 2.0 * r);
        const QPointF unit = (target - source) / line.length();
        const QPointF start = source + unit * r;
        line = QLineF(start, start + unit * length);
    }
    const bool emphasised = stencil.HoveredKind() != 0 || stencil.m_pTargetHandle->m_bSelected ||
                            stencil.m_pSourceHandle->m_bSelected;
    painter.setPen(StencilPen(stencil));
    // The source handle and the connecting line appear only when the owner shows sources or the
    // stencil is hovered or selected. The target handle is always drawn.
    if ((m_pOwner && m_pOwner->ShowSources()) || emphasised) {
        GUI::DrawShadowedLine(&painter, line.toLine(), 2);
        DrawHandle(painter, *stencil.m_pSourceHandle);
    }
    DrawHandle(painter, *stencil.m_pTargetHandle);
}

void CStencilLabel::DrawHandle(QPainter& painter, const SStencilHandle& handle) const
{
    const SStencil& stencil = *handle.m_pStencil;
    const bool target = handle.m_eKind == SStencilHandle::eTARGET;
    const SStencilPoint& c = target ? stencil.m_ptTarget : stencil.m_ptSource;
    const QPointF centre = ToWidget(QPointF(c.x, c.y));
    painter.setPen(StencilPen(stencil));
    if (!IsEditable()) {
        GUI::DrawShadowedCross(&painter, centre, kStencilCrossSize, 2);
        return;
    }
    // The radius is truncated to whole pixels.
    const int r = int(ViewRadius(stencil));
    const QPoint at = StencilRounded(centre);
    if (target) {
        GUI::DrawShadowedCircle(&painter, at, r, 2);
        return;
    }
    for (const int start : kStencilSourceArcStarts)
        GUI::DrawShadowedArc(&painter, at, r, start, kStencilSourceArcSpan, 2);
    if (!stencil.m_bAutoSource) {
        // Four diagonal ticks mark a source the user placed by hand.
        for (const QPointF dir : {QPointF(1, 1), QPointF(1, -1), QPointF(-1, 1), QPointF(-1, -1)}) {
            const QPointF outer = centre + dir * double(r);
            // The diagonal directions have length √2, so each tick runs from r·√2 to r·√2/2 from
            // the centre and crosses the dashed circle. For r 20, that is from about 28 to 14
            // pixels.
            const QPointF inner = outer + (centre - outer) / 2.0;
            GUI::DrawShadowedLine(&painter, QLineF(outer, inner).toLine(), 2);
        }
    }
}

void CStencilLabel::DrawCursorCircle(QPainter& painter) const
{
    // The circle needs new-stencil mode, this label's own pointer-inside flag and the cursor over
    // the image.
    if (!m_pOwner || !m_pOwner->NewStencilMode() || !m_bPointerInside || !CursorOnImage())
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    const QRectF& t = m_View.targetRect;
    // The radius is the template radius times the shorter side of the target rectangle. For
    // example, 0.05 with a 400 x 300 target gives 15 pixels.
    const int r = int(double(m_pOwner->TemplateRadius()) * std::min(t.width(), t.height()));
    GUI::DrawShadowedCircle(&painter, StencilRounded(ToWidget(m_ptCursor)), r, 2);
}
