/*
 * Draws the painter's result with the mask, the overlay and the brush footprint, and turns
 * pointer, wheel and zoom input into zoom changes, strokes and picks. SetZoom clamps the zoom and
 * calls Layout. Layout derives the drawn rectangle, the visible fraction and the display scale,
 * which MapToImage, the brush squares and painting all read. Pointer events store the last
 * position and emit SigUpdate with flag bits that Update reads. Update then places dabs or picks
 * at that position, rebuilds the display image when bit 1 is set, and repaints either the whole
 * widget or only the old and new brush squares.
 */
#include "CSePa_Image.h"

#include "CSePa_MaskContainer.h"
#include "CSePa_MaskDisplayControls.h"
#include "CSePa_Painter.h"
#include "CSelectivePainter.h"

#include "engine/pixels/MP_Conversions.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_Cursors.h"
#include "toolkit/Helper_Geometry.h"
#include "toolkit/Helper_Numbers.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// Tolerance used by OnDoubleClick to treat the zoom as exactly 1.
constexpr float kSePaZoomEpsilon = 1.1920929e-6f;

// Modes 1 to 5 are the ones that place dabs under the pointer.
bool sePaIsStrokeMode(int mode)
{
    return mode >= 1 && mode <= 5;
}

// True for a relative position on the image; 1.0 itself lies outside, so a point on the right or
// bottom edge does not count.
bool sePaInsideUnit(const QPointF& p)
{
    return p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0;
}
} // namespace

