// Against the avahi-daemon that with-services runs in a network namespace of
// its own, on its private system bus; services are published there over D-Bus
// on the first of its two interfaces, the loopback, unless a test says
// otherwise.
#include "AvahiPublication.h"
#include "Bonjour.h"
#include "PrivateBus.h"
#include "TestServices.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Milliseconds, as an upper limit: the waits return as soon as the expected event arrives, so only
// a failing test takes this long.
constexpr int discoveryTimeout = 20000;

} // namespace

// Services are published over one bus connection and discovered over another, so a test sees them
// only through the daemon. init gives each test a browser that is already running with an emptied
// list, and cleanup waits until the test's own services have gone.
class TestBonjour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutAvahi_data();
    void withoutAvahi();
    void resolvesAndRemoves();
    void removedServiceIsStillListedDuringItsEvent();
    void cleanEmptiesTheListWhileBrowsingGoesOn();
    void oneNameOnTwoInterfacesIsTwoServices();

private:
    QString m_bus;
    // QDBusConnection has no default constructor, so an unconnected one with an empty name holds
    // the place until initTestCase assigns the real one.
    QDBusConnection m_publisher{QString()};
    int m_loopback = -1; // the first of the daemon's two interfaces
    std::unique_ptr<Bonjour> m_bonjour;
};

void TestBonjour::initTestCase()
{
    m_bus = TestServices::setting("BRIVEL_TEST_AVAHI_BUS");
    // An empty setting means that the daemon isn't available, and the test run then fails with the
    // reason rather than skipping.
    QVERIFY2(!m_bus.isEmpty(), TestServices::whyMissing("avahi-daemon in a private network namespace",
                                                        "BRIVEL_TEST_AVAHI_ERROR").constData());
    m_publisher = QDBusConnection::connectToBus(m_bus, QStringLiteral("publisher"));
    QVERIFY2(m_publisher.isConnected(), "cannot reach the private system bus of avahi-daemon");
    const QStringList interfaces = TestServices::setting("BRIVEL_TEST_AVAHI_INTERFACES").split(QLatin1Char(' '));
    // The last test expects one service to appear once per interface, so exactly two are required.
    QCOMPARE(interfaces.size(), 2);
    const std::optional<int> loopback = AvahiPublication::interfaceIndex(m_publisher, interfaces.first());
    // Publications take the interface by index, so the name from the setting is translated once
    // here for all tests.
    QVERIFY2(loopback, qPrintable(QStringLiteral("avahi-daemon has no interface ") + interfaces.first()));
    m_loopback = *loopback;
}

void TestBonjour::init()
{
    const QDBusConnection bus = QDBusConnection::connectToBus(m_bus, QStringLiteral("avahi"));
    QVERIFY2(bus.isConnected(), "cannot reach the private system bus of avahi-daemon");
    m_bonjour = std::make_unique<Bonjour>(bus);
    // The spy is connected before browsing starts, so a report of failure isn't missed.
    QSignalSpy unavailable(m_bonjour.get(), &Bonjour::unavailable);
    m_bonjour->Browsing_Start(QStringLiteral("_ssh._tcp"));
    // Half a second of silence counts as success. The wait also runs the event loop, which lets
    // leftovers of earlier tests arrive before the list is emptied. value(0) gives an empty
    // default when no signal was recorded, where at(0) would be out of range.
    QVERIFY2(!unavailable.wait(500), qPrintable(unavailable.value(0).value(0).toString()));
    // Services of earlier tests that the daemon has not forgotten yet.
    m_bonjour->Browsing_Clean();
}

// Positions have no gaps, so "(null)" at 0 means an empty list. The publications are local to the
// tests and have ended by now, but the daemon reports their removal later. Without the wait, such
// an event could fall into the next test.
void TestBonjour::cleanup()
{
    // Every test withdraws what it published; the next starts from nothing.
    if (m_bonjour)
        QTRY_COMPARE_WITH_TIMEOUT(m_bonjour->Browsing_Name(0), QStringLiteral("(null)"), discoveryTimeout);
    // The browser goes last because its own removal events are what empties the list above.
    m_bonjour.reset();
}

void TestBonjour::withoutAvahi_data()
{
    QTest::addColumn<bool>("busRuns");

    QTest::newRow("system bus without Avahi") << true;
    QTest::newRow("no system bus") << false;
}

