#pragma once
// Scoped guard for blocking work on the GUI thread: sets a widget's enabled
// state and, when asked, freezes its size at the current one; the destructor
// restores both. A null widget makes it do nothing.
#include <QPointer>
#include <QSize>
#include <QWidget>

class CWidgetLock
{
public:
    CWidgetLock(QWidget* widget, bool enabled, bool freezeSize);
    ~CWidgetLock();
    CWidgetLock(const CWidgetLock&) = delete;
    CWidgetLock& operator=(const CWidgetLock&) = delete;

private:
    QPointer<QWidget> m_pWidget;
    bool m_bWasEnabled = true;
    bool m_bFrozen = false;
    QSize m_sizeMinimum;
    QSize m_sizeMaximum;
};
