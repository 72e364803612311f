#pragma once
// The colour wheel of a colour layer: a ring of all hues (angle) and
// saturations (radius), shaded by the layer's selection, with two hue rays,
// two saturation arcs and the region between them as drag handles that edit
// the layer's source window. All wheels share one pixel buffer and three
// pictures; only the open layer's wheel renders.

#include "CWheelGeometry.h"

#include "toolkit/GUI_BaseLabel.h"

#include <QImage>
#include <QPointF>

namespace ColorModule {

class CColorLayer;
struct SLayerSettings;

class CColorImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    enum EHandle { eNONE = 0, eHUE_MIN = 1, eHUE_MAX = 2, eSAT_MIN = 3, eSAT_MAX = 4, eREGION = 5 };

    CColorImage(CColorLayer* layer, QWidget* parent);
    ~CColorImage() override;

    // The list's updates of the open layer's wheel; each true when it changed something.
    bool UpdateHover();
    bool UpdateDrag();
    bool UpdateBackground();
    // May throw Helper::CExceptionInvalidParameter for a wheel without area.
    bool UpdateImage();
    // The greyscale picture of an inactive wheel is made anew at the next paint.
    void ResetCache() { m_bGreyReady = false; }

    // The limit setters; false when the value does not change.
    bool SetHueMin(float x);
    bool SetHueMax(float x);
    bool SetSatMin(float x);
    bool SetSatMax(float x);
    bool MoveRegion(float hue, float sat);

    SWheelGeometry Geometry() const { return SWheelGeometry::Of(width(), height()); }
    int Hovered() const { return m_iHovered; }
    int Dragged() const { return m_iDragged; }
    bool IsGreyReady() const { return m_bGreyReady; }
    const QImage& SelectionImage() const { return m_Image; }

    // The shared resources, for the tests.
    static int InitCount();
    static bool HasSharedResources();

signals:
    void SigUpdate(uint uiUpdateFlags);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    SLayerSettings& Settings() const;
    bool Render(float srcValue);
    void PaintWheel(QPainter& painter, bool active);
    void Init();
    void DeInit();
    void CleanUp();
    bool IsRealtime() const;

    CColorLayer* m_pLayer;
    bool m_bInitialised = false;
    bool m_bPointerInside = false;
    bool m_bGreyReady = false;
    QPointF m_MousePos;
    int m_iHovered = eNONE;
    int m_iDragged = eNONE;
    float m_fAngleOffset = 0.0f;
    float m_fLengthOffset = 0.0f;
    float m_fHalfHueWidth = 0.0f;
    float m_fHalfSatWidth = 0.0f;
    QImage m_Image;
};

} // namespace ColorModule
