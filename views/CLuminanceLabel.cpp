/*
 * Shows a grey luminance scale, inset in the label, with two draggable markers whose positions are
 * luminance fractions 0..1 (lower and upper). MP_DrawLuminanceScale renders the scale into a
 * reused buffer that becomes the pixmap, and paintEvent adds the frame, the reference lines at the
 * defaults and the markers. The mouse handlers keep each marker's hover and drag state: hovering
 * is being within kMarkerReach pixels, pressing on a hovered marker starts a drag, moving converts
 * x to a fraction through SetThreshold, and releasing or leaving ends it. Every accepted event
 * emits SigUpdate so the owner re-renders the scale and the comparison.
 */
#include "CLuminanceLabel.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_CompareView.h"
#include "model/CThreadSafePixmap.h"
#include "toolkit/GUI_Painting.h"
#include "toolkit/Helper_Numbers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace {
// Scale inset: 4 pixels left and right, 8 above and 7 below (room for the markers).
constexpr int kScaleLeft = 4;
// The width loss of 8 is the 4-pixel inset on each side. The height loss of 15 is 8 pixels above
// and 7 below.
constexpr int kScaleTop = 8;
constexpr int kScaleWidthLoss = 8;
constexpr int kScaleHeightLoss = 15;
// How close (in pixels) the mouse hovers a marker.
constexpr int kMarkerReach = 9;
// The hatch pattern's offset in the scale.
constexpr int kScalePhase = 2;

QColor LuminanceAccent(int level) { return QColor(QRgb(MP_UI_GetAccentColor(level))); }
} // namespace

// 1/22 is about 0.045 and 21/22 about 0.955, leaving 20/22 of the range between the defaults.
const std::array<float, 2> CLuminanceLabel::kDefaultThresholds = {1.0f / 22.0f, 21.0f / 22.0f};

void CLuminanceLabel::SMarker::Release()
{
    hover = false;
    dragging = false;
    grabOffset = 0;
}

CLuminanceLabel::CLuminanceLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    for (auto& marker : m_Markers)
        marker = std::make_unique<SMarker>(this);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Markers start at the defaults through direct Set calls, without the gap push of
    // SetThreshold.
    ResetThresholds();
}

CLuminanceLabel::~CLuminanceLabel() = default;

void CLuminanceLabel::ResetThresholds()
{
    for (size_t i = 0; i < m_Markers.size(); ++i) {
        m_Markers[i]->position.Set(kDefaultThresholds[i]);
        m_Markers[i]->Release();
    }
}

// Any index other than 0 or 1 is ignored. The other marker is pushed to keep kThresholdGap: with
// the upper marker at 0.52, SetThreshold(0, 0.5) moves it to 0.55. The drag path limits v
// beforehand (lower at most 0.95, upper at least 0.05), so the pushed value stays within 0..1.
void CLuminanceLabel::SetThreshold(int index, float value)
{
    if (index != 0 && index != 1)
        return;
    const float v = Helper::Clamp(value, 0.0f, 1.0f);
    SBoundedValue<float>& lower = m_Markers[0]->position;
    SBoundedValue<float>& upper = m_Markers[1]->position;
    if (index == 0) {
        lower.Set(v);
        upper.Set(Helper::Clamp(float(upper), v + kThresholdGap, 1.0f));
    } else {
        upper.Set(v);
        lower.Set(Helper::Clamp(float(lower), 0.0f, v - kThresholdGap));
    }
}

// Maps 0..1 onto the scale, which starts at x = 4 and is width - 8 wide, then clamps into the
// scale. With width 208, a value of 0.5 gives round(200 * 0.5 + 4) = 104. A value of 1 gives 204,
// which is clamped to 203.
int CLuminanceLabel::MarkerX(float value) const
{
    const int w = width();
    return Helper::Clamp(Helper::Round(float(w - kScaleWidthLoss) * value + float(kScaleLeft)), kScaleLeft,
                         w - kScaleLeft - 1);
}

void CLuminanceLabel::UpdateImage(int mode)
{
    // The buffer matches the inset scale, not the whole label. A label too small for the inset
    // leaves the last pixmap in place.
    const int w = width() - kScaleWidthLoss, h = height() - kScaleHeightLoss;
    if (w <= 0 || h <= 0)
        return;
    m_Buffer.tCreate(uint32_t(w) * uint32_t(h), Helper::eCP_ON_CREATE);
    uint32_t* pixels = m_Buffer.HandleClearPolicy();
    if (!MP_DrawLuminanceScale(w, h, pixels, Threshold(0), Threshold(1), mode, kScalePhase))
        return;
    // The image has exactly the scale rectangle's size, so paintEvent draws it without scaling.
    const QImage image(reinterpret_cast<const uchar*>(pixels), w, h, w * 4, QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&image);
    setPixmap(pixmap.m_Pixmap);
}

bool CLuminanceLabel::Near(const SMarker& marker, int x) const
{
    // Strictly under 9 pixels, so a marker counts as hovered up to 8 pixels away on either side.
    return std::abs(x - MarkerX(marker.position)) < kMarkerReach;
}

