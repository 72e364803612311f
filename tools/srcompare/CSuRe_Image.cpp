/*
 * Lays out and renders the comparison view. A margin-inset view area holds a checkerboard, a
 * canvas sized from the processed image (in side-by-side modes it holds both images next to each
 * other), a display area the canvas is panned behind, an overview with a viewport box, and a
 * three-times loupe. Update is the only entry point, and its flag bits choose which steps run,
 * always in the same order. Each rendering writes its buffer, size, split column and relative
 * region into the window's shared record, then hands a copy to the engine. The pixels are wrapped,
 * not copied, as a QImage over the growing buffer. Mouse input pans, jumps through the overview or
 * moves the loupe, and each path ends in Update with matching flags.
 */
#include "CSuRe_Image.h"

#include "CSRCompareWindow.h"
#include "CSuRe_TopControls.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Conversions.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_ToolViews.h"
#include "toolkit/GUI_Painting.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {
// Inset of the view area on every side of the widget; displayOffset adds it back when mapping
// display-area coordinates into the widget.
constexpr int kSuReViewMargin = 6;
// Side of one checkerboard square in pixels.
constexpr int kSuReCheckerCell = 10;

// Wraps the buffer as 32-bit ARGB with 4 bytes per pixel per row, without taking ownership. The
// buffer must outlive the image, which is why ReleaseImages clears the images before destroying
// the buffers.
QImage SuReImageOver(Helper::CGrowingBuffer<unsigned int>& buffer, int width, int height)
{
    return QImage(reinterpret_cast<uchar*>(buffer.HandleClearPolicy()), width, height, 4 * width,
                  QImage::Format_ARGB32);
}
// The engine renderer reads its own record; the display fields come from ours.
int SuReRenderData(const SSRCompareData& data)
{
    // First is the original, second the processed image, output the display buffer. The region
    // goes over as y0/x0/y1/x1 in relative units, and callers treat any nonzero result as failure.
    MP_SRCompareRecord record;
    record.first = data.original;
    record.firstWidth = data.originalWidth;
    record.firstHeight = data.originalHeight;
    record.second = data.processed;
    record.secondWidth = data.processedWidth;
    record.secondHeight = data.processedHeight;
    record.output = data.display;
    record.outputWidth = data.displayWidth;
    record.outputHeight = data.displayHeight;
    record.split = data.splitColumn;
    record.y0 = data.top;
    record.x0 = data.left;
    record.y1 = data.bottom;
    record.x1 = data.right;
    record.mode = data.displayType;
    record.interpolation = data.interpolation;
    return MP_RenderSRCompareView(&record);
}
} // namespace

// Mouse tracking delivers move events without a pressed button, which the loupe needs to follow
// the cursor.
CSuRe_Image::CSuRe_Image(CSRCompareWindow* window) : GUI::CBaseLabel(nullptr), m_pWindow(window)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Reset();
}

// Read live from the top controls, so a mode change affects the next placement or rendering.
int CSuRe_Image::DisplayType() const
{
    return m_pWindow->topControls()->displayType();
}

// Clears all geometry and interaction state; images and buffers stay until ReleaseImages.
void CSuRe_Image::Reset()
{
    m_WidgetRect = m_ViewArea = m_Canvas = m_PlacedCanvas = m_DisplayArea = m_VisiblePart = QRect();
    m_RadarFrame = m_RadarRect = m_RadarViewport = QRect();
    m_MainRegion = SSuReRegion();
    m_DragAnchor = QPoint();
    m_iDragMode = 0;
    m_Centring = SSuReCentring{QPoint(0, 0), QPointF(0.5, 0.5)};
    m_LastMouse = QPoint(-1, -1);
    m_bRadarApplies = false;
    m_LoupeSize = QSize();
    m_LoupeRegion = SSuReRegion();
    HideLoupe();
    m_LoupeImageRect = QRect();
}

// Only the placement is cleared; the loupe image survives. Direction (1, 1) means right of and
// below the cursor.
void CSuRe_Image::HideLoupe()
{
    m_bLoupeShown = false;
    m_LoupeFrame = QRect();
    m_iLoupeSplit = 0;
    m_LoupeDirection = QPoint(1, 1);
}

