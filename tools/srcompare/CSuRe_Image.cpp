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
constexpr int kSuReViewMargin = 6;
constexpr int kSuReCheckerCell = 10;

QImage SuReImageOver(Helper::CGrowingBuffer<unsigned int>& buffer, int width, int height)
{
    return QImage(reinterpret_cast<uchar*>(buffer.HandleClearPolicy()), width, height, 4 * width,
                  QImage::Format_ARGB32);
}
} // namespace

CSuRe_Image::CSuRe_Image(CSRCompareWindow* window) : GUI::CBaseLabel(nullptr), m_pWindow(window)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Reset();
}

int CSuRe_Image::DisplayType() const
{
    return m_pWindow->topControls()->displayType();
}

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
}

void CSuRe_Image::ReleaseImages()
{
    m_MainChecker = QImage();
    m_MainImage = QImage();
    m_RadarImage = QImage();
    m_MainBuffer.Destroy();
    m_RadarBuffer.Destroy();
}

bool CSuRe_Image::hasImages() const
{
    return !m_MainChecker.isNull() || !m_MainImage.isNull() || !m_RadarImage.isNull() ||
           m_MainBuffer.GetCapacity() > 0 || m_RadarBuffer.GetCapacity() > 0;
}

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
    if (flags & 0x08u)
        m_MainChecker = BuildChecker(m_ViewArea, 60);
    if (flags & 0x02u) {
        const SSRCompareData& data = m_pWindow->data();
        Recentre((flags & 0x04u) ? QPointF(data.centreX, data.centreY) : m_Centring.centre);
    }
    if (!m_ViewArea.isEmpty()) {
        PlaceRadar();
        if (flags & 0x20u)
            repaint |= RenderRadar();
    }
    if (!m_Canvas.isEmpty() && !m_DisplayArea.isEmpty()) {
        PlaceCanvas();
        if (flags & 0x10u)
            repaint |= RenderMain();
        const SSRCompareData& data = m_pWindow->data();
        m_bRadarApplies = SuReRadarApplies(DisplayType(), data.processedWidth, data.processedHeight, m_DisplayArea);
    }
    if (repaint)
        update();
}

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

void CSuRe_Image::SetCenter(const QPointF& centre)
{
    if (m_Canvas.isEmpty() || m_DisplayArea.isEmpty())
        return;
    const SSRCompareData& data = m_pWindow->data();
    m_Centring =
        SuReSetCenter(DisplayType(), data.processedWidth, data.processedHeight, m_DisplayArea, centre, m_Centring);
    PlaceCanvas();
}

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
    m_RadarFrame = m_RadarRect.isEmpty() ? QRect() : m_RadarRect.adjusted(-6, -6, 6, 6);
}

bool CSuRe_Image::RenderMain()
{
    if (m_DisplayArea.isEmpty() || m_VisiblePart.isEmpty() || m_Canvas.isEmpty())
        return false;
    const int type = DisplayType();
    const int split = std::clamp((m_DisplayArea.left() + m_DisplayArea.right()) / 2 - m_VisiblePart.left(), 0,
                                 m_Canvas.width() - 1);
    m_MainRegion = SuReRelativeRegion(m_Canvas, m_PlacedCanvas.topLeft(), m_VisiblePart, false);
    const double f = SuReIsSideBySide(type) ? 2.0 : 1.0;
    const SSuReRegion inclusive = SuReRelativeRegion(m_Canvas, m_PlacedCanvas.topLeft(), m_VisiblePart, true);
    if (!m_RadarRect.isEmpty()) {
        const int rw = m_RadarRect.width();
        const int rh = m_RadarRect.height();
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
    data.left = float(f * m_MainRegion.left);
    data.bottom = float(m_MainRegion.top + m_MainRegion.height);
    data.right = float(f * (m_MainRegion.left + m_MainRegion.width));
    data.displayType = type;
    data.interpolation = m_pWindow->topControls()->interpolation();
    MP_SRCompareRecord record;
    record.first = data.original;
    record.firstWidth = data.originalWidth;
    record.firstHeight = data.originalHeight;
    record.second = data.processed;
    record.secondWidth = data.processedWidth;
    record.secondHeight = data.processedHeight;
    record.output = data.display;
    record.outputWidth = width;
    record.outputHeight = height;
    record.split = split;
    record.y0 = data.top;
    record.x0 = data.left;
    record.y1 = data.bottom;
    record.x1 = data.right;
    record.mode = type;
    record.interpolation = data.interpolation;
    if (MP_RenderSRCompareView(&record) != 0)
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
    std::vector<uint16_t> scaled(size_t(width) * size_t(height) * 3);
    MP_MT_CropAndScaleRGB48(float(width), float(height), float(width), float(data.processedWidth),
                            float(data.processedHeight), 0.0f, 0.0f, float(data.processedWidth),
                            float(data.processedHeight), data.processed, scaled.data());
    m_RadarBuffer.tCreate(uint32_t(width) * uint32_t(height), Helper::eCP_ON_CREATE);
    MP_MT_ConvertRGB48ToARGB32(width, height, scaled.data(), m_RadarBuffer.HandleClearPolicy());
    m_RadarImage = SuReImageOver(m_RadarBuffer, width, height);
    return true;
}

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
    return m_bRadarApplies && m_pWindow->topControls()->radarEnabled();
}

