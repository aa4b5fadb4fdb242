#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QDBusPendingCallWatcher;

// Service discovery over multicast DNS through the Avahi daemon on D-Bus:
// browses for one service type and resolves every service found to its name
// and IPv4 addresses.
//
// The found services are kept in the order in which they were found and are
// addressed by their position i, from 0. Browsing_Resolved(i) comes each time
// an announcement of service i has been resolved to an address;
// Browsing_Removed(i) comes when the service has disappeared, while it is
// still at position i, and the service leaves the list right after.
//
// Without Avahi (no system bus, or no daemon on it) browsing starts nothing,
// raises no event and emits unavailable() once with the reason, for the
// caller's log. An Avahi that is not running is never started by us.
class Bonjour : public QObject
{
    Q_OBJECT

public:
    explicit Bonjour(QObject *parent = nullptr); // on the system bus
    explicit Bonjour(const QDBusConnection &bus, QObject *parent = nullptr);
    ~Bonjour() override;

    // Browses for `serviceType` (such as "_ssh._tcp") in the default domain,
    // instead of what was browsed before; the list starts empty.
    void Browsing_Start(const QString &serviceType);
    // Service i's name; "(null)" when i is out of range.
    QString Browsing_Name(int i) const;
    // How many addresses service i has; -1 when i is out of range.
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
    // One announcement of a service: Avahi reports a service once per
    // network interface and protocol it is seen on.
    struct Announcement
    {
        int interface;
        int protocol;
        QString address; // empty until resolved
    };
    struct Service
    {
        QString name;
        QString domain;
        QList<Announcement> announcements;
        QStringList addresses() const;
    };

    void browserPrepared(QDBusPendingCallWatcher *watcher, quint64 browse);
    void resolved(QDBusPendingCallWatcher *watcher, const QString &name, const QString &domain,
                  int interface, int protocol);
    void reportUnavailable(const QString &why);
    void freeBrowser();
    int indexOf(const QString &name, const QString &domain) const;

    QDBusConnection m_bus;
    QString m_serviceType;
    QString m_browserPath;
    quint64 m_browse = 0; // tells a late reply whether its browse is still the current one
    QList<Service> m_services;
};
