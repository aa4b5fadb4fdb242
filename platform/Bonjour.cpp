/*
 * Drives Avahi by asynchronous D-Bus calls whose answers arrive through the event loop.
 * Browsing_Start prepares a browser, browserPrepared connects its signals and starts it, itemNew
 * lists a service and queues it, and resolveWaiting feeds the queue to Avahi a few at a time.
 * Replies may come after the list or the browse has changed, so they are matched by browse number
 * or service key, not by position.
 */
#include "Bonjour.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

namespace {

const QString avahiService = QStringLiteral("org.freedesktop.Avahi");
const QString serverInterface = QStringLiteral("org.freedesktop.Avahi.Server");
const QString server2Interface = QStringLiteral("org.freedesktop.Avahi.Server2"); // since Avahi 0.8
const QString browserInterface = QStringLiteral("org.freedesktop.Avahi.ServiceBrowser");
constexpr int anyInterface = -1;   // AVAHI_IF_UNSPEC
constexpr int ipv4 = 0;            // AVAHI_PROTO_INET
const QString null = QStringLiteral("(null)");

// The browser's signals and the slots that take them.
struct BrowserSignal
{
    const char *name;
    const char *slot;
};
// One table serves connecting and disconnecting, so the two cannot drift apart. The SLOT() text is
// looked up at run time and must match the slot's parameter types.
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
    Browsing_Clean();
    m_serviceType = serviceType;
    // A fresh number for each browse: if a second start makes it 2 while the first is unanswered,
    // the reply carrying 1 no longer matches and is dropped.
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
        {anyInterface, ipv4, serviceType, QString(), 0u});
    // The watcher is a child of this object, so it goes with it if no answer has come.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(prepare), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, browse](QDBusPendingCallWatcher *finished) { browserPrepared(finished, browse); });
}

QString Bonjour::Browsing_Name(int i) const
{
    return i >= 0 && i < m_services.size() ? m_services.at(i).key.name : null;
}

int Bonjour::Browsing_CountAddresses(int i) const
{
    if (i < 0 || i >= m_services.size())
        return -1;
    return m_services.at(i).address.isEmpty() ? 0 : 1;
}

QString Bonjour::Browsing_Addresses(int i, int k) const
{
    // At most one address is kept per service, so only k 0 can be in range; the count check also
    // rules out a bad i before at() is reached.
    return k == 0 && Browsing_CountAddresses(i) == 1 ? m_services.at(i).address : null;
}

void Bonjour::Browsing_Clean()
{
    m_services.clear();
    // Calls already sent are not taken back: they stay counted in m_resolving until answered, and
    // their replies find no service unless the same key has been listed again.
    m_waiting.clear();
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

void Bonjour::itemNew(int interface, int protocol, const QString &name, const QString &type,
                      const QString &domain, uint)
{
    const ServiceKey key{interface, protocol, name, type, domain};
    // A repeated announcement is passed over, so that a key stands in the list once and indexOf
    // finds its one entry.
    if (indexOf(key) >= 0 || m_services.size() >= maximumServices)
        return;
    m_services.append(Service{key, QString()});
    m_waiting.append(key);
    resolveWaiting();
}

void Bonjour::resolveWaiting()
{
    // With 20 services found at once, 8 are asked and 12 wait; each answer then lets the next one
    // go.
    while (m_resolving < maximumResolving && !m_waiting.isEmpty()) {
        const ServiceKey key = m_waiting.takeFirst();
        const QDBusMessage resolve = avahiCall(
            QStringLiteral("/"), serverInterface, QStringLiteral("ResolveService"),
            {key.interface, key.protocol, key.name, key.type, key.domain, ipv4, 0u});
        ++m_resolving;
        auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(resolve), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key](QDBusPendingCallWatcher *finished) {
            // The slot is given back whether the call succeeded or not, or the queue would stall
            // once eight calls had failed.
            --m_resolving;
            resolved(finished, key);
            resolveWaiting();
        });
    }
}

void Bonjour::resolved(QDBusPendingCallWatcher *watcher, const ServiceKey &key)
{
    watcher->deleteLater();
    // The reply holds the service's interface, protocol, name, type, domain,
    // host, address protocol, address, port, text records and flags; the
    // address is IPv4, as asked.
    const QDBusMessage reply = watcher->reply();
    // The address is argument 7, hence at least 8 arguments. After an error the service stays
    // listed without an address and is not queued again here.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 8)
        return;
    // The service may have gone, or the list been emptied, meanwhile.
    const int i = indexOf(key);
    if (i < 0)
        return;
    m_services[i].address = reply.arguments().at(7).toString();
    emit Browsing_Resolved(i);
}

void Bonjour::itemRemove(int interface, int protocol, const QString &name, const QString &type,
                         const QString &domain, uint)
{
    const ServiceKey key{interface, protocol, name, type, domain};
    // A service that goes while still waiting need not be resolved.
    m_waiting.removeOne(key);
    const int i = indexOf(key);
    if (i < 0)
        return;
    emit Browsing_Removed(i);
    // The handler may have emptied the list or started another browse.
    const int still = indexOf(key);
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
    // No path means no browser to free, so a repeated call does nothing; the path is cleared below
    // for that reason.
    if (m_browserPath.isEmpty())
        return;
    for (const BrowserSignal &signal : browserSignals) {
        m_bus.disconnect(avahiService, m_browserPath, browserInterface,
                         QString::fromLatin1(signal.name), this, signal.slot);
    }
    // Sent without waiting, as no reply is used; this also runs in the destructor.
    m_bus.send(avahiCall(m_browserPath, browserInterface, QStringLiteral("Free")));
    m_browserPath.clear();
}

int Bonjour::indexOf(const ServiceKey &key) const
{
    for (int i = 0; i < m_services.size(); ++i) {
        if (m_services.at(i).key == key)
            return i;
    }
    return -1;
}
