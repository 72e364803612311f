/*
 * Implements the RAW adjust window's input lock. LockInput installs the window as an event filter
 * on the whole application and sets a forbidden cursor. While the lock holds, eventFilter swallows
 * user input except the mouse press, release and move events aimed at the requester, and
 * UnlockInput removes the filter and restores the cursor.
 */
#include "CRawModule.h"

#include <QApplication>
#include <QEvent>

bool CRawModule::LockInput(QObject* pRequester)
{
    // A second lock is refused, so the override cursor is pushed only once and one restore matches
    // it.
    if (m_bInputLocked)
        return false;
    m_pLockRequester = pRequester;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    // SigAbort is connected only when the requester has an OnAbort() slot, found by looking it up
    // by name.
    if (pRequester && pRequester->metaObject()->indexOfSlot("OnAbort()") >= 0)
        connect(this, SIGNAL(SigAbort()), pRequester, SLOT(OnAbort()));
    m_bInputLocked = true;
    return true;
}

void CRawModule::UnlockInput()
{
    if (m_pLockRequester)
        disconnect(this, &CRawModule::SigAbort, nullptr, nullptr);
    m_pLockRequester = nullptr;
    // The requester is cleared even when no lock was held.
    if (!m_bInputLocked)
        return;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    m_bInputLocked = false;
}

bool CRawModule::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // The requester keeps its own mouse presses, releases and moves, so it can still be used
        // while everything else is blocked.
        if (m_pLockRequester && object == m_pLockRequester)
            return GUI::CDialog::eventFilter(object, event);
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        return GUI::CDialog::eventFilter(object, event);
    }
}
