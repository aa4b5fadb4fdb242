#include "AvahiPublication.h"

#include "TestServices.h"

#include <QByteArrayList>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QUuid>

AvahiPublication::AvahiPublication(const QDBusConnection &bus, const QString &name, int interface)
    : m_bus(bus)
{
    qDBusRegisterMetaType<QByteArrayList>(); // the text records, "aay"
    const QDBusMessage group = m_bus.call(avahi(QStringLiteral("/"), QStringLiteral("Server"), QStringLiteral("EntryGroupNew")));
    if (group.type() != QDBusMessage::ReplyMessage) {
        m_error = group.errorMessage();
        return;
    }
    m_group = group.arguments().at(0).value<QDBusObjectPath>().path();
    QDBusMessage add = avahi(m_group, QStringLiteral("EntryGroup"), QStringLiteral("AddService"));
    add << interface << 0 /* IPv4 */ << 0u << name << QStringLiteral("_ssh._tcp") << QString() << QString()
        << QVariant::fromValue(quint16(22)) << QVariant::fromValue(QByteArrayList());
    for (const QDBusMessage &call : {add, avahi(m_group, QStringLiteral("EntryGroup"), QStringLiteral("Commit"))}) {
        const QDBusMessage reply = m_bus.call(call);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            m_error = reply.errorMessage();
            return;
        }
    }
}

AvahiPublication::~AvahiPublication()
{
    withdraw();
}

QString AvahiPublication::error() const
{
    return m_error;
}

void AvahiPublication::withdraw()
{
    if (!m_group.isEmpty())
        m_bus.call(avahi(m_group, QStringLiteral("EntryGroup"), QStringLiteral("Free")));
    m_group.clear();
}

QDBusMessage AvahiPublication::avahi(const QString &path, const QString &interface, const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Avahi"), path,
                                          QStringLiteral("org.freedesktop.Avahi.") + interface, method);
}

QString AvahiPublication::useTestDaemon(QDBusConnection &publisher)
{
    const QString bus = TestServices::setting("BRIVEL_TEST_AVAHI_BUS");
    if (bus.isEmpty())
        return QString::fromUtf8(
            TestServices::whyMissing("avahi-daemon in a private network namespace", "BRIVEL_TEST_AVAHI_ERROR"));
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.toUtf8());
    publisher = QDBusConnection::connectToBus(bus, QStringLiteral("publisher"));
    return publisher.isConnected() ? QString() : QStringLiteral("cannot reach the private system bus of avahi-daemon");
}

QString AvahiPublication::uniqueName(const char *stem)
{
    return QStringLiteral("Brivel %1 %2").arg(QLatin1String(stem), QUuid::createUuid().toString(QUuid::Id128).left(8));
}
