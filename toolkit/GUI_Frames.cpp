/*
 * Frames in the theme's colours. The line and the bordered scroll area rebuild their style sheets
 * from the style theme on each show, so a theme change appears at the next show.
 */
#include "GUI_Frames.h"

#include "GUI_StyleTheme.h"
#include "GUI_ValueRules.h"

namespace GUI {
CLine::CLine(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Plain);
    setObjectName("CLine");
}

void CLine::showEvent(QShowEvent* event)
{
    SetStyleSheetIfChanged(this, StyleTheme().applyStylePlaceholders(
                                     "#CLine { background-color:#STYLE_BOXCOLOR; color:#STYLE_BORDERCOLOR; }",
                                     eSTYLE_ALLGROUPS));
    QWidget::showEvent(event);
}

// The border choice is fixed at construction and read on every show.
CScrollArea::CScrollArea(QWidget* parent, bool bordered) : QScrollArea(parent), m_bBordered(bordered) {}

void CScrollArea::showEvent(QShowEvent* event)
{
    // Without a border the scroll area's style sheet is never touched, so any sheet set from
    // outside stays.
    if (m_bBordered)
        setStyleSheet(StyleTheme().applyStylePlaceholders(
            "QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }", eSTYLE_ALLGROUPS));
    QWidget::showEvent(event);
}

CGlobalSectionFrame::CGlobalSectionFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName("GlobalFrame");
}

void CGlobalSectionFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}
} // namespace GUI
