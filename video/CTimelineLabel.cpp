/*
 * Shows a film strip of thumbnails spread over the source video's length, with a marker and a
 * timecode at the chosen relative position. The dock supplies the source, video size and length,
 * and CMovieHandling extracts each thumbnail as a PNG file that is loaded and then deleted. Show,
 * resize, palette and stage changes mark the strip dirty, and Refresh rebuilds it only then,
 * keeping it dirty until every active slot has a picture. The strip is painted into one
 * screen-wide ARGB buffer, shown as a pixmap, and overdrawn in paintEvent. Mouse presses and drags
 * set the position, and Save and Load keep only that position and the timestamp side.
 */
#include "CTimelineLabel.h"

#include "CVideoDockWidget.h"
#include "CWidgetLock.h"
#include "engine/core/MP_State.h"
#include "model/CThreadSafePixmap.h"
#include "toolkit/GUI_Painting.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/Helper_Numbers.h"
#include "toolkit/Helper_Text.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {
const QColor kTimelinePerforationColour(0x0E, 0x0E, 0x0E);
// The thumbnail band starts below the upper perforation, whose rows DrawPerforation draws from y 3
// to 8.
constexpr int kTimelineStripFrameTop = 12;

// The frame file of a thumbnail is read once and then removed, so nothing of
// the strip stays in the private temporary folder.
bool LoadTimelineThumbnail(const QString& path, QImage* image)
{
    // A failed load leaves the slot null, so DrawThumbnails counts it as missing and a later
    // UpdateImage tries to extract it again.
    const bool loaded = image->load(path, "png");
    QFile::remove(path);
    if (!loaded)
        *image = QImage();
    return loaded;
}
} // namespace

// The layout ignores the width, while the height stays fixed to the strip height of the largest
// screen. Mouse tracking lets hover follow the mouse without a pressed button.
CTimelineLabel::CTimelineLabel(CVideoDockWidget* dock) : GUI::CBaseLabel(dock), m_pDock(dock)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(StripHeight());
    setScaledContents(true);
    setMouseTracking(true);
    Reset();
}

CTimelineLabel::~CTimelineLabel() = default;

int CTimelineLabel::StripHeight()
{
    return TimelineGeometry::StripHeight(GUI::MaxScreenSize());
}

int CTimelineLabel::ThumbnailHeight()
{
    return TimelineGeometry::ThumbnailBox(StripHeight());
}

// The pixmap is cleared only when one is set.
void CTimelineLabel::Reset()
{
    m_bMousePressed = false;
    m_bFlipTimestamp = false;
    m_bHover = false;
    m_bDirty = false;
    m_iLengthMs = 0;
    m_iActiveStage = 0;
    m_fXPosRel = 0.0f;
    m_imgPlaceholder = QImage();
    for (QImage& image : m_aImages)
        image = QImage();
    m_sizeThumbnail = QSize(-2, -2);
    m_afSlotPos.fill(0.0f);
    if (!pixmap().isNull())
        setPixmap(QPixmap());
}

// Thumbnails are rebuilt from the video, so only the position and the timestamp side are saved.
void CTimelineLabel::Save(QSettings* settings) const
{
    settings->beginGroup("Timeline");
    settings->setValue("m_fXPosRel", double(m_fXPosRel));
    settings->setValue("m_bFlipTimestamp", m_bFlipTimestamp);
    settings->endGroup();
}

// Reset runs first, so no thumbnail of an earlier source survives and a missing key falls back to
// the reset value of 0.
void CTimelineLabel::Load(QSettings* settings)
{
    Reset();
    settings->beginGroup("Timeline");
    bool ok = false;
    const double pos = settings->value("m_fXPosRel", double(m_fXPosRel)).toDouble(&ok);
    // A damaged project may hold anything: a position outside [0, 1] is
    // clamped, one that is not a number is left at its default.
    if (ok && std::isfinite(pos))
        m_fXPosRel = Helper::Clamp(float(pos), 0.0f, 1.0f);
    m_bFlipTimestamp = settings->value("m_bFlipTimestamp", m_bFlipTimestamp).toBool();
    settings->endGroup();
}

// False without a dock or without movie handling.
bool CTimelineLabel::ToolRunning() const
{
    const CMovieHandling* movie = m_pDock ? m_pDock->movieHandling() : nullptr;
    return movie && movie->IsRunning();
}

// Ignored while a tool runs. A position that is not finite becomes 0, and any other is clamped
// into [0, 1].
void CTimelineLabel::SetPosRel(float fPosRel)
{
    std::cout << "CTimelineLabel::SetPosRel(): " << fPosRel << std::endl;
    if (ToolRunning())
        return;
    m_fXPosRel = std::isfinite(fPosRel) ? Helper::Clamp(fPosRel, 0.0f, 1.0f) : 0.0f;
    if (m_pDock)
        m_pDock->Update();
}

