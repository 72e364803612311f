/*
 * Helpers that build parts of the custom controls: flat icon buttons with wrapped tool tips, and
 * fixed-width spacer widgets that keep items in a custom control's row apart.
 */
#include "CRawModuleCustomControl.h"

#include "CRawModuleValueControls.h"

#include "toolkit/GUI_PushButton.h"

#include <QBoxLayout>

GUI::CPushButton* MakeRawModuleIconButton(QWidget* parent, const char* icon, const QString& toolTip, bool checkable,
                                          QSize size)
{
    auto* button = new GUI::CPushButton(parent);
    button->setFixedSize(size);
    button->setFlat(true);
    button->setIcon(QIcon::fromTheme(icon));
    button->setCheckable(checkable);
    if (checkable)
        button->setChecked(false);
    button->setToolTip(RawModuleToolTip(toolTip));
    return button;
}

void AddRawModuleGap(QBoxLayout* row, QWidget* owner, int width, Qt::Alignment alignment)
{
    auto* gap = new QWidget(owner);
    // Zero height, so the gap adds only horizontal space to the row.
    gap->setFixedSize(width, 0);
    row->addWidget(gap, 0, alignment);
}
