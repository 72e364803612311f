/*
 * One texture slot of the selector: the base thumbnail with five small overlay buttons drawn over
 * it. An open button in the top right corner reveals load, save, delete and a close button, and
 * the close button brings the open button back. Each overlay keeps a shown flag, its button's hit
 * area and a single-shot timer. Only the open overlay is delayed, so ShowOverlay defers it while
 * HideOverlay cancels any pending show. Presses on shown overlays are handled here and kept from
 * the base button, and load, save and delete only emit signals for the selector.
 */
#include "CSePa_TextureThumbnail.h"

#include <QMouseEvent>
#include <QPainter>

#include <iostream>

namespace {
constexpr int kSePaOverlaySide = 18;
// The open and the close button share the top right corner: only one of them
// is ever shown.
QRect sePaOverlayRect(int which)
{
    // The offset of the far-edge buttons from the origin. Load and save sit at the bottom left, 21
    // pixels apart, and delete sits at the bottom right.
    const int far = CSePa_TextureThumbnail::kCellSide - kSePaOverlaySide - 2;
    switch (which) {
    case CSePa_TextureThumbnail::eOVL_LOAD:
        return QRect(2, far, kSePaOverlaySide, kSePaOverlaySide);
    case CSePa_TextureThumbnail::eOVL_SAVE:
        return QRect(23, far, kSePaOverlaySide, kSePaOverlaySide);
    case CSePa_TextureThumbnail::eOVL_DELETE:
        return QRect(far, far, kSePaOverlaySide, kSePaOverlaySide);
    default:
        return QRect(far, 2, kSePaOverlaySide, kSePaOverlaySide);
    }
}
// The delay keeps a reappearing open button from popping up under the pointer
// that just pressed close.
constexpr int kSePaOverlayDelayMs = 300;
} // namespace

CSePa_TextureThumbnail::CSePa_TextureThumbnail(QWidget* parent) : CSePa_Thumbnail(parent, false)
{
    setFixedSize(kCellSide, kCellSide);
    setIconSize(QSize(kCellSide - 8, kCellSide - 8));
    // Mouse tracking delivers move events without a pressed button, which the overlay hover needs.
    setMouseTracking(true);
    const QString tips[eOVL_COUNT] = {tr("Aktionen zeigen"), tr("Textur aus Bild erstellen"),
                                      tr("Textur als Bild speichern"), tr("Textur löschen"), tr("Aktionen verbergen")};
    const char* icons[eOVL_COUNT] = {"SP_texture_additional", "SP_texture_Load", "SP_texture_Save",
                                     "SP_texture_Delete", "SP_texture_hide"};
    for (int i = 0; i < eOVL_COUNT; ++i) {
        SOverlay& o = m_Overlays[size_t(i)];
        o.m_pButton = new CSePa_ThumbnailButton(this, sePaOverlayRect(i), tips[i]);
        o.m_pButton->SetEnabled(false);
        o.m_pTimer = new QTimer(this);
        o.m_pTimer->setSingleShot(true);
        o.m_pTimer->setInterval(kSePaOverlayDelayMs);
        // Only the open overlay waits for its timer before it shows.
        o.m_bDelayed = i == eOVL_OPEN;
        o.m_Icon = QIcon::fromTheme(QString::fromLatin1(icons[i]), QIcon());
        connect(o.m_pTimer, &QTimer::timeout, this, [this, i] { MarkShown(i); });
    }
    connect(Overlay(eOVL_OPEN), &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnOpenPresssed);
    connect(Overlay(eOVL_LOAD), &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnLoadPresssed);
    connect(Overlay(eOVL_SAVE), &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnSavePressed);
    connect(Overlay(eOVL_DELETE), &CSePa_ThumbnailButton::SigPressed, this,
            &CSePa_TextureThumbnail::OnDeletePresssed);
    connect(Overlay(eOVL_CLOSE), &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnClosePresssed);
    // The first showing bypasses the delay.
    MarkShown(eOVL_OPEN);
}

