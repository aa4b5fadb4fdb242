#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

// Service discovery over multicast DNS through the Avahi daemon on D-Bus:
// browses for one service type over IPv4 and resolves every service found to
// its name and IPv4 address.
//
// A service is what Avahi reports as one: a name, type and domain seen on one
// network interface over one protocol, so a name announced on two interfaces
// (by one host or by two) is two services. The found services are kept in the
// order in which they were found and are addressed by their position i, from
// 0. Browsing_Resolved(i) comes each time service i has been resolved to an
// address; Browsing_Removed(i) comes when the service has disappeared, while
// it is still at position i, and the service leaves the list right after.
//
// The list holds at most maximumServices services: one found while it is
// full is passed over, and listed only if Avahi announces it again once there
// is room. At most maximumResolving resolutions are asked of Avahi at once;
// the others wait their turn.
//
// Without Avahi (no system bus, or no daemon on it) browsing starts nothing,
// raises no event and emits unavailable() once with the reason, for the
// caller's log. An Avahi that is not running is never started by us.
class Bonjour : public QObject
{
    Q_OBJECT

public:
    static constexpr int maximumServices = 256;
    static constexpr int maximumResolving = 8;

    explicit Bonjour(QObject *parent = nullptr); // on the system bus
    explicit Bonjour(const QDBusConnection &bus, QObject *parent = nullptr);
    ~Bonjour() override;

    // Browses for `serviceType` (such as "_ssh._tcp") in the default domain,
    // instead of what was browsed before; the list starts empty.
    void Browsing_Start(const QString &serviceType);
    // Service i's name; "(null)" when i is out of range.
    QString Browsing_Name(int i) const;
    // How many addresses service i has: 1 once resolved, 0 before; -1 when i
    // is out of range.
    int Browsing_CountAddresses(int i) const;
    // Service i's address k, in dotted-decimal IPv4 form (only IPv4 addresses
    // are asked of Avahi); "(null)" when i or k is out of range.
    QString Browsing_Addresses(int i, int k) const;
    // Empties the list of found services; browsing goes on.
    void Browsing_Clean();

signals:
    void Browsing_Resolved(int i);
    void Browsing_Removed(int i);
    void unavailable(const QString &reason);

private slots:
    void itemNew(int interface, int protocol, const QString &name, const QString &type,
                 const QString &domain, uint flags);
    void itemRemove(int interface, int protocol, const QString &name, const QString &type,
                    const QString &domain, uint flags);
    void browserFailed(const QString &error);

private:
    // What tells services apart, as Avahi does.
    struct ServiceKey
    {
        int interface;
        int protocol;
        QString name;
        QString type;
        QString domain;
        bool operator==(const ServiceKey &) const = default;
    };
    struct Service
    {
        ServiceKey key;
        QString address; // empty until resolved
    };

    void browserPrepared(QDBusPendingCallWatcher *watcher, quint64 browse);
    // Asks Avahi to resolve waiting services while fewer than the maximum are asked.
    void resolveWaiting();
    void resolved(QDBusPendingCallWatcher *watcher, const ServiceKey &key);
    void reportUnavailable(const QString &why);
    void freeBrowser();
    int indexOf(const ServiceKey &key) const;

    QDBusConnection m_bus;
    QString m_serviceType;
    QString m_browserPath;
    quint64 m_browse = 0; // tells a late reply whether its browse is still the current one
    QList<Service> m_services;
    QList<ServiceKey> m_waiting; // listed services to resolve, in the order found
    int m_resolving = 0;         // resolutions asked of Avahi and not answered yet
};
