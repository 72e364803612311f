/*
 * Turns theme placeholders into QColors and paints a one-pixel border with them. The colours come
 * from the process-wide theme's placeholder expansion and are parsed as plain hexadecimal RGB.
 */
#include "GUI_StyleColors.h"

#include "GUI_StyleTheme.h"

#include <QPainter>
#include <QWidget>

namespace GUI {
bool ParseStyleHexColor(const QString& digits, QColor& colour)
{
    bool ok = false;
    const uint rgb = digits.toUInt(&ok, 16);
    // Text that is not wholly hexadecimal fails here, such as a leading '#' or a placeholder left
    // unexpanded, and colour is not assigned.
    if (!ok || rgb > 0xFFFFFF)
        return false;
    colour = QColor(QRgb(rgb));
    return true;
}

bool StylePlaceholderColor(const QString& placeholder, QColor& colour)
{
    return ParseStyleHexColor(StyleTheme().applyStylePlaceholders(placeholder, eSTYLE_ALLGROUPS), colour);
}

QColor StyleBackgroundColor()
{
    QColor colour(Qt::black);
    StylePlaceholderColor("STYLE_BACKGROUND", colour);
    return colour;
}

void DrawStyleBorder(QWidget* widget, QPainter* painter)
{
    DrawBorderInHexColor(widget, painter, StyleTheme().applyStylePlaceholders("STYLE_BORDERCOLOR", eSTYLE_ALLGROUPS));
}

void DrawBorderInHexColor(QWidget* widget, QPainter* painter, const QString& hexDigits)
{
    if (!widget || !painter || !painter->isActive())
        return;
    // save and restore leave the caller's pen as it was after drawing.
    painter->save();
    const QRect r = widget->contentsRect();
    QColor colour;
    // An invalid contents rectangle or an unparsable colour draws nothing, but the painter is
    // still restored.
    if (r.isValid() && ParseStyleHexColor(hexDigits, colour)) {
        painter->setPen(QPen(colour, 1, Qt::SolidLine));
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->drawLine(r.topLeft(), r.bottomLeft());
    }
    painter->restore();
}
} // namespace GUI
