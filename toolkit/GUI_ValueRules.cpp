/*
 * Fills colour tags in style rules and sets a widget's style sheet only when the sheet actually
 * changes.
 */
#include "GUI_ValueRules.h"

namespace GUI {
QString FillColorTags(QString rule, const QColor& colour)
{
    rule.replace("COLOR_TAG0", colour.name());
    rule.replace("COLOR_TAG1", colour.lighter(130).name());
    // Replaced last because it is a prefix of both numbered tags.
    rule.replace("COLOR_TAG", colour.name());
    return rule;
}

void SetStyleSheetIfChanged(QWidget* widget, const QString& styleSheet)
{
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}
} // namespace GUI