void CSuRe_Image::ReleaseImages()
{
    m_MainChecker = QImage();
    m_MainImage = QImage();
    m_RadarImage = QImage();
    m_LoupeChecker = QImage();
    m_LoupeImage = QImage();
    m_MainBuffer.Destroy();
    m_RadarBuffer.Destroy();
    m_LoupeBuffer.Destroy();
}

// True while any image or buffer still holds pixels.
bool CSuRe_Image::hasImages() const
{
    return !m_MainChecker.isNull() || !m_MainImage.isNull() || !m_RadarImage.isNull() ||
           !m_LoupeChecker.isNull() || !m_LoupeImage.isNull() || m_MainBuffer.GetCapacity() > 0 ||
           m_RadarBuffer.GetCapacity() > 0 || m_LoupeBuffer.GetCapacity() > 0;
}

// Centres the display area in the view area and adds the margin, clamping at 0. For example, a
// view 800 wide with a display 600 wide gives x = 200/2 + 6 = 106.
QPoint CSuRe_Image::displayOffset() const
{
    return QPoint(std::max(0, (m_ViewArea.width() - m_DisplayArea.width()) / 2 + kSuReViewMargin),
                  std::max(0, (m_ViewArea.height() - m_DisplayArea.height()) / 2 + kSuReViewMargin));
}

void CSuRe_Image::Update(quint32 flags)
{
    bool repaint = (flags & 0x01u) != 0;
    m_WidgetRect = rect();
    m_ViewArea = m_WidgetRect.adjusted(kSuReViewMargin, kSuReViewMargin, -kSuReViewMargin, -kSuReViewMargin);
    // The loupe is 34% of each view side, e.g. a 1000×600 view gives 340×204.
    m_LoupeSize = QSize(SuReRound(0.34 * m_ViewArea.width()), SuReRound(0.34 * m_ViewArea.height()));
    // Checkerboards are rebuilt only on 0x08, so otherwise they keep their earlier size.
    if (flags & 0x08u) {
        m_MainChecker = BuildChecker(m_ViewArea, 60);
        m_LoupeChecker = BuildChecker(QRect(QPoint(0, 0), m_LoupeSize), 45);
    }
    if (flags & 0x02u) {
        const SSRCompareData& data = m_pWindow->data();
        // With 0x04 the centre comes from the record; otherwise the current relative centre is
        // kept across the rebuild.
        Recentre((flags & 0x04u) ? QPointF(data.centreX, data.centreY) : m_Centring.centre);
    }
    if (flags & 0x40u)
        HideLoupe();
    // The overview is placed before the canvas because RenderMain derives the overview viewport
    // from m_RadarRect.
    if (!m_ViewArea.isEmpty()) {
        PlaceRadar();
        if (flags & 0x20u)
            repaint |= RenderRadar();
    }
    // Skipped while there is no canvas, e.g. without a processed image; m_bRadarApplies then keeps
    // its last value.
    if (!m_Canvas.isEmpty() && !m_DisplayArea.isEmpty()) {
        PlaceCanvas();
        if (flags & 0x10u)
            repaint |= RenderMain();
        const SSRCompareData& data = m_pWindow->data();
        m_bRadarApplies = SuReRadarApplies(DisplayType(), data.processedWidth, data.processedHeight, m_DisplayArea);
    }
    // A repaint follows whenever the loupe was shown before or is shown now, but it is rendered
    // only when shown.
    if ((flags & 0x80u) && PlaceLoupe(m_LastMouse)) {
        repaint = true;
        if (m_bLoupeShown)
            RenderLoupe();
    }
    if (repaint)
        update();
}