// A stage that TimelineGeometry does not accept is ignored. A valid one only marks the strip
// dirty, and the next Refresh extracts for it.
void CTimelineLabel::SetImageActiveState(int stage)
{
    std::cout << "CTimelineLabel::SetImageActiveState(): " << stage << std::endl;
    if (!TimelineGeometry::IsStage(stage) || ToolRunning())
        return;
    m_bDirty = true;
    m_iActiveStage = stage;
}

int CTimelineLabel::CalcHighestActiveStage(int width) const
{
    std::cout << "CTimelineLabel::CalcHighestActiveStage()" << std::endl;
    if (!m_pDock)
        return 0;
    return TimelineGeometry::HighestStage(width, ThumbnailHeight(), m_pDock->m_sizeVideo);
}

// The length is copied even when nothing else changes, so the marker's timecode stays current. The
// dirty flag clears only when UpdateImage reports every active slot drawn from a picture, so a
// refresh that left slots empty is retried next time.
void CTimelineLabel::Refresh(bool fast)
{
    if (!m_pDock)
        return;
    CMovieHandling::SSrcDesc source = m_pDock->m_SrcDesc;
    if (!source.IsValid())
        return;
    m_iLengthMs = m_pDock->m_iLengthMs;
    if (!m_bDirty)
        return;
    // Extraction blocks on external processes: the window takes no input meanwhile.
    CWidgetLock lock(m_pDock->m_pMainWindow, false, true);
    for (int i = 0; i < TimelineGeometry::kSlotCount; ++i)
        m_afSlotPos[size_t(i)] = TimelineGeometry::SlotPos(i);
    if (UpdateImage(source.m_strPath, m_pDock->m_sizeVideo, m_iLengthMs, fast))
        m_bDirty = false;
}

QColor CTimelineLabel::StripBackground()
{
    return QColor::fromRgba(QRgb(MP_UI_GetBackgroundColor())).darker(143);
}

// The buffer holds one 32-bit pixel per column of the widest screen and per row of the strip. A
// count above 32 bits fails. The QImage wraps the buffer's memory without copying it, with a
// stride of four bytes per pixel, so the image is valid only while m_ImageBuffer keeps that
// memory.
bool CTimelineLabel::PrepareStripImage(QImage* image)
{
    const QSize screen = GUI::MaxScreenSize();
    const int height = StripHeight();
    if (screen.width() <= 0 || screen.height() <= 0 || height <= 0)
        return false;
    const uint64_t count = uint64_t(screen.width()) * uint64_t(height);
    if (count > UINT32_MAX)
        return false;
    m_ImageBuffer.tCreate(uint32_t(count), Helper::eCP_ON_CREATE);
    unsigned int* pixels = m_ImageBuffer.HandleClearPolicy();
    if (!pixels)
        return false;
    *image = QImage(reinterpret_cast<uchar*>(pixels), screen.width(), height, screen.width() * 4,
                    QImage::Format_ARGB32);
    image->fill(StripBackground());
    return true;
}

// An empty film strip is shown at once, and each thumbnail is drawn in as soon as it is loaded.
// Slots that already hold a picture are not extracted again. In fast mode nothing is extracted,
// and empty slots take a copy of the placeholder that the first DrawThumbnails made. The job is
// closed on every path after it is opened, also when the thumbnail size is unusable.
bool CTimelineLabel::UpdateImage(const QString& path, const QSize& videoSize, int lengthMs, bool fast)
{
    std::cout << "CTimelineLabel::UpdateImage()" << std::endl;
    if (path.isEmpty() || !QFileInfo(path).isFile() || videoSize.width() <= 0 || videoSize.height() <= 0 ||
        lengthMs <= 0)
        return false;
    QImage strip;
    if (!PrepareStripImage(&strip))
        return false;
    ShowFilmStrip(strip);

    CMovieHandling* movie = m_pDock->movieHandling();
    if (!movie)
        return false;
    const CMovieHandling::SJob job = movie->OpenJob(m_pDock->m_SrcDesc.m_strPath, m_pDock->m_DstDesc);
    bool result = false;
    m_sizeThumbnail = TimelineGeometry::ThumbnailSize(ThumbnailHeight(), videoSize);
    if (m_sizeThumbnail.width() < 1 || m_sizeThumbnail.height() < 1) {
        std::cout << "CTimelineLabel::UpdateImage(): Invalid size of movie images." << std::endl;
    } else {
        DrawThumbnails(strip, m_sizeThumbnail);
        const int screenWidth = GUI::MaxScreenSize().width();
        for (int i = 0; i < TimelineGeometry::kSlotCount; ++i) {
            QImage& slot = m_aImages[size_t(i)];
            if (!TimelineGeometry::IsSlotActive(m_iActiveStage, m_iActiveStage, i) || !slot.isNull())
                continue;
            const int t = TimelineGeometry::SlotTimeMs(i, lengthMs, m_sizeThumbnail.width(), screenWidth);
            QString frame;
            if (!fast)
                frame = movie->ExtractSrcFrame(job.m_SrcDesc.m_strPath, "png", t, 5000, false, m_sizeThumbnail);
            if (!frame.isEmpty() && QFileInfo::exists(frame)) {
                // Redrawing after each load shows the thumbnails one by one while extraction
                // blocks.
                if (LoadTimelineThumbnail(frame, &slot))
                    DrawThumbnails(strip, m_sizeThumbnail);
                else
                    std::cout << "CTimelineLabel::UpdateImage(): Couldn't load image " << frame.toStdString()
                              << std::endl;
            } else if (!m_imgPlaceholder.isNull()) {
                slot = m_imgPlaceholder.copy();
            }
        }
        result = DrawThumbnails(strip, m_sizeThumbnail);
    }
    movie->CloseJob(job);
    return result;
}

