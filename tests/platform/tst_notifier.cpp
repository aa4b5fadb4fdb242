// Posts a notification to a notification service that the test itself
// registers on the session bus.

#include "Notifier.h"
#include "SystemScripts.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QtTest>

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.Notifications");

class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList received; // "icon|summary|body|desktop entry" per notification

public slots:
    // The parameter types, unnamed ones included, make up the D-Bus signature susssasa{sv}i, so
    // dropping or retyping one would stop a standard Notify call from matching this slot.
    uint Notify(const QString &, uint, const QString &icon, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &hints, int)
    {
        received.append(QStringList{icon, summary, body, hints.value(QStringLiteral("desktop-entry")).toString()}.join(
            QLatin1Char('|')));
        // The size is taken after the append, so the first notification gets id 1 and no call
        // returns 0.
        return uint(received.size());
    }
};

} // namespace

class TestNotifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(),
                 "no D-Bus session bus: run the tests through tests/support/with-services");
    }

    void aNotificationReachesTheService()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // The name must be free at this point, or the absence checked next would prove nothing.
        QVERIFY2(!bus.interface()->isServiceRegistered(serviceName).value(),
                 "another notification service owns the name on this private bus");
        QVERIFY(!Notifier::isPresent());

        NotificationServer server;
        // The object goes up before the name, so whoever sees the name on the bus already finds
        // something to call.
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(serviceName));
        QVERIFY(Notifier::isPresent());

        NotifGrowl({QStringLiteral("NotifBrivel"), QStringLiteral("Brivel"), QStringLiteral("Copy Completed")});
        // The wait keeps processing events, which lets this thread serve a call to its own server.
        // The first parameter, NotifBrivel, does not appear in the record.
        QTRY_COMPARE(server.received, QStringList{QStringLiteral("com.pertwick.brivel|Brivel|Copy Completed|com.pertwick.brivel")});

        // The server is a local object, so name and path are withdrawn before it is destroyed.
        bus.unregisterService(serviceName);
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    }
};

QTEST_GUILESS_MAIN(TestNotifier)
#include "tst_notifier.moc"
