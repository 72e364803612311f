#pragma once
// Rules shared by the toolkit's value widgets (the spin box with a neutral
// value and the opacity slider): range clamping, the silent setter that
// announces only real changes, and the marking style that colours a value
// which left its neutral value.
#include "Helper_Numbers.h"

#include <QColor>
#include <QSignalBlocker>
#include <QString>
#include <QWidget>

namespace GUI {
// The value clamped to the range; an inverted range clamps the same way.
inline int ClampToRange(int value, int minimum, int maximum)
{
    return Helper::Clamp(value, minimum, maximum);
}

// The silent-set rule of a value widget (slider or spin box): the value is
// clamped; an unchanged value returns false; otherwise it is set without the
// widget's own signals, and announced through announce() when it differs
// from the last announced value, unless silent. A silent set still becomes
// the last announced value, so the next real change is compared with it.
template <typename W, typename Announce>
bool SetAnnouncedValue(W* widget, int value, bool silent, int& lastAnnounced, Announce announce)
{
    const int clamped = ClampToRange(value, widget->minimum(), widget->maximum());
    if (clamped == widget->value())
        return false;
    {
        const QSignalBlocker blocker(widget);
        widget->setValue(clamped);
    }
    if (clamped != lastAnnounced)
    {
        lastAnnounced = clamped;
        if (!silent)
            announce();
    }
    return true;
}

// rule with "COLOR_TAG0" replaced by the colour's name and "COLOR_TAG1" by
// the name of the colour lightened to 130 %; "COLOR_TAG" alone is the colour.
QString FillColorTags(QString rule, const QColor& colour);

// Sets the style sheet only when it differs, so an unchanged style does not
// repolish the widget.
void SetStyleSheetIfChanged(QWidget* widget, const QString& styleSheet);
} // namespace GUI
