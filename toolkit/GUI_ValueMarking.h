#pragma once
// Pieces shared by the toolkit's value widgets (the spin box with a neutral
// value and the opacity slider): range clamping and the marking style that
// colours a value which left its neutral value.
#include "Helper_Numbers.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace GUI {
// The value clamped to the range; an inverted range clamps the same way.
inline int ClampToRange(int value, int minimum, int maximum)
{
    return Helper::Clamp(value, minimum, maximum);
}

// rule with "COLOR_TAG0" replaced by the colour's name and "COLOR_TAG1" by
// the name of the colour lightened to 130 %; "COLOR_TAG" alone is the colour.
QString FillColorTags(QString rule, const QColor& colour);

// Sets the style sheet only when it differs, so an unchanged style does not
// repolish the widget.
void SetStyleSheetIfChanged(QWidget* widget, const QString& styleSheet);
} // namespace GUI
