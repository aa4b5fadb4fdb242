#include "Bonjour.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

#include <algorithm>

namespace {

const QString avahiService = QStringLiteral("org.freedesktop.Avahi");
const QString serverInterface = QStringLiteral("org.freedesktop.Avahi.Server");
const QString server2Interface = QStringLiteral("org.freedesktop.Avahi.Server2"); // since Avahi 0.8
const QString browserInterface = QStringLiteral("org.freedesktop.Avahi.ServiceBrowser");
constexpr int anyInterface = -1;   // AVAHI_IF_UNSPEC
constexpr int anyProtocol = -1;    // AVAHI_PROTO_UNSPEC
constexpr int ipv4 = 0;            // AVAHI_PROTO_INET
const QString null = QStringLiteral("(null)");

// The browser's signals and the slots that take them.
struct BrowserSignal
{
    const char *name;
    const char *slot;
};
const BrowserSignal browserSignals[] = {
    {"ItemNew", SLOT(itemNew(int, int, QString, QString, QString, uint))},
    {"ItemRemove", SLOT(itemRemove(int, int, QString, QString, QString, uint))},
    {"Failure", SLOT(browserFailed(QString))},
};

// A call to the daemon that does not have D-Bus start it.
QDBusMessage avahiCall(const QString &path, const QString &interface, const QString &method,
                       const QVariantList &arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(avahiService, path, interface, method);
    call.setArguments(arguments);
    call.setAutoStartService(false);
    return call;
}

} // namespace

QStringList Bonjour::Service::addresses() const
{
    QStringList result;
    for (const Announcement &announcement : announcements) {
        if (!announcement.address.isEmpty() && !result.contains(announcement.address))
            result.append(announcement.address);
    }
    return result;
}

Bonjour::Bonjour(QObject *parent)
    : Bonjour(QDBusConnection::systemBus(), parent)
{
}

Bonjour::Bonjour(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
}

Bonjour::~Bonjour()
{
    freeBrowser();
}

void Bonjour::Browsing_Start(const QString &serviceType)
{
    freeBrowser();
    m_services.clear();
    m_serviceType = serviceType;
    const quint64 browse = ++m_browse;
    if (!m_bus.isConnected()) {
        // Reported from the event loop, as an answer of the daemon would be.
        const QString why = m_bus.lastError().message();
        QTimer::singleShot(0, this, [this, browse, why] {
            if (browse == m_browse)
                reportUnavailable(why);
        });
        return;
    }
    // Prepare makes a browser that stays silent until Start, so that no
    // announcement comes before we listen to it.
    const QDBusMessage prepare = avahiCall(
        QStringLiteral("/"), server2Interface, QStringLiteral("ServiceBrowserPrepare"),
        {anyInterface, anyProtocol, serviceType, QString(), 0u});
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(prepare), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, browse](QDBusPendingCallWatcher *finished) { browserPrepared(finished, browse); });
}

QString Bonjour::Browsing_Name(int i) const
{
    return i >= 0 && i < m_services.size() ? m_services.at(i).name : null;
}

int Bonjour::Browsing_CountAddresses(int i) const
{
    return i >= 0 && i < m_services.size() ? int(m_services.at(i).addresses().size()) : -1;
}

QString Bonjour::Browsing_Addresses(int i, int k) const
{
    if (i < 0 || i >= m_services.size())
        return null;
    const QStringList addresses = m_services.at(i).addresses();
    return k >= 0 && k < addresses.size() ? addresses.at(k) : null;
}

void Bonjour::Browsing_Clean()
{
    m_services.clear();
}

void Bonjour::browserPrepared(QDBusPendingCallWatcher *watcher, quint64 browse)
{
    watcher->deleteLater();
    if (browse != m_browse)
        return;
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    if (reply.isError()) {
        reportUnavailable(reply.error().message());
        return;
    }
    m_browserPath = reply.value().path();
    for (const BrowserSignal &signal : browserSignals) {
        m_bus.connect(avahiService, m_browserPath, browserInterface,
                      QString::fromLatin1(signal.name), this, signal.slot);
    }
    m_bus.send(avahiCall(m_browserPath, browserInterface, QStringLiteral("Start")));
}

void Bonjour::itemNew(int interface, int protocol, const QString &name, const QString &,
                      const QString &domain, uint)
{
    int i = indexOf(name, domain);
    if (i < 0) {
        m_services.append(Service{name, domain, {}});
        i = int(m_services.size()) - 1;
    }
    m_services[i].announcements.append(Announcement{interface, protocol, QString()});

    const QDBusMessage resolve = avahiCall(
        QStringLiteral("/"), serverInterface, QStringLiteral("ResolveService"),
        {interface, protocol, name, m_serviceType, domain, ipv4, 0u});
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(resolve), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [=, this](QDBusPendingCallWatcher *finished) {
                resolved(finished, name, domain, interface, protocol);
            });
}

void Bonjour::resolved(QDBusPendingCallWatcher *watcher, const QString &name,
                       const QString &domain, int interface, int protocol)
{
    watcher->deleteLater();
    // The reply holds the service's interface, protocol, name, type, domain,
    // host, address protocol, address, port, text records and flags; the
    // address is IPv4, as asked.
    const QDBusMessage reply = watcher->reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 8)
        return;
    // The service may have gone, or the list been emptied, meanwhile.
    const int i = indexOf(name, domain);
    if (i < 0)
        return;
    for (Announcement &announcement : m_services[i].announcements) {
        if (announcement.interface == interface && announcement.protocol == protocol) {
            announcement.address = reply.arguments().at(7).toString();
            emit Browsing_Resolved(i);
            return;
        }
    }
}

void Bonjour::itemRemove(int interface, int protocol, const QString &name, const QString &,
                         const QString &domain, uint)
{
    const int i = indexOf(name, domain);
    if (i < 0)
        return;
    const auto isGone = [&](const Announcement &announcement) {
        return announcement.interface == interface && announcement.protocol == protocol;
    };
    QList<Announcement> &announcements = m_services[i].announcements;
    if (!std::all_of(announcements.cbegin(), announcements.cend(), isGone)) {
        announcements.removeIf(isGone);
        return;
    }
    // Its last announcement: the service leaves the list, after its event.
    emit Browsing_Removed(i);
    // The handler may have emptied the list or started another browse.
    const int still = indexOf(name, domain);
    if (still >= 0)
        m_services.removeAt(still);
}

void Bonjour::reportUnavailable(const QString &why)
{
    emit unavailable(QStringLiteral("Service discovery is off: Avahi cannot be reached (%1)").arg(why));
}

void Bonjour::browserFailed(const QString &error)
{
    emit unavailable(QStringLiteral("Service discovery failed: %1").arg(error));
}

void Bonjour::freeBrowser()
{
    if (m_browserPath.isEmpty())
        return;
    for (const BrowserSignal &signal : browserSignals) {
        m_bus.disconnect(avahiService, m_browserPath, browserInterface,
                         QString::fromLatin1(signal.name), this, signal.slot);
    }
    m_bus.send(avahiCall(m_browserPath, browserInterface, QStringLiteral("Free")));
    m_browserPath.clear();
}

int Bonjour::indexOf(const QString &name, const QString &domain) const
{
    for (int i = 0; i < m_services.size(); ++i) {
        if (m_services.at(i).name == name && m_services.at(i).domain == domain)
            return i;
    }
    return -1;
}