CSePa_Image::CSePa_Image(CSelectivePainter* dialog, QWidget* parent) : GUI::CBaseLabel(parent), m_pDialog(dialog)
{
    setMouseTracking(true);
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

CSePa_Image::~CSePa_Image() = default;

int CSePa_Image::Mode() const
{
    return m_pDialog->Painter()->Mode();
}

// Stroke modes ask Update for a dab (bit 4) and for a repaint limited to the brush squares (bit
// 32). Mode 6 asks for a pick at the pointer (bit 8). Other modes ask only for the cursor and a
// repaint.
quint32 CSePa_Image::PointerFlags() const
{
    const int mode = Mode();
    if (sePaIsStrokeMode(mode))
        return 4 | 32;
    return mode == 6 ? 8 : 0;
}

// The fit shrinks the image by its larger ratio to the inner rectangle, so that ratio times n is
// the zoom at which one image pixel spans n widget pixels. Example: a 4000 x 3000 image in an 800
// x 500 rectangle gives ratios 5 and 6, so n = 1 yields zoom 6 and MaxZoom (n = 10) yields 60.
float CSePa_Image::ZoomForPixelSizeRaw(float n) const
{
    const QRectF inner = ImageRect();
    if (inner.width() <= 0.0 || inner.height() <= 0.0 || m_DisplayImage.isNull())
        return 0.0f;
    const float z = float(std::max(m_DisplayImage.width() / inner.width(), m_DisplayImage.height() / inner.height())) * n;
    return std::max(z, 1.0f);
}

float CSePa_Image::ZoomForPixelSize(float n) const
{
    const float z = ZoomForPixelSizeRaw(n);
    return z > 1.0f ? z : 1.0f;
}

// Maps the zoom onto 0..1 as its logarithm over that of MaxZoom, so each factor of 1.1 moves the
// slider equally. Example: MaxZoom 60 and zoom 6 give 18.80 / 42.96, about 0.44. A maximum without
// a positive logarithm puts the slider at 0.
float CSePa_Image::ZoomSliderPosition() const
{
    const float m = Helper::LogBase(1.1f, MaxZoom());
    if (m <= 0.0f)
        return 0.0f;
    return std::clamp(Helper::LogBase(1.1f, m_fZoom) / m, 0.0f, 1.0f);
}

// Inverse of ZoomSliderPosition. Example: position 0.5 with MaxZoom 60 gives 1.1 to the power
// 21.48, about 7.75. The exponent is clamped so the zoom stays between 1 and MaxZoom.
void CSePa_Image::SetZoomBySlider(float position)
{
    const float m = Helper::LogBase(1.1f, MaxZoom());
    SetZoom(m_ZoomCentre, std::pow(1.1f, std::clamp(position * m, 0.0f, std::max(m, 0.0f))));
}

void CSePa_Image::SetZoom(const QPointF& centre, float zoom)
{
    m_ZoomCentre = centre;
    const float maxZoom = MaxZoom();
    // MaxZoom is 0 without an image or an inner rectangle. The reversed bounds keep std::clamp's
    // low bound from exceeding its high one.
    m_fZoom = maxZoom >= 1.0f ? std::clamp(zoom, 1.0f, maxZoom) : std::clamp(zoom, maxZoom, 1.0f);
    Layout();
    emit SigSetZoomAera(m_VisibleArea);
    // Bit 32 is cleared so that after a zoom change Update repaints the whole widget, not just the
    // brush squares.
    emit SigUpdate(PointerFlags() & ~32u);
}

void CSePa_Image::Layout()
{
    // Outputs are reset first, so every early return leaves an empty drawn rectangle, scale 1 and
    // an empty visible area, which MapToImage and paintEvent treat as no image.
    m_DrawnRect = QRect();
    m_fDisplayScale = 1.0f;
    m_VisibleArea = QRectF(0, 0, 0, 0);
    const QRect inner = ImageRect().toRect();
    if (inner.isEmpty() || m_DisplayImage.isNull() || m_fZoom <= 0.0f)
        return;
    const QSize fit = Helper::FitSizeToAspect(inner.size(), m_DisplayImage.size(), 0);
    const QSize zoomed(int(std::lround(fit.width() * m_fZoom)), int(std::lround(fit.height() * m_fZoom)));
    if (zoomed.isEmpty())
        return;
    // Places the zoomed image along one axis. When it is larger than the inner span, the centre is
    // clamped so no gap shows at either end, and the image is shifted so that point lands
    // mid-span. Otherwise the image is simply centred. Example: span 800 and zoomed 1600 give v =
    // 0.5; a centre of 0.1 clamps to 0.25 and the offset becomes innerStart + 400 - 400.
    auto place = [](int innerStart, int innerSize, int zoomedSize, double& centre) {
        if (zoomedSize > innerSize) {
            const double v = double(innerSize) / zoomedSize;
            centre = std::clamp(centre, v / 2.0, 1.0 - v / 2.0);
            return innerStart + int(std::lround(innerSize / 2.0 - centre * zoomedSize));
        }
        return innerStart + (innerSize - zoomedSize) / 2;
    };
    double cx = m_ZoomCentre.x();
    double cy = m_ZoomCentre.y();
    const int x = place(inner.left(), inner.width(), zoomed.width(), cx);
    const int y = place(inner.top(), inner.height(), zoomed.height(), cy);
    // The clamped centre is kept, so later zoom steps start from a centre that actually shows.
    m_ZoomCentre = QPointF(cx, cy);
    m_Offset = QPoint(x, y);
    m_DrawnRect = QRect(QPoint(x, y), zoomed);
    // The part of the drawn image inside the inner rectangle, as fractions of the zoomed image, is
    // what SigSetZoomAera reports.
    const QRect seen = m_DrawnRect.intersected(inner);
    m_VisibleArea = QRectF(double(seen.x() - x) / zoomed.width(), double(seen.y() - y) / zoomed.height(),
                           double(seen.width()) / zoomed.width(), double(seen.height()) / zoomed.height());
    // The display scale is the mean of widget pixels per image pixel on both axes; the brush
    // squares are sized by it.
    m_fDisplayScale = float((double(zoomed.width()) / m_DisplayImage.width() +
                             double(zoomed.height()) / m_DisplayImage.height()) /
                            2.0);
}

QPoint CSePa_Image::MapToImage(const QPoint& position) const
{
    // Negative coordinates mark a pointer that has left the widget, since leaveEvent stores (-1,
    // -1).
    if (position.x() < 0 || position.y() < 0 || m_DisplayImage.isNull() || m_DrawnRect.isEmpty())
        return QPoint(-1, -1);
    // The relative position, clamped and scaled by the contents size, becomes a widget pixel. That
    // pixel is taken relative to the drawn rectangle and scaled to image pixels. Example: drawn x
    // 100, width 600, image width 3000 and widget x 400 give (300 / 600) * 3000 = 1500. Positions
    // beside the image clamp to its edge pixel.
    const QPointF relative = MapToRelative(position);
    const QSizeF contents = contentsRect().size();
    const double px = std::clamp(relative.x(), 0.0, 1.0) * contents.width();
    const double py = std::clamp(relative.y(), 0.0, 1.0) * contents.height();
    const double ix = (px - m_DrawnRect.x()) / m_DrawnRect.width() * m_DisplayImage.width();
    const double iy = (py - m_DrawnRect.y()) / m_DrawnRect.height() * m_DisplayImage.height();
    return QPoint(int(std::clamp(std::lround(ix), 0L, long(m_DisplayImage.width() - 1))),
                  int(std::clamp(std::lround(iy), 0L, long(m_DisplayImage.height() - 1))));
}

QRect CSePa_Image::VisibleImageRect() const
{
    const QRect inner = ImageRect().toRect();
    if (inner.isEmpty() || m_DrawnRect.isEmpty())
        return QRect();
    return inner.intersected(m_DrawnRect);
}

// Unlike MapToImage, the result is not clamped, so points beside the image fall outside 0..1 and
// OnDoubleClick ignores them.
QPointF CSePa_Image::RelativeInImage(const QPoint& position) const
{
    if (m_DrawnRect.isEmpty())
        return QPointF(-1.0, -1.0);
    return QPointF(double(position.x() - m_DrawnRect.x()) / m_DrawnRect.width(),
                   double(position.y() - m_DrawnRect.y()) / m_DrawnRect.height());
}

void CSePa_Image::Update(quint32 flags)
{
    CSePa_Painter* painter = m_pDialog->Painter();
    const int mode = Mode();
    // The brush is moved to the pointer before the dab. If the dab count did not change, the
    // painter placed no dab and nothing is recalculated.
    if (sePaIsStrokeMode(mode) && (flags & 4u)) {
        painter->SetBrushAt(m_LastPos, MapToImage(m_LastPos));
        const int dabs = painter->DabCount();
        painter->PaintDab();
        // A dab changed the mask: the result around the brush follows.
        if (painter->DabCount() != dabs) {
            painter->CalcResult(painter->BrushArea());
            // Bit 1 makes the code below rebuild the display image from the new result.
            flags |= 1u;
        }
    }
    if (mode == 6 && (flags & 8u))
        painter->PickAt(MapToImage(m_LastPos), true);
    if (flags & 1u) {
        int w = 0;
        int h = 0;
        const uint16_t* source = nullptr;
        // The unedited view reads the main window's result. Without a main window no image is
        // built and the old display image stays.
        if (m_bUnedited) {
            source = g_pMainWindow ? g_pMainWindow->getResultImage(w, h) : nullptr;
        } else {
            Helper::CRGB48Buffer& result = painter->ResultImage();
            w = result.GetSize().width();
            h = result.GetSize().height();
            source = w > 0 && h > 0 ? result.HandleClearPolicy() : nullptr;
        }
        // The buffer is sized to one 32-bit pixel per image pixel before the conversion writes
        // into it.
        if (source && w > 0 && h > 0)
            m_DisplayPixels.tCreate(uint32_t(w) * uint32_t(h), Helper::eCP_NO_CLEAR);
        unsigned int* pixels = source && w > 0 && h > 0 ? m_DisplayPixels.HandleClearPolicy() : nullptr;
        if (pixels) {
            MP_MT_ConvertRGB48ToARGB32(w, h, source, pixels);
            // This QImage constructor wraps the buffer without copying it, so m_DisplayPixels must
            // stay alive and unchanged while m_DisplayImage refers to it.
            m_DisplayImage = QImage(reinterpret_cast<const uchar*>(pixels), w, h, w * 4, QImage::Format_RGB32);
            Layout();
        }
    }
    UpdateCursor();
    UpdateBrushRects();
    // A brush-only update repaints the old and new brush squares, each grown by 2 pixels, so the
    // previous footprint is erased and the new one drawn. With no squares, or when the image
    // changed, the whole widget is repainted.
    if ((flags & 32u) && !(flags & 1u)) {
        const QRect u = m_BrushRect[0].adjusted(-2, -2, 2, 2).united(m_BrushRect[1].adjusted(-2, -2, 2, 2));
        m_LastRepaint = m_BrushRect[0].isEmpty() && m_BrushRect[1].isEmpty() ? rect() : u;
    } else {
        m_LastRepaint = rect();
    }
    update(m_LastRepaint);
}

void CSePa_Image::UpdateCursor()
{
    const int mode = Mode();
    const bool inside = m_LastPos.x() >= 0 && VisibleImageRect().contains(m_LastPos);
    const QCursor* active = QGuiApplication::overrideCursor();
    // Modes 6 to 8 use a tool cursor over the visible image. Qt override cursors stack, so one is
    // pushed only when none is active and is otherwise changed in place. It is restored once the
    // pointer leaves the image or the mode changes.
    if (mode >= 6 && mode <= 8 && inside) {
        const QCursor& wanted = mode == 8 ? GUI::g_cursorFill.Get() : GUI::g_cursorPipette.Get();
        if (!active)
            QGuiApplication::setOverrideCursor(wanted);
        else if (!(*active == wanted))
            QGuiApplication::changeOverrideCursor(wanted);
    } else if (active) {
        QGuiApplication::restoreOverrideCursor();
    }
}

void CSePa_Image::UpdateBrushRects()
{
    const SSePa_BrushArea& area = m_pDialog->Painter()->BrushArea();
    if (!sePaIsStrokeMode(Mode()) || !area.IsValid()) {
        m_BrushRect[0] = QRect();
        m_BrushRect[1] = QRect();
        return;
    }
    // The previous square moves to slot 0 so Update can repaint where the footprint was.
    m_BrushRect[0] = m_BrushRect[1];
    // The square covers the brush size plus 40 image pixels, scaled to the widget. Example: size
    // 60 and scale 0.25 give s = 25 and half = 13.
    const int s = int(std::lround((area.m_iSize + 40) * m_fDisplayScale));
    const int half = int(std::lround(s / 2.0));
    m_BrushRect[1] = QRect(area.m_WidgetPos.x() - half, area.m_WidgetPos.y() - half, s, s);
}

void CSePa_Image::resizeEvent(QResizeEvent* event)
{
    GUI::CBaseLabel::resizeEvent(event);
    Layout();
    emit SigSetZoomAera(m_VisibleArea);
}

void CSePa_Image::DrawBrush(QPainter& painter) const
{
    const SSePa_BrushArea& area = m_pDialog->Painter()->BrushArea();
    if (!sePaIsStrokeMode(Mode()) || !area.IsValid() || m_BrushRect[1].isEmpty())
        return;
    // The footprint window is centred on the brush at image scale.
    const int side = std::min(area.m_iSize + 40, area.m_Preview.width());
    // Example: a 200 x 200 preview and size 60 give side 100, taken from (50, 50).
    const QRect source(area.m_Preview.width() / 2 - side / 2, area.m_Preview.height() / 2 - side / 2, side, side);
    painter.drawImage(m_BrushRect[1], area.m_Preview, source);
}

void CSePa_Image::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The background is filled only inside the requested region, so a brush-only update redraws
    // just the squares.
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), QColor(46, 46, 46));
    if (m_DisplayImage.isNull() || m_DrawnRect.isEmpty())
        return;
    // Clipping to the inner rectangle keeps a zoomed image that is larger than the view from
    // spilling outside it.
    painter.setClipRect(ImageRect().toRect(), Qt::IntersectClip);
    painter.drawImage(m_DrawnRect, m_DisplayImage);
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    // Mask and overlay share the display opacity; opacity goes back to 1 afterwards so the brush
    // footprint is drawn opaque.
    painter.setOpacity(m_pDialog->MaskDisplayControls()->DisplayOpacity());
    if (!masks->GetMaskImage().isNull())
        painter.drawImage(m_DrawnRect, masks->GetMaskImage());
    if (masks->IsOverlayImageValid() && !masks->GetOverlayImage().isNull())
        painter.drawImage(m_DrawnRect, masks->GetOverlayImage());
    painter.setOpacity(1.0);
    DrawBrush(painter);
}

