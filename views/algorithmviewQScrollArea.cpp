/*
 * Turns left-button presses, drags and releases, wheel steps and double clicks into the browser's
 * signals, and records the right button's state and the latest mouse position. Drag deltas come
 * from successive move positions, and a left release less than five pixels from the drag's start
 * on both axes counts as a click.
 */
#include "algorithmviewQScrollArea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdlib>

namespace {
// A release closer than this to its press (in x and in y) is a click.
constexpr int kBrowserClickReach = 5;
} // namespace

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget* parent) : QScrollArea(parent)
{
}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_LastPosition = point;
        // A second press during a drag keeps the first start point, so the click test still
        // measures from it.
        if (!m_bDragging) {
            m_bDragging = true;
            m_PressPosition = point;
        }
        emit mousePressed(point.x(), point.y());
    } else if (event->button() == Qt::RightButton) {
        m_bRightButton = true;
    }
    QScrollArea::mousePressEvent(event);
}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_CurrentPosition = point;
    if (m_bDragging) {
        // Last position minus the current one: moving right by 3 pixels gives a delta x of -3.
        emit cursorDrag(m_LastPosition.x() - point.x(), m_LastPosition.y() - point.y());
        emit mousePressed(point.x(), point.y());
    }
    // Updated after the delta, so the next move measures from here.
    m_LastPosition = m_CurrentPosition;
    QScrollArea::mouseMoveEvent(event);
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_bDragging = false;
        if (std::abs(point.x() - m_PressPosition.x()) < kBrowserClickReach &&
            std::abs(point.y() - m_PressPosition.y()) < kBrowserClickReach)
            emit mouseReferenceReleased(point.x(), point.y());
    } else if (event->button() == Qt::RightButton) {
        m_bRightButton = false;
    }
    QScrollArea::mouseReleaseEvent(event);
}

void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void algorithmviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // The wheel zooms the grid; the area itself never scrolls.
    event->accept();
    // Wheel steps while the left button is held are swallowed without zooming.
    if (QApplication::mouseButtons() & Qt::LeftButton)
        return;
    emit wheelZoom(event->angleDelta().y());
}

void algorithmviewQScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
}
