#pragma once
// Colours of the current theme for widgets that paint themselves.
#include <QColor>
#include <QString>

class QPainter;
class QWidget;

namespace GUI {
// The colour of six or fewer hexadecimal RGB digits ("59b02f"); false, with
// colour untouched, when the text is no hexadecimal number up to 0xFFFFFF.
bool ParseStyleHexColor(const QString& digits, QColor& colour);
// The colour whose hexadecimal RGB digits the bare placeholder (for example
// "STYLE_SELECTCOLOR") expands to; false, with colour untouched, when the
// expansion does not parse as a hexadecimal number.
bool StylePlaceholderColor(const QString& placeholder, QColor& colour);
// The theme's "STYLE_BACKGROUND"; black when it does not parse.
QColor StyleBackgroundColor();
// The four edges of the widget's contents rectangle as 1-pixel lines in the
// theme's "STYLE_BORDERCOLOR"; nothing when the colour does not parse.
void DrawStyleBorder(QWidget* widget, QPainter* painter);
// The same with the colour's hexadecimal digits given.
void DrawBorderInHexColor(QWidget* widget, QPainter* painter, const QString& hexDigits);
} // namespace GUI