// repaint paints at once rather than at the next event loop pass, so the strip changes while frame
// extraction holds up the thread.
void CTimelineLabel::ShowStripImage(const QImage& image)
{
    const CThreadSafePixmap pixmap(&image);
    setPixmap(pixmap.m_Pixmap);
    repaint();
}

void CTimelineLabel::ShowFilmStrip(QImage& image)
{
    DrawFilmStrip(image);
    ShowStripImage(image);
}

// Fills the thumbnail band, draws one-pixel lines along the top and bottom edges, and puts
// perforation rows near both edges, the lower set ending 4 pixels above the bottom.
void CTimelineLabel::DrawFilmStrip(QImage& image) const
{
    QPainter painter(&image);
    painter.save();
    const int w = width();
    const int h = StripHeight();
    painter.fillRect(QRect(0, kTimelineStripFrameTop, w, ThumbnailHeight()), StripBackground());
    QPen pen(kTimelinePerforationColour);
    pen.setWidthF(1.0);
    painter.setPen(pen);
    painter.drawLine(0, 0, w, 0);
    const int yb = std::max(0, h - int(pen.widthF()));
    painter.drawLine(0, yb, w, yb);
    DrawPerforation(painter, 3);
    DrawPerforation(painter, std::max(0, h - 9));
    painter.restore();
}

// Six rows from y0 down. Both dash patterns have a 16-pixel period, so all rows' dashes line up in
// columns. The edge rows' 6-pixel dashes start one pixel later and sit centred inside the inner
// rows' 8-pixel dashes.
void CTimelineLabel::DrawPerforation(QPainter& painter, int y0) const
{
    const int w = width();
    for (int r = 0; r <= 5; ++r) {
        QPen pen(kTimelinePerforationColour);
        pen.setWidthF(1.0);
        const bool edgeRow = r == 0 || r == 5;
        pen.setDashPattern(edgeRow ? QVector<qreal>{6, 10} : QVector<qreal>{8, 8});
        pen.setDashOffset(edgeRow ? -1.0 : 0.0);
        painter.setPen(pen);
        painter.drawLine(0, y0 + r, w, y0 + r);
    }
}

// The placeholder is made once at the first thumbnail size, until Reset clears it. The painter
// lives in its own block so it ends before the image is shown. The result is true only when every
// active slot was drawn from a picture of its own.
bool CTimelineLabel::DrawThumbnails(QImage& image, const QSize& thumbnailSize)
{
    if (thumbnailSize.width() <= 0 || thumbnailSize.height() <= 0)
        return false;
    if (m_imgPlaceholder.isNull()) {
        m_imgPlaceholder = QImage(thumbnailSize, QImage::Format_ARGB32);
        m_imgPlaceholder.fill(StripBackground().darker(200));
    }
    int counted = 0;
    int loaded = 0;
    {
        QPainter painter(&image);
        const int top = TimelineGeometry::ThumbnailTop(StripHeight(), ThumbnailHeight());
        const int highest = CalcHighestActiveStage(width());
        for (int i = 0; i < TimelineGeometry::kSlotCount; ++i) {
            if (!TimelineGeometry::IsSlotActive(highest, m_iActiveStage, i))
                continue;
            const int x = TimelineGeometry::ThumbnailX(width(), thumbnailSize.width(), m_afSlotPos[size_t(i)]);
            const QRect target(QPoint(x, top), thumbnailSize);
            ++counted;
            const QImage& picture = m_aImages[size_t(i)];
            if (!picture.isNull()) {
                painter.drawImage(target, picture);
                ++loaded;
            } else {
                painter.drawImage(target, m_imgPlaceholder);
            }
        }
    }
    ShowStripImage(image);
    return loaded == counted;
}

