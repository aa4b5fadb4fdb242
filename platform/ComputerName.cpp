/*
 * Asks the Avahi daemon for its host name in a blocking D-Bus call and falls back to the system's
 * own when the bus, the reply or the name is missing.
 */
#include "ComputerName.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSysInfo>

namespace ComputerName {

QString current()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Avahi"), QStringLiteral("/"),
            QStringLiteral("org.freedesktop.Avahi.Server"), QStringLiteral("GetHostName"));
        // Asking must not start an Avahi daemon that is not running.
        call.setAutoStartService(false);
        // Waits at most 2000 ms, so the calling thread can be held up for two seconds.
        const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            const QString name = reply.arguments().constFirst().toString();
            if (!name.isEmpty())
                return name;
        }
    }
    return QSysInfo::machineHostName();
}

} // namespace ComputerName
