/*
 * Shows a thumbnail of the main window's result image with the view's zoom area outlined on it.
 * Clicks and left-button drags become a zoom centre given as 0..1 of the thumbnail, and wheel
 * turns are passed on as their vertical step. The thumbnail is rebuilt on update flag 0x08, which
 * a resize queues through SigUpdate. CRadarControls stacks the radar, a zoom slider and a 1:1
 * button. The slider writes the view's zoom fraction, and each update reads it back and enables
 * 1:1 only while the view is away from its one-to-one zoom.
 */
#include "CRadarControls.h"

#include "CColorModule.h"
#include "CImage.h"

#include "engine/pixels/MP_Conversions.h"
#include "engine/pixels/MP_Resample.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_CSlider.h"
#include "toolkit/Helper_Exceptions.h"
#include "toolkit/Helper_Geometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ColorModule {

CRadarImage::CRadarImage(QWidget* parent) : GUI::CBaseLabel(parent) { setMinimumSize(120, 90); }

bool CRadarImage::UpdateImage()
{
    int w = 0, h = 0;
    const uint16_t* source = g_pMainWindow ? g_pMainWindow->getResultImage(w, h) : nullptr;
    const QRect contents = contentsRect();
    if (!source || w <= 0 || h <= 0 || contents.isEmpty())
        return false;
    // The thumbnail fits the contents in the image's aspect. A size below one pixel throws, and
    // Update catches it.
    const QSize size = Helper::FitSizeToAspect(contents.size(), QSize(w, h), 0);
    if (size.width() < 1 || size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    // The scaled copy has three 16-bit channels per pixel. It is converted to 32 bits in m_Buffer,
    // whose memory the thumbnail shares.
    std::vector<uint16_t> scaled(size_t(size.width()) * size.height() * 3);
    MP_MT_CropAndScaleRGB48(float(size.width()), float(size.height()), float(size.width()), float(w), float(h), 0.0f,
                            0.0f, float(w), float(h), source, scaled.data());
    m_Buffer.CreateForSize(size, Helper::eCP_ON_CREATE);
    MP_MT_ConvertRGB48ToARGB32(size.width(), size.height(), scaled.data(), m_Buffer.HandleClearPolicy());
    m_Thumbnail = QImage(reinterpret_cast<uchar*>(m_Buffer.HandleClearPolicy()), size.width(), size.height(),
                         QImage::Format_RGB32);
    UpdateThumbnailRect();
    update();
    return true;
}

void CRadarImage::UpdateThumbnailRect()
{
    const QRectF r = ImageRect();
    if (r.isEmpty() || m_Thumbnail.isNull()) {
        m_ThumbnailRect = QRectF();
        return;
    }
    const QSizeF s = Helper::FitSizeFToAspect(r.size(), QSizeF(m_Thumbnail.size()), 0);
    // The thumbnail is centred in the image rectangle.
    m_ThumbnailRect = QRectF(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2,
                             s.width(), s.height());
}

void CRadarImage::OnSetZoomArea(QRectF fRectZoomAreaRel)
{
    m_ZoomArea = fRectZoomAreaRel;
    update();
}

void CRadarImage::resizeEvent(QResizeEvent* event)
{
    GUI::CBaseLabel::resizeEvent(event);
    UpdateThumbnailRect();
    // The thumbnail is made for the radar's size.
    QMetaObject::invokeMethod(this, [this] { emit SigUpdate(0x08); }, Qt::QueuedConnection);
}

void CRadarImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(contentsRect(), Qt::black);
    if (m_Thumbnail.isNull() || m_ThumbnailRect.isEmpty())
        return;
    p.drawImage(m_ThumbnailRect, m_Thumbnail);
    if (m_ZoomArea.isEmpty())
        return;
    // The 0..1 zoom area is mapped onto the thumbnail. For a thumbnail at (10, 20) of 200 by 100,
    // an area at (0.25, 0.5) of 0.5 by 0.5 gives a rectangle at (60, 70) of 100 by 50.
    const QRectF area(m_ThumbnailRect.left() + m_ZoomArea.left() * m_ThumbnailRect.width(),
                      m_ThumbnailRect.top() + m_ZoomArea.top() * m_ThumbnailRect.height(),
                      m_ZoomArea.width() * m_ThumbnailRect.width(), m_ZoomArea.height() * m_ThumbnailRect.height());
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(area);
}

void CRadarImage::CentreAt(const QPointF& position)
{
    if (m_ThumbnailRect.isEmpty())
        return;
    // Positions left of or above the thumbnail give 0, and positions right of or below it give 1.
    emit SigSetZoomCenter(QPointF(std::clamp((position.x() - m_ThumbnailRect.left()) / m_ThumbnailRect.width(), 0.0, 1.0),
                                  std::clamp((position.y() - m_ThumbnailRect.top()) / m_ThumbnailRect.height(), 0.0, 1.0)));
}

void CRadarImage::mousePressEvent(QMouseEvent* event) { CentreAt(event->position()); }

void CRadarImage::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        CentreAt(event->position());
}

void CRadarImage::wheelEvent(QWheelEvent* event)
{
    emit SigWheel(event->angleDelta().y());
    event->accept();
}

CRadarControls::CRadarControls(CColorModule* dialog, QWidget* parent, bool disableWhilePicking)
    : CSectionFrame(dialog, parent, disableWhilePicking)
{
    auto* layout = new QVBoxLayout(this);
    m_pRadar = new CRadarImage(this);
    layout->addWidget(m_pRadar);
    m_pZoom = new GUI::CSlider(this, QString(), QString(), QString(), QStringLiteral("%"), 0, 100, 40);
    m_pZoom->SetTracking(true);
    layout->addWidget(m_pZoom);
    m_pOneToOne = new QPushButton(QStringLiteral("1:1"), this);
    layout->addWidget(m_pOneToOne);
    connect(m_pZoom, &GUI::CSlider::SigValueChanged, this, &CRadarControls::OnZoom);
    connect(m_pRadar, &CRadarImage::SigUpdate, this, &CSectionFrame::OnUpdate);
}

CImage* CRadarControls::View() const { return Dialog() ? Dialog()->ImageView() : nullptr; }

void CRadarControls::Update(uint uiUpdateFlags)
{
    if (uiUpdateFlags & 0x08u) {
        try {
            m_pRadar->UpdateImage();
        } catch (const Helper::CExceptionInvalidParameter&) {
            // A radar without area keeps its old thumbnail.
        }
    }
    if (CImage* view = View()) {
        // 1:1 stays enabled unless the zoom is within about 1.2e-6 of the one-to-one zoom.
        m_pOneToOne->setEnabled(std::fabs(view->Zoom() - view->OneToOneZoom()) >= 1.1920929e-6f);
        m_pZoom->SetValueFraction(view->GetZoomFraction(), true);
    }
    UpdateEnabled();
}

void CRadarControls::OnZoom()
{
    if (CImage* view = View())
        view->SetZoomFraction(m_pZoom->ValueFraction());
}

} // namespace ColorModule