// Returns whether anything changed; hiding a shown loupe counts even when no new one is placed.
// The source region is a third of the loupe per side, e.g. a 340×204 loupe reads about 113×68
// image pixels.
bool CSuRe_Image::PlaceLoupe(const QPoint& m)
{
    bool changed = false;
    if (m_bLoupeShown) {
        m_bLoupeShown = false;
        changed = true;
    }
    // No loupe off the image or over the overview.
    if (m_WidgetRect.isEmpty() || m_LoupeSize.isEmpty() || !OverImage(m) || (RadarShown() && m_RadarRect.contains(m)))
        return changed;
    const SSRCompareData& data = m_pWindow->data();
    const int W = data.processedWidth;
    const int H = data.processedHeight;
    const bool sideBySide = SuReIsSideBySide(DisplayType());
    const int lw = m_LoupeSize.width();
    const int lh = m_LoupeSize.height();
    const int sw = SuReRound(lw / 3.0);
    const int sh = SuReRound(lh / 3.0);
    const QRect visible = m_VisiblePart.translated(displayOffset());
    // u and v are the cursor in processed-image pixels: the pixel at the visible part's edge plus
    // the cursor's distance from that edge. The region's left is a fraction of the canvas, which
    // is two images wide side by side.
    int u = SuReRound(W * (sideBySide ? 2.0 : 1.0) * m_MainRegion.left) + (m.x() - visible.left());
    const int v = SuReRound(H * m_MainRegion.top) + (m.y() - visible.top());
    int a = 0;
    // A cursor in the right half is moved back by the centre's distance from the visible left, so
    // both halves map to the same image column. a widens the usable range by a twelfth of the last
    // loupe image width, capped at the loupe width.
    if (sideBySide) {
        const int centre = m_WidgetRect.left() + m_WidgetRect.width() / 2;
        if (m.x() >= centre)
            u -= centre - visible.left();
        a = std::min(m_LoupeImageRect.isEmpty() ? 0 : m_LoupeImageRect.width(), lw) / 12;
        u += a;
    }
    const int usableWidth = sideBySide ? W + 2 * a : W;
    int left = u - SuReRound(sw / 2.0);
    int top = v - SuReRound(sh / 2.0);
    int width = sw;
    int height = sh;
    QPoint shift(0, 0);
    // Outside side-by-side mode the source shrinks by the overhang, and the image shifts right by
    // three times it to stay under the cursor. For example, left = -10 gives width sw - 10 and a
    // shift of 30.
    if (left < 0) {
        if (sideBySide) {
            width = std::min(sw, usableWidth);
        } else {
            shift.rx() = 3 * -left;
            width = std::max(0, sw - std::min(-left, usableWidth));
        }
        left = 0;
    }
    // At the right edge, side-by-side keeps the full width and slides left; otherwise the width is
    // cut to what remains.
    if (left + width > usableWidth) {
        width = sideBySide ? std::min(sw, usableWidth) : std::min(usableWidth - left, usableWidth);
        left = usableWidth - width;
    }
    if (top < 0) {
        shift.ry() = 3 * -top;
        height = std::max(0, sh - std::min(-top, H));
        top = 0;
    }
    if (top + height > H) {
        height = std::min(H - top, H);
        top = H - height;
    }
    // Nothing placeable remains, so only a hiding counts as a change.
    if (width < 1 || height < 1 || W < 1 || H < 1)
        return changed;
    // The image is three times the source, so near edges it can be smaller than the loupe.
    m_LoupeImageRect = QRect(0, 0, SuReRound(3.0 * width), SuReRound(3.0 * height));
    if (sideBySide) {
        m_iLoupeSplit = m_LoupeImageRect.width() / 2;
        if (m_LoupeImageRect.width() < lw)
            shift.rx() = (lw - m_LoupeImageRect.width()) / 2;
    } else {
        // The column lw/2 - shift lands on the frame's centre, where DrawSplitLine draws, because
        // painting adds the same 6-pixel border to both.
        m_iLoupeSplit = lw / 2 - shift.x();
    }
    // The extent runs to the last included pixel, e.g. left 100, width 113, W 1000 gives left 0.1
    // and width 0.212 - 0.1 = 0.112.
    m_LoupeRegion.left = double(left) / W;
    m_LoupeRegion.top = double(top) / H;
    m_LoupeRegion.width = double(left + width - 1) / W - m_LoupeRegion.left;
    m_LoupeRegion.height = double(top + height - 1) / H - m_LoupeRegion.top;

    // By default the frame is centred on the cursor. With zoomMode() == 1 it sits 20 px off
    // diagonally and flips to the other side once fewer than lw + 62 px remain toward that widget
    // edge; the direction stays until the opposite edge is near.
    QPoint offset(-(lw + 12) / 2, -(lh + 12) / 2);
    if (m_pWindow->topControls()->zoomMode() == 1) {
        QPoint& dir = m_LoupeDirection;
        if (dir.x() == 1 && m_WidgetRect.right() - m.x() < lw + 62)
            dir.rx() = -1;
        else if (dir.x() == -1 && m.x() - m_WidgetRect.left() < lw + 62)
            dir.rx() = 1;
        if (dir.y() == 1 && m_WidgetRect.bottom() - m.y() < lh + 62)
            dir.ry() = -1;
        else if (dir.y() == -1 && m.y() - m_WidgetRect.top() < lh + 62)
            dir.ry() = 1;
        offset = QPoint(dir.x() == 1 ? 20 : -(lw + 12) - 20, dir.y() == 1 ? 20 : -(lh + 12) - 20);
    }
    m_LoupeFrame = QRect(m + offset, QSize(lw + 12, lh + 12));
    m_LoupeImageRect.moveTopLeft(m_LoupeFrame.topLeft() + shift);
    m_bLoupeShown = true;
    return true;
}

