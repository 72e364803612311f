#pragma once
// The colour module's image view: the result with the layers applied (or the
// destination colour wheel while a destination colour is picked), zoomed and
// panned, with an overlay of the pixels that cannot be picked or of the
// pixels the open layer changes; it tells which pixels may be picked and
// reports the colour under the pointer.

#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/Helper_ImageBuffer.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QRectF>

class CColorModule;

namespace ColorModule {

class CMagnifier;

class CImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CImage(CColorModule* dialog, QWidget* parent);

    void SetWheelShown(bool on) { m_bWheelShown = on; }
    bool IsWheelShown() const { return m_bWheelShown; }
    void SetUnprocessedView(bool on) { m_bUnprocessedView = on; }
    // The dispatch's step 4; may throw Helper::CExceptionInvalidImageMetric
    // from the calculation.
    void Update(uint uiUpdateFlags);
    uint LastFlags() const { return m_uiLastFlags; }
    bool LastCalculationSucceeded() const { return m_bLastCalcOk; }

    // Zoom: 1 fits the whole image into the view.
    float MaxZoom() const;
    float OneToOneZoom() const;
    float Zoom() const { return m_fZoom; }
    QPointF ZoomCenter() const { return m_ZoomCenter; }
    QRectF DisplayedRect() const { return m_DisplayedRect; }
    QRectF ZoomArea() const { return m_ZoomArea; }
    void SetZoom(const QPointF& centre, float zoom);
    float GetZoomFraction() const;
    void SetZoomFraction(float fraction);
    QPointF MapToImage(const QPointF& point) const;
    bool IsPickable(const QPointF& relative) const;

    bool CreateColorWheelImage();
    bool GeneratePickableMask();
    bool CalcModifiedMask();
    bool UpdateImage();
    bool UpdateOverlay();

    const QImage& DisplayedImage() const { return m_Displayed; }
    const QImage& OverlayImage() const { return m_Overlay; }
    const QImage& WheelImage() const { return m_Wheel; }
    // The mask buffer's data and size (the pickable or the modified mask).
    const uint16_t* MaskData();
    QSize MaskSize() const { return m_MaskBuffer.GetSize(); }
    bool IsPointerInside() const { return m_bPointerInside; }
    CMagnifier* Magnifier() const { return m_pMagnifier; }

signals:
    void SigUpdate(uint uiUpdateFlags);
    void SigSetZoomArea(QRectF fRectZoomAreaRel);
    void SigSetSrcColor(QColor Color, QPointF fPntImagePosRel);
    void SigSetDstColor(QColor Color, QPointF fPntImagePosRel);
    void SigMouseColor(bool bVisible, QColor Color);

public slots:
    void OnSetZoomCenter(QPointF fPntCenterRel);
    void OnDoubleClick(QPointF rfPntPos);
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnSaveModifiedMask();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateGeometry();
    void UpdateCursor();
    void UpdateMagnifier();
    void ReportMouseColor();
    // The pixel of an image at a relative position, when it exists.
    static bool PixelAt(const QImage& image, const QPointF& relative, QRgb& pixel);
    bool PickingSrc() const;
    bool PickingDst() const;

    CColorModule* m_pDialog;
    Helper::CARGB32Buffer m_DisplayBuffer;
    Helper::CImageBuffer<unsigned short, 1> m_MaskBuffer;
    Helper::CARGB32Buffer m_OverlayBuffer;
    Helper::CARGB32Buffer m_WheelBuffer;
    QImage m_Displayed;
    QImage m_Overlay;
    QImage m_Wheel;
    bool m_bPointerInside = false;
    bool m_bUnprocessedView = false;
    bool m_bWheelShown = false;
    float m_fZoom = 1.0f;
    float m_fSavedZoom = -1.0f;
    float m_fDisplayScale = 1.0f;
    QPointF m_MousePos;
    QPointF m_ZoomCenter{0.5, 0.5};
    QRectF m_DisplayedRect;
    QRectF m_ZoomArea;
    bool m_bLastCalcOk = false;
    uint m_uiLastFlags = 0;
    CMagnifier* m_pMagnifier = nullptr;
};

// The image section: the frame around the image view, never disabled.
class CImageControls : public QFrame
{
    Q_OBJECT
public:
    CImageControls(CColorModule* dialog, QWidget* parent);
    CImage* Image() const { return m_pImage; }

private:
    CColorModule* m_pDialog;
    CImage* m_pImage;
};

} // namespace ColorModule
