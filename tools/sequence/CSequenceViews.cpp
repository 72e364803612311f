/*
 * Draws the sequence player's two picture labels. The image view takes the player's current
 * exposure pair and fits the series' image size into its content area. It renders the pair into an
 * ARGB buffer with MP_RenderSequenceView, and that buffer becomes the label's pixmap, which
 * paintEvent draws into the rect found on the last update. The timeline renders a film strip of
 * all exposures with MP_DrawFilmStrip only after OnUpdateTimeline has marked it outdated, but it
 * repaints on every update to move the position marker. Presses and drags on the strip send
 * relative positions to the player, and hovering either view toggles the file name on the image.
 */
#include "CSequenceViews.h"

#include "CSequencePlayer.h"

#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_SequenceViews.h"
#include "model/CThreadSafePixmap.h"
#include "model/ModelState.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_Painting.h"
#include "toolkit/GUI_StyleColors.h"
#include "toolkit/Helper_Geometry.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

namespace {
constexpr float kSequenceLabelBorder = 3.0f;

QSize SequenceSeriesImageSize(const CExposureSeries* series)
{
    if (!series)
        return {};
    // Preview mode selects the preview dimensions; no series gives an empty size, and an empty
    // size stops rendering.
    return ModelState::PreviewMode() ? QSize(series->m_iPreviewWidth, series->m_iPreviewHeight)
                                     : QSize(series->m_iWidth, series->m_iHeight);
}

// The label's picture from an ARGB32 buffer, made on the GUI thread.
void SetSequenceLabelPixmap(QLabel* label, const uint32_t* pixels, int width, int height)
{
    // The QImage wraps the buffer without copying it, and each row is width * 4 bytes.
    const QImage image(reinterpret_cast<const uchar*>(pixels), width, height, width * 4, QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&image);
    label->setPixmap(pixmap.m_Pixmap);
}

// The part both views paint alike: the border and the picture in rect.
// False without a picture: then nothing at all is painted.
bool PaintSequenceLabelPixmap(QLabel* label, QPainter& painter, const QRectF& rect)
{
    const QPixmap current = label->pixmap();
    if (!GUI::HasPixmap(&current))
        return false;
    painter.begin(label);
    // Source mode copies the pixmap's pixels, alpha included, instead of blending them over the
    // background.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    GUI::DrawStyleBorder(label, &painter);
    // With an empty rect only the border is drawn, yet true is still returned.
    if (rect.width() > 0.0 && rect.height() > 0.0)
        painter.drawPixmap(rect, current, QRectF(current.rect()));
    return true;
}
} // namespace

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer* player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetBorder(kSequenceLabelBorder);
    setMouseTracking(true);
}

void CSequenceImageLabel::UpdateImage()
{
    ++m_iUpdates;
    // The rect is cleared first so that after any early return paintEvent draws the border but no
    // picture.
    m_ImageRect = QRectF();
    const QRectF r = ImageRect();
    if (r.width() <= 0.0 || r.height() <= 0.0)
        return;
    CExposureSeries* series = m_pPlayer->Series();
    const QSize imageSize = SequenceSeriesImageSize(series);
    if (imageSize.width() <= 0 || imageSize.height() <= 0)
        return;
    const QSizeF fitted = Helper::FitSizeFToAspect(r.size(), QSizeF(imageSize), 0);
    // The picture is centred: for example, a fit 700 wide in an area 800 wide starts 50 to the
    // right of the area's left edge.
    m_ImageRect = QRectF(r.x() + std::max(0.0, r.width() - fitted.width()) / 2.0,
                         r.y() + std::max(0.0, r.height() - fitted.height()) / 2.0, fitted.width(), fitted.height());
    const int w = int(std::lround(fitted.width()));
    const int h = int(std::lround(fitted.height()));
    if (w <= 0 || h <= 0)
        return;
    m_Buffer.tCreate(uint32_t(w) * uint32_t(h), Helper::eCP_ON_CREATE);
    // Without a valid pair, or further down with any image, weight or ghost map missing, the label
    // keeps its previous pixmap.
    if (!m_pPlayer->IsPairValid())
        return;
    const SSequencePosition& pos = m_pPlayer->m_Position;
    const uint16_t* image1 = series->GetExposureImage(pos.m_iFirst);
    const uint16_t* weights1 = series->GetExposureWeightMap(pos.m_iFirst);
    const int16_t* ghosts1 = series->GetExposureGhostMap(pos.m_iFirst);
    const uint16_t* image2 = series->GetExposureImage(pos.m_iSecond);
    const uint16_t* weights2 = series->GetExposureWeightMap(pos.m_iSecond);
    const int16_t* ghosts2 = series->GetExposureGhostMap(pos.m_iSecond);
    if (!image1 || !weights1 || !ghosts1 || !image2 || !weights2 || !ghosts2)
        return;
    uint32_t* pixels = m_Buffer.HandleClearPolicy();
    const SSequenceSettings& settings = m_pPlayer->m_Settings;
    // The source size and the fitted target size differ; the pair's fraction, the weight and the
    // blend flag come from the player's position and settings, and a failure leaves the old
    // pixmap.
    if (MP_RenderSequenceView(imageSize.width(), imageSize.height(), image1, weights1, ghosts1, image2, weights2,
                              ghosts2, w, h, pixels, pos.m_fFraction, settings.m_fWeight, 1,
                              settings.m_bBlend ? 1 : 0) != MP_SUCCESS)
        return;
    SetSequenceLabelPixmap(this, pixels, w, h);
}

