#pragma once
// Colour styles of single push buttons: green for confirming actions, red for
// cancelling ones, and colour-mixed styles for checkable buttons. The texts
// carry theme placeholders; the setters expand them with the current theme
// and set them on the button, so windows below the main window can use them.
#include <QColor>
#include <QString>

class QWidget;

namespace GUI {
QString GreenButtonStyle();
QString RedButtonStyle();
// The colour style; the rules take the colours in the order normal, hover,
// hover-checked, checked.
QString RGBButtonStyle(const QColor& checked, const QColor& hover, const QColor& hoverChecked, const QColor& normal);

struct SCheckableButtonColors
{
    QColor normal, hover, hoverChecked, checked;
};
// background (0xRRGGBB) mixed with the green (111, 143, 111) in integer
// arithmetic: 35 % green for the normal state, 80 % for hover.
SCheckableButtonColors CheckableButtonColors(int background);

// Expand with every placeholder group and set; a null widget is ignored.
void SetGreenButtonStyle(QWidget* widget);
void SetRedButtonStyle(QWidget* widget);
void SetRGBButtonStyle(QWidget* widget, const QColor& checked, const QColor& hover, const QColor& hoverChecked,
                       const QColor& normal);
// The colour style of CheckableButtonColors for the engine's background colour.
void SetCheckableButtonStyle(QWidget* widget);
} // namespace GUI