void TestBonjour::withoutAvahi()
{
    QFETCH(bool, busRuns);

    PrivateBus emptyBus;
    QVERIFY2(!emptyBus.address().isEmpty(), "dbus-daemon did not start");
    // Both rows start the empty bus, but the second connects to a socket path that doesn't exist,
    // so its connection is never established.
    const QString address = busRuns ? emptyBus.address() : QStringLiteral("unix:path=/nonexistent/brivel-bus");
    Bonjour bonjour(QDBusConnection::connectToBus(address, QStringLiteral("empty")));
    // This frees the name, so the next row opens a connection of its own instead of getting this
    // one back. The connection itself lasts as long as a QDBusConnection object still refers to
    // it.
    QDBusConnection::disconnectFromBus(QStringLiteral("empty"));
    QSignalSpy unavailable(&bonjour, &Bonjour::unavailable);
    QSignalSpy resolved(&bonjour, &Bonjour::Browsing_Resolved);
    QSignalSpy removed(&bonjour, &Bonjour::Browsing_Removed);

    bonjour.Browsing_Start(QStringLiteral("_ssh._tcp"));
    // wait notices only signals that arrive while it runs. The report must therefore come from the
    // event loop after Browsing_Start has returned, for a missing bus as well as for a missing
    // daemon.
    QVERIFY(unavailable.wait(discoveryTimeout));
    // A second report within half a second would fail the test: one failure is announced once.
    QVERIFY(!unavailable.wait(500));
    QCOMPARE(unavailable.size(), 1);
    QVERIFY(!unavailable.first().at(0).toString().isEmpty());
    QCOMPARE(resolved.size(), 0);
    QCOMPARE(removed.size(), 0);
    QCOMPARE(bonjour.Browsing_Name(0), QStringLiteral("(null)"));
    // An unknown position gives -1, which keeps it apart from a listed service with 0 addresses.
    QCOMPARE(bonjour.Browsing_CountAddresses(0), -1);
    QCOMPARE(bonjour.Browsing_Addresses(0, 0), QStringLiteral("(null)"));
}

void TestBonjour::resolvesAndRemoves()
{
    QSignalSpy resolved(m_bonjour.get(), &Bonjour::Browsing_Resolved);
    QSignalSpy removed(m_bonjour.get(), &Bonjour::Browsing_Removed);
    const QString first = AvahiPublication::uniqueName("first");
    const QString second = AvahiPublication::uniqueName("second");

    AvahiPublication publishFirst(m_publisher, first, m_loopback);
    QVERIFY2(publishFirst.error().isEmpty(), qPrintable(publishFirst.error()));
    // The second service is published only after the first is resolved, which fixes their
    // positions as 0 and 1.
    QVERIFY(resolved.wait(discoveryTimeout));
    AvahiPublication publishSecond(m_publisher, second, m_loopback);
    QVERIFY2(publishSecond.error().isEmpty(), qPrintable(publishSecond.error()));
    // The second signal may already have come while the publication was being set up. Checking the
    // count covers that case, whereas wait would look only for a further signal.
    QTRY_COMPARE_WITH_TIMEOUT(resolved.size(), 2, discoveryTimeout);

    QCOMPARE(resolved.at(0).at(0).toInt(), 0);
    QCOMPARE(resolved.at(1).at(0).toInt(), 1);
    QCOMPARE(m_bonjour->Browsing_Name(0), first);
    QCOMPARE(m_bonjour->Browsing_Name(1), second);
    // Each service has one address, so address index 1 is just past the end and -1 just before the
    // start; both must give "(null)".
    for (int i : {0, 1}) {
        QCOMPARE(m_bonjour->Browsing_CountAddresses(i), 1);
        QCOMPARE(m_bonjour->Browsing_Addresses(i, 0), QStringLiteral("127.0.0.1"));
        QCOMPARE(m_bonjour->Browsing_Addresses(i, 1), QStringLiteral("(null)"));
        QCOMPARE(m_bonjour->Browsing_Addresses(i, -1), QStringLiteral("(null)"));
    }
    QCOMPARE(m_bonjour->Browsing_Name(2), QStringLiteral("(null)"));
    QCOMPARE(m_bonjour->Browsing_CountAddresses(2), -1);

    // The first goes: the second moves up to its position.
    publishFirst.withdraw();
    QVERIFY(removed.wait(discoveryTimeout));
    // takeFirst also empties the spy, so the next removal is again its first entry.
    QCOMPARE(removed.takeFirst().at(0).toInt(), 0);
    QCOMPARE(m_bonjour->Browsing_Name(0), second);
    QCOMPARE(m_bonjour->Browsing_Name(1), QStringLiteral("(null)"));

    publishSecond.withdraw();
    QVERIFY(removed.wait(discoveryTimeout));
    // The second service was resolved at position 1 but is removed at 0: the signal carries the
    // position at the time of the removal.
    QCOMPARE(removed.takeFirst().at(0).toInt(), 0);
    QCOMPARE(m_bonjour->Browsing_Name(0), QStringLiteral("(null)"));
    // Moving up a position doesn't count as a new discovery, so there is no third signal.
    QCOMPARE(resolved.size(), 2);
}