QString CSequenceImageLabel::ShownFileName() const
{
    if (!m_pPlayer->IsPairValid())
        return {};
    const SSequencePosition& pos = m_pPlayer->m_Position;
    // The nearer exposure of the pair is named: fraction 0.3 gives the first, 0.5 the second.
    return m_pPlayer->Series()->GetExposureFileName(pos.m_fFraction < 0.5f ? pos.m_iFirst : pos.m_iSecond);
}

void CSequenceImageLabel::OnShowFileName(bool bState)
{
    // The view repaints only when the state changes.
    if (bState == m_bShowFileName)
        return;
    m_bShowFileName = bState;
    repaint();
}

void CSequenceImageLabel::paintEvent(QPaintEvent*)
{
    QPainter painter;
    if (!PaintSequenceLabelPixmap(this, painter, m_ImageRect))
        return;
    if (m_bShowFileName)
        DrawFileName(painter);
}

void CSequenceImageLabel::DrawFileName(QPainter& painter)
{
    if (contentsRect().isEmpty() || !m_pPlayer->IsPairValid())
        return;
    painter.save();
    // The painter is still in Source mode from the pixmap; SourceOver lets the antialiased edges
    // of the text blend with the picture.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QFont font("Arial");
    font.setPointSize(16);
    painter.setFont(font);
    const QRect text = contentsRect().adjusted(16, 16, -16, -16);
    const QString name = ShownFileName();
    painter.setPen(QColor("#2e2e2e"));
    // A dark copy one pixel down and to the right, with white on top, keeps the name readable on
    // both light and dark pictures.
    painter.drawText(text.translated(1, 1), Qt::AlignHCenter | Qt::AlignBottom, name);
    painter.setPen(Qt::white);
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignBottom, name);
    painter.restore();
}

void CSequenceImageLabel::enterEvent(QEnterEvent* event)
{
    OnShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceImageLabel::leaveEvent(QEvent* event)
{
    OnShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer* player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetBorder(kSequenceLabelBorder);
}

void CSequenceTimelineLabel::UpdateTimeline()
{
    // The strip rect follows the label's size on every call, and the buffer is recreated to match
    // it.
    m_StripRect = QRectF();
    const QRectF r = ImageRect();
    if (r.width() > 0.0 && r.height() > 0.0)
        m_StripRect = r;
    const int w = int(std::lround(m_StripRect.width()));
    const int h = int(std::lround(m_StripRect.height()));
    if (w > 0 && h > 0)
        m_Buffer.tCreate(uint32_t(w) * uint32_t(h), Helper::eCP_ON_CREATE);
    // The flag is cleared even when nothing could be drawn, so the strip waits for the next
    // OnUpdateTimeline.
    if (m_bStripOutdated) {
        CExposureSeries* series = m_pPlayer->Series();
        const int count = m_pPlayer->ExposureCount();
        const QSize imageSize = SequenceSeriesImageSize(series);
        if (count >= 2 && w > 0 && h > 0) {
            std::vector<const uint16_t*> frames;
            for (int i = 0; i < count; ++i)
                frames.push_back(series->GetExposureImage(i));
            uint32_t* pixels = m_Buffer.HandleClearPolicy();
            ++m_iStripRenders;
            if (MP_DrawFilmStrip(imageSize.width(), imageSize.height(), w, h, count, frames.data(), pixels,
                                 m_pPlayer->m_Settings.m_bBlend ? 1 : 0) == MP_SUCCESS)
                SetSequenceLabelPixmap(this, pixels, w, h);
        }
        m_bStripOutdated = false;
    }
    // The strip repaints on every call so that the marker follows the position.
    repaint();
}

void CSequenceTimelineLabel::OnUpdateTimeline()
{
    std::cout << "CSequenceTimelineLabel::OnUpdateTimeline:" << std::endl;
    // This only marks the strip; the drawing happens in the next UpdateTimeline.
    m_bStripOutdated = true;
}

float CSequenceTimelineLabel::MarkerX() const
{
    // Example: a strip at x 3 with width 600 and position 0.5 gives 303.
    const float x = float(m_StripRect.x()) + m_pPlayer->m_Settings.m_fPosition * float(m_StripRect.width());
    return std::clamp(x, float(m_StripRect.x()), float(m_StripRect.x() + m_StripRect.width()));
}

void CSequenceTimelineLabel::DrawMarker(QPainter& painter) const
{
    if (m_StripRect.isEmpty())
        return;
    const float x = MarkerX();
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawLine(QPointF(x, m_StripRect.top()), QPointF(x, m_StripRect.top() + m_StripRect.height()));
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent*)
{
    QPainter painter;
    if (!PaintSequenceLabelPixmap(this, painter, m_StripRect))
        return;
    DrawMarker(painter);
}

float CSequenceTimelineLabel::RelativeX(float x) const
{
    if (m_StripRect.width() <= 0.0)
        return 0.0f;
    // This is the inverse of MarkerX, clamped, so a drag past either end gives 0 or 1.
    return std::clamp(float((x - m_StripRect.x()) / m_StripRect.width()), 0.0f, 1.0f);
}

void CSequenceTimelineLabel::mousePressEvent(QMouseEvent* event)
{
    // Only a press inside the strip starts a drag; after that, moves keep seeking even outside the
    // strip until the button is released.
    if (m_StripRect.contains(event->position())) {
        m_bDragging = true;
        emit SigSequencePosRel(RelativeX(float(event->position().x())));
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        emit SigSequencePosRel(RelativeX(float(event->position().x())));
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSequenceTimelineLabel::enterEvent(QEnterEvent* event)
{
    // This signal is connected to the image view, so hovering the strip shows the file name there.
    emit SigShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceTimelineLabel::leaveEvent(QEvent* event)
{
    emit SigShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}
