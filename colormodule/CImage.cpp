// The image view's zoom, geometry, mapping and pointer handling.
#include "CImage.h"

#include "CColorModule.h"
#include "CMagnifier.h"

#include "toolkit/Helper_Geometry.h"
#include "toolkit/Helper_Numbers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace ColorModule {

namespace {
// Each wheel notch or zoom button multiplies the zoom by 1.1 or by its inverse.
constexpr float viewZoomStep = 1.1f;
constexpr float viewZoomStepDown = 0.9090909f; // the float of 1 / 1.1
// Tolerance used to treat the zoom as exactly 1, meaning fitted.
constexpr float viewFuzzy = 1.1920929e-6f;
} // namespace

CImage::CImage(CColorModule* dialog, QWidget* parent)
    : GUI::CBaseLabel(parent), m_pDialog(dialog), m_pMagnifier(new CMagnifier(this))
{
    setMinimumSize(200, 200);
    setMouseTracking(true);
    m_pMagnifier->hide();
}

// Ratio of image pixels to view size on the limiting axis, times ten and at least 1. For example,
// a 4000x3000 image in an 800x600 rect has a ratio of 5, which gives 50. With no image or an empty
// rect the result is 0.
float CImage::MaxZoom() const
{
    const QRectF r = ImageRect();
    if (r.isEmpty() || m_Displayed.isNull())
        return 0.0f;
    const float ratio = std::max(float(m_Displayed.width()) / float(r.width()),
                                 float(m_Displayed.height()) / float(r.height()));
    return ratio * 10.0f > 1.0f ? ratio * 10.0f : 1.0f;
}

// The zoom at which one image pixel fills one screen pixel; the ratio 5 above gives 5. An image
// smaller than the view gives 1, so it is never enlarged past its fitted size.
float CImage::OneToOneZoom() const
{
    const QRectF r = ImageRect();
    if (r.isEmpty() || m_Displayed.isNull())
        return 1.0f;
    const float ratio = std::max(float(m_Displayed.width()) / float(r.width()),
                                 float(m_Displayed.height()) / float(r.height()));
    return ratio > 1.0f ? ratio : 1.0f;
}

// Resets to the defaults first, so the early returns below leave empty rects and a scale of 1.
void CImage::UpdateGeometry()
{
    m_fDisplayScale = 1.0f;
    m_DisplayedRect = QRectF();
    m_ZoomArea = QRectF();
    const QRectF r = ImageRect();
    if (m_fZoom <= 0.0f || r.isEmpty() || m_Displayed.isNull())
        return;
    const QSizeF fitted = Helper::FitSizeFToAspect(r.size(), QSizeF(m_Displayed.size()), 0);
    if (fitted.isEmpty())
        return;
    const QSizeF s = fitted * double(m_fZoom);
    // Per axis: when the zoomed size s exceeds the view length r, the centre is clamped into
    // [r/(2s), 1-r/(2s)] so the visible window stays inside the image. For example, r=800 and
    // s=1600 give [0.25, 0.75]. A smaller image is always centred.
    const auto axis = [&](double rLength, double sLength, double& centre, double& offset, double& start,
                          double& visible) {
        const double d = rLength - sLength;
        if (d < 0) {
            const double lo = std::clamp(rLength / (2 * sLength), 0.0, 1.0);
            const double hi = std::clamp(1 - rLength / (2 * sLength), 0.0, 1.0);
            centre = std::clamp(centre, std::min(lo, hi), std::max(lo, hi));
        } else {
            centre = 0.5;
        }
        // Offset of the image from the view edge. With r=800, s=1600 and centre 0.5: low=-1200 and
        // high=400, so the offset is -400. When the image fits, centre 0.5 gives the offset d/2,
        // an equal margin on each side.
        const double low = d - rLength / 2, high = rLength / 2;
        offset = std::clamp(low + (1 - centre) * (high - low), std::min(low, high), std::max(low, high));
        // A non-negative offset means margins, so the whole image is visible. A negative offset
        // means the image is cut; in the example the visible part starts at 400/1600=0.25.
        if (offset >= 0) {
            visible = rLength - 2 * offset;
            start = 0;
        } else {
            visible = rLength;
            start = -offset / sLength;
        }
    };
    double cx = m_ZoomCenter.x(), cy = m_ZoomCenter.y(), ox, oy, sx, sy, vx, vy;
    axis(r.width(), s.width(), cx, ox, sx, vx);
    axis(r.height(), s.height(), cy, oy, sy, vy);
    m_ZoomCenter = QPointF(cx, cy);
    m_DisplayedRect = QRectF(r.left() + ox, r.top() + oy, s.width(), s.height());
    // The visible part as fractions of the zoomed image, which SetZoom sends out with
    // SigSetZoomArea.
    m_ZoomArea = QRectF(sx, sy, vx / s.width(), vy / s.height());
    // The mean screen-to-image scale of both axes; a value below 1 means the image is shrunk, and
    // paintEvent then smooths it.
    m_fDisplayScale = float((s.width() / m_Displayed.width() + s.height() / m_Displayed.height()) / 2);
}

