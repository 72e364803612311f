/*
 * Shows the crop window's rendered image and turns mouse and shortcut input into changes of a
 * CCropSelection that this label creates and deletes. SetImagePlacement turns the renderer's
 * placement into a view image rectangle inside a margin of two units and hands it to the
 * selection. Each input handler acts only while a pixmap is shown: it passes the event to the
 * selection, emits SigUpdate for the window, then calls the base handler. paintEvent draws the
 * pixmap at the margin, the subtitle over the crop in mode 0, and the selection last.
 */
#include "CCropLabel.h"

#include "CCropSelection.h"
#include "CCropWindow.h"
#include "toolkit/GUI_Painting.h"
#include "toolkit/Helper_Numbers.h"
#include "toolkit/ShortcutRegistry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSignalMapper>

#include <array>

namespace {
// The index into this array is the direction part i of the shortcut id 4*k+i, and its order must
// match kDirections in OnMoveSelection.
constexpr std::array<const char*, 4> kCropMoveCommands = {"moveLeft", "moveRight", "moveUp", "moveDown"};
// Its index is passed to createShortcut as the third argument and is the row k of the shortcut id.
constexpr std::array<int, 3> kCropMoveSteps = {1, 5, 10};
} // namespace

CCropLabel::CCropLabel(CCropWindow* window)
    : GUI::CBaseLabel(window), m_pWindow(window), m_pSelection(new CCropSelection(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Moves without a pressed button drive the hover state of the handles.
    setMouseTracking(true);
    // Empties the selection so that the first SetImagePlacement starts it on the image.
    m_pSelection->Reset();
}

CCropLabel::~CCropLabel()
{
    // The label owns the selection it made in the constructor.
    delete m_pSelection;
}

void CCropLabel::SetImagePlacement(const SBoundedRectF& placement)
{
    // The same margin paintEvent uses to place the pixmap, so the view coordinates match what is
    // drawn.
    const int margin = 2 * m_pWindow->Unit();
    SBoundedRect view;
    // The margin comes off both sides: a 400 by 300 label with a unit of 5 gives the ranges
    // 10..390 and 10..290.
    view.SetHorizontalRange({margin, width() - margin});
    view.SetVerticalRange({margin, height() - margin});
    view.Maximize();
    m_ViewImageRect = SBoundedRect(view, placement);
    // Takes effect only while the selection is empty, so a later placement keeps the current crop.
    m_pSelection->InitFromImageRect(m_ViewImageRect);
}

void CCropLabel::CreateShortCuts(ShortcutRegistry* registry)
{
    if (!registry)
        return;
    registry->setGroup("CropWindow");
    // Parented to the label; it turns each shortcut's activation into the id 4*k+i.
    auto* mapper = new QSignalMapper(this);
    connect(mapper, &QSignalMapper::mappedInt, this, &CCropLabel::OnMoveSelection);
    for (int k = 0; k < int(kCropMoveSteps.size()); ++k) {
        for (int i = 0; i < int(kCropMoveCommands.size()); ++i) {
            QShortcut* shortcut = registry->createShortcut(this, kCropMoveCommands[size_t(i)], k);
            // A command the registry does not create is skipped, leaving its id unmapped.
            if (!shortcut)
                continue;
            // Without auto-repeat, holding a key moves the crop once.
            shortcut->setAutoRepeat(false);
            mapper->setMapping(shortcut, 4 * k + i);
            connect(shortcut, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
        }
    }
}

void CCropLabel::OnMoveSelection(int iIdx)
{
    if (!HasViewPixmap())
        return;
    QPoint delta;
    // Id 6 gives step 5 and direction 2, up, so delta is (0, -5); ids outside 0..11 leave delta at
    // (0, 0), which still reaches MoveBy and an update.
    if (iIdx >= 0 && iIdx < 12) {
        const int step = kCropMoveSteps[size_t(iIdx / 4)];
        static const std::array<QPoint, 4> kDirections = {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)};
        delta = kDirections[size_t(iIdx % 4)] * step;
    }
    m_pSelection->MoveBy(delta);
    emit SigUpdate(0);
}

bool CCropLabel::HasViewPixmap() const
{
    const QPixmap shown = pixmap();
    return GUI::HasPixmap(&shown);
}

SBoundedRect CCropLabel::SubtitleTarget() const
{
    const SBoundedRectF fractions = m_pSelection->RelativeCrop();
    const SBoundedRect& view = m_ViewImageRect;
    // Width and height come from the exclusive right and bottom: a view from 10 to 390 with
    // fractions 0.25..0.75 gives x from 105 to 295.
    const float w = float(view.right - view.left);
    const float h = float(view.bottom - view.top);
    SBoundedRect target;
    target.SetHorizontalRange({view.left, view.right});
    target.SetVerticalRange({view.top, view.bottom});
    target.Set(view.left + Helper::Round(w * fractions.left), view.top + Helper::Round(h * fractions.top),
               view.left + Helper::Round(w * fractions.right), view.top + Helper::Round(h * fractions.bottom));
    return target;
}

void CCropLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasViewPixmap()) {
        m_pSelection->MousePress(event);
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasViewPixmap()) {
        m_pSelection->MouseRelease(event);
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click resets only inside the crop, and IsInsideCrop is false for an uncropped
    // selection, so it then does nothing.
    if (HasViewPixmap() && m_pSelection->IsInsideCrop(event->position().toPoint())) {
        // Back to the uncropped rectangle with the next update.
        m_pSelection->Reset();
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasViewPixmap()) {
        m_pSelection->MouseMove(event);
        emit SigUpdate(0);
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCropLabel::leaveEvent(QEvent* event)
{
    if (HasViewPixmap()) {
        m_pSelection->Leave();
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CCropLabel::paintEvent(QPaintEvent*)
{
    if (!HasViewPixmap())
        return;
    QPainter painter(this);
    // Source mode copies the pixmap over what was there, alpha included; the drawing on top
    // switches back to normal blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int margin = 2 * m_pWindow->Unit();
    painter.drawPixmap(margin, margin, pixmap());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_pWindow->mode() == 0)
        DrawSubtitle(&painter, SubtitleTarget(), m_pWindow->CropData(), true);
    // Drawn last so that the outline and the handles sit over both the image and the subtitle.
    m_pSelection->Paint(&painter);
}
