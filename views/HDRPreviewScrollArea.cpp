/*
 * Records the press state of the preview's scroll area and turns mouse input into signals. A press
 * stores its position, button and the scroll bar values at that moment. Later moves emit
 * cursorDrag with the offset from the press and those start values, so the receiver does the
 * scrolling; both scroll bars are always off. The open or closed hand cursor follows the press,
 * and a right-button press and release bracket SigSwapImage(true) and SigSwapImage(false).
 */
#include "HDRPreviewScrollArea.h"

#include "toolkit/GUI_Cursors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setAlignment(Qt::AlignCenter);
    setCursor(GUI::g_cursorOpenHand);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void _QScrollArea::setPressed(bool pressed)
{
    // The early return skips repaints when the state does not change.
    if (m_bPressed == pressed)
        return;
    m_bPressed = pressed;
    // The label draws or drops its navigator by the press state.
    viewport()->update();
    if (widget())
        widget()->update();
}

void _QScrollArea::mousePressEvent(QMouseEvent* event)
{
    setCursor(GUI::g_cursorClosedHand);
    m_PressPosition = event->position().toPoint();
    m_iDragDistance = 0;
    m_bLeftButton = event->button() == Qt::LeftButton;
    m_iScrollStartX = horizontalScrollBar()->value();
    // Moves report start values plus offsets, so the receiver scrolls relative to the view at the
    // press rather than adding up steps.
    m_iScrollStartY = verticalScrollBar()->value();
    setPressed(true);
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(true);
    QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // A picking tool owns the cursor (and the clicks) while it sets one; a
    // move without a press is no drag.
    if (!QApplication::overrideCursor() && m_bPressed)
    {
        const QPoint at = event->position().toPoint();
        // The offset is the press position minus the current position, so dragging to the right
        // gives a negative dx.
        const int dx = m_PressPosition.x() - at.x();
        const int dy = m_PressPosition.y() - at.y();
        m_iDragDistance = dx * dx + dy * dy;
        // Scroll bar values are never negative, so the casts keep their values.
        emit cursorDrag(dx, dy, quint32(m_iScrollStartX), quint32(m_iScrollStartY));
    }
    QScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(GUI::g_cursorOpenHand);
    setPressed(false);
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double clicks with other buttons are dropped, and the base handler is not called.
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
}

void _QScrollArea::resizeEvent(QResizeEvent* event)
{
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}