void CImage::SetZoom(const QPointF& centre, float zoom)
{
    m_ZoomCenter = centre;
    const float maximum = MaxZoom();
    // Clamps between 1 and MaxZoom whichever is larger. With no image MaxZoom is 0, so the range
    // becomes [0,1]; a zoom of 0 then makes UpdateGeometry stop early.
    m_fZoom = std::clamp(zoom, std::min(1.0f, maximum), std::max(1.0f, maximum));
    UpdateGeometry();
    emit SigSetZoomArea(m_ZoomArea);
    update();
}

// The zoom's position on a logarithmic scale: log1.1(zoom)/log1.1(max). With max 50, zoom 1 gives
// 0 and zoom 50 gives 1. A maximum of 1 or less gives 0.
float CImage::GetZoomFraction() const
{
    const float maximum = MaxZoom();
    const float L = maximum < 1.0f ? 0.0f : Helper::LogBase(viewZoomStep, maximum);
    if (!(L > 0.0f))
        return 0.0f;
    return std::clamp(Helper::LogBase(viewZoomStep, m_fZoom) / L, 0.0f, 1.0f);
}

void CImage::SetZoomFraction(float fraction)
{
    const float maximum = MaxZoom();
    const float L = maximum < 1.0f ? 0.0f : Helper::LogBase(viewZoomStep, maximum);
    // Inverse of GetZoomFraction: 1.1^(fraction*L). With max 50, a fraction of 0.5 gives about
    // 7.07.
    SetZoom(m_ZoomCenter, std::pow(viewZoomStep, std::clamp(fraction * L, 0.0f, std::max(0.0f, L))));
    emit SigUpdate(0);
}

// Gives (-1,-1) when nothing is displayed. Otherwise the point is clamped into the contents rect
// and expressed relative to the displayed rect, so points in the margins fall outside 0..1. For
// example, a rect at left 100 with width 600 maps x 400 to 0.5.
QPointF CImage::MapToImage(const QPointF& point) const
{
    const QRectF contents(contentsRect());
    if (m_DisplayedRect.isEmpty() || contents.isEmpty())
        return QPointF(-1, -1);
    const double fx = std::clamp((point.x() - contents.left()) / contents.width(), 0.0, 1.0);
    const double fy = std::clamp((point.y() - contents.top()) / contents.height(), 0.0, 1.0);
    const double x = std::clamp(fx * contents.width() + contents.left(), contents.left(), contents.right() + 1)
                     - m_DisplayedRect.left();
    const double y = std::clamp(fy * contents.height() + contents.top(), contents.top(), contents.bottom() + 1)
                     - m_DisplayedRect.top();
    return QPointF(x / m_DisplayedRect.width(), y / m_DisplayedRect.height());
}

void CImage::OnWheel(int iDelta)
{
    // A hidden view ignores zoom requests; the other zoom slots follow the same rule.
    if (!isVisible())
        return;
    SetZoom(m_ZoomCenter, m_fZoom * (iDelta < 0 ? viewZoomStepDown : viewZoomStep));
    emit SigUpdate(0);
}

void CImage::OnZoomIn()
{
    if (!isVisible())
        return;
    SetZoom(m_ZoomCenter, m_fZoom * viewZoomStep);
    emit SigUpdate(0);
}

void CImage::OnZoomOut()
{
    if (!isVisible())
        return;
    SetZoom(m_ZoomCenter, m_fZoom * viewZoomStepDown);
    emit SigUpdate(0);
}

