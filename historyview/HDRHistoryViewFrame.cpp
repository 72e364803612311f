// One frame of the history view: auto-play and easing move the position of
// the current list, then the background, up to eleven thumbnails with their
// reflections, the texts of the hovered entry and the timeline are drawn into
// the engine's scratch buffer and shown. Animation steps are given for a
// frame interval of 30 ms and scale with it.
#include "HDRHistoryView.h"

#include "HistoryFiles.h"
#include "historyviewWidgets.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/CThreadSafePixmap.h"
#include "toolkit/GUI_StyleColors.h"
#include "toolkit/GUI_TimeSource.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// Turns the auto-play phase, which runs from 0 to 1, into a full cosine period.
constexpr float kHistoryTwoPi = 6.28318530717958647692f;

// The colour starts black, which is what is returned if the style call leaves it as it is.
QColor HistoryThemeColour(const char* placeholder)
{
    QColor colour(Qt::black);
    GUI::StylePlaceholderColor(placeholder, colour);
    return colour;
}

// The frame's background: rows 0 .. H/2 - 1 in colour a; the lower half runs
// from a towards b, each channel in whole-number arithmetic.
struct SHistoryBackground
{
    // width x height pixels of 0xAARRGGBB, row after row with no padding, as the QImage in
    // calcView expects.
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    QColor a;
    QColor b;
};

// One thread: the fill is bound by memory, and bands that wait for the pool
// made the frame slower on a busy machine.
void FillHistoryBackground(const SHistoryBackground& job)
{
    // height is at least 2 (renderSizeChanged), so h2 is at least 1.
    const int h2 = job.height / 2;
    const int ar = job.a.red(), ag = job.a.green(), ab = job.a.blue();
    const int dr = job.b.red() - ar, dg = job.b.green() - ag, db = job.b.blue() - ab;
    for (int r = 0; r < job.height; ++r) {
        uint32_t value = 0xFF000000u | uint32_t(ar << 16) | uint32_t(ag << 8) | uint32_t(ab);
        if (r >= h2) {
            const int t = r - h2;
            // Integer steps stop short of b: with H = 600, h2 = 300 the last row has t = 299, so
            // red is ar + 299 * dr / 300. Each channel stays between a and b.
            value = 0xFF000000u | uint32_t((ar + t * dr / h2) << 16) | uint32_t((ag + t * dg / h2) << 8) |
                    uint32_t(ab + t * db / h2);
        }
        std::fill(job.pixels + size_t(r) * size_t(job.width), job.pixels + size_t(r + 1) * size_t(job.width), value);
    }
}

// A project entry shows its project path; otherwise the first image path, with e.g. " (+2)" for an
// entry of three images.
QString HistoryEntryTitle(const QString& entry)
{
    const QString project = HDRMainWindow::historyEntryProjectPath(entry);
    if (!project.isEmpty())
        return project;
    QString title = HDRMainWindow::historyEntryImagePaths(entry).value(0);
    const int count = HDRMainWindow::historyEntryImageCount(entry);
    if (count > 1)
        title += QString(" (+%1)").arg(count - 1);
    return title;
}
} // namespace