void CLuminanceLabel::mousePressEvent(QMouseEvent* event)
{
    const QPixmap current = pixmap();
    if (GUI::HasPixmap(&current)) {
        const int x = event->position().toPoint().x();
        // When the markers are close, both can be hovered and both start dragging. mouseMoveEvent
        // then moves only marker 0.
        for (auto& marker : m_Markers)
            if (marker->hover && GUI::IsLeftButton(event->button())) {
                marker->dragging = true;
                // The offset keeps the marker where it was grabbed instead of jumping under the
                // cursor.
                marker->grabOffset = MarkerX(marker->position) - x;
            }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPixmap current = pixmap();
    if (GUI::HasPixmap(&current)) {
        const int x = event->position().toPoint().x();
        SMarker* dragged = m_Markers[0]->dragging ? m_Markers[0].get()
                                                  : (m_Markers[1]->dragging ? m_Markers[1].get() : nullptr);
        if (dragged) {
            const int w = width();
            // The inverse of MarkerX. With width 208, a cursor at x = 110 and an offset of 0, v =
            // (110 - 4) / 200 = 0.53.
            const int mx = Helper::Clamp(dragged->grabOffset + x, kScaleLeft, w - kScaleLeft - 1);
            float v = Helper::Clamp(float(mx - kScaleLeft) / float(w - kScaleWidthLoss), 0.0f, 1.0f);
            const int index = dragged == m_Markers[0].get() ? 0 : 1;
            v = index == 0 ? Helper::Clamp(v, 0.0f, 1.0f - kThresholdGap) : Helper::Clamp(v, kThresholdGap, 1.0f);
            SetThreshold(index, v);
        } else if (event->buttons() == Qt::NoButton) {
            for (auto& marker : m_Markers)
                if (!marker->dragging)
                    marker->hover = Near(*marker, x);
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPixmap current = pixmap();
    if (GUI::HasPixmap(&current)) {
        // Only a left release ends drags. Hover is then recomputed at the release point, so a
        // marker under the cursor stays highlighted.
        if (GUI::IsLeftButton(event->button())) {
            const int x = event->position().toPoint().x();
            for (auto& marker : m_Markers) {
                marker->Release();
                marker->hover = Near(*marker, x);
            }
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPixmap current = pixmap();
    if (GUI::HasPixmap(&current)) {
        // Only the first hovered marker goes back to its default, with the other pushed if the gap
        // needs it.
        for (int i = 0; i < 2; ++i)
            if (m_Markers[size_t(i)]->hover) {
                SetThreshold(i, kDefaultThresholds[size_t(i)]);
                emit SigUpdate();
                break;
            }
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CLuminanceLabel::leaveEvent(QEvent* event)
{
    const QPixmap current = pixmap();
    if (GUI::HasPixmap(&current)) {
        // Leaving also ends a drag in progress; the marker stays where it was last moved.
        for (auto& marker : m_Markers)
            marker->Release();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CLuminanceLabel::paintEvent(QPaintEvent*)
{
    const QPixmap current = pixmap();
    if (!GUI::HasPixmap(&current))
        return;
    const int w = width(), h = height();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(kScaleLeft, kScaleTop, w - kScaleWidthLoss, h - kScaleHeightLoss), current);
    const bool enabled = isEnabled();
    if (enabled) {
        // Fixed reference lines at the default thresholds, drawn under the markers while enabled.
        painter.setPen(QColor(192, 0, 255));
        painter.drawLine(MarkerX(kDefaultThresholds[0]), kScaleTop, MarkerX(kDefaultThresholds[0]), h - 8);
        painter.setPen(QColor(255, 192, 0));
        painter.drawLine(MarkerX(kDefaultThresholds[1]), kScaleTop, MarkerX(kDefaultThresholds[1]), h - 8);
    }
    const QColor frame = enabled ? LuminanceAccent(1) : LuminanceAccent(1).darker(255);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(kScaleLeft, kScaleTop), QPoint(w - 6, h - 9)));
    // A disabled label shows only the scale and the dimmed frame, without markers.
    if (!enabled)
        return;
    for (const auto& marker : m_Markers) {
        const int x = MarkerX(marker->position);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(marker->hover ? QColor(255, 0, 0) : QColor(192, 0, 0));
        // The vertical line starts one pixel below the top triangle's tip at y = 7. The bottom
        // triangle's tip is at h - 8, where the line ends.
        painter.drawLine(x, 9, x, h - 8);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(LuminanceAccent(marker->hover ? 1 : 0), 1, Qt::SolidLine));
        painter.setBrush(LuminanceAccent(marker->hover ? 2 : 1));
        painter.drawPolygon(QPolygon({QPoint(x, h - 8), QPoint(x - 4, h - 1), QPoint(x + 4, h - 1)}));
        painter.drawPolygon(QPolygon({QPoint(x, 7), QPoint(x - 4, 0), QPoint(x + 4, 0)}));
    }
}
