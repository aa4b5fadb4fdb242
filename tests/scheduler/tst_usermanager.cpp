// Scheduled copies in a real systemd user manager: the units the program
// installs are loaded, a timer's service runs the script, which copies and
// logs; the reconciliation after a start leaves the manager with the timers
// of the profiles alone.

#include "AgentRegeneration.h"
#include "LogFolder.h"
#include "ProfilesTable.h"

#include "ScheduleFixture.h"
#include "TestFiles.h"
#include "TestServices.h"
#include "UserManager.h"

#include <QDate>
#include <QDir>
#include <QtTest>

using namespace StandartMethods;

namespace {

// The timers the manager knows, by name.
QStringList timers()
{
    const UserManager::Run listed =
        UserManager::systemctl({QStringLiteral("list-timers"), QStringLiteral("--all"), QStringLiteral("--no-legend")});
    QStringList names;
    for (const QString &line : listed.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (word.endsWith(QLatin1String(".timer")))
                names.append(word);
        }
    }
    names.sort();
    return names;
}

QString unitProperty(const QString &unit, const QString &name)
{
    return UserManager::systemctl({QStringLiteral("show"), unit, QStringLiteral("--property=") + name})
        .output.trimmed();
}

} // namespace

class TestUserManager : public QObject
{
    Q_OBJECT

private slots:
    void aTimersServiceCopiesAndLogs()
    {
        Scene scene;
        UserManager manager;
        QVERIFY2(manager.error().isEmpty(), qPrintable(manager.error()));
        writeFile(scene.home.home() + QStringLiteral("/Library/Mail/inbox"), "mail");
        addProfile({.name = QStringLiteral("Daily mail"), .dest = backupDest(scene.home),
                    .appsPath = QStringLiteral("Library/Mail"), .mode = 2, .day = QStringLiteral("0-90")});
        addProfile({.name = QStringLiteral("Attic"), .kind = 2, .dest = QStringLiteral("Attic\\Bonjour"),
                    .appsPath = QStringLiteral("Library/Mail")});
        AgentRegeneration regeneration(scene.app);
        regeneration.CheckHelper();

        const QString timer = QStringLiteral("com.brivel.Daily\\x20mail.timer");
        QCOMPARE(timers(), QStringList{timer});
        QCOMPARE(unitProperty(timer, QStringLiteral("ActiveState")), QStringLiteral("ActiveState=active"));
        QCOMPARE(unitProperty(timer, QStringLiteral("AccuracyUSec")), QStringLiteral("AccuracyUSec=1s"));
        QCOMPARE(unitProperty(timer, QStringLiteral("TimersCalendar")).section(QLatin1Char(';'), 0, 0),
                 QStringLiteral("TimersCalendar={ OnCalendar=*-*-* 01:30:00 "));

        const QString service = QStringLiteral("com.brivel.Daily\\x20mail.service");
        const UserManager::Run started = UserManager::systemctl({QStringLiteral("start"), service});
        QVERIFY2(started.exitCode == 0, qPrintable(started.output));
        QCOMPARE(readFile(scene.home.home() + QStringLiteral("/Backup/Mail/inbox")), QByteArray("mail"));
        const QString todaysLog = LogFolder() + QLatin1Char('/') + QDate::currentDate().toString(Qt::ISODate);
        QVERIFY(readFile(todaysLog).contains("Starting scheduled copy :"));
    }

    // A run that cannot copy ends failed for the service manager, and says
    // why in one block of the day's log.
    void aFailedRunFailsItsService_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("said");
        QTest::newRow("destination folder removed") << QStringLiteral("removed") << QStringLiteral("is missing, so nothing was copied there");
        QTest::newRow("computer's port closed") << QStringLiteral("closed port") << QStringLiteral("Connection refused");
    }

    void aFailedRunFailsItsService()
    {
        QFETCH(QString, failure);
        QFETCH(QString, said);
        Scene scene;
        UserManager manager;
        QVERIFY2(manager.error().isEmpty(), qPrintable(manager.error()));
        writeFile(scene.home.home() + QStringLiteral("/Library/Mail/inbox"), "mail");
        if (failure == QLatin1String("removed")) {
            addProfile({.name = QStringLiteral("Nightly"), .dest = backupDest(scene.home),
                        .appsPath = QStringLiteral("Library/Mail"), .mode = 2});
        } else {
            qputenv("RSYNC_RSH", QStringLiteral("ssh -p %1").arg(TestServices::closedPort()).toUtf8());
            addProfile({.name = QStringLiteral("Nightly"), .kind = 2, .dest = QStringLiteral("127.0.0.1"),
                        .appsPath = QStringLiteral("Library/Mail"), .mode = 2});
        }
        AgentRegeneration regeneration(scene.app);
        regeneration.CheckHelper();
        qunsetenv("RSYNC_RSH");
        QDir(scene.home.home() + QStringLiteral("/Backup")).removeRecursively();
        const QString todaysLog = LogFolder() + QLatin1Char('/') + QDate::currentDate().toString(Qt::ISODate);
        QFile::remove(todaysLog);

        const QString service = QStringLiteral("com.brivel.Nightly.service");
        QVERIFY(UserManager::systemctl({QStringLiteral("start"), service}).exitCode != 0);
        QCOMPARE(unitProperty(service, QStringLiteral("Result")), QStringLiteral("Result=exit-code"));
        QCOMPARE(unitProperty(service, QStringLiteral("ActiveState")), QStringLiteral("ActiveState=failed"));
        QVERIFY(!QFileInfo::exists(scene.home.home() + QStringLiteral("/Backup")));
        const QString log = QString::fromUtf8(readFile(todaysLog));
        QCOMPARE(log.count(QLatin1String("Starting scheduled copy :")), 1);
        QVERIFY2(log.contains(said), qPrintable(log));
    }

    // A rename cut short, then a start: the old name's timer is gone, the new
    // name's runs, with one reload.
    void aStartLeavesTheProfilesTimers()
    {
        Scene scene;
        UserManager manager;
        QVERIFY2(manager.error().isEmpty(), qPrintable(manager.error()));
        addProfile({.name = QStringLiteral("Old"), .dest = backupDest(scene.home),
                    .appsPath = QStringLiteral("Library/Mail")});
        addProfile({.name = QStringLiteral("Weekly"), .dest = backupDest(scene.home),
                    .appsPath = QStringLiteral("Library/Mail"), .mode = 2, .day = QStringLiteral("3-605")});
        AgentRegeneration regeneration(scene.app);
        regeneration.CheckHelper();
        QCOMPARE(timers(), (QStringList{"com.brivel.Old.timer", "com.brivel.Weekly.timer"}));

        SaveNames[0] = QStringLiteral("New");
        regeneration.reconcile();
        QCOMPARE(timers(), (QStringList{"com.brivel.New.timer", "com.brivel.Weekly.timer"}));
        QCOMPARE(unitProperty(QStringLiteral("com.brivel.New.timer"), QStringLiteral("ActiveState")),
                 QStringLiteral("ActiveState=active"));
        QCOMPARE(unitProperty(QStringLiteral("com.brivel.Old.timer"), QStringLiteral("LoadState")),
                 QStringLiteral("LoadState=not-found"));
        QCOMPARE(unitProperty(QStringLiteral("com.brivel.Weekly.timer"), QStringLiteral("TimersCalendar"))
                     .section(QLatin1Char(';'), 0, 0),
                 QStringLiteral("TimersCalendar={ OnCalendar=Wed *-*-* 10:05:00 "));
    }
};

QTEST_GUILESS_MAIN(TestUserManager)
#include "tst_usermanager.moc"
