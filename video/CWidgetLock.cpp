/*
 * The constructor applies the lock and saves what it overrides; the destructor writes those saved
 * values back, so the widget returns to its state before the guard.
 */
#include "CWidgetLock.h"

CWidgetLock::CWidgetLock(QWidget* widget, bool enabled, bool freezeSize) : m_pWidget(widget), m_bFrozen(freezeSize)
{
    if (!m_pWidget)
        return;
    m_bWasEnabled = m_pWidget->isEnabled();
    m_pWidget->setEnabled(enabled);
    if (m_bFrozen)
    {
        m_sizeMinimum = m_pWidget->minimumSize();
        m_sizeMaximum = m_pWidget->maximumSize();
        // setFixedSize replaces both size limits, hence the copies taken just above.
        m_pWidget->setFixedSize(m_pWidget->size());
    }
}

CWidgetLock::~CWidgetLock()
{
    // The widget may have gone while the work ran.
    if (!m_pWidget)
        return;
    if (m_bFrozen)
    {
        m_pWidget->setMinimumSize(m_sizeMinimum);
        m_pWidget->setMaximumSize(m_sizeMaximum);
    }
    m_pWidget->setEnabled(m_bWasEnabled);
}
