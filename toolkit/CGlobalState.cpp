#include "CGlobalState.h"

#include <QCoreApplication>
#include <QEvent>

int g_iPickingMode = -1;

namespace {
// The current capture object; owned through this pointer.
CGlobalState* g_pCurrentCapture = nullptr;

bool IsCapturedInput(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
} // namespace

void CGlobalState::Install(IGlobalStateReceiver* receiver)
{
    Remove();
    g_pCurrentCapture = new CGlobalState(receiver);
    receiver->EnterGlobalState();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(g_pCurrentCapture);
}

void CGlobalState::Remove()
{
    // Deleting the object also takes it out of the application's filters.
    delete g_pCurrentCapture;
    g_pCurrentCapture = nullptr;
}

bool CGlobalState::eventFilter(QObject* watched, QEvent* event)
{
    // Input reaches a widget window first and then the widget it is for;
    // only the widget's copy is offered, so a click is judged by its target.
    if (IsCapturedInput(event->type()) && watched && watched->isWidgetType())
    {
        if (!m_pReceiver->GlobalEventFilter(watched, event))
            return true;
        if (g_pCurrentCapture)
        {
            g_pCurrentCapture->m_pReceiver->LeaveGlobalState();
            if (QCoreApplication* app = QCoreApplication::instance())
                app->removeEventFilter(g_pCurrentCapture);
        }
    }
    // Delivered normally (no member is touched: the receiver may have re-armed
    // a new capture and so deleted this one).
    return false;
}