// The shared record's display fields are overwritten here and by RenderMain, so each rendering
// sets all of them before calling the engine. On failure m_LoupeImage is not reassigned.
bool CSuRe_Image::RenderLoupe()
{
    const int width = m_LoupeImageRect.width();
    const int height = m_LoupeImageRect.height();
    if (width < 1 || height < 1)
        return false;
    // One unsigned int per pixel, width × height of them.
    m_LoupeBuffer.tCreate(uint32_t(width) * uint32_t(height), Helper::eCP_ON_CREATE);
    SSRCompareData& data = m_pWindow->mutableData();
    data.display = m_LoupeBuffer.HandleClearPolicy();
    data.displayWidth = width;
    data.displayHeight = height;
    data.splitColumn = m_iLoupeSplit;
    data.top = float(m_LoupeRegion.top);
    data.left = float(m_LoupeRegion.left);
    data.bottom = float(m_LoupeRegion.top + m_LoupeRegion.height);
    data.right = float(m_LoupeRegion.left + m_LoupeRegion.width);
    data.displayType = DisplayType();
    data.interpolation = m_pWindow->topControls()->interpolation();
    if (SuReRenderData(data) != 0)
        return false;
    m_LoupeImage = SuReImageOver(m_LoupeBuffer, width, height);
    return true;
}

// Placement, drag mode and overview state are cleared first, so an early return leaves an empty
// canvas and only the checkerboard shows.
void CSuRe_Image::Recentre(const QPointF& centre)
{
    m_Canvas = m_PlacedCanvas = m_DisplayArea = m_VisiblePart = m_RadarViewport = QRect();
    m_MainRegion = SSuReRegion();
    m_iDragMode = 0;
    m_bRadarApplies = false;
    m_Centring.offset = QPoint(0, 0);
    const SSRCompareData& data = m_pWindow->data();
    // Without a processed image there is nothing to place: checkerboard only.
    if (m_ViewArea.isEmpty() || !data.processed || data.processedWidth < 0 || data.processedHeight < 0)
        return;
    m_Canvas = SuReCanvas(data.processedWidth, data.processedHeight, DisplayType());
    m_DisplayArea = SuReDisplayArea(data.processedWidth, data.processedHeight, m_ViewArea.width(), m_ViewArea.height());
    SetCenter(centre);
}

// The new centring is derived from the previous one. No rendering happens here; callers add 0x10.
void CSuRe_Image::SetCenter(const QPointF& centre)
{
    if (m_Canvas.isEmpty() || m_DisplayArea.isEmpty())
        return;
    const SSRCompareData& data = m_pWindow->data();
    m_Centring =
        SuReSetCenter(DisplayType(), data.processedWidth, data.processedHeight, m_DisplayArea, centre, m_Centring);
    PlaceCanvas();
}

