/*
 * Implements the two push buttons and two button helpers. CPushButton does its work in event(): it
 * swaps the icon on show and enable changes, swallows wheel and tool-tip events when configured
 * to, and signals hover while enabled. Every event it does not consume goes on to QPushButton.
 * CContextMenuPushButton turns a context-menu event into a signal carrying its id.
 */
#include "GUI_PushButton.h"

#include "GUI_ButtonStyles.h"
#include "GUI_ValueRules.h"

#include <QContextMenuEvent>
#include <QToolTip>
#include <QWheelEvent>

namespace GUI {
CPushButton::CPushButton(QWidget* parent, bool passWheelWhenDisabled)
    : QPushButton(parent), m_bPassWheelWhenDisabled(passWheelWhenDisabled)
{
    // Neither default nor auto-default, so Enter in a dialog never presses this button.
    setDefault(false);
    setAutoDefault(false);
}

CPushButton::CPushButton(const QString& text, QWidget* parent, bool passWheelWhenDisabled)
    : QPushButton(text, parent), m_bPassWheelWhenDisabled(passWheelWhenDisabled)
{
    setDefault(false);
    setAutoDefault(false);
}

void CPushButton::SetIcons(const QIcon& enabledIcon, const QIcon& disabledIcon)
{
    m_EnabledIcon = enabledIcon;
    m_DisabledIcon = disabledIcon;
}

void CPushButton::SetColor(const QColor& colour) { m_Color = colour; }

void CPushButton::SetColorFrame(bool on)
{
    // The frame takes the colour from the last SetColor; off sets an empty sheet, which removes
    // the frame.
    SetStyleSheetIfChanged(this, on ? FillColorTags("QPushButton { border: 2px solid COLOR_TAG; }", m_Color) : QString());
}

bool CPushButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::EnabledChange:
        // Without an enabled icon the button's own icon is left alone. A disabled button without a
        // disabled icon keeps the enabled one.
        if (!m_EnabledIcon.isNull())
            setIcon(!isEnabled() && !m_DisabledIcon.isNull() ? m_DisabledIcon : m_EnabledIcon);
        break;
    case QEvent::Wheel:
        if (m_bPassWheelWhenDisabled && !isEnabled()) {
            // QWidget's handler ignores the event, so Qt passes the wheel on to the parent instead
            // of the disabled button taking it.
            QWidget::wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        }
        break;
    case QEvent::ToolTip:
        if (!m_bToolTips) {
            if (QToolTip::isVisible())
                QToolTip::hideText();
            // Accepting and returning true keeps QPushButton from showing the tip.
            event->accept();
            return true;
        }
        break;
    case QEvent::HoverEnter:
        // A disabled button sends neither hover signal.
        if (isEnabled())
            emit SigEnter();
        break;
    case QEvent::HoverLeave:
        if (isEnabled())
            emit SigLeave();
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

CContextMenuPushButton::CContextMenuPushButton(QWidget* parent) : QPushButton(parent) {}

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* event)
{
    // Id -1 means no id was set, and nothing is emitted then.
    if (isEnabled() && m_iId != -1 && (!m_bCheckedOnly || isChecked()))
        emit SigContextMenu(m_iId, event->globalPos());
    // The base handler runs in every case and ignores the event, so parents still receive the
    // request.
    QWidget::contextMenuEvent(event);
}

void SetButtonStyle(QAbstractButton* button)
{
    if (!button)
        return;
    if (button->isCheckable())
        SetCheckableButtonStyle(button);
    else
        SetGreenButtonStyle(button);
}

void SetChecked(QAbstractButton* button, bool checked, bool blockSignals)
{
    if (!button)
        return;
    button->blockSignals(blockSignals);
    button->setChecked(checked);
    // Unblocking unconditionally means a caller that had blocked signals itself finds them
    // unblocked.
    button->blockSignals(false);
}
} // namespace GUI
