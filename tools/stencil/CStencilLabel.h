/*
 * Declares the view label, whose state is the view struct, the pan and pointer points, and the
 * stencil list it owns. The public methods mostly forward m_View to StencilView functions. The
 * slots adapt zoom and centre requests from outside. The signals ask for a repaint, leave
 * new-stencil mode, toggle best match or rebuild the pixmap.
 */
#pragma once
// The stencil painter's large view: the corrected image zoomed and panned,
// the stencils drawn over it, and mouse actions turned into stencil edits.
// It owns the stencil list.
#include "toolkit/GUI_BaseLabel.h"
#include "tools/stencil/CStencilList.h"
#include "tools/stencil/StencilViewGeometry.h"

class CStencilViewOwner;
class QPainter;

class CStencilLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    // The border width in pixels, used both for SetBorder and for mapping widget points in
    // ToImage.
    static constexpr int kBorder = 3;

    explicit CStencilLabel(CStencilViewOwner* owner, QWidget* parent = nullptr);

    // The list is returned by reference and lives as long as the label.
    CStencilList& Stencils() { return m_List; }
    // The view state is current only as of the last UpdateView.
    const SStencilViewState& View() const { return m_View; }

    void ResetView();
    void UpdateView();
    float Zoom() const { return m_View.zoom; }
    float MaxZoom() const;
    // SetZoom clamps the zoom to the view's limits but does not refresh the rectangles; call
    // UpdateView afterwards.
    void SetZoom(float zoom);
    float FitZoom() const;
    void InitialZoom();
    void SetZoomFraction(double fraction);
    double ZoomFraction() const;
    // The factor multiplies the current zoom.
    void WheelZoom(double factor);
    bool IsEditable() const;
    QPointF ToImage(const QPoint& point) const;
    QPointF ToWidget(const QPointF& imageRelative) const;
    QRectF VisibleRect() const;
    QPointF Centre() const { return m_View.centre; }

signals:
    void SigUpdate();
    void SigSetNewStencil(bool on);
    void SigToggleBestMatch();
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(QPointF rfPosRel);
    void OnWheel(int iDelta, QPoint rPos);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Mouse state and hit testing (CStencilLabelHover.cpp).
    void StorePointer(const QPoint& position);
    bool CursorOnImage() const;
    double ViewRadius(const SStencil& stencil) const;
    void UpdateHover(const QPoint& point, bool leftHeld);
    void HitTestAndDrag(SStencilHandle& handle, const QPoint& point, bool leftHeld);
    void GrabHandles(SStencil* stencil, bool leftButton);
    bool AnyHandleSelected() const;
    SStencil* FirstHovered() const;
    void DeselectAll();

    // Painting (CStencilLabelDraw.cpp).
    void DrawStencils(QPainter& painter) const;
    void DrawStencil(QPainter& painter, const SStencil& stencil) const;
    void DrawHandle(QPainter& painter, const SStencilHandle& handle) const;
    void DrawCursorCircle(QPainter& painter) const;
    QPen StencilPen(const SStencil& stencil) const;

    CStencilViewOwner* m_pOwner;
    SStencilViewState m_View;
    // m_bPanning is true from a left press on empty image until the next release.
    bool m_bPanning = false;
    bool m_bPointerInside = false;
    // The last pointer position stored by StorePointer.
    QPointF m_ptPointer;
    // The pointer position at the previous pan step.
    QPointF m_ptPanStart;
    // The pointer in image-relative coordinates, used to place new stencils and the cursor circle.
    QPointF m_ptCursor;
    // m_List is declared last, so m_pOwner and m_View are constructed before the list whose hooks
    // read them.
    CStencilList m_List;
};