void HDRHistoryView::calcView()
{
    const double stamp = GUI::NowMs();
    const int W = m_iRenderWidth;
    const int H = m_iRenderHeight;
    // The scratch buffer may be null; then nothing is drawn, but the positions still move.
    auto* pixels = static_cast<uint32_t*>(MP_GetBuffer(uint64_t(W) * uint64_t(H) * 4));
    SListPosition& position = currentPosition();
    // step is 1 at the default 30 ms interval, so the constants below are per 30 ms.
    const float step = m_fFrameInterval / 30.0f;

    if (m_pAutoPlayButton->isChecked()) {
        // The target swings from the maximum at phase 0 to 0 at phase 0.5 and back. One cycle
        // takes about 143 frames per entry: with maximum 10, about 1429 frames, roughly 43 s at 30
        // ms.
        position.target = (std::cos(m_fAutoPlayPhase * kHistoryTwoPi) + 1.0f) * 0.5f * position.maximum;
        m_fAutoPlayPhase += step * 0.007f / std::max(1.0f, position.maximum);
        if (m_fAutoPlayPhase > 1.0f)
            m_fAutoPlayPhase -= 1.0f;
    }
    // Closes a tenth of the gap per 30 ms: from 0 towards 10 the displayed position runs 1, 1.9,
    // 2.71.
    position.displayed = position.displayed - (position.displayed - position.target) * step * 0.1f;
    if (position.displayed < 0.0f)
        position.displayed = 0.0f;
    else if (position.displayed > position.maximum)
        position.displayed = position.maximum;
    const float g = position.displayed;

    QString hovered;
    m_vFrameTexts.clear();
    m_rectTimelineDot = QRect();
    if (pixels) {
        FillHistoryBackground(
            {pixels, W, H, HistoryThemeColour("STYLE_BACKGROUND"), HistoryThemeColour("STYLE_BACKGROUND+6")});
        QImage frame(reinterpret_cast<uchar*>(pixels), W, H, W * 4, QImage::Format_RGB32);
        {
            QPainter painter(&frame);
            // drawThumbnails sets the hovered entry when the mouse is over a thumbnail, and
            // drawEntryText reads it in the same frame.
            m_strHoveredEntry.clear();
            drawThumbnails(painter, g);
            hovered = m_strHoveredEntry;
            drawEntryText(painter);

            const int count = int(currentEntries().size());
            if (count == 0)
                drawText(painter, tr("keine Einträge gefunden"),
                         QRect(0, int(0.45f * float(H)), W, int(0.1f * float(H))), 1.0f, 24);
            const int line = int(0.98f * float(H));
            painter.setOpacity(0.5);
            painter.setPen(QColor(255, 255, 255, 240));
            painter.drawLine(0, line, W, line);
            if (count > 1) {
                // The dot runs from x = 1 at the first entry to W - 10 at the last: W = 1344, five
                // entries, g = 2 gives 667. count > 1 keeps the division away from zero.
                m_rectTimelineDot = QRect(int(float(W - 11) * g / float(count - 1)) + 1, line - 3, 6, 6);
                painter.setOpacity(1.0);
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::white);
                painter.drawEllipse(m_rectTimelineDot);
            }
        }
        m_iTimelineLeft = 0;
        // The timeline's area spans from 10 pixels above 96 % of the height to 10 pixels below the
        // frame.
        m_iTimelineTop = int(0.96f * float(H)) - 10;
        m_iTimelineRight = W;
        m_iTimelineBottom = H + 10;
        // A copy: the pixmap would otherwise share the scratch buffer, which
        // the engine reuses while the frame is still shown.
        const QImage shown = frame.copy();
        const CThreadSafePixmap pixmap(&shown);
        m_pFrameLabel->setPixmap(pixmap.m_Pixmap);
    }
    // Without a buffer hovered stays empty, so no entry counts as hovered.
    m_strHoveredEntry = hovered;
    // Milliseconds this frame took; drawEntryText uses it on the next frame for the fade speed.
    m_pFrameLabel->m_fRenderTime = float(GUI::NowMs() - stamp);
}

