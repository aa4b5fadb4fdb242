/*
 * Publishes a service by driving avahi-daemon through D-Bus: it asks the server for an entry
 * group, fills the group, commits it, and frees it on withdrawal or destruction. The group's
 * object path is the state that links these steps, and an empty path means there is nothing to
 * free. Errors do not throw; the first one ends the constructor and stays readable through
 * error(). The static helpers choose the daemon and make names and addresses that do not collide
 * between runs.
 */
#include "AvahiPublication.h"

#include "TestServices.h"

#include <QByteArrayList>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QRandomGenerator>
#include <QUuid>

namespace {

constexpr int ipv4 = 0;
constexpr uint noReverse = 16; // AVAHI_PUBLISH_NO_REVERSE: no PTR record for the address

} // namespace

AvahiPublication::AvahiPublication(const QDBusConnection &bus, const QString &name, int interface, const QString &address)
    : m_bus(bus)
{
    // Qt can put this list type into a message only after it is registered, so this comes before
    // AddService is sent.
    qDBusRegisterMetaType<QByteArrayList>(); // the text records, "aay"
    const QDBusMessage group = m_bus.call(avahi(QStringLiteral("/"), QStringLiteral("Server"), QStringLiteral("EntryGroupNew")));
    // m_group is still empty here, so the destructor will not try to free a group.
    if (group.type() != QDBusMessage::ReplyMessage) {
        m_error = group.errorMessage();
        return;
    }
    m_group = group.arguments().at(0).value<QDBusObjectPath>().path();
    QList<QDBusMessage> calls;
    QString host; // empty: this computer
    if (!address.isEmpty()) {
        // Twelve hexadecimal digits of a random UUID keep the host names of different publications
        // apart.
        host = QStringLiteral("brivel-%1.local").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
        QDBusMessage addAddress = avahi(m_group, QStringLiteral("EntryGroup"), QStringLiteral("AddAddress"));
        addAddress << interface << ipv4 << noReverse << host << address;
        calls.append(addAddress);
    }
    QDBusMessage add = avahi(m_group, QStringLiteral("EntryGroup"), QStringLiteral("AddService"));
    // The port is wrapped explicitly because D-Bus distinguishes integer types: a plain 22 would
    // go out as a 32-bit integer, while AddService takes an unsigned 16-bit one.
    add << interface << ipv4 << 0u << name << QStringLiteral("_ssh._tcp") << QString() << host
        << QVariant::fromValue(quint16(22)) << QVariant::fromValue(QByteArrayList());
    calls << add << avahi(m_group, QStringLiteral("EntryGroup"), QStringLiteral("Commit"));
    // Sent in order: the host's address, if any, then the service that refers to it, then Commit,
    // before which the daemon announces nothing. After a failure the group remains until withdraw
    // frees it.
    for (const QDBusMessage &call : std::as_const(calls)) {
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
    // Makes a second call do nothing, so withdrawing early and then destroying the object is fine.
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
    // Must happen before the process first asks for the system bus, since that connection is
    // opened once and then reused.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.toUtf8());
    publisher = QDBusConnection::connectToBus(bus, QStringLiteral("publisher"));
    return publisher.isConnected() ? QString() : QStringLiteral("cannot reach the private system bus of avahi-daemon");
}

QString AvahiPublication::uniqueName(const char *stem)
{
    return QStringLiteral("Brivel %1 %2").arg(QLatin1String(stem), QUuid::createUuid().toString(QUuid::Id128).left(8));
}

QString AvahiPublication::uniqueAddress()
{
    // 127.1.0.1 to 127.254.255.254: never 127.0.0.x, the loopback's own.
    QRandomGenerator *random = QRandomGenerator::global();
    // The upper bound is exclusive, so bounded(1, 255) gives 1 to 254 and the last number is
    // neither 0 nor 255.
    return QStringLiteral("127.%1.%2.%3").arg(random->bounded(1, 255)).arg(random->bounded(256)).arg(random->bounded(1, 255));
}

std::optional<int> AvahiPublication::interfaceIndex(const QDBusConnection &bus, const QString &name)
{
    QDBusMessage call = avahi(QStringLiteral("/"), QStringLiteral("Server"), QStringLiteral("GetNetworkInterfaceIndexByName"));
    call << name;
    const QDBusMessage reply = bus.call(call);
    // An error reply, as for an unknown interface name, becomes nullopt and is not mistaken for an
    // index.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().at(0).toInt();
}
