/*
 * Ignores a null widget; otherwise calls setVisible(shown), but skips showing a non-window child
 * that is not hidden.
 */
#include "GUI_ShowWithParent.h"

#include <QWidget>

namespace GUI {
void SetShownWithParent(QWidget* widget, bool shown)
{
    if (!widget)
        return;
    if (shown && !widget->isWindow() && !widget->isHidden())
        return;
    widget->setVisible(shown);
}
} // namespace GUI