void HDRHistoryView::drawThumbnails(QPainter& painter, float g)
{
    const QStringList& entries = currentEntries();
    const float W = float(m_iRenderWidth);
    const float H = float(m_iRenderHeight);
    const float base = std::trunc(g);
    const float f = g - base;
    const int mouseX = m_pView->m_iMouseX;
    const int mouseY = m_pView->m_iMouseY;
    // Eleven places around trunc(g); the fraction f slides them all left as g grows, W / 6 apart.
    for (int k = -5; k <= 5; ++k) {
        const int i = int(base) + k;
        if (i < 0 || i >= entries.size())
            continue;
        const QImage& thumbnail = m_aCache[size_t(cachedImage(HistoryThumbnailPath(entries[i])))].image;
        if (thumbnail.isNull())
            continue;
        const float w = float(thumbnail.width());
        const float h = float(thumbnail.height());
        float x = (float(k) - f) * W / 6.0f + W / 2.0f;
        // c is 1 at the centre, 0 at W / 2 from it (k - f = ±3) and negative beyond, where the
        // scale clamps to 0.001. Example W = 1200, k = 2: x = 1000, c ≈ 0.556, and x moves out to
        // about 1111.
        const float c = 1.0f - (x - W / 2.0f) * (x - W / 2.0f) / (W * W / 4.0f);
        const float y = H * c * 0.15f + H * 0.5f;
        x += (x - W / 2.0f) * c * 0.5f;
        // Wider images shrink slightly: 16:9 gives (0.75)^0.25 ≈ 0.93, 4:3 gives 1.
        const float a = std::clamp(std::pow(1.3333334f / (w / h), 0.25f), 0.5f, 1.5f);
        const float s = std::clamp(a * 2.59f * c * (W / 3000.0f), 0.001f, 999.0f);
        const int sw = int(w * s);
        const int sh = int(h * s);
        if (sw <= 0 || sh <= 0)
            continue;
        const QImage scaled = thumbnail.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const int left = int(x - float(sw) / 2.0f);
        float opacity = 0.75f - (1.0f - c) * 0.7f;
        // Places drawn later cover earlier ones, so the last thumbnail under the mouse becomes the
        // hovered one.
        if (mouseX >= left && mouseX < int(x + float(sw) / 2.0f) && mouseY >= int(y - float(sh)) && mouseY < int(y)) {
            m_strHoveredEntry = entries[i];
            opacity = 1.0f;
        }
        painter.setOpacity(opacity);
        painter.drawImage(left, int(y - float(sh)), scaled);
        const int reflectionRows = int(float(sh) * 0.5f);
        if (reflectionRows > 0) {
            // The mirrored half-height copy starts c * 40 below the base, at opacity 0.09 in the
            // centre down to 0.005 at c = 0.
            painter.setOpacity(0.09f - (1.0f - c) * 0.085f);
            painter.drawImage(left, int(c * 40.0f + y),
                              scaled.scaled(sw, reflectionRows, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                  .mirrored(false, true));
        }
    }
}

void HDRHistoryView::drawEntryText(QPainter& painter)
{
    if (m_strHoveredEntry.isEmpty()) {
        m_strShownTitle.clear();
        m_fTitleOpacity = 0.0f;
        return;
    }
    const QString& entry = m_strHoveredEntry;
    const int W = m_iRenderWidth;
    const float H = float(m_iRenderHeight);
    QString title = HistoryEntryTitle(entry);
    // Titles longer than W / 14 characters keep n from each end: W = 1344 allows 96 and keeps 46
    // on each side.
    if (W / 14 < title.size()) {
        const int n = std::max(3, W / 28 - 2);
        title = title.left(n) + " ... " + title.right(n);
    }
    // The shortened title is compared, so the fade restarts only when it changes; e.g. 10 ms
    // render time adds 0.05 per frame, full after 20 frames.
    if (title == m_strShownTitle) {
        m_fTitleOpacity = std::clamp(m_fTitleOpacity + m_pFrameLabel->m_fRenderTime * 0.005f, 0.0f, 1.0f);
    } else {
        m_strShownTitle = title;
        m_fTitleOpacity = 0.0f;
    }

    const int bandHeight = int(0.05f * H);
    // Bands are 5 % of the height, the full width; W = 1344 gives 17 points.
    const int pointSize = W / 240 + 12;
    auto band = [&](float top) { return QRect(0, int(top * H), W, bandHeight); };
    drawText(painter, title, band(0.08f), m_fTitleOpacity, pointSize);
    const int index = int(currentEntries().indexOf(entry));
    drawText(painter, tr("Eintrag") + QString(" %1 / %2").arg(index + 1).arg(currentEntries().size()), band(0.03f),
             m_fTitleOpacity, pointSize);
    const int width = HDRMainWindow::historyEntryWidth(entry);
    const int height = HDRMainWindow::historyEntryHeight(entry);
    // Shown only when both sizes are known: 6000 x 4000 reads 24.00 megapixels.
    if (width >= 1 && height >= 1)
        drawText(painter,
                 tr("Auflösung") + QString::asprintf(": %d x %d ", width, height) +
                     QString::asprintf(" - %.2f ", double(width) * double(height) / 1000000.0) + tr("Megapixel"),
                 band(0.13f), m_fTitleOpacity, pointSize);
    const QString camera = HDRMainWindow::historyEntryCameraData(entry);
    // Camera data that is empty or contains "unknown" in any case is not shown.
    if (!camera.isEmpty() && !camera.contains(QLatin1String("unknown"), Qt::CaseInsensitive))
        drawText(painter, tr("Kameradaten") + ": " + camera, band(0.85f), m_fTitleOpacity, pointSize);
    drawText(painter, tr("Hinzugefügt") + ": " + HDRMainWindow::historyEntryAdded(entry), band(0.9f),
             m_fTitleOpacity, pointSize);
}

void HDRHistoryView::drawText(QPainter& painter, const QString& text, const QRect& band, float opacity,
                              int pointSize)
{
    // Recorded before painting, in drawing order, with the band and opacity used.
    m_vFrameTexts.push_back({text, band, opacity});
    QFont font("Arial", pointSize);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setOpacity(opacity);
    painter.setPen(QColor(255, 255, 255, 240));
    painter.drawText(band, Qt::AlignCenter, text);
}
