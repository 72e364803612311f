/*
 * Implements the thumbnail label: a fixed size from the screen class, the selection drawn as a
 * style-sheet border with theme placeholders, and a press handler that signals before flipping the
 * selection.
 */
#include "HDRExposureLabel.h"

#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/GUI_Screen.h"

#include <QMouseEvent>



HDRExposureLabel::HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    const int s = GUI::PerScreenClass(50, 100, 150);
    // For screen-class values 50, 100 and 150 this gives 129 x 78, 154 x 97 and 179 x 116 pixels.
    setFixedSize(s / 2 + 104, (s / 2) * 3 / 4 + 60);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

void HDRExposureLabel::setSelected(bool selected)
{
    // A label that is not selectable ignores the call, and m_bSelected stays.
    if (!m_bSelectable)
        return;
    applySelectionStyle(selected);
    m_bSelected = selected;
}

void HDRExposureLabel::applySelectionStyle(bool selected)
{
    QString style;
    if (selected)
        style = QString("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: %1px; "
                        "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                    .arg(m_iBorderWidth + 2);
    else
        style = QString("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                        "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                        "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
                    .arg(1);
    setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(style, GUI::eSTYLE_ALLGROUPS));
}

void HDRExposureLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (m_bClickLocked)
        return;
    // Any selection set by a slot during clicked is overwritten: the new state comes from the old
    // one. An unselected label becomes selected; a selected one stays selected only with
    // m_bKeepSelected.
    const bool old = m_bSelected;
    // Slots still see the old state.
    emit clicked();
    const bool now = (old && m_bKeepSelected) ? old : !old;
    if (m_bSelectable) {
        applySelectionStyle(now);
        m_bSelected = now;
    }
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent* event)
{
    emit entered();
    QLabel::enterEvent(event);
}

void HDRExposureLabel::leaveEvent(QEvent* event)
{
    emit left();
    QLabel::leaveEvent(event);
}
