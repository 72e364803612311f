/*
 * Turns mouse and wheel events on the frame area into the history view's signals and keeps the
 * last mouse position in the public fields for hovering. A left press starts a drag and emits
 * mousePressed. Each later move with the left button held emits the step since the previous
 * position as cursorDrag, and a left release ends the drag. The label draws its pixmap as it is
 * and reports every resize.
 */
#include "historyviewWidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

historyviewQScrollArea::historyviewQScrollArea(QWidget* parent) : QScrollArea(parent)
{
}

void historyviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_iMouseX = point.x();
    m_iMouseY = point.y();
    if (event->button() == Qt::LeftButton) {
        m_LastPosition = point;
        m_bDragging = true;
        emit mousePressed(point.x(), point.y());
    }
    event->accept();
}

void historyviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_iMouseX = point.x();
    m_iMouseY = point.y();
    if (m_bDragging && (event->buttons() & Qt::LeftButton)) {
        // Moving the mouse 20 pixels to the left gives a delta of +20. The stored position then
        // advances, so each step is reported only once.
        emit cursorDrag(m_LastPosition.x() - point.x(), m_LastPosition.y() - point.y());
        m_LastPosition = point;
    }
    event->accept();
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
    event->accept();
}

void historyviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_iMouseX = point.x();
    m_iMouseY = point.y();
    event->accept();
    // The position is stored before the signal, so a handler that reads m_iMouseX and m_iMouseY
    // sees the point of the double click.
    emit doubleClick();
}

void historyviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // The area never scrolls: the frames fill it.
    event->accept();
    emit wheelZoom(event->angleDelta().y());
}

void historyviewQScrollArea::leaveEvent(QEvent* event)
{
    m_iMouseX = -100000;
    m_iMouseY = -100000;
    QScrollArea::leaveEvent(event);
}

historyviewQLabel::historyviewQLabel(QWidget* parent) : QLabel(parent)
{
}

void historyviewQLabel::paintEvent(QPaintEvent*)
{
    const QPixmap frame = pixmap();
    if (frame.isNull())
        return;
    QPainter painter(this);
    // Source mode copies the pixels, alpha included, and does not blend them over what was drawn
    // before.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, frame);
}

void historyviewQLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    emit resized(size());
}
