// A scheduled profile of a discovered computer beside the real main window,
// against the avahi-daemon that with-services runs in a network namespace:
// the schedule stays while the computer is away, and its script follows the
// computer to another address.

#include "AgentRegeneration.h"
#include "F_Princ.h"
#include "ScheduleCheck.h"

#include "AvahiPublication.h"
#include "ScheduleFixture.h"
#include "StartedApp.h"
#include "SystemctlStandIn.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "TestServices.h"

#include <QtTest>

namespace {

constexpr int discoveryTimeout = 20000;

bool listed(const class F_Princ &window, const QString &name, const QString &address)
{
    const ListBoxServices &computers = window.BonjourList();
    for (int row = 0; row < computers.ListCount(); ++row) {
        if (computers.Cell(row, 1) == name && computers.Cell(row, 2) == address)
            return true;
    }
    return false;
}

} // namespace

class TestScheduledComputer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The window browses the test daemon.
        const QString error = AvahiPublication::useTestDaemon(m_publisher);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The daemon's second interface answers at an address of its own.
        const QString second = TestServices::setting("BRIVEL_TEST_AVAHI_INTERFACES").section(QLatin1Char(' '), 1, 1);
        QDBusMessage call = AvahiPublication::avahi(QStringLiteral("/"), QStringLiteral("Server"),
                                                    QStringLiteral("GetNetworkInterfaceIndexByName"));
        call << second;
        const QDBusMessage reply = m_publisher.call(call);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        m_secondInterface = reply.arguments().at(0).toInt();
    }

    void theScheduleFollowsItsComputer()
    {
        SystemctlStandIn systemctl;
        TestHome home;
        StartedApp started;
        class F_Princ window;
        AgentRegeneration regeneration(started.app);
        writeFile(home.home() + QStringLiteral("/Library/Mail/inbox"), "mail");
        const QString name = AvahiPublication::uniqueName("attic");
        addProfile({.name = QStringLiteral("Attic"), .kind = 2, .dest = name + QStringLiteral("\\Bonjour"),
                    .appsPath = QStringLiteral("Library/Mail")});
        const QString agent = AgentRegeneration::LaunchAgents() + QStringLiteral("/com.brivel.Attic.plist");
        const QString script = AgentRegeneration::ShScripts() + QStringLiteral("/Attic.sh");

        // Never seen: no schedule.
        regeneration.CheckHelper();
        QVERIFY(!QFile::exists(agent));
        QVERIFY(!ScheduleCheck::whyNot(0).isEmpty());

        auto publication = std::make_unique<AvahiPublication>(m_publisher, name);
        QVERIFY2(publication->error().isEmpty(), qPrintable(publication->error()));
        QTRY_VERIFY_WITH_TIMEOUT(listed(window, name, QStringLiteral("127.0.0.1")), discoveryTimeout);
        // Its first announcement gives it its schedule.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(agent), discoveryTimeout);
        QVERIFY(readFile(script).contains("@127.0.0.1:"));

        // Away, through a regeneration: the schedule stays, at the last address.
        publication.reset();
        QTRY_COMPARE_WITH_TIMEOUT(window.BonjourList().ListCount(), 0, discoveryTimeout);
        regeneration.CheckHelper();
        QVERIFY(QFile::exists(agent));
        QCOMPARE(ScheduleCheck::whyNot(0), QString());
        QVERIFY(readFile(script).contains("@127.0.0.1:"));

        // Back at another address: the script follows, the timer is left alone.
        systemctl.forgetCalls();
        publication = std::make_unique<AvahiPublication>(m_publisher, name, m_secondInterface);
        QVERIFY2(publication->error().isEmpty(), qPrintable(publication->error()));
        QTRY_VERIFY_WITH_TIMEOUT(listed(window, name, QStringLiteral("10.251.0.1")), discoveryTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(readFile(script).contains("@10.251.0.1:"), discoveryTimeout);
        QVERIFY(QFile::exists(agent));
        for (const QString &call : systemctl.calls())
            QVERIFY2(!call.contains(QLatin1String("disable")) && !call.contains(QLatin1String("stop")), qPrintable(call));
    }

private:
    QDBusConnection m_publisher{QString()};
    int m_secondInterface = -1;
};

QTEST_MAIN(TestScheduledComputer)
#include "tst_scheduledcomputer.moc"
