/*
 * Draws the preview's image label and handles the mouse over it. paintEvent draws the pixmap
 * stretched to the label, then may add a navigator thumbnail while a zoomed image is dragged, and
 * the progress texts while a preview browser works. The navigator's use depends on the owning
 * _QScrollArea's press state, button and drag distance. Mouse moves are turned into pixmap pixel
 * positions with that pixel's colour. While the pipette picking mode is active, a separate
 * top-level window shows a magnified 7x7 block. The navigator thumbnail is cached by the pixmap's
 * cache key and size.
 */
#include "HDRPreviewLabel.h"

#include "HDRPreviewScrollArea.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_ViewRender.h"
#include "model/CThreadSafePixmap.h"
#include "toolkit/CGlobalState.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

// The destructor resets it to null only when it points to the label being destroyed.
_QPreviewLabel* g_pPreviewLabel = nullptr;

namespace {
constexpr int kMagnifierSize = 105;
constexpr int kMagnifierCells = 7;
// The g_iPickingMode value under which the magnifier is shown.
constexpr int kPipetteMode = 4;

// Both conditions must hold: an application override cursor is set and the picking mode is the
// pipette value.
bool PickingWithPipette()
{
    return QApplication::overrideCursor() != nullptr && g_iPickingMode == kPipetteMode;
}
} // namespace

_QPreviewLabel::_QPreviewLabel(_QScrollArea* scrollArea) : QLabel(scrollArea), m_pScrollArea(scrollArea)
{
    // Mouse tracking makes mouseMoveEvent arrive without a pressed button, which moveSignal and
    // the magnifier need.
    setAttribute(Qt::WA_MouseTracking);
    // Created without a parent, so it is its own top-level window and can follow the global cursor
    // past the label's edges. Because nothing else owns it, the destructor deletes it.
    m_pMagnifier = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pMagnifier->resize(kMagnifierSize, kMagnifierSize);
    m_pMagnifier->hide();
}

_QPreviewLabel::~_QPreviewLabel()
{
    delete m_pMagnifier;
    if (g_pPreviewLabel == this)
        g_pPreviewLabel = nullptr;
}

std::optional<QPoint> _QPreviewLabel::pixmapPosition(QPoint labelPosition) const
{
    const QPixmap image = pixmap();
    // The width test keeps the division below from dividing by zero.
    if (image.isNull() || width() <= 0)
        return std::nullopt;
    // One factor for both axes: the label keeps the pixmap's aspect ratio.
    const float r = float(image.width()) / float(width());
    // Example: a 4000 pixel wide pixmap in a 1000 pixel wide label gives r = 4, so label point
    // (250, 100) maps to (1000, 400). The result is truncated and not clamped, so it can lie
    // outside the pixmap.
    return QPoint(int(float(labelPosition.x()) * r), int(float(labelPosition.y()) * r));
}

// ---- painting --------------------------------------------------------------

void _QPreviewLabel::paintEvent(QPaintEvent*)
{
    const QPixmap image = pixmap();
    if (image.isNull())
        return;
    QPainter painter(this);
    // Source mode copies the pixmap's pixels, alpha included, over whatever the label held before.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetSmoothPreview() == 1);
    painter.drawPixmap(rect(), image);

    if (navigatorWanted())
        paintNavigator(painter, image);
    else
        m_bNavigatorShown = false;

    const int mode = MP_UI_GetBrowserMode();
    if (mode > 0)
        paintBrowserProgress(painter, mode);
}

// A press is needed, and the label must be larger than the scroll area in at least one dimension.
// Once shown, the navigator stays for the rest of the press. Otherwise a left-button press shows
// it at once, and other buttons need a squared drag distance of at least 25. Example: a
// right-button drag of dx 3, dy 4 gives 25 and shows it.
bool _QPreviewLabel::navigatorWanted() const
{
    const _QScrollArea* area = m_pScrollArea;
    if (!area->isPressed())
        return false;
    if (width() <= area->width() && height() <= area->height())
        return false;
    return m_bNavigatorShown || area->pressedWithLeftButton() || area->dragDistance() >= 25;
}

