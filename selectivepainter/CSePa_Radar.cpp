/*
 * Shows the main window's result image scaled into the label and frames the part the image view
 * currently shows. UpdateImage scales the result into m_Scaled, converts it into m_Pixels and sets
 * it as the pixmap. PictureRect then locates that centred pixmap, and both paintEvent and
 * MoveCentreTo work in fractions of it. A resize renders again, and the frame follows whatever
 * OnSetZoomAera last received.
 */
#include "CSePa_Radar.h"

#include "engine/pixels/MP_Conversions.h"
#include "engine/pixels/MP_Resample.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/Helper_Exceptions.h"
#include "toolkit/Helper_Geometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <iostream>

CSePa_Radar::CSePa_Radar(QWidget* parent) : GUI::CBaseLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setMinimumSize(160, 120);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void CSePa_Radar::UpdateImage()
{
    int w = 0;
    int h = 0;
    // Without a main window or a result there is nothing to show, and the old pixmap stays.
    const uint16_t* image = g_pMainWindow ? g_pMainWindow->getResultImage(w, h) : nullptr;
    if (!image || w <= 0 || h <= 0)
        return;
    const QSize target = Helper::FitSizeToAspect(contentsRect().size(), QSize(w, h), 0);
    if (target.width() <= 0 || target.height() <= 0)
        throw Helper::CExceptionInvalidParameter();
    // The scaled buffer is recreated only when the target size changes; the scaling overwrites all
    // of it, so no clearing is needed.
    if (m_Scaled.GetSize() != target)
        m_Scaled.CreateForSize(target, Helper::eCP_NO_CLEAR);
    m_Pixels.tCreate(uint32_t(target.width()) * uint32_t(target.height()), Helper::eCP_NO_CLEAR);
    uint16_t* scaled = m_Scaled.HandleClearPolicy();
    unsigned int* argb = m_Pixels.HandleClearPolicy();
    if (!scaled || !argb)
        return;
    const float tw = float(target.width());
    MP_MT_CropAndScaleRGB48(tw, float(target.height()), tw, float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                            image, scaled);
    MP_MT_ConvertRGB48ToARGB32(target.width(), target.height(), scaled, argb);
    // The QImage only wraps argb, and QPixmap::fromImage gives the pixmap its own copy, so
    // m_Pixels can be reused on the next update.
    const QImage picture(reinterpret_cast<const uchar*>(argb), target.width(), target.height(), target.width() * 4,
                         QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(picture));
}

QRect CSePa_Radar::PictureRect() const
{
    const QSize s = pixmap().size();
    if (s.isEmpty())
        return QRect();
    const QRect c = contentsRect();
    // The label centres the pixmap, so the offset is half the free space: contents of 200x120 and
    // a pixmap of 160x120 give x 20 and y 0.
    return QRect(c.x() + (c.width() - s.width()) / 2, c.y() + (c.height() - s.height()) / 2, s.width(),
                 s.height());
}

void CSePa_Radar::OnSetZoomAera(QRectF area)
{
    m_ZoomArea = area;
    update();
}

void CSePa_Radar::resizeEvent(QResizeEvent* event)
{
    GUI::CBaseLabel::resizeEvent(event);
    try {
        UpdateImage();
    } catch (const Helper::CExceptionInvalidParameter& e) {
        // No room for the overview: the old picture stays.
        std::cout << "CSePa_Radar::resizeEvent() -> " << e.what() << std::endl;
    }
}

void CSePa_Radar::paintEvent(QPaintEvent* event)
{
    GUI::CBaseLabel::paintEvent(event);
    const QRect picture = PictureRect();
    if (picture.isEmpty() || m_ZoomArea.width() <= 0.0 || m_ZoomArea.height() <= 0.0)
        return;
    // The frame shows only while the view shows a part of the image.
    if (m_ZoomArea.width() >= 1.0 && m_ZoomArea.height() >= 1.0)
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 255, 255), 1));
    // The zoom area is in fractions of the image: (0.25, 0.25, 0.5, 0.5) on a 160x120 picture at
    // (20, 0) frames (60, 30) with width 79 and height 59, and the minus one keeps the 1 pixel
    // outline within the area.
    painter.drawRect(QRectF(picture.x() + m_ZoomArea.x() * picture.width(),
                            picture.y() + m_ZoomArea.y() * picture.height(), m_ZoomArea.width() * picture.width() - 1,
                            m_ZoomArea.height() * picture.height() - 1));
}

void CSePa_Radar::MoveCentreTo(const QPoint& position)
{
    const QRect picture = PictureRect();
    if (picture.isEmpty())
        return;
    // Clamping keeps a drag past the picture on its edge: with the picture at x 20 and 160 wide, x
    // 100 gives 0.5.
    const QPointF relative(std::clamp(double(position.x() - picture.x()) / picture.width(), 0.0, 1.0),
                           std::clamp(double(position.y() - picture.y()) / picture.height(), 0.0, 1.0));
    emit SigSetZoomCenter(relative);
}

void CSePa_Radar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        MoveCentreTo(event->position().toPoint());
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        MoveCentreTo(event->position().toPoint());
}

void CSePa_Radar::wheelEvent(QWheelEvent* event)
{
    // Accepting the event keeps it from reaching the parent.
    emit SigWheel(event->angleDelta().y());
    event->accept();
}
