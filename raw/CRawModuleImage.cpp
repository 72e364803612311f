/*
 * Keeps the zoom and pan state of the large preview and turns it into geometry. m_fZoom (1 is the
 * fitted size) and m_Center (the image point, 0..1 per axis, that sits at the area's middle) feed
 * UpdateImageRect, which paintEvent runs first to compute m_ImageRect. WidgetToImage, IsInImage
 * and ColorAt then map widget points through that rectangle. Every zoom change goes through
 * SetZoom, which bounds it to 1..MaxZoom and only reaches the pixels at the next UpdateImageRect.
 * Update drives the pending calculation and the picking cursors, and ImageShown applies a deferred
 * zoom reset once a buffer is shown.
 */
#include "CRawModuleImage.h"

#include "CRawModule.h"

#include "toolkit/GUI_Cursors.h"
#include "toolkit/Helper_Geometry.h"
#include "toolkit/Helper_Numbers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

CRawModuleImage::CRawModuleImage(CRawModule* pModule) : CRawModuleLabel(pModule, false), m_pModule(pModule)
{
    // Mouse tracking delivers moves without a pressed button, which m_bMouseInImage, the colour
    // readout and the horizon line's end depend on.
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetBorder(3.0f);
    Reset();
}

CRawModuleImage::~CRawModuleImage()
{
    m_Overlay = QImage();
    m_Canvas = QImage();
}

void CRawModuleImage::Reset()
{
    ClearImages();
    CRawModuleLabel::Reset();
    m_eMode = eMODE_NONE;
    m_Center = QPointF(0.5, 0.5);
    m_bMouseInImage = false;
    m_Scale = QPointF(1.0, 1.0);
    m_bResetZoom = false;
    m_LastMouse = QPointF(0.0, 0.0);
    m_bGridDrawn = false;
    m_fZoom = 1.0f;
    m_fGamma = 1.0f;
    // Pick state 1 waits for the line's first press, 2 is drawing the line, and 0 is finished.
    m_iRotatePickState = 1;
    m_ImageRect = QRectF();
    m_iRotateCurrent = 0;
    m_iRotateNew = 0;
    m_iRotateMax = 0;
    m_iRotateQuadrant = 0;
    m_bRotateInBounds = false;
    m_RotateLine = QLineF();
    // Gamma 0 never matches a real gamma (at least 0.36), so the first UpdateGammaLut after a
    // reset rebuilds the table.
    m_fLutGamma = 0.0f;
    m_Lut.fill(0);
}

void CRawModuleImage::ClearImages()
{
    m_Canvas = QImage();
    m_Overlay = QImage();
    setPixmap(QPixmap());
    m_ShownImage = QImage();
}

void CRawModuleImage::Update(bool bRecalculate, int iExposureIndex, const SRawModuleData* pData)
{
    UpdatePending(bRecalculate);
    if (m_bCalcPending)
        RequestCalculation(iExposureIndex, pData);
    if (!m_bCalcPending) {
        // The picking modes show their own cursor over the image and the
        // input lock's forbidden one beside it.
        const QCursor forbidden(Qt::ForbiddenCursor);
        // changeOverrideCursor only replaces an override cursor that is already set, so nothing
        // changes while none is active.
        if (m_eMode == eMODE_PICK_COLOR)
            QApplication::changeOverrideCursor(m_bMouseInImage ? GUI::g_cursorPipette.Get() : forbidden);
        else if (m_eMode == eMODE_PICK_ROTATE)
            QApplication::changeOverrideCursor(m_bMouseInImage ? GUI::g_cursorCross.Get() : forbidden);
    }
    // Sent on every update, so the readout also hides once the pointer or the mode no longer
    // allows it.
    EmitMouseColor();
}

Helper::CGrowingBuffer<unsigned short>& CRawModuleImage::ResultBuffer()
{
    return RawModuleImageResultBuffer();
}

void CRawModuleImage::ImageShown(const SBufferDesc& desc)
{
    if (m_HistogramHook)
        m_HistogramHook(desc);
    // The one-to-one zoom depends on the shown pixmap's size, so the reset waits for a shown
    // buffer.
    if (m_bResetZoom) {
        ZoomTo(QPointF(0.5, 0.5), 1.0f);
        m_bResetZoom = false;
    }
}

bool CRawModuleImage::HasImageArea() const
{
    const QRectF area = ImageRect();
    const QRectF pixmapRect = PixmapRect();
    // Every zoom and mapping method returns early or 0 without both rectangles, which also keeps
    // the divisions by their sizes away from zero.
    return area.width() > 0 && area.height() > 0 && pixmapRect.width() > 0 && pixmapRect.height() > 0;
}

