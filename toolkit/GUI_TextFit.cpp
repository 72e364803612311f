#include "GUI_TextFit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace GUI {
namespace {
// Whether the widget shows a text of its own that a narrow width could cut.
bool ShowsText(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty() && !label->wordWrap() && label->pixmap().isNull();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return !button->text().isEmpty();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return !group->title().isEmpty();
    return qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget);
}
} // namespace

void LetTextsFit(QWidget* window)
{
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : std::as_const(widgets)) {
        const int width = widget->minimumWidth();
        if (width != widget->maximumWidth() || !ShowsText(widget))
            continue;
        // The layout gives a fixed-policy widget its size hint, held to at
        // least its minimum: the fixed width where the text fits, the text's
        // width where it does not, also after a later change of font or text.
        widget->setMaximumWidth(QWIDGETSIZE_MAX);
        widget->setMinimumWidth(width);
        QSizePolicy policy = widget->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Fixed);
        widget->setSizePolicy(policy);
    }
}
} // namespace GUI
