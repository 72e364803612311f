// The application-wide input filter while the engine is busy.
#include "HDRApplication.h"

#include "engine/core/MP_State.h"

#include <QKeyEvent>

namespace {
// User input that could start something while the engine computes on the GUI
// thread. Paint, timers, queued calls and deferred deletes are not input and
// keep running, so the window stays alive and the calculation's own queued
// work is not stalled.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
} // namespace

bool HDRApplication::engineBusy()
{
    return MP_UI_GetDeGhostOptimizing() != 0 || MP_UI_GetRealtimePreview() == 1 || MP_UI_GetBrowserMode() > 0;
}

bool HDRApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (!engineBusy())
        return QApplication::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        // Escape is the stop request the calculation polls; other keys pass.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        MP_UI_SetEscapePressed(1);
        return true;
    }
    return isUserInput(event->type());
}