// The visible part is the canvas clipped to the display area, both in display-area coordinates;
// displayOffset maps it into the widget.
void CSuRe_Image::PlaceCanvas()
{
    m_PlacedCanvas = m_Canvas.translated(m_Centring.offset);
    m_VisiblePart = m_PlacedCanvas & m_DisplayArea;
}

void CSuRe_Image::PlaceRadar()
{
    const SSRCompareData& data = m_pWindow->data();
    m_RadarRect = data.processed ? SuReRadarRect(DisplayType(), data.processedWidth, data.processedHeight,
                                                 m_ViewArea.width(), m_ViewArea.height())
                                 : QRect();
    // The frame adds a 6-pixel border around the overview.
    m_RadarFrame = m_RadarRect.isEmpty() ? QRect() : m_RadarRect.adjusted(-6, -6, 6, 6);
}

bool CSuRe_Image::RenderMain()
{
    if (m_DisplayArea.isEmpty() || m_VisiblePart.isEmpty() || m_Canvas.isEmpty())
        return false;
    const int type = DisplayType();
    // The split is the display area's centre column measured from the visible part's left, kept
    // inside the canvas. For example, a display area of 0..599 with visible left 0 gives 299.
    const int split = std::clamp((m_DisplayArea.left() + m_DisplayArea.right()) / 2 - m_VisiblePart.left(), 0,
                                 m_Canvas.width() - 1);
    // The exclusive region feeds the renderer; the inclusive one sizes the overview viewport.
    m_MainRegion = SuReRelativeRegion(m_Canvas, m_PlacedCanvas.topLeft(), m_VisiblePart, false);
    const double f = SuReIsSideBySide(type) ? 2.0 : 1.0;
    const SSuReRegion inclusive = SuReRelativeRegion(m_Canvas, m_PlacedCanvas.topLeft(), m_VisiblePart, true);
    if (!m_RadarRect.isEmpty()) {
        const int rw = m_RadarRect.width();
        const int rh = m_RadarRect.height();
        // The viewport is the overview scaled by the visible fraction and kept inside it, e.g. an
        // overview 200 wide with width 0.5 and left 0.3 gives 100 wide at x 60.
        const int vw = std::min(SuReRound(rw * inclusive.width), rw);
        const int vh = std::min(SuReRound(rh * inclusive.height), rh);
        const int vx = std::clamp(SuReRound(rw * inclusive.left * f), 0, rw - vw);
        const int vy = std::clamp(SuReRound(rh * inclusive.top), 0, rh - vh);
        m_RadarViewport = QRect(m_RadarRect.left() + vx, m_RadarRect.top() + vy, vw, vh);
    }
    const int width = m_VisiblePart.width();
    const int height = m_VisiblePart.height();
    m_MainBuffer.tCreate(uint32_t(width) * uint32_t(height), Helper::eCP_ON_CREATE);
    SSRCompareData& data = m_pWindow->mutableData();
    data.display = m_MainBuffer.HandleClearPolicy();
    data.displayWidth = width;
    data.displayHeight = height;
    data.splitColumn = split;
    data.top = float(m_MainRegion.top);
    // Only the horizontal bounds are scaled by f (2 side by side); top and bottom stay canvas
    // fractions.
    data.left = float(f * m_MainRegion.left);
    data.bottom = float(m_MainRegion.top + m_MainRegion.height);
    data.right = float(f * (m_MainRegion.left + m_MainRegion.width));
    data.displayType = type;
    data.interpolation = m_pWindow->topControls()->interpolation();
    if (SuReRenderData(data) != 0)
        return false;
    m_MainImage = SuReImageOver(m_MainBuffer, width, height);
    return true;
}

bool CSuRe_Image::RenderRadar()
{
    const SSRCompareData& data = m_pWindow->data();
    if (m_RadarRect.isEmpty() || !data.processed || data.processedWidth < 1 || data.processedHeight < 1)
        return false;
    const int width = m_RadarRect.width();
    const int height = m_RadarRect.height();
    // Intermediate 16-bit RGB with three values per pixel, scaled from the whole processed image,
    // then converted to ARGB32.
    std::vector<uint16_t> scaled(size_t(width) * size_t(height) * 3);
    MP_MT_CropAndScaleRGB48(float(width), float(height), float(width), float(data.processedWidth),
                            float(data.processedHeight), 0.0f, 0.0f, float(data.processedWidth),
                            float(data.processedHeight), data.processed, scaled.data());
    m_RadarBuffer.tCreate(uint32_t(width) * uint32_t(height), Helper::eCP_ON_CREATE);
    MP_MT_ConvertRGB48ToARGB32(width, height, scaled.data(), m_RadarBuffer.HandleClearPolicy());
    m_RadarImage = SuReImageOver(m_RadarBuffer, width, height);
    return true;
}

