#pragma once
// The radar section: a thumbnail of the whole result with the visible part
// of the image view marked, a zoom slider and a 1:1 button.

#include "CSectionFrame.h"

#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/Helper_ImageBuffer.h"

#include <QImage>
#include <QRectF>

class QPushButton;

namespace GUI {
class CSlider;
}

namespace ColorModule {

class CImage;

class CRadarImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CRadarImage(QWidget* parent);
    // From the main window's result; may throw Helper::CExceptionInvalidParameter
    // for a thumbnail without area. False when nothing changed.
    bool UpdateImage();
    const QImage& Thumbnail() const { return m_Thumbnail; }
    QRectF ThumbnailRect() const { return m_ThumbnailRect; }
    QRectF ZoomArea() const { return m_ZoomArea; }

signals:
    void SigUpdate(uint uiUpdateFlags);
    void SigWheel(int iDelta);
    void SigSetZoomCenter(QPointF fPntCenterRel);

public slots:
    void OnSetZoomArea(QRectF fRectZoomAreaRel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateThumbnailRect();
    void CentreAt(const QPointF& position);

    Helper::CARGB32Buffer m_Buffer;
    QImage m_Thumbnail;
    QRectF m_ThumbnailRect;
    QRectF m_ZoomArea;
};

class CRadarControls : public CSectionFrame
{
    Q_OBJECT
public:
    CRadarControls(CColorModule* dialog, QWidget* parent, bool disableWhilePicking);
    // The dispatch's step 1: bit 0x08 rebuilds the thumbnail, then the
    // slider and the 1:1 button follow the view.
    void Update(uint uiUpdateFlags);
    CRadarImage* Radar() const { return m_pRadar; }
    QPushButton* OneToOneButton() const { return m_pOneToOne; }
    GUI::CSlider* ZoomSlider() const { return m_pZoom; }

public slots:
    void OnZoom();

private:
    CImage* View() const;

    CRadarImage* m_pRadar;
    QPushButton* m_pOneToOne;
    GUI::CSlider* m_pZoom;
};

} // namespace ColorModule