void TestBonjour::removedServiceIsStillListedDuringItsEvent()
{
    const QString first = AvahiPublication::uniqueName("first");
    const QString second = AvahiPublication::uniqueName("second");
    QSignalSpy resolved(m_bonjour.get(), &Bonjour::Browsing_Resolved);
    AvahiPublication publishFirst(m_publisher, first, m_loopback);
    QVERIFY2(publishFirst.error().isEmpty(), qPrintable(publishFirst.error()));
    QVERIFY(resolved.wait(discoveryTimeout));
    AvahiPublication publishSecond(m_publisher, second, m_loopback);
    QVERIFY2(publishSecond.error().isEmpty(), qPrintable(publishSecond.error()));
    QTRY_COMPARE_WITH_TIMEOUT(resolved.size(), 2, discoveryTimeout);

    QStringList seen;
    // The browser outlives this test until cleanup and reports the first service's removal after
    // it. The lambda writes to a local list by reference, so the connection must end first. As
    // listener is declared after seen, it is destroyed before it.
    const QObject listener; // the connection ends with this test
    // The lambda runs inside the signal's emission, so it records what the list holds at that very
    // moment. A spy would allow a look only afterwards.
    connect(m_bonjour.get(), &Bonjour::Browsing_Removed, &listener, [&](int i) {
        seen << QString::number(i) << m_bonjour->Browsing_Name(i) << m_bonjour->Browsing_Addresses(i, 0);
    });
    publishSecond.withdraw();
    QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty(), discoveryTimeout);
    // The last service goes, so its position is 1. Had it been taken off the list before the
    // signal, nothing would have moved up and both texts would read "(null)".
    QCOMPARE(seen, (QStringList{QStringLiteral("1"), second, QStringLiteral("127.0.0.1")}));
    QCOMPARE(m_bonjour->Browsing_Name(0), first);
    QCOMPARE(m_bonjour->Browsing_Name(1), QStringLiteral("(null)"));
}

void TestBonjour::cleanEmptiesTheListWhileBrowsingGoesOn()
{
    QSignalSpy resolved(m_bonjour.get(), &Bonjour::Browsing_Resolved);
    QSignalSpy removed(m_bonjour.get(), &Bonjour::Browsing_Removed);
    const QString before = AvahiPublication::uniqueName("before");
    const QString after = AvahiPublication::uniqueName("after");

    AvahiPublication publishBefore(m_publisher, before, m_loopback);
    QVERIFY2(publishBefore.error().isEmpty(), qPrintable(publishBefore.error()));
    QVERIFY(resolved.wait(discoveryTimeout));
    // The first service is still published at this point, so only the browser's list is emptied.
    m_bonjour->Browsing_Clean();
    QCOMPARE(m_bonjour->Browsing_Name(0), QStringLiteral("(null)"));
    QCOMPARE(m_bonjour->Browsing_CountAddresses(0), -1);

    AvahiPublication publishAfter(m_publisher, after, m_loopback);
    QVERIFY2(publishAfter.error().isEmpty(), qPrintable(publishAfter.error()));
    QVERIFY(resolved.wait(discoveryTimeout));
    // Positions start again at 0 after the cleaning, although this is the second service resolved.
    QCOMPARE(resolved.last().at(0).toInt(), 0);
    QCOMPARE(m_bonjour->Browsing_Name(0), after);

    // A service that was cleaned away raises nothing when it goes.
    publishBefore.withdraw();
    publishAfter.withdraw();
    QVERIFY(removed.wait(discoveryTimeout));
    // Two services were withdrawn but one signal is due. The extra second gives a wrong second one
    // time to arrive.
    QVERIFY(!removed.wait(1000));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().at(0).toInt(), 0);
}

void TestBonjour::oneNameOnTwoInterfacesIsTwoServices()
{
    QSignalSpy resolved(m_bonjour.get(), &Bonjour::Browsing_Resolved);
    QSignalSpy removed(m_bonjour.get(), &Bonjour::Browsing_Removed);
    const QString name = AvahiPublication::uniqueName("twice");

    // Announced on every interface of the daemon: seen on each of its two.
    AvahiPublication everywhere(m_publisher, name, AvahiPublication::anyInterface);
    QVERIFY2(everywhere.error().isEmpty(), qPrintable(everywhere.error()));
    QTRY_COMPARE_WITH_TIMEOUT(resolved.size(), 2, discoveryTimeout);
    // A further second without a signal shows that two is the final count and not a stage on the
    // way to more.
    QVERIFY(!resolved.wait(1000));

    // The order in which the interfaces report isn't fixed, so the addresses are compared as a
    // set. Two equal addresses would collapse into one entry and fail, which proves that each
    // service belongs to a different interface.
    QSet<QString> addresses;
    for (int i : {0, 1}) {
        QCOMPARE(m_bonjour->Browsing_Name(i), name);
        QCOMPARE(m_bonjour->Browsing_CountAddresses(i), 1);
        addresses.insert(m_bonjour->Browsing_Addresses(i, 0));
    }
    QCOMPARE(addresses, (QSet<QString>{QStringLiteral("127.0.0.1"), QStringLiteral("10.251.0.1")}));
    QCOMPARE(m_bonjour->Browsing_Name(2), QStringLiteral("(null)"));

    // Each goes as the service it is.
    everywhere.withdraw();
    // One withdrawal must raise two removals. Their positions aren't checked, since either service
    // may go first.
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 2, discoveryTimeout);
    QCOMPARE(m_bonjour->Browsing_Name(0), QStringLiteral("(null)"));
}

// The tests need an event loop for D-Bus and the spies but no display, so the guiless main with
// its QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestBonjour)
#include "tst_bonjour.moc"
