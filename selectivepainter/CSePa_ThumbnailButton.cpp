/*
 * Provides hit testing, a hover tooltip and press handling for a button drawn on a target widget.
 * The target is held in a QPointer, so once the widget is destroyed the tooltip and timer paths do
 * nothing.
 */
#include "CSePa_ThumbnailButton.h"

#include <QCursor>
#include <QToolTip>

CSePa_ThumbnailButton::CSePa_ThumbnailButton(QWidget* target, const QRect& rect, const QString& tooltip)
    : QObject(target), m_pTarget(target), m_Rect(rect), m_sTooltip(tooltip)
{
}

bool CSePa_ThumbnailButton::IsStrictlyInside(const QPoint& position) const
{
    // The comparisons are strict and QRect's right() is left + width - 1. For QRect(0, 0, 16, 16),
    // only x and y from 1 to 14 count as inside.
    return position.x() > m_Rect.left() && position.x() < m_Rect.right() && position.y() > m_Rect.top() &&
           position.y() < m_Rect.bottom();
}

void CSePa_ThumbnailButton::UpdateHover(const QPoint& position)
{
    const bool inside = IsStrictlyInside(position);
    // The 0/1 inside state makes entering and leaving act once each, however many moves are
    // reported in between.
    if (m_iInside == 0 && inside) {
        m_iInside = 1;
        if (!m_bTooltipShown && m_pTarget) {
            QToolTip::showText(m_pTarget->mapToGlobal(position), m_sTooltip, m_pTarget);
            m_bTooltipShown = true;
        }
    } else if (m_iInside == 1 && !inside) {
        m_iInside = 0;
        if (m_bTooltipShown) {
            QToolTip::hideText();
            m_bTooltipShown = false;
        }
    }
}

bool CSePa_ThumbnailButton::Press(const QPoint& position)
{
    if (!m_bEnabled || !IsStrictlyInside(position))
        return false;
    emit SigPressed();
    return true;
}

void CSePa_ThumbnailButton::OnShowTimer()
{
    if (!m_bEnabled || !m_pTarget)
        return;
    m_bTimerFired = true;
    // The hover is rechecked at the current cursor position, so the tooltip can appear without the
    // pointer moving. Only the button's rectangle is then repainted.
    UpdateHover(m_pTarget->mapFromGlobal(QCursor::pos()));
    m_pTarget->update(m_Rect);
}