// Fills with the darker shade at level - 10, then paints lighter squares on alternating cells. Row
// 0 starts at column 1 and row 1 at column 0.
QImage CSuRe_Image::BuildChecker(const QRect& area, int level) const
{
    if (area.isEmpty())
        return QImage();
    QImage checker(area.size(), QImage::Format_ARGB32);
    checker.fill(QColor::fromRgb(QRgb(MP_UI_GetBackgroundColorScaled(level - 10))));
    const QColor light = QColor::fromRgb(QRgb(MP_UI_GetBackgroundColorScaled(level)));
    QPainter painter(&checker);
    for (int row = 0; row * kSuReCheckerCell < checker.height(); ++row)
        for (int column = (row + 1) % 2; column * kSuReCheckerCell < checker.width(); column += 2)
            painter.fillRect(column * kSuReCheckerCell, row * kSuReCheckerCell, kSuReCheckerCell, kSuReCheckerCell,
                             light);
    return checker;
}

bool CSuRe_Image::RadarShown() const
{
    // Shown only when the layout allows an overview and the controls enable it.
    return m_bRadarApplies && m_pWindow->topControls()->radarEnabled();
}

bool CSuRe_Image::OverImage(const QPoint& point) const
{
    return m_VisiblePart.translated(displayOffset()).contains(point);
}

// The drag step becomes a fraction of one image's size and moves the centre against the drag.
// Dragging 50 px right over a 1000-px image lowers centre x by 0.05. The anchor then advances, so
// each move applies only the newest step.
void CSuRe_Image::PanBy(const QPoint& point)
{
    if (point == m_DragAnchor || m_Canvas.isEmpty())
        return;
    const int imageWidth = SuReIsSideBySide(DisplayType()) ? m_Canvas.width() / 2 : m_Canvas.width();
    const QPoint delta = m_DragAnchor - point;
    SetCenter(QPointF(m_Centring.centre.x() + double(delta.x()) / imageWidth,
                      m_Centring.centre.y() + double(delta.y()) / m_Canvas.height()));
    m_DragAnchor = point;
}

QPointF CSuRe_Image::CenterFromRadar(const QPoint& point) const
{
    // Relative position inside the overview, not clamped, so drags outside it give values beyond
    // 0..1.
    return QPointF(double(point.x() - m_RadarRect.left()) / m_RadarRect.width(),
                   double(point.y() - m_RadarRect.top()) / m_RadarRect.height());
}

void CSuRe_Image::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_LastMouse = point;
    if (!m_ViewArea.contains(point))
        return;
    // A click on the overview's border is swallowed; a click inside it jumps there and starts drag
    // mode 2.
    if (RadarShown() && m_RadarFrame.contains(point)) {
        if (m_RadarRect.contains(point)) {
            SetCenter(CenterFromRadar(point));
            Update(0x10u);
            m_iDragMode = 2;
        }
        return;
    }
    if (OverImage(point)) {
        m_iDragMode = 1;
        m_DragAnchor = point;
    }
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_LastMouse = point;
    quint32 flags = 0;
    // Drags re-render the main image; otherwise the loupe follows the cursor when zoom is enabled.
    if (m_iDragMode == 1) {
        PanBy(point);
        flags |= 0x10u;
    } else if (m_iDragMode == 2) {
        SetCenter(CenterFromRadar(point));
        flags |= 0x10u;
    } else if (m_pWindow->topControls()->zoomEnabled()) {
        flags |= 0x80u;
    }
    if (flags)
        Update(flags);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent* event)
{
    m_LastMouse = event->position().toPoint();
    quint32 flags = 0;
    // Ending a drag re-renders, and the loupe, which is not drawn during drags, is placed again.
    if (m_iDragMode != 0) {
        m_iDragMode = 0;
        flags |= 0x10u;
    }
    if (m_pWindow->topControls()->zoomEnabled())
        flags |= 0x80u;
    Update(flags);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_LastMouse = point;
    if (!m_ViewArea.contains(point) || (RadarShown() && m_RadarFrame.contains(point)))
        return;
    // A double click outside the overview recentres the image.
    SetCenter(QPointF(0.5, 0.5));
    Update(0x10u);
}

