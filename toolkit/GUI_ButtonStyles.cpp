/*
 * Builds Qt style sheet texts for push buttons from per-state rules whose colours and radius are
 * theme placeholder tokens, and expands them through StyleTheme before setting them on a widget.
 * The green and red styles share one rule set with a fixed dark border. The checkable style
 * derives its normal and hover colours by integer mixing of the engine's background colour with a
 * fixed green.
 */
#include "GUI_ButtonStyles.h"

#include "GUI_StyleTheme.h"

#include "engine/core/MP_State.h"

#include <QWidget>

namespace GUI {
namespace {
QString gradient(const QString& top, const QString& bottom)
{
    // A vertical gradient from top at y 0 to bottom at y 1.
    return "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 " + top + ", stop: 1 " + bottom + ")";
}

QString rule(const char* selector, const QString& background, const QString& border, const char* color)
{
    // The radius and colour tokens stay unexpanded here; applyStylePlaceholders replaces them only
    // when a setter runs.
    return QString(selector) + " { background-color: " + background + "; border: " + border +
           "; border-radius: STYLE_BORDERRADIUS-1; color: " + color + "; }";
}

QString rgb(const QColor& c)
{
    // Only red, green and blue are written; the alpha of the colour is dropped.
    return QString::asprintf("rgb(%d, %d, %d)", c.red(), c.green(), c.blue());
}

// The green and red styles differ only in their normal gradient.
QString signalButtonStyle(const char* top, const char* bottom)
{
    // This border is shared by the disabled and pressed states.
    const QString pressedBorder = "1px solid " + gradient("#STYLE_BORDERCOLOR+1", "#STYLE_BORDERCOLOR+3");
    // Each rule ends with its closing brace, so the rules follow each other directly in one text.
    return rule("QPushButton", gradient(top, bottom), "1px solid " + gradient("#1f1f1f", "#3f3f3f"),
                "#STYLE_TEXTCOLOR+1") +
           rule("QPushButton:disabled", gradient("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5"), pressedBorder,
                "#STYLE_TEXTCOLOR-4") +
           rule("QPushButton:hover", gradient("#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1"), "1px solid #STYLE_MAINCOLOR+3",
                "#STYLE_TEXTCOLOR+1") +
           rule("QPushButton:hover:checked", gradient("#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+3"),
                "1px solid #STYLE_MAINCOLOR+3", "#STYLE_TEXTCOLOR+1") +
           rule("QPushButton:checked", gradient("#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1"), "1px solid #STYLE_MAINCOLOR",
                "#STYLE_TEXTCOLOR+1") +
           rule("QPushButton:pressed", gradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1"), pressedBorder,
                "#STYLE_TEXTCOLOR+1");
}

void setExpanded(QWidget* widget, const QString& style)
{
    if (widget)
        widget->setStyleSheet(StyleTheme().applyStylePlaceholders(style, eSTYLE_ALLGROUPS));
}
} // namespace

QString GreenButtonStyle()
{
    return signalButtonStyle("#6f8f6f", "#5f7f5f");
}

QString RedButtonStyle()
{
    return signalButtonStyle("#8f6f6f", "#7f5f5f");
}

QString RGBButtonStyle(const QColor& checked, const QColor& hover, const QColor& hoverChecked, const QColor& normal)
{
    // Unlike the signal styles, the colour states use flat rgb() fills, and the normal border is a
    // gradient with two equal stops.
    const QStringList rules = {
        rule("QPushButton", rgb(normal), "1px solid " + gradient("#STYLE_BACKGROUND+3", "#STYLE_BACKGROUND+3"),
             "#STYLE_TEXTCOLOR+1"),
        rule("QPushButton:disabled", gradient("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5"),
             "1px solid " + gradient("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5"), "#STYLE_TEXTCOLOR-4"),
        rule("QPushButton:hover", rgb(hover), "1px solid #STYLE_MAINCOLOR+1", "#STYLE_TEXTCOLOR+1"),
        rule("QPushButton:hover:checked", rgb(hoverChecked), "1px solid #STYLE_MAINCOLOR+1", "#STYLE_TEXTCOLOR+1"),
        rule("QPushButton:checked", rgb(checked), "1px solid #STYLE_MAINCOLOR", "#STYLE_TEXTCOLOR+1"),
        rule("QPushButton:pressed", gradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1"),
             "1px solid " + gradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1"), "#STYLE_TEXTCOLOR+1"),
    };
    // Joined with spaces into one sheet text.
    return rules.join(' ');
}

SCheckableButtonColors CheckableButtonColors(int background)
{
    // Only the low 24 bits count, read as 0xRRGGBB.
    const int r = (background >> 16) & 0xFF;
    const int g = (background >> 8) & 0xFF;
    const int b = background & 0xFF;
    SCheckableButtonColors colors;
    // 3885 and 5005 are 35 % of 111 and 143 times 100, so the background weighs 65 % and green 35
    // %; for 0x303030 (48, 48, 48) this gives (70, 81, 70) after truncating division.
    colors.normal = QColor((65 * r + 3885) / 100, (65 * g + 5005) / 100, (65 * b + 3885) / 100);
    // 8880 and 11440 are 80 % of 111 and 143 times 100; for 0x303030 hover gives (98, 124, 98).
    colors.hover = QColor((20 * r + 8880) / 100, (20 * g + 11440) / 100, (20 * b + 8880) / 100);
    // The checked states ignore the background entirely.
    colors.hoverChecked = QColor(122, 157, 122);
    colors.checked = QColor(111, 143, 111);
    return colors;
}

void SetGreenButtonStyle(QWidget* widget)
{
    setExpanded(widget, GreenButtonStyle());
}

void SetRedButtonStyle(QWidget* widget)
{
    setExpanded(widget, RedButtonStyle());
}

void SetRGBButtonStyle(QWidget* widget, const QColor& checked, const QColor& hover, const QColor& hoverChecked,
                       const QColor& normal)
{
    setExpanded(widget, RGBButtonStyle(checked, hover, hoverChecked, normal));
}

void SetCheckableButtonStyle(QWidget* widget)
{
    // The engine's background colour is read at each call, so a style set earlier keeps the
    // colours of that moment.
    const SCheckableButtonColors c = CheckableButtonColors(MP_UI_GetBackgroundColor());
    SetRGBButtonStyle(widget, c.checked, c.hover, c.hoverChecked, c.normal);
}
} // namespace GUI