float CRawModuleImage::OneToOneZoom() const
{
    if (!HasImageArea())
        return 0.0f;
    const QRectF area = ImageRect();
    const QRectF p = PixmapRect();
    // The larger pixmap-to-area ratio. Example: a 4000×3000 pixmap in an 800×600 area gives 5, so
    // zoom 5 draws it at 4000×3000 when the fitted size fills the area.
    return float(std::max(p.width() / area.width(), p.height() / area.height()));
}

void CRawModuleImage::UpdateImageRect()
{
    // Cleared first so every early return leaves an empty rectangle, which WidgetToImage treats as
    // no image.
    m_ImageRect = QRectF();
    if (!HasImageArea() || m_fZoom <= 0.0f)
        return;
    const QRectF area = ImageRect();
    const QSizeF fitted = Helper::FitSizeFToAspect(area.size(), PixmapRect().size(), 0);
    if (fitted.width() <= 0 || fitted.height() <= 0)
        return;
    // m_Scale, area over fitted size, converts pointer moves into centre moves while panning.
    m_Scale = QPointF(area.width() / fitted.width(), area.height() / fitted.height());
    const double w = fitted.width() * m_fZoom;
    const double h = fitted.height() * m_fZoom;
    // Per axis: a smaller image stays centred, a larger one always covers the area.
    const auto placeAxis = [](double areaSize, double size, double& centre) {
        // Example: area 800 and image 1600 hold the centre in 0.25..0.75; at 0.25 the offset is
        // 400 - 400 = 0, the left edge. A 400-wide image gets centre 0.5 and offset 200.
        if (size <= areaSize)
            centre = 0.5;
        else
            centre = std::clamp(centre, areaSize / (2.0 * size), 1.0 - areaSize / (2.0 * size));
        return std::clamp(areaSize / 2.0 - centre * size, std::min(areaSize / 2.0 - size, areaSize / 2.0),
                          areaSize / 2.0);
    };
    double cx = m_Center.x();
    double cy = m_Center.y();
    const double ox = placeAxis(area.width(), w, cx);
    const double oy = placeAxis(area.height(), h, cy);
    // The clamped centre is stored back, so later pans start from a reachable position.
    m_Center = QPointF(cx, cy);
    m_ImageRect = QRectF(area.x() + ox, area.y() + oy, w, h);
}

QPointF CRawModuleImage::WidgetToImage(const QPointF& point) const
{
    const QRectF area = ImageRect();
    if (area.width() <= 0 || area.height() <= 0 || m_ImageRect.width() <= 0 || m_ImageRect.height() <= 0)
        return QPointF(-1.0, -1.0);
    const QRectF contents = contentsRect();
    // The point is held between the contents origin and 6 pixels past the area's size before
    // mapping.
    const double x = std::clamp(point.x(), contents.x(), contents.x() + area.width() + 6.0);
    const double y = std::clamp(point.y(), contents.y(), contents.y() + area.height() + 6.0);
    // Values outside 0..1 mean the point lies beside the image.
    return QPointF((x - m_ImageRect.x()) / m_ImageRect.width(), (y - m_ImageRect.y()) / m_ImageRect.height());
}

bool CRawModuleImage::IsInImage(const QPointF& point) const
{
    const QRectF contents = contentsRect();
    // QRect's right and bottom are the last pixel inside, hence the +1; points exactly on the left
    // or top edge count as outside.
    if (!(point.x() > contents.left() && point.x() < contents.right() + 1 && point.y() > contents.top() &&
          point.y() < contents.bottom() + 1))
        return false;
    const QPointF relative = WidgetToImage(point);
    // 1 is excluded so the point maps to an existing pixel.
    return relative.x() >= 0.0 && relative.x() < 1.0 && relative.y() >= 0.0 && relative.y() < 1.0;
}

bool CRawModuleImage::ColorAt(const QPointF& relative, QColor& color) const
{
    color = QColor(0, 0, 0);
    const QPixmap shown = pixmap();
    if (shown.isNull() || shown.width() <= 0 || shown.height() <= 0)
        return false;
    // Example: a 4000-pixel-wide pixmap and x = 0.5 give column 2000; x = 1.0 gives 4000, clamped
    // to 3999.
    const int px = std::clamp(int(shown.width() * relative.x()), 0, shown.width() - 1);
    const int py = std::clamp(int(shown.height() * relative.y()), 0, shown.height() - 1);
    // Only the one pixel is copied and converted, not the whole pixmap.
    const QImage pixel = shown.copy(px, py, 1, 1).toImage();
    if (pixel.width() != 1 || pixel.height() != 1)
        return false;
    color = pixel.pixelColor(0, 0);
    return true;
}

float CRawModuleImage::MaxZoom() const
{
    if (!HasImageArea())
        return 0.0f;
    // Example: a one-to-one zoom of 5 gives 50; a pixmap whose one-to-one zoom is below 0.1 still
    // allows 1.
    return std::max(1.0f, 10.0f * OneToOneZoom());
}

