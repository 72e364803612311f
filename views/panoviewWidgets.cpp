#include "panoviewWidgets.h"

#include "engine/core/MP_State.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

panoviewQScrollArea::panoviewQScrollArea(QWidget* parent) : QScrollArea(parent)
{
}

void panoviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    m_PressPosition = event->position().toPoint();
    m_bPressed = true;
    QScrollArea::mousePressEvent(event);
}

void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QScrollArea::mouseReleaseEvent(event);
}

// Moves arrive while a button is held: the picture label does not track the mouse.
void panoviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit cursorDrag(m_PressPosition.x() - at.x(), m_PressPosition.y() - at.y());
    QScrollArea::mouseMoveEvent(event);
}

// The wheel zooms; the view itself never scrolls.
void panoviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        emit wheelZoom(event->angleDelta().y());
    event->accept();
}

void panoviewQScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
}

panoviewQLabel::panoviewQLabel(QWidget* parent) : QLabel(parent)
{
}

// Before the first picture (and without an image) the view shows the
// background colour.
void panoviewQLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap picture = pixmap();
    if (picture.isNull())
        painter.fillRect(rect(), QColor::fromRgb(QRgb(0xFF000000u | uint32_t(MP_UI_GetBackgroundColor()))));
    else
        painter.drawPixmap(rect(), picture);
}
