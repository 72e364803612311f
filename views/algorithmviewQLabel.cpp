/*
 * Draws the label's pixmap stretched over the whole label; with no pixmap nothing is drawn.
 */
#include "algorithmviewQLabel.h"

#include <QPainter>

algorithmviewQLabel::algorithmviewQLabel(QWidget* parent) : QLabel(parent)
{
}

void algorithmviewQLabel::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), picture);
}
