#pragma once
// The selective painter's image view: the painter's result (or the unedited
// result) with the coloured mask, the pick overlay and the brush footprint
// over it; zoom around a relative centre, the mapping of pointer positions to
// image pixels, strokes and picks driven by the pointer, and the cursors.
#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/Helper_GrowingBuffer.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>

class CSelectivePainter;

class CSePa_Image : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CSePa_Image(CSelectivePainter* dialog, QWidget* parent = nullptr);
    ~CSePa_Image() override;

    // Stores the centre, clamps the zoom into 1 .. MaxZoom (or MaxZoom .. 1),
    // lays out and reports the visible area and the update the mode needs.
    void SetZoom(const QPointF& centre, float zoom);
    // The zoom at which one image pixel covers ten widget pixels, at least 1;
    // 0 without an inner rectangle or an image.
    float MaxZoom() const { return ZoomForPixelSizeRaw(10.0f); }
    // The zoom at which one image pixel covers n widget pixels; 1 when not above 1.
    float ZoomForPixelSize(float n) const;
    float ZoomSliderPosition() const;
    void SetZoomBySlider(float position);
    // The image pixel under a widget position, clamped into the image;
    // (-1, -1) for a negative coordinate or without an image.
    QPoint MapToImage(const QPoint& position) const;
    QRect VisibleImageRect() const;
    void Layout();
    void Update(quint32 flags);

    float Zoom() const { return m_fZoom; }
    QPointF ZoomCentre() const { return m_ZoomCentre; }
    float DisplayScale() const { return m_fDisplayScale; }
    QRect DrawnRect() const { return m_DrawnRect; }
    QRectF VisibleArea() const { return m_VisibleArea; }
    const QImage& DisplayImage() const { return m_DisplayImage; }
    QRect BrushRect(int which) const { return m_BrushRect[which == 0 ? 0 : 1]; }
    // The region the last Update asked to repaint.
    QRect LastRepaint() const { return m_LastRepaint; }
    // Set: the view shows the current result unedited.
    bool m_bUnedited = false;

public slots:
    void OnSetZoomCenter(QPointF centre);
    void OnDoubleClick(QPointF position);
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnZoomMin();
    void OnHideOnMaskControls() {}
    void OnShowOnMaskControls() {}

signals:
    void SigImageEntered();
    void SigUpdate(quint32 flags);
    void SigSetZoomAera(QRectF area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    float ZoomForPixelSizeRaw(float n) const;
    int Mode() const;
    // The update a pointer move asks for in the current mode.
    quint32 PointerFlags() const;
    // The pointer position relative to the drawn image.
    QPointF RelativeInImage(const QPoint& position) const;
    void UpdateCursor();
    void UpdateBrushRects();
    void DrawBrush(class QPainter& painter) const;

    CSelectivePainter* m_pDialog;
    float m_fZoom = 1.0f;
    float m_fDisplayScale = 1.0f;
    QPoint m_LastPos{-1, -1};
    QPointF m_ZoomCentre{0.5, 0.5};
    QPoint m_Offset;
    QRect m_DrawnRect;
    QRectF m_VisibleArea;
    QRect m_BrushRect[2];
    QRect m_LastRepaint;
    QImage m_DisplayImage;
    Helper::CGrowingBuffer<unsigned int> m_DisplayPixels;
};