void CImage::OnZoom1To1()
{
    if (!isVisible())
        return;
    SetZoom(m_ZoomCenter, OneToOneZoom());
    emit SigUpdate(0);
}

void CImage::OnSetZoomCenter(QPointF fPntCenterRel)
{
    if (!isVisible())
        return;
    SetZoom(fPntCenterRel, m_fZoom);
}

void CImage::OnDoubleClick(QPointF rfPntPos)
{
    if (!isVisible() || !QRectF(contentsRect()).contains(rfPntPos) || !m_DisplayedRect.contains(rfPntPos))
        return;
    // Works as a toggle: at the fitted zoom, a double click zooms to 1:1 about the clicked image
    // point; at any other zoom it returns to fit and keeps the centre.
    if (std::fabs(m_fZoom - 1.0f) < viewFuzzy)
        SetZoom(MapToImage(rfPntPos), OneToOneZoom());
    else
        SetZoom(m_ZoomCenter, 1.0f);
}

void CImage::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking delivers moves without a pressed button, so every move refreshes the position
    // and asks for an update.
    m_bPointerInside = true;
    m_MousePos = event->position();
    emit SigUpdate(0);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CImage::mousePressEvent(QMouseEvent* event)
{
    m_MousePos = event->position();
    // Only left clicks while picking count. The source is checked first, so it wins if both
    // picking modes report true.
    if (event->button() == Qt::LeftButton && (PickingSrc() || PickingDst())) {
        const QPointF relative = MapToImage(m_MousePos);
        QRgb pixel;
        // The colour is read from the displayed image, and only at positions that IsPickable
        // allows.
        if (IsPickable(relative) && PixelAt(m_Displayed, relative, pixel)) {
            if (PickingSrc())
                emit SigSetSrcColor(QColor(pixel), relative);
            else
                emit SigSetDstColor(QColor(pixel), relative);
        }
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    OnDoubleClick(event->position());
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CImage::wheelEvent(QWheelEvent* event)
{
    // A step zooms about the image position under the pointer.
    const QPointF before = MapToImage(event->position());
    OnWheel(event->angleDelta().y());
    // Moves the centre by the drift of the image point under the pointer, so that point stays
    // fixed. A pointer outside the image maps to negative values, and then this correction is
    // skipped.
    if (before.x() >= 0 && before.y() >= 0 && !m_DisplayedRect.isEmpty()) {
        const QPointF after = MapToImage(event->position());
        SetZoom(m_ZoomCenter + (before - after), m_fZoom);
    }
    // An accepted wheel event does not propagate to parent widgets.
    event->accept();
}

void CImage::enterEvent(QEnterEvent* event)
{
    m_bPointerInside = true;
    GUI::CBaseLabel::enterEvent(event);
}

void CImage::leaveEvent(QEvent* event)
{
    // Leaving asks for an update so the dispatch sees the pointer gone.
    m_bPointerInside = false;
    emit SigUpdate(0);
    GUI::CBaseLabel::leaveEvent(event);
}

void CImage::resizeEvent(QResizeEvent* event)
{
    GUI::CBaseLabel::resizeEvent(event);
    UpdateGeometry();
    // The destination wheel is made for the view's size: ask for it anew
    // once the resize has settled.
    QMetaObject::invokeMethod(this, [this] { emit SigUpdate(0x80 | (m_bWheelShown ? 0x02 : 0x00) | 0x04); },
                              Qt::QueuedConnection);
}

void CImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(contentsRect(), Qt::black);
    if (m_Displayed.isNull() || m_DisplayedRect.isEmpty())
        return;
    // Smoothing only when the image is drawn shrunk, so enlarged pixels stay sharp.
    p.setRenderHint(QPainter::SmoothPixmapTransform, m_fDisplayScale < 1.0f);
    p.drawImage(m_DisplayedRect, m_Displayed);
    // An overlay whose size differs from the displayed image is left out rather than stretched
    // over it.
    if (!m_Overlay.isNull() && m_Overlay.size() == m_Displayed.size())
        p.drawImage(m_DisplayedRect, m_Overlay);
}

CImageControls::CImageControls(CColorModule* dialog, QWidget* parent)
    : QFrame(parent), m_pDialog(dialog), m_pImage(new CImage(dialog, this))
{
    // Zero margins let the image view fill the whole frame.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pImage);
}

} // namespace ColorModule
