// The main window against the avahi-daemon that with-services runs in a
// network namespace of its own: computers published there over D-Bus come
// and go in the destination list. Each case's computer is announced on the
// loopback alone, under a name and at an address of its own, and rows are
// found by their cells: neither which of the daemon's interfaces answers
// first nor what the daemon still remembers of an earlier case changes what
// a case sees.
#include "AppSupFold.h"
#include "F_Princ.h"
#include "Strings.h"

#include "AvahiPublication.h"
#include "DestinationTesting.h"
#include "RememberedSelection.h"
#include "StartedApp.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "TestServices.h"

#include <QtTest>

namespace {

constexpr int discoveryTimeout = 20000;

// The row of a list whose second cell is `name` (a computer's service name,
// a typed address, a folder's path); -1 when none.
int rowOf(const ListBox &list, const QString &name)
{
    for (int row = 0; row < list.ListCount(); ++row) {
        if (list.Cell(row, 1) == name)
            return row;
    }
    return -1;
}

} // namespace

class TestDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The window browses the test daemon.
        const QString error = AvahiPublication::useTestDaemon(m_publisher);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString loopback = TestServices::setting("BRIVEL_TEST_AVAHI_INTERFACES").section(QLatin1Char(' '), 0, 0);
        const std::optional<int> index = AvahiPublication::interfaceIndex(m_publisher, loopback);
        QVERIFY2(index, qPrintable(QStringLiteral("avahi-daemon has no interface ") + loopback));
        m_loopback = *index;
    }

    // A published computer is listed above the typed addresses, and leaves
    // the list when it is withdrawn.
    void computerComesAndGoes()
    {
        TestHome home;
        StartedApp started;
        started.app.IPs = {"10.0.0.7"};
        class F_Princ window;
        showKind(window, 2);
        DestinationList &list = window.Listbox2();
        const QString name = AvahiPublication::uniqueName("comes and goes");
        const QString address = AvahiPublication::uniqueAddress();
        AvahiPublication publication(m_publisher, name, m_loopback, address);
        QVERIFY2(publication.error().isEmpty(), qPrintable(publication.error()));
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, name) >= 0, discoveryTimeout);
        const int row = rowOf(list, name);
        QVERIFY(row < rowOf(list, "10.0.0.7"));
        QCOMPARE(list.cells(row), (QStringList{name + QStringLiteral(" - ") + address, name, address}));
        QVERIFY(list.isDestination(row));
        QCOMPARE(list.cells(rowOf(list, "10.0.0.7")), (QStringList{"10.0.0.7", "10.0.0.7", "10.0.0.7"}));
        QCOMPARE(list.toolTip(), Strings::HelpTagIndex2Str());

        publication.withdraw();
        QTRY_COMPARE_WITH_TIMEOUT(rowOf(list, name), -1, discoveryTimeout);
        QCOMPARE(rowOf(window.BonjourList(), name), -1);
        QVERIFY(rowOf(list, "10.0.0.7") >= 0);
    }

    // A computer coming or going keeps the chosen row chosen.
    void choiceSurvivesDiscovery_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("a typed address") << 2 << QStringList{"10.0.0.7", "10.0.0.7", "10.0.0.7"};
        QTest::newRow("a folder") << 1 << QStringList{"Disk", "47 97 ", ""};
    }

    void choiceSurvivesDiscovery()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, chosen);
        TestHome home;
        StartedApp started;
        started.app.AppToDo[3] = true;
        started.app.IPs = {"10.0.0.7"};
        started.app.DestFoldersNames = {"Disk"};
        started.app.DestFoldersPaths = {"47 97 "};
        class F_Princ window;
        showKind(window, kind);
        DestinationList &list = window.Listbox2();
        clickRow(list, rowOf(list, chosen.at(1)));
        QCOMPARE(list.cells(list.ListIndex()), chosen);
        const QString name = AvahiPublication::uniqueName("passing by");
        AvahiPublication publication(m_publisher, name, m_loopback, AvahiPublication::uniqueAddress());
        QVERIFY2(publication.error().isEmpty(), qPrintable(publication.error()));
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(window.BonjourList(), name) >= 0, discoveryTimeout);
        QCOMPARE(list.cells(list.ListIndex()), chosen);
        QVERIFY(!window.GoDisabled);

        publication.withdraw();
        QTRY_COMPARE_WITH_TIMEOUT(rowOf(window.BonjourList(), name), -1, discoveryTimeout);
        QCOMPARE(list.cells(list.ListIndex()), chosen);
        QVERIFY(!window.GoDisabled);
    }

    // A chosen computer that goes away stays the remembered destination and
    // is chosen again when it comes back, until the user chooses another row.
    void chosenComputerIsWaitedFor()
    {
        TestHome home;
        StartedApp started;
        started.app.AppToDo[3] = true;
        started.app.IPs = {"10.0.0.7"};
        class F_Princ window;
        showKind(window, 2);
        DestinationList &list = window.Listbox2();
        const QString name = AvahiPublication::uniqueName("away");
        const QString remembered = name + QStringLiteral("\\Bonjour");
        const QString address = AvahiPublication::uniqueAddress();
        {
            AvahiPublication publication(m_publisher, name, m_loopback, address);
            QVERIFY2(publication.error().isEmpty(), qPrintable(publication.error()));
            QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, name) >= 0, discoveryTimeout);
            clickRow(list, rowOf(list, name));
            QCOMPARE(rememberedDestination(), remembered);
        }
        QTRY_COMPARE_WITH_TIMEOUT(rowOf(list, name), -1, discoveryTimeout);
        QCOMPARE(list.ListIndex(), -1);
        QVERIFY(window.GoDisabled);
        QCOMPARE(rememberedDestination(), remembered);

        AvahiPublication back(m_publisher, name, m_loopback, address);
        QVERIFY2(back.error().isEmpty(), qPrintable(back.error()));
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, name) >= 0, discoveryTimeout);
        QCOMPARE(list.ListIndex(), rowOf(list, name));
        QVERIFY(!window.GoDisabled);

        // Another row chosen: the computer is no longer waited for.
        clickRow(list, rowOf(list, "10.0.0.7"));
        back.withdraw();
        QTRY_COMPARE_WITH_TIMEOUT(rowOf(list, name), -1, discoveryTimeout);
        QCOMPARE(rememberedDestination(), QStringLiteral("10.0.0.7"));
    }

    // The remembered computer answers after the start: it is chosen then, and
    // the remembered selection keeps it meanwhile, start after start.
    void rememberedComputerAcrossStarts()
    {
        TestHome home;
        writeFile(home.preferences() + QStringLiteral("/com.pertwick.brivel.plist"),
                  "<com.pertwick.brivel.plist><CheckUpdatesOnStartup Value=\"False\"/><SaveState Value=\"True\"/>"
                  "</com.pertwick.brivel.plist>");
        const QString name = AvahiPublication::uniqueName("remembered");
        const QString remembered = name + QStringLiteral("\\Bonjour");
        writeFile(AppSupFold() + QStringLiteral("/Profiles.xml"),
                  "<Brivel-Profiles><Remember AppsToDo=\"Mail\" FoldersToDo=\"\" Index=\"2\" Dests=\""
                      + remembered.toUtf8() + "\"/></Brivel-Profiles>");
        AvahiPublication publication(m_publisher, name, m_loopback, AvahiPublication::uniqueAddress());
        for (int start = 1; start <= 2; ++start) {
            StartedApp started;
            class F_Princ window;
            QCOMPARE(window.Index(), 2);
            QCOMPARE(window.Listbox2().ListIndex(), -1);
            QCOMPARE(rememberedDestination(), remembered);
            if (start == 1)
                QVERIFY2(publication.error().isEmpty(), qPrintable(publication.error()));
            DestinationList &list = window.Listbox2();
            QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, name) >= 0, discoveryTimeout);
            QCOMPARE(list.ListIndex(), rowOf(list, name));
            QVERIFY(!window.GoDisabled);
            QCOMPARE(rememberedDestination(), remembered);
            if (start == 2) {
                // Gone before the window goes, so that the daemon has
                // forgotten it when the next test browses.
                publication.withdraw();
                QTRY_COMPARE_WITH_TIMEOUT(rowOf(list, name), -1, discoveryTimeout);
            }
        }
    }

private:
    QDBusConnection m_publisher{QString()};
    int m_loopback = -1;
};

QTEST_MAIN(TestDiscovery)
#include "tst_discovery.moc"
