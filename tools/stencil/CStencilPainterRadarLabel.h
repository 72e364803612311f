#pragma once
// The stencil painter's overview: the whole untouched image with a frame
// around the part the large view shows; a click or drag there moves the
// large view's centre and the wheel zooms the large view.
#include "toolkit/GUI_BaseLabel.h"

#include <QRectF>

class CStencilLabel;
class CStencilViewOwner;

class CStencilPainterRadarLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CStencilPainterRadarLabel(CStencilViewOwner* owner, const CStencilLabel* view, QWidget* parent = nullptr);

    void UpdateView();
    QPointF ToImage(const QPoint& point) const;
    QRectF MapRect(const QRectF& relative) const;
    QRectF TargetRect() const { return m_rTarget; }

signals:
    void SigUpdate();
    void SigSetZoomCenter(QPointF rfPosRel);
    void SigWheel(int iDelta, QPoint rPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CStencilViewOwner* m_pOwner;
    const CStencilLabel* m_pView;
    bool m_bPressed = false;
    QRectF m_rContents;
    QRectF m_rSource;
    QRectF m_rTarget;
};
