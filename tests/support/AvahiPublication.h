#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

#include <optional>

// One "_ssh._tcp" service announced by the avahi-daemon at the other end of
// `bus`, on one of its network interfaces or on all of them, for as long as
// the object lives; published over D-Bus as a program of the network would.
// Without `address` the service is this computer's, found at the address of
// the interface it is seen on; with one, it is a host of its own answering at
// that address.
class AvahiPublication
{
public:
    static constexpr int anyInterface = -1;

    AvahiPublication(const QDBusConnection &bus, const QString &name, int interface = anyInterface,
                     const QString &address = QString());
    ~AvahiPublication();
    AvahiPublication(const AvahiPublication &) = delete;
    AvahiPublication &operator=(const AvahiPublication &) = delete;

    // Why the service could not be published; empty once it is.
    QString error() const;
    void withdraw();

    // A call of `method` on one of the daemon's interfaces ("Server",
    // "EntryGroup") of the object at `path`.
    static QDBusMessage avahi(const QString &path, const QString &interface, const QString &method);
    // Makes the daemon of with-services the one the program browses (its
    // bus as the system bus) and connects `publisher` to it; why not, empty
    // when done.
    static QString useTestDaemon(QDBusConnection &publisher);
    // A service name unique to one run, so that nothing a daemon still
    // remembers of earlier runs matters.
    static QString uniqueName(const char *stem);
    // A loopback address (127.x.y.z) that no other publication of the run is
    // likely to use, for a host of its own.
    static QString uniqueAddress();
    // The index of the daemon's network interface of that name, such as "lo".
    static std::optional<int> interfaceIndex(const QDBusConnection &bus, const QString &name);

private:
    QDBusConnection m_bus;
    QString m_group;
    QString m_error;
};
