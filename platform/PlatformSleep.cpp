/*
 * Talks to the freedesktop screen-saver object on the session bus. InhibitSleep calls Inhibit and
 * hands back the returned cookie, and ReleaseSleepInhibit passes that cookie to UnInhibit. Both
 * first check that the bus is connected and the service is registered, so without the service
 * neither one sends a call.
 */
#include "PlatformSleep.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

namespace Platform {
namespace {
const char* const kService = "org.freedesktop.ScreenSaver";
const char* const kPath = "/org/freedesktop/ScreenSaver";
const char* const kInterface = "org.freedesktop.ScreenSaver";

bool ServiceAvailable(const QDBusConnection& bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    // An invalid reply, such as a bus error, counts as not registered.
    const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(kService);
    return registered.isValid() && registered.value();
}
} // namespace

bool InhibitSleep(uint32_t* cookie)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!ServiceAvailable(bus))
        return false;
    QDBusInterface screenSaver(kService, kPath, kInterface, bus);
    const QDBusReply<uint> reply = screenSaver.call("Inhibit", QStringLiteral("ZavaveRudiz"),
                                                    QStringLiteral("Long job in progress"));
    // The cookie is written only on a valid reply, so on false the caller's variable keeps its
    // earlier value.
    if (!reply.isValid())
        return false;
    *cookie = reply.value();
    return true;
}

void ReleaseSleepInhibit(uint32_t cookie)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!ServiceAvailable(bus))
        return;
    QDBusInterface screenSaver(kService, kPath, kInterface, bus);
    // The reply is not examined, so the caller learns nothing of an unknown or already released
    // cookie.
    screenSaver.call("UnInhibit", cookie);
}
} // namespace Platform
