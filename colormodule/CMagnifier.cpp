/*
 * Shows a 7 by 7 picture that the image view fills and places. It is a frameless tooltip window
 * that ignores the mouse, scales the picture inside a one-pixel white frame and outlines the
 * centre cell.
 */
#include "CMagnifier.h"

#include "CColorModuleLook.h"

#include <QPainter>

namespace ColorModule {

CMagnifier::CMagnifier(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint), m_Picture(Cells, Cells, QImage::Format_RGB32)
{
    m_Picture.fill(Qt::black);
    const int cell = S(10);
    setFixedSize(Cells * cell + 2, Cells * cell + 2);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CMagnifier::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(rect().adjusted(1, 1, -1, -1), m_Picture);
    p.setPen(Qt::white);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The cell under the pointer.
    const double cell = double(width() - 2) / Cells;
    p.drawRect(QRectF(1 + 3 * cell, 1 + 3 * cell, cell, cell));
}

} // namespace ColorModule