void CSePa_Image::mousePressEvent(QMouseEvent* event)
{
    // The position is stored for any button, so Update and the cursor use the latest place.
    m_LastPos = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    CSePa_Painter* painter = m_pDialog->Painter();
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    const int mode = Mode();
    // A press does nothing without a selected mask or when the position maps outside, which
    // happens with no image or a negative position.
    if (!masks->IsSelectionValid() || MapToImage(m_LastPos).x() < 0)
        return;
    if (sePaIsStrokeMode(mode)) {
        // Stroke state 1 marks a running stroke that mouseReleaseEvent ends. Bits 4 and 32 place
        // the first dab at once and repaint only the brush squares.
        masks->ClearUndoRedo(true);
        painter->m_iStrokeState = 1;
        painter->ResetLastDab();
        emit SigUpdate(4 | 32);
    } else if (mode == 6) {
        masks->ClearUndoRedo(true);
        // State 2 is held only during the pick itself. The whole result is then recalculated, and
        // bit 1 rebuilds the display.
        painter->m_iStrokeState = 2;
        painter->PickAt(MapToImage(m_LastPos), false);
        painter->m_iStrokeState = 0;
        painter->CalcResult(SSePa_BrushArea());
        emit SigUpdate(1);
    }
}

void CSePa_Image::mouseMoveEvent(QMouseEvent* event)
{
    m_LastPos = event->position().toPoint();
    // In stroke modes every move asks for a dab, which the painter may or may not place.
    emit SigUpdate(PointerFlags());
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent* event)
{
    m_LastPos = event->position().toPoint();
    CSePa_Painter* painter = m_pDialog->Painter();
    // Only a stroke begun by a left press (state 1) is finished here; a pick has already reset the
    // state to 0.
    if (event->button() == Qt::LeftButton && painter->m_iStrokeState == 1) {
        painter->m_iStrokeState = 0;
        // The dabs recalculated squares around the brush; an effect that
        // reaches beyond them is brought in line over the whole image once.
        painter->CalcResult(SSePa_BrushArea());
        emit SigUpdate(1);
    }
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double clicks zoom only in modes that neither stroke nor pick, so a double click cannot also
    // paint.
    if (event->button() == Qt::LeftButton && !sePaIsStrokeMode(Mode()) && Mode() != 6)
        OnDoubleClick(RelativeInImage(event->position().toPoint()));
}