QPixmap _QPreviewLabel::navigatorThumbnail(const QPixmap& pixmap, int width, int height)
{
    // The fast step to twice the size is cheap on a large pixmap; the smooth step from there gives
    // a cleaner result than one fast scale.
    return pixmap.scaled(2 * width, 2 * height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void _QPreviewLabel::paintNavigator(QPainter& painter, const QPixmap& image)
{
    m_bNavigatorShown = true;
    const QWidget* viewport = m_pScrollArea->viewport();
    const int aw = m_pScrollArea->width();
    const int ah = m_pScrollArea->height();
    const int pw = image.width();
    const int ph = image.height();

    // The box starts at 30% of the scroll area, capped at the pixmap size, and is then shrunk on
    // one axis to the pixmap's aspect ratio. Example: a 1000x600 area gives 300x180. A 4000x2000
    // pixmap has ratio 2, and 300/180 is below that, so nh becomes 300 / 4000 * 2000 = 150.
    int nw = std::clamp(int(0.3f * float(aw)), 0, pw);
    int nh = std::clamp(int(0.3f * float(ah)), 0, ph);
    if (nw > 0 && nw <= pw && nh > 0 && nh <= ph)
    {
        if (float(nw) / float(nh) >= float(pw) / float(ph))
            nw = int(float(nh) / float(ph) * float(pw));
        else
            nh = int(float(nw) / float(pw) * float(ph));
    }
    else
    {
        // Reached when the scroll area is so small that 30% of it rounds down to zero; the full
        // pixmap size is used instead.
        nw = pw;
        nh = ph;
    }

    // 25 pixels from the left and bottom of the visible part of the image.
    QPoint at = mapFrom(viewport, QPoint(25, ah - nh - 25));
    // A negative x means the label begins to the right of the viewport's left edge, so the box is
    // placed 25 pixels into the label instead.
    if (at.x() < 0)
        at.setX(25);
    const int lowest = height() - nh - 25;
    // When the label is shorter than the viewport, the box is pulled up to sit 25 pixels above the
    // label's bottom. It is moved only once it lies more than 3 pixels below that spot.
    if (at.y() > lowest + 3)
        at.setY(lowest);
    const int x = at.x();
    const int y = at.y();

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen(QColor(Qt::gray), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(x - 6, y - 6, nw + 11, nh + 11);
    pen.setColor(QColor(Qt::darkGray));
    painter.setPen(pen);
    painter.drawRect(x - 5, y - 5, nw + 10, nh + 10);
    // QColor::darker(300) divides the background colour's brightness by three for the box's fill.
    painter.fillRect(x - 5, y - 5, nw + 10, nh + 10, QColor(QRgb(MP_UI_GetBackgroundColor())).darker(300));

    // Rebuilding the thumbnail of a large pixmap costs more than the whole
    // rest of the paint, and the pixmap rarely changes during a drag.
    const QSize size(nw, nh);
    // cacheKey changes whenever the pixmap's content changes, so a changed image or box size
    // rebuilds the thumbnail.
    if (m_iThumbnailKey != image.cacheKey() || m_Thumbnail.size() != size || m_Thumbnail.isNull())
    {
        m_Thumbnail = navigatorThumbnail(image, nw, nh);
        m_iThumbnailKey = image.cacheKey();
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(x, y, nw, nh, m_Thumbnail);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Half-transparent black darkens the whole thumbnail; the visible part is then redrawn over it
    // undarkened.
    painter.fillRect(x, y, nw, nh, QColor(0, 0, 0, 128));

    // The visible part, undarkened and outlined.
    QPoint topLeft = mapFrom(viewport, QPoint(0, 0));
    topLeft.setX(std::max(0, topLeft.x()));
    topLeft.setY(std::max(0, topLeft.y()));
    const QPoint bottomRight = mapFrom(viewport, QPoint(aw, ah));
    const float lw = float(width());
    const float lh = float(height());
    // Viewport corners in label coordinates are scaled to thumbnail coordinates. Example: a 4000
    // pixel wide label, nw 300 and a viewport starting at label x 2000 give a.x = 150. The
    // top-left corner is clamped at 0 and the bottom-right at the label size, so the rectangle
    // stays on the thumbnail.
    const QPoint a(int(float(topLeft.x()) / lw * float(nw)), int(float(topLeft.y()) / lh * float(nh)));
    const QPoint b(int(std::min(lw, float(bottomRight.x())) / lw * float(nw)),
                   int(std::min(lh, float(bottomRight.y())) / lh * float(nh)));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Copies the same rectangle from the cached thumbnail, which undoes the darkening over the
    // visible part only.
    painter.drawPixmap(x + a.x(), y + a.y(), m_Thumbnail, a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
    painter.setPen(QPen(QColor(224, 224, 255), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(x + a.x(), y + a.y()), QPoint(x + b.x() - 1, y + b.y() - 1)));
}

QString _QPreviewLabel::remainingTimeText(float progress, float elapsedMs)
{
    // 1 + floor(1.1 * t / 1000 * (1 - p) / p) seconds, in single precision.
    const int s = 1 - int(elapsedMs * (-1.1f) / 1000.0f * (1.0f - progress) / progress);
    const int n = s / 60;
    const int r = s % 60;
    // Two or more minutes take the plural word, exactly one takes the singular, and under a minute
    // shows seconds only.
    if (n >= 2)
        return QString::asprintf("%d", n) + " " + tr("Minuten") + " " + QString::asprintf("%d", r) + " " +
               tr("Sekunden");
    if (n == 1)
        return QString::asprintf("%d", n) + " " + tr("Minute") + " " + QString::asprintf("%d", r) + " " +
               tr("Sekunden");
    return QString::asprintf("%d", r) + " " + tr("Sekunden");
}

QStringList _QPreviewLabel::browserProgressLines(int mode, float progress, float elapsedMs)
{
    // Mode 2 is the gallery; any other positive mode gets the thumbnail texts.
    const bool gallery = mode == 2;
    QStringList lines;
    lines << (gallery ? tr("Galerie wird erstellt") : tr("Vorschaubilder werden erzeugt")) +
                 QString::asprintf(" ... %3.0f%%", double(progress * 100.0f));
    QString wait = gallery ? tr("ESC zum abbrechen") : tr("Bitte einen Moment Geduld");
    // Each full 10% wraps the second line in one more pair of dots. Example: p 0.37 gives 3 wraps.
    const int wraps = int(progress * 10.0f);
    for (int i = 0; i < wraps; ++i)
        wait = ". " + wait + " .";
    lines << wait;
    // The time line appears only once progress and elapsed time are both positive, which keeps
    // remainingTimeText from dividing by zero.
    if (progress > 0.0f && elapsedMs > 0.0f)
        lines << tr("verbleibende Berechnungszeit") + ": " + remainingTimeText(progress, elapsedMs);
    return lines;
}

void _QPreviewLabel::paintBrowserProgress(QPainter& painter, int mode)
{
    const QStringList lines =
        browserProgressLines(mode, MP_UI_GetBrowserProgress(), MP_UI_GetBrowserTime());
    const QWidget* viewport = m_pScrollArea->viewport();
    const int aw = m_pScrollArea->width();
    const int ah = m_pScrollArea->height();
    // The text boxes span the visible width at viewport y 30, mapped into label coordinates
    // because the label may be scrolled or offset.
    const QPoint left = mapFrom(viewport, QPoint(0, 30));
    const QPoint right = mapFrom(viewport, QPoint(aw, 30));
    // When the label is shorter than the scroll area, the boxes grow by the difference so the
    // centred text moves down to match.
    const int e = std::max(0, ah - height());
    static constexpr int kPointSizes[] = {18, 12, 11};
    // Each line's box is 42 pixels taller than the one before, so the centred lines stack
    // downward.
    static constexpr int kExtraHeights[] = {0, 42, 84};
    const QColor colours[] = {Qt::white, QColor(255, 255, 192), Qt::white};

    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < lines.size() && i < 3; ++i)
    {
        painter.setFont(QFont("Arial", kPointSizes[i]));
        const QRect box(left.x(), left.y(), right.x() - left.x(), 30 + e + kExtraHeights[i] + 1);
        painter.setPen(Qt::black);
        // A black copy drawn 2 pixels down and right acts as a shadow behind the coloured text.
        painter.drawText(box.translated(2, 2), Qt::AlignCenter, lines[i]);
        painter.setPen(colours[i]);
        painter.drawText(box, Qt::AlignCenter, lines[i]);
    }
}

// ---- input -----------------------------------------------------------------

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPixmap image = pixmap();
    const std::optional<QPoint> position = pixmapPosition(event->position().toPoint());
    if (position)
    {
        // The colour stays 0 for a position outside the pixmap, but the position is still emitted.
        QRgb colour = 0;
        if (QRect(QPoint(0, 0), image.size()).contains(*position))
            colour = image.copy(position->x(), position->y(), 1, 1).toImage().pixel(0, 0);
        emit moveSignal(*position, colour);
    }
    // The magnifier is hidden whenever there is no pixmap position or the pipette is not active.
    if (position && PickingWithPipette())
        updateMagnifier(image, *position, event->globalPosition().toPoint());
    else
        m_pMagnifier->hide();
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::updateMagnifier(const QPixmap& image, QPoint position, QPoint globalPosition)
{
    // The 10 pixel offset keeps the window from covering the cursor.
    m_pMagnifier->move(globalPosition + QPoint(10, 10));
    const int half = kMagnifierCells / 2;
    // A pixmap smaller than the block has no block to show.
    if (image.width() < kMagnifierCells || image.height() < kMagnifierCells)
    {
        m_pMagnifier->setPixmap(QPixmap());
        return;
    }
    // Clamping keeps the 7x7 block inside the pixmap, so near an edge the block is no longer
    // centred on the cursor. Example: x = 1 gives cx = 3, which covers columns 0..6.
    const int cx = std::clamp(position.x(), half, image.width() - half - 1);
    const int cy = std::clamp(position.y(), half, image.height() - half - 1);

    const std::unique_ptr<uint32_t[]> block(new (std::nothrow) uint32_t[kMagnifierCells * kMagnifierCells]);
    const std::unique_ptr<uint32_t[]> output(new (std::nothrow) uint32_t[kMagnifierSize * kMagnifierSize]);
    // When either allocation fails, the magnifier keeps its previous picture.
    if (!block || !output)
        return;
    const QImage cells = image.copy(cx - half, cy - half, kMagnifierCells, kMagnifierCells)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < kMagnifierCells; ++y)
    {
        const auto* row = reinterpret_cast<const uint32_t*>(cells.constScanLine(y));
        std::copy(row, row + kMagnifierCells, block.get() + y * kMagnifierCells);
    }
    MP_RenderMagnifierView(kMagnifierSize, kMagnifierSize, kMagnifierCells, kMagnifierCells, block.get(),
                           output.get());
    // A QImage built on an external buffer does not own it. The picture is used before output is
    // freed at the end of the method.
    const QImage picture(reinterpret_cast<const uchar*>(output.get()), kMagnifierSize, kMagnifierSize,
                         kMagnifierSize * 4, QImage::Format_ARGB32);
    m_pMagnifier->setPixmap(CThreadSafePixmap(&picture).m_Pixmap);
}

void _QPreviewLabel::wheelEvent(QWheelEvent* event)
{
    // Without a pixmap position no zoom is requested, but the event is still accepted.
    if (const std::optional<QPoint> position = pixmapPosition(event->position().toPoint()))
        emit wheelZoom(event->angleDelta().y(), *position);
    // The scroll area must not scroll as well.
    event->accept();
}

void _QPreviewLabel::enterEvent(QEnterEvent* event)
{
    m_bCursorInside = true;
    // Entering the label shows the magnifier only when the pipette is active; otherwise it is
    // hidden.
    m_pMagnifier->setVisible(PickingWithPipette());
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent* event)
{
    m_bCursorInside = false;
    emit leaveSignal();
    m_pMagnifier->hide();
    QLabel::leaveEvent(event);
}