bool CRawModuleImage::CanZoom() const
{
    if (!HasImageArea())
        return false;
    const QRectF area = ImageRect();
    const QRectF p = PixmapRect();
    // True while the area is under 7.5 times the pixmap on at least one axis. Example: a 100×100
    // pixmap in 800×600 gives min(8, 6) = 6, true.
    return std::min(area.width() / p.width(), area.height() / p.height()) < 7.5;
}

void CRawModuleImage::SetZoom(float fZoom)
{
    // Without an image area MaxZoom is 0, and std::clamp needs its lower bound not above the upper
    // one.
    if (HasImageArea())
        m_fZoom = std::clamp(fZoom, 1.0f, MaxZoom());
}

void CRawModuleImage::ZoomBy(float fFactor)
{
    if (HasImageArea())
        SetZoom(fFactor * m_fZoom);
}

void CRawModuleImage::ZoomTo(const QPointF& relative, float fFactor)
{
    if (!HasImageArea())
        return;
    SetZoom(fFactor * OneToOneZoom());
    // The centre is set unclamped; UpdateImageRect pulls it back into range at the next paint.
    m_Center = relative;
}

float CRawModuleImage::ZoomFraction() const
{
    // Example: MaxZoom 50 gives a range of about 41 steps of 1.1; zoom 1 is fraction 0 and zoom 50
    // is 1.
    const float range = Helper::LogBase(1.1f, MaxZoom());
    if (range <= 0.0f)
        return 0.0f;
    return std::clamp(Helper::LogBase(1.1f, m_fZoom) / range, 0.0f, 1.0f);
}

void CRawModuleImage::SetZoomFraction(float fFraction)
{
    const float range = Helper::LogBase(1.1f, MaxZoom());
    // The exponent is held in 0..range. Example: range 41 and fraction 0.5 give 1.1 to the power
    // 20.5, about 7.07, the square root of 50. Without image area the range is not positive and
    // the call changes nothing.
    SetZoom(std::pow(1.1f, std::clamp(range * fFraction, 0.0f, std::max(range, 0.0f))));
}

void CRawModuleImage::SetBrightness(float fFraction)
{
    // b runs 0.6..1.4 over the slider; below 1 the gamma is b squared, from 1 up b to the fourth,
    // meeting at 1. Example: fraction 0.25 gives b 0.8 and gamma 0.64.
    const float b = 0.6f + 0.79999995f * fFraction;
    if (b < 0.6f)
        m_fGamma = 0.36f;
    else if (b > 1.4f)
        m_fGamma = 3.8416f;
    else
        m_fGamma = b < 1.0f ? b * b : b * b * b * b;
}

void CRawModuleImage::UpdateGammaLut()
{
    // Rebuilt only when the gamma changed since the last build.
    if (Helper::FuzzyEqual(m_fGamma, m_fLutGamma))
        return;
    for (int i = 0; i < 256; ++i)
        m_Lut[size_t(i)] = std::min(255u, unsigned(255.0 * std::pow(i / 255.0, 1.0 / m_fGamma)));
    m_fLutGamma = m_fGamma;
}

void CRawModuleImage::OnWheel(int iDelta)
{
    // Ignored while panning or picking, so the view does not move under a drag or a pick.
    if (m_eMode != eMODE_NONE)
        return;
    // A negative wheel delta zooms out by 1/1.1; any other delta zooms in by 1.1.
    ZoomBy(iDelta < 0 ? 1.0f / 1.1f : 1.1f);
    emit SigUpdate(4);
}

void CRawModuleImage::OnZoomIn()
{
    if (m_eMode != eMODE_NONE)
        return;
    ZoomBy(1.1f);
    emit SigUpdate(4);
}

void CRawModuleImage::OnZoomOut()
{
    if (m_eMode != eMODE_NONE)
        return;
    ZoomBy(1.0f / 1.1f);
    emit SigUpdate(4);
}

void CRawModuleImage::OnResetZoom()
{
    // Only flagged; ImageShown applies it with the next shown buffer.
    m_bResetZoom = true;
}

void CRawModuleImage::wheelEvent(QWheelEvent* event)
{
    OnWheel(event->angleDelta().y());
    CRawModuleLabel::wheelEvent(event);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Any zoom other than 1 goes back to the fitted size; at the fitted size a double click on
        // the image zooms to one-to-one around that point.
        if (!Helper::FuzzyEqual(m_fZoom, 1.0f))
            SetZoom(1.0f);
        else if (IsInImage(event->position()))
            ZoomTo(WidgetToImage(event->position()), 1.0f);
        emit SigUpdate(4);
    }
    CRawModuleLabel::mouseDoubleClickEvent(event);
}
