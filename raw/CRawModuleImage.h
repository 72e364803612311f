#pragma once
// The large preview of the RAW adjust window: the developed full image of the
// master exposure, fitted into the view or magnified up to ten times its
// one-to-one size, with a display-only brightness.
#include "CRawModuleLabel.h"

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <array>

class CRawModule;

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
    // Applies a pending zoom reset: 100 % around the centre.
    void ImageShown(const SBufferDesc& desc) override;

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
    float m_fLutGamma = 0.0f;
    std::array<unsigned int, 256> m_Lut{};

public slots:
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnResetZoom();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The one-to-one zoom: one pixmap pixel per screen pixel; 0 without image.
    float OneToOneZoom() const;
    bool HasImageArea() const;
};