bool CSuRe_Image::OverImage(const QPoint& point) const
{
    return m_VisiblePart.translated(displayOffset()).contains(point);
}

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
    return QPointF(double(point.x() - m_RadarRect.left()) / m_RadarRect.width(),
                   double(point.y() - m_RadarRect.top()) / m_RadarRect.height());
}

void CSuRe_Image::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_LastMouse = point;
    if (!m_ViewArea.contains(point))
        return;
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
    if (m_iDragMode == 1) {
        PanBy(point);
        Update(0x10u);
    } else if (m_iDragMode == 2) {
        SetCenter(CenterFromRadar(point));
        Update(0x10u);
    }
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent* event)
{
    m_LastMouse = event->position().toPoint();
    quint32 flags = 0;
    if (m_iDragMode != 0) {
        m_iDragMode = 0;
        flags |= 0x10u;
    }
    Update(flags);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_LastMouse = point;
    if (!m_ViewArea.contains(point) || (RadarShown() && m_RadarFrame.contains(point)))
        return;
    SetCenter(QPointF(0.5, 0.5));
    Update(0x10u);
}

void CSuRe_Image::leaveEvent(QEvent* event)
{
    std::printf("CSuRe_Image::leaveEvent()\n");
    std::fflush(stdout);
    GUI::CBaseLabel::leaveEvent(event);
}

void CSuRe_Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor dark = QColor::fromRgb(QRgb(MP_UI_GetBackgroundColor())).darker(300);
    painter.fillRect(rect(), dark);
    if (!m_MainChecker.isNull())
        painter.drawImage(m_ViewArea.topLeft(), m_MainChecker);
    if (!m_MainImage.isNull() && !m_VisiblePart.isEmpty()) {
        painter.drawImage(m_VisiblePart.translated(displayOffset()).topLeft(), m_MainImage);
        const int x = m_WidgetRect.left() + m_WidgetRect.width() / 2;
        QPen pen(QColor::fromRgb(QRgb(MP_UI_GetAccentColor(1))), 3, Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(x, m_WidgetRect.top(), x, m_WidgetRect.bottom() + 1);
        pen.setColor(QColor::fromRgb(QRgb(MP_UI_GetAccentColor(2))));
        pen.setWidth(1);
        painter.setPen(pen);
        painter.drawLine(x, m_WidgetRect.top(), x, m_WidgetRect.bottom() + 1);
        GUI::DrawBevelFrame(&painter, m_WidgetRect, Qt::gray, Qt::darkGray);
    }
    if (!m_RadarRect.isEmpty() && !m_RadarViewport.isEmpty() && !m_RadarImage.isNull() && RadarShown()) {
        painter.fillRect(m_RadarFrame, dark);
        painter.drawImage(m_RadarRect.topLeft(), m_RadarImage);
        painter.save();
        QRegion outside(m_RadarFrame);
        outside -= QRegion(m_RadarViewport);
        painter.setClipRegion(outside);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(m_RadarFrame, QColor(128, 128, 128));
        painter.restore();
        GUI::DrawRectFrame(&painter, m_RadarViewport, Qt::white);
        GUI::DrawBevelFrame(&painter, m_RadarFrame, Qt::gray, Qt::darkGray);
    }
}