void CSePa_TextureThumbnail::MarkShown(int which)
{
    SOverlay& o = m_Overlays[size_t(which)];
    o.m_bShown = true;
    o.m_pButton->SetEnabled(true);
    update(o.m_pButton->Rect());
}

void CSePa_TextureThumbnail::ShowOverlay(int which)
{
    SOverlay& o = m_Overlays[size_t(which)];
    if (o.m_bShown)
        return;
    // A running timer is left alone, so repeated calls do not postpone the show.
    if (o.m_bDelayed) {
        if (!o.m_pTimer->isActive())
            o.m_pTimer->start();
        return;
    }
    MarkShown(which);
}

void CSePa_TextureThumbnail::HideOverlay(int which)
{
    SOverlay& o = m_Overlays[size_t(which)];
    // A pending delayed show is cancelled even when the overlay is not shown yet.
    if (o.m_pTimer->isActive())
        o.m_pTimer->stop();
    if (!o.m_bShown)
        return;
    o.m_bShown = false;
    o.m_pButton->SetEnabled(false);
    update(o.m_pButton->Rect());
}

void CSePa_TextureThumbnail::SetOpacity(float opacity)
{
    if (m_fOpacity == opacity)
        return;
    m_fOpacity = opacity;
    update();
}

void CSePa_TextureThumbnail::OnOpenPresssed()
{
    std::cout << "CSePa_TextureThumbnail::OnOpenPresssed()" << std::endl;
    HideOverlay(eOVL_OPEN);
    // Hiding the open overlay first stops any delayed show still pending from a close.
    for (int i : {eOVL_LOAD, eOVL_SAVE, eOVL_DELETE, eOVL_CLOSE})
        ShowOverlay(i);
}

void CSePa_TextureThumbnail::OnClosePresssed()
{
    std::cout << "CSePa_TextureThumbnail::OnClosePresssed()" << std::endl;
    // The open overlay comes back through its timer, while the other four hide at once.
    ShowOverlay(eOVL_OPEN);
    for (int i : {eOVL_LOAD, eOVL_SAVE, eOVL_DELETE, eOVL_CLOSE})
        HideOverlay(i);
}

void CSePa_TextureThumbnail::OnLoadPresssed()
{
    std::cout << "CSePa_TextureThumbnail::OnLoadPresssed()" << std::endl;
    emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed()
{
    std::cout << "CSePa_TextureThumbnail::OnSavePressed()" << std::endl;
    emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed()
{
    std::cout << "CSePa_TextureThumbnail::OnDeletePresssed()" << std::endl;
    emit SigDelete();
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent* event)
{
    CSePa_Thumbnail::paintEvent(event);
    QPainter painter(this);
    // Overlays fade with the cell's dim opacity; each gets a dark translucent backing and its icon
    // inset by one pixel.
    painter.setOpacity(m_fOpacity);
    for (const SOverlay& o : m_Overlays) {
        if (!o.m_bShown)
            continue;
        const QRect r = o.m_pButton->Rect();
        painter.fillRect(r, QColor(0, 0, 0, 160));
        o.m_Icon.paint(&painter, r.adjusted(1, 1, -1, -1));
    }
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        const QPoint p = event->position().toPoint();
        for (const SOverlay& o : m_Overlays) {
            // A hit on a shown overlay is consumed, so the base press handling never runs and the
            // press does not start the cell's own click, which selects its texture.
            if (o.m_bShown && o.m_pButton->Press(p)) {
                event->accept();
                return;
            }
        }
    }
    CSePa_Thumbnail::mousePressEvent(event);
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    for (const SOverlay& o : m_Overlays)
        o.m_pButton->UpdateHover(o.m_bShown ? p : QPoint(-1, -1));
    CSePa_Thumbnail::mouseMoveEvent(event);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent* event)
{
    for (const SOverlay& o : m_Overlays)
        o.m_pButton->UpdateHover(QPoint(-1, -1));
    CSePa_Thumbnail::leaveEvent(event);
}