// The strip is drawn at half opacity when the widget is disabled. A 3-pixel dark line under a
// 1-pixel line marks the position, white when hovered. Example timecode: a length of 60000 ms at
// 0.25 shows 15000 ms.
void CTimelineLabel::paintEvent(QPaintEvent*)
{
    const QPixmap strip = pixmap();
    if (strip.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(0, 0, strip);

    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0 || m_fXPosRel < 0.0f)
        return;
    const int x = TimelineGeometry::MarkerX(w, m_fXPosRel);
    const int xm = TimelineGeometry::MarkerColumn(w, m_fXPosRel);
    QPen pen(QColor(64, 64, 64));
    pen.setWidth(3);
    painter.setPen(pen);
    painter.drawLine(xm, 0, xm, h);
    pen.setWidth(1);
    pen.setColor(m_bHover ? QColor(Qt::white) : QColor(128, 128, 128));
    painter.setPen(pen);
    painter.drawLine(xm, 0, xm, h);

    const QString text = Helper::MillisecondsToTimeCode(Helper::Round(float(m_iLengthMs) * m_fXPosRel));
    const QSize ts = QFontMetrics(font()).size(Qt::TextSingleLine | Qt::TextExpandTabs, text);
    const float pt = float(font().pointSizeF());
    const int p = Helper::Round(pt);
    const int q = Helper::Round(0.25f * pt);
    // The timestamp sits one point size right of the marker, or left of it when TimestampOnLeft
    // decides so from the previous side, position and text width.
    m_bFlipTimestamp = TimelineGeometry::TimestampOnLeft(m_bFlipTimestamp, x, w, ts.width(), pt);
    const int tx = m_bFlipTimestamp ? x - ts.width() - p : x + p;
    const int ty = Helper::Round(float(ts.height() - 1) * 0.5f) + Helper::Round(float(h) * 0.5f);
    // DestinationIn keeps what is already painted under the rectangle, scaled by the veil's alpha
    // of 64, so the strip fades behind the timecode before the text is drawn over it.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    const QColor veil(0, 0, 0, 64);
    painter.setPen(veil);
    painter.setBrush(veil);
    painter.drawRect(QRect(QPoint(tx - q, ty - ts.height() + q), QPoint(tx + ts.width() + q, ty + q)));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(Qt::white);
    GUI::DrawShadowedText(&painter, tx, ty, text);
}

// The press is recorded even while a tool runs. The position then changes only on a later drag,
// and no thumbnails are extracted.
void CTimelineLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bMousePressed = true;
        if (!ToolRunning()) {
            const int x = Helper::Round(float(event->position().x()));
            if (const std::optional<float> pos = TimelineGeometry::PositionAt(x, width())) {
                m_bHover = true;
                m_fXPosRel = *pos;
                std::cout << "CTimelineLabel::mousePressEvent() -> Pos: " << x << " -> " << *pos << std::endl;
                Refresh(false);
            }
        }
        repaint();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CTimelineLabel::mouseMoveEvent(QMouseEvent* event)
{
    m_bHover = false;
    const int x = Helper::Round(float(event->position().x()));
    if (const std::optional<float> pos = TimelineGeometry::PositionAt(x, width())) {
        // Hover means the mouse is within 0.01 of the position, e.g. 8 pixels either side on an
        // 800-pixel strip.
        m_bHover = std::fabs(*pos - m_fXPosRel) <= 0.01f;
        if (m_bMousePressed) {
            m_fXPosRel = *pos;
            if (!ToolRunning())
                Refresh(false);
        }
        repaint();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

// The main image follows the new position only when no tool runs, while the dock is updated in
// every case.
void CTimelineLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bMousePressed = false;
    if (m_pDock) {
        if (!ToolRunning())
            m_pDock->UpdateMainImage();
        m_pDock->Update();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CTimelineLabel::leaveEvent(QEvent* event)
{
    m_bHover = false;
    repaint();
    GUI::CBaseLabel::leaveEvent(event);
}

void CTimelineLabel::showEvent(QShowEvent* event)
{
    std::cout << "CTimelineLabel::showEvent()" << std::endl;
    m_bDirty = true;
    Refresh(false);
    GUI::CBaseLabel::showEvent(event);
}

// While resizing, no frames are extracted; empty slots show the placeholder until a full refresh.
void CTimelineLabel::resizeEvent(QResizeEvent* event)
{
    std::cout << "CTimelineLabel::resizeEvent()" << std::endl;
    m_bDirty = true;
    Refresh(true);
    GUI::CBaseLabel::resizeEvent(event);
}

// The strip's colours come from the UI background, so a palette change rebuilds it. The event is
// consumed here and not passed on.
bool CTimelineLabel::event(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        event->accept();
        m_bDirty = true;
        Refresh(false);
        return true;
    }
    return GUI::CBaseLabel::event(event);
}
