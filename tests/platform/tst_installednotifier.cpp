// A session bus on which a notification service is installed but not
// running, as on a desktop that starts its notification daemon on demand.

#include "Notifier.h"
#include "PrivateBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QtTest>

#include <memory>

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.Notifications");

} // namespace

class TestInstalledNotifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before the first use of the session bus, which Qt then keeps.
        m_bus = std::make_unique<PrivateBus>(QStringList{serviceName});
        QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
    }

    void anInstalledServiceIsPresent()
    {
        QDBusConnectionInterface *daemon = QDBusConnection::sessionBus().interface();
        QVERIFY(daemon);
        QVERIFY(!daemon->isServiceRegistered(serviceName).value());
        QVERIFY(Notifier::isPresent());
    }

private:
    std::unique_ptr<PrivateBus> m_bus;
};

QTEST_GUILESS_MAIN(TestInstalledNotifier)
#include "tst_installednotifier.moc"