void CSePa_Image::wheelEvent(QWheelEvent* event)
{
    OnWheel(event->angleDelta().y());
    // Accepted so the wheel event does not also reach the parent.
    event->accept();
}

void CSePa_Image::enterEvent(QEnterEvent* event)
{
    GUI::CBaseLabel::enterEvent(event);
    emit SigImageEntered();
}

void CSePa_Image::leaveEvent(QEvent* event)
{
    GUI::CBaseLabel::leaveEvent(event);
    // The off-widget position makes MapToImage return (-1, -1) and lets UpdateCursor restore the
    // cursor.
    m_LastPos = QPoint(-1, -1);
    emit SigUpdate(PointerFlags());
}

void CSePa_Image::OnSetZoomCenter(QPointF centre)
{
    if (isVisible())
        SetZoom(centre, m_fZoom);
}

void CSePa_Image::OnDoubleClick(QPointF position)
{
    if (!isVisible())
        return;
    // Toggles the zoom. Away from zoom 1 it returns to the fitted view; at zoom 1 it zooms to one
    // image pixel per widget pixel around the clicked point, if that point lies on the image.
    if (std::fabs(m_fZoom - 1.0f) > kSePaZoomEpsilon)
        SetZoom(m_ZoomCentre, 1.0f);
    else if (sePaInsideUnit(position))
        SetZoom(position, ZoomForPixelSize(1.0f));
}

void CSePa_Image::OnWheel(int delta)
{
    // Steps of 1.1 and its reciprocal cancel each other, and each step moves the slider by one
    // logarithmic unit.
    if (isVisible())
        SetZoom(m_ZoomCentre, delta < 0 ? m_fZoom * 0.9090909f : m_fZoom * 1.1f);
}

void CSePa_Image::OnZoomIn()
{
    if (isVisible())
        SetZoom(m_ZoomCentre, m_fZoom * 1.1f);
}

void CSePa_Image::OnZoomOut()
{
    if (isVisible())
        SetZoom(m_ZoomCentre, m_fZoom * 0.9090909f);
}

void CSePa_Image::OnZoom1To1()
{
    // The centre is kept if it lies on the image; otherwise the image middle is used.
    if (isVisible())
        SetZoom(sePaInsideUnit(m_ZoomCentre) ? m_ZoomCentre : QPointF(0.5, 0.5), ZoomForPixelSize(1.0f));
}

void CSePa_Image::OnZoomMin()
{
    // Returns to the fitted view even while hidden, unlike the other zoom slots.
    SetZoom(m_ZoomCentre, 1.0f);
}
