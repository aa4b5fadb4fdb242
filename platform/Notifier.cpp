/*
 * Checks for and calls the desktop's notification service over the session bus, keeping no state
 * between calls.
 */
#include "Notifier.h"

#include "ApplicationInfo.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.Notifications");

} // namespace

namespace Notifier {

bool isPresent()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a connection interface() is null, so this test must come before the calls through
    // it.
    if (!bus.isConnected() || !bus.interface())
        return false;
    QDBusConnectionInterface *daemon = bus.interface();
    if (daemon->isServiceRegistered(serviceName).value())
        return true;
    // A service that is not running still counts, since the bus can start it when a call arrives.
    return daemon->activatableServiceNames().value().contains(serviceName);
}

void post(const QString &title, const QString &message)
{
    QDBusMessage notify = QDBusMessage::createMethodCall(
        serviceName, QStringLiteral("/org/freedesktop/Notifications"), serviceName,
        QStringLiteral("Notify"));
    const QString entry = ApplicationInfo::desktopEntry();
    // Order and types must match the signature of Notify, susssasa{sv}i, hence the explicit
    // quint32 and qint32.
    notify << title                   // application name
           << quint32(0)              // replaces no earlier notification
           << entry                   // icon, from the icon theme
           << title                   // summary
           << message                 // body
           << QStringList()           // actions
           << QVariantMap{{QStringLiteral("desktop-entry"), entry}} // hints
           << qint32(-1);             // the server's default timeout
    // send() only queues the message, so a notification that fails goes unreported.
    QDBusConnection::sessionBus().send(notify);
}

} // namespace Notifier
