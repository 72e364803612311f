#pragma once
// The overview of the selective painter: the whole result scaled into the
// label with the part the image view shows framed. A press or drag moves the
// view's zoom centre there, the wheel zooms the view.
#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/Helper_GrowingBuffer.h"
#include "toolkit/Helper_ImageBuffer.h"

#include <QRectF>

class CSePa_Radar : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CSePa_Radar(QWidget* parent = nullptr);

    // Renders the current result at the contents size fitted to its aspect;
    // Helper::CExceptionInvalidParameter for a size without area.
    void UpdateImage();
    QRectF ZoomArea() const { return m_ZoomArea; }
    // Where the picture lies in the label.
    QRect PictureRect() const;

public slots:
    void OnSetZoomAera(QRectF area);

signals:
    void SigUpdate(quint32 flags);
    void SigSetZoomCenter(QPointF centre);
    void SigWheel(int delta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void MoveCentreTo(const QPoint& position);

    QRectF m_ZoomArea;
    Helper::CRGB48Buffer m_Scaled;
    Helper::CGrowingBuffer<unsigned int> m_Pixels;
};