void CSuRe_Image::leaveEvent(QEvent* event)
{
    std::printf("CSuRe_Image::leaveEvent()\n");
    std::fflush(stdout);
    // The loupe is hidden when the cursor leaves the widget.
    if (m_pWindow->topControls()->zoomEnabled() && m_bLoupeShown) {
        HideLoupe();
        Update(0x01u);
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CSuRe_Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Source composition copies pixels, alpha included, without blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor dark = QColor::fromRgb(QRgb(MP_UI_GetBackgroundColor())).darker(300);
    painter.fillRect(rect(), dark);
    if (!m_MainChecker.isNull())
        painter.drawImage(m_ViewArea.topLeft(), m_MainChecker);
    if (!m_MainImage.isNull() && !m_VisiblePart.isEmpty()) {
        painter.drawImage(m_VisiblePart.translated(displayOffset()).topLeft(), m_MainImage);
        DrawSplitLine(painter, m_WidgetRect);
        GUI::DrawBevelFrame(&painter, m_WidgetRect, Qt::gray, Qt::darkGray);
    }
    if (!m_RadarRect.isEmpty() && !m_RadarViewport.isEmpty() && !m_RadarImage.isNull() && RadarShown()) {
        painter.fillRect(m_RadarFrame, dark);
        painter.drawImage(m_RadarRect.topLeft(), m_RadarImage);
        painter.save();
        QRegion outside(m_RadarFrame);
        outside -= QRegion(m_RadarViewport);
        painter.setClipRegion(outside);
        // Everything in the frame outside the viewport is multiplied by mid-grey, roughly halving
        // its brightness.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(m_RadarFrame, QColor(128, 128, 128));
        painter.restore();
        GUI::DrawRectFrame(&painter, m_RadarViewport, Qt::white);
        GUI::DrawBevelFrame(&painter, m_RadarFrame, Qt::gray, Qt::darkGray);
    }
    if (loupeDrawn()) {
        // The loupe is clipped to the view area, so it never covers the margin.
        painter.setClipRect(m_ViewArea);
        painter.fillRect(m_LoupeFrame, dark);
        if (!m_LoupeChecker.isNull())
            painter.drawImage(m_LoupeFrame.topLeft() + QPoint(6, 6), m_LoupeChecker);
        painter.drawImage(m_LoupeImageRect.topLeft() + QPoint(6, 6), m_LoupeImage);
        DrawSplitLine(painter, m_LoupeFrame);
        GUI::DrawBevelFrame(&painter, m_LoupeFrame, Qt::gray, Qt::darkGray);
    }
}

bool CSuRe_Image::loupeDrawn() const
{
    return !m_LoupeFrame.isEmpty() && !m_LoupeImageRect.isEmpty() && !m_LoupeImage.isNull() &&
           m_pWindow->topControls()->zoomEnabled() && m_bLoupeShown && m_iDragMode == 0;
}

void CSuRe_Image::DrawSplitLine(QPainter& painter, const QRect& area) const
{
    // A 3-pixel accent line with a 1-pixel second accent on top at the centre column. The +1 is
    // needed because QRect's bottom is inclusive.
    const int x = area.left() + area.width() / 2;
    QPen pen(QColor::fromRgb(QRgb(MP_UI_GetAccentColor(1))), 3, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(x, area.top(), x, area.bottom() + 1);
    pen.setColor(QColor::fromRgb(QRgb(MP_UI_GetAccentColor(2))));
    pen.setWidth(1);
    painter.setPen(pen);
    painter.drawLine(x, area.top(), x, area.bottom() + 1);
}
