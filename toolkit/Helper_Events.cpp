#include "Helper_Events.h"

#include <QCoreApplication>
#include <QThread>

namespace Helper {
void Sleep(int ms, bool processEvents)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
    if (processEvents)
        ProcessPendingEvents();
}

void ProcessPendingEvents()
{
    // processEvents returns at once when nothing is pending.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}
} // namespace Helper
