#pragma once
// The large preview of the RAW adjust window: the developed full image of the
// master exposure, fitted into the view or magnified up to ten times its
// one-to-one size, with a display-only brightness, the grid of the grid
// control, a readout of the colour under the pointer, panning with the left
// button, the unadjusted source while the right button is held, and the two
// picking modes of the controls panel: a white-balance colour and a horizon
// line whose tilt becomes the rotation.
#include "CRawModuleLabel.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <array>
#include <functional>

class CRawModule;
class QPainter;

class CRawModuleImage : public CRawModuleLabel
{
    Q_OBJECT
public:
    enum EMode : int
    {
        eMODE_NONE = 0,
        eMODE_MOVE = 1,
        eMODE_PICK_COLOR = 2,
        eMODE_PICK_ROTATE = 3,
    };

    explicit CRawModuleImage(CRawModule* pModule);
    ~CRawModuleImage() override;

    void Reset();
    void ClearImages();
    // The pending step, then (while pending) the calculation for the exposure.
    void Update(bool bRecalculate, int iExposureIndex, const SRawModuleData* pData);

    Helper::CGrowingBuffer<unsigned short>& ResultBuffer() override;
    // Hands the shown buffer to the histogram, then applies a pending zoom
    // reset: 100 % around the centre.
    void ImageShown(const SBufferDesc& desc) override;
    // Where the histogram of every shown buffer goes (the window points it
    // at its histogram area); nothing while empty.
    std::function<void(const SBufferDesc&)> m_HistogramHook;

    // Where the image is drawn for the current zoom and centre; empty without
    // an image area or a pixmap.
    void UpdateImageRect();
    // The widget point in image coordinates 0..1; (-1, -1) without an image.
    QPointF WidgetToImage(const QPointF& point) const;
    bool IsInImage(const QPointF& point) const;
    bool ColorAt(const QPointF& relative, QColor& color) const;

    // Ten times the one-to-one zoom, at least 1; 0 without image area or pixmap.
    float MaxZoom() const;
    bool CanZoom() const;
    void SetZoom(float fZoom);
    void ZoomBy(float fFactor);
    // fFactor times the one-to-one zoom around the relative image point.
    void ZoomTo(const QPointF& relative, float fFactor);
    // The zoom on a logarithmic scale from fit (0) to MaxZoom (1).
    float ZoomFraction() const;
    void SetZoomFraction(float fFraction);

    // The slider fraction 0..1 as display gamma: 0.36 .. 1 (at 0.5) .. 3.8416.
    void SetBrightness(float fFraction);
    void UpdateGammaLut();
    // The overlay's colours through the gamma table; nothing at gamma 1.
    void ApplyGamma();

    // The layers of a frame, painted on the canvas in widget coordinates.
    void DrawImage(QPainter& painter);
    // False when the grid is not shown (no panel, switched off or its group
    // hidden).
    bool DrawGrid(QPainter& painter);
    void DrawCenterCross(QPainter& painter, const QColor& colour);
    void DrawGridLines(QPainter& painter, const QColor& colour, const QPoint& offset, int iSpacing);
    // The 40-degree mark around the reference axis of a horizon line of at
    // least 50 pixels, and the line itself: white in bounds, red beyond.
    void DrawAngleSector(QPainter& painter);
    void DrawHorizonLine(QPainter& painter);

    // The colour under the pointer for the histogram area's readout.
    void EmitMouseColor();
    void PickColorAt(const QPointF& relative);
    void EndPickColor();
    void StartPickingRotate();
    // A press sets the line's start, the release (or a second press) ends it.
    void PickRotate(const QPointF& point);
    // The rotation (minutes of arc) that the line asks for: the current one
    // less the line's deviation from its nearest axis.
    int RotateFromLine();
    void EndPickRotate();

    CRawModule* m_pModule = nullptr;
    int m_eMode = eMODE_NONE;
    bool m_bMouseInImage = false;
    bool m_bResetZoom = false;
    bool m_bGridDrawn = false;
    float m_fZoom = 1.0f;
    float m_fGamma = 1.0f;
    QPointF m_Center{0.5, 0.5};
    QPointF m_Scale{1.0, 1.0};
    QPointF m_LastMouse{0.0, 0.0};
    QRectF m_ImageRect;
    QImage m_Canvas;
    QImage m_Overlay;
    int m_iRotatePickState = 1;
    int m_iRotateCurrent = 0;
    int m_iRotateNew = 0;
    int m_iRotateMax = 0;
    int m_iRotateQuadrant = 0;
    bool m_bRotateInBounds = false;
    QLineF m_RotateLine;
    float m_fLutGamma = 0.0f;
    std::array<unsigned int, 256> m_Lut{};

signals:
    void SigPickColor(bool bState);
    void SigSetColor(QColor Color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);
    void SigMouseColor(bool bVisible, QColor Color);

public slots:
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnPickColor(bool bState);
    void OnPickRotate(bool bState);
    void OnResetZoom();
    // The input lock's abort: asks the panel to end the picking mode.
    void OnAbort();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The one-to-one zoom: one pixmap pixel per screen pixel; 0 without image.
    float OneToOneZoom() const;
    bool HasImageArea() const;
    // Repaints the widget under the pointer once a picking mode has ended.
    static void UpdateWidgetUnderCursor();
};
