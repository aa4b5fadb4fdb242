// The notifier check against a notification service that the test registers
// on its private session bus.

#include "App.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QtTest>

// Runs the same check before, during and after the time this process owns the notification name on
// the bus.
class TestNotifierCheck : public QObject
{
    Q_OBJECT

private slots:
    void presentOnlyWithANotificationService()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "no D-Bus session bus: run the tests through tests/support/with-services");
        App app;
        app.CheckGrowlExistence();
        // Also stops the test on a bus where a real notifier already runs.
        QVERIFY2(!app.GrowlInstalled, "a notification service counts as present before the test registers one");

        // No object is exported, so owning the name is all there is to detect.
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        app.CheckGrowlExistence();
        QVERIFY(app.GrowlInstalled);

        // A check that could only set the flag, and not clear it, would fail here.
        QVERIFY(bus.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
        app.CheckGrowlExistence();
        QVERIFY(!app.GrowlInstalled);
    }
};

QTEST_GUILESS_MAIN(TestNotifierCheck)
#include "tst_notifiercheck.moc"
