/*
 * Finds every descendant of the receiver and cuts only those connections that end at the receiver;
 * a null receiver does nothing.
 */
#include "GUI_ChildSignals.h"

#include <QObject>

namespace GUI {
void DisconnectChildSignals(QObject* receiver)
{
    if (!receiver)
        return;
    const QList<QObject*> children = receiver->findChildren<QObject*>();
    for (QObject* child : children)
        QObject::disconnect(child, nullptr, receiver, nullptr);
}
} // namespace GUI
