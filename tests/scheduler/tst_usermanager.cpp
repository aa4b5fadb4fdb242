// Scheduled copies in a real systemd user manager: the units the program
// installs are loaded, a timer's service runs the script, which copies and
// logs; the reconciliation after a start leaves the manager with the timers
// of the profiles alone.

#include "AgentRegeneration.h"
#include "Launchctl.h"
#include "SystemdUnit.h"
#include "LogFolder.h"
#include "ProfilesTable.h"

#include "ScheduleFixture.h"
#include "TestFiles.h"
#include "TestServices.h"
#include "UserManager.h"

#include <QDate>
#include <QTimeZone>
#include <QDir>
#include <QtTest>

#include <optional>

using namespace StandartMethods;

namespace {

// The timers the manager knows, by name.
QStringList timers()
{
    // The header and the closing summary are left out with --no-legend, and --all also brings in
    // timers that are loaded but inactive, so a stale one can't hide from the comparisons.
    const UserManager::Run listed =
        UserManager::systemctl({QStringLiteral("list-timers"), QStringLiteral("--all"), QStringLiteral("--no-legend")});
    QStringList names;
    for (const QString &line : listed.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The date columns contain spaces and vary in width, so the unit can't be found by column
        // number. It is recognised by its suffix instead, which also skips the .service column.
        for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (word.endsWith(QLatin1String(".timer")))
                names.append(word);
        }
    }
    // systemctl orders its rows by the next elapse, so sorting makes the result depend on the
    // names alone.
    names.sort();
    return names;
}

// The result keeps the name in front, as in "ActiveState=active", and callers compare it whole.
// systemctl show also answers for a unit it can't find, which then reads "LoadState=not-found".
QString unitProperty(const QString &unit, const QString &name)
{
    return UserManager::systemctl({QStringLiteral("show"), unit, QStringLiteral("--property=") + name})
        .output.trimmed();
}

// When the timer elapses next, in seconds since the epoch; 0 when it does
// not. systemctl writes the time in the zone of TZ, here UTC.
qint64 nextElapse(const QString &timer)
{
    const QString value =
        unitProperty(timer, QStringLiteral("NextElapseUSecRealtime")).section(QLatin1Char('='), 1);
    // A timer with no next elapse has no time here, so the missing zone suffix is what leads to 0.
    // A time in another zone would end up as 0 too.
    if (!value.endsWith(QLatin1String(" UTC")))
        return 0;
    // The value consists of weekday, date, time and zone. Words 1 to 2 are the date and the time,
    // which keeps the weekday, whose name depends on the locale, out of the parsing.
    QDateTime at = QDateTime::fromString(value.section(QLatin1Char(' '), 1, 2), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // fromString yields a local time. setTimeZone keeps the clock reading and changes only the
    // zone, so the text is read as UTC rather than converted to it.
    at.setTimeZone(QTimeZone::utc());
    return at.toSecsSinceEpoch();
}

} // namespace

// Each test creates its Scene before the UserManager, so the manager is destroyed first, while the
// scene still exists. Profiles are added next, AgentRegeneration installs their units, and the
// checks then question the manager through systemctl.
class TestUserManager : public QObject
{
    Q_OBJECT

private slots:
    // This has to come before the first systemctl call, because nextElapse accepts only UTC times.
    // It also makes QDate::currentDate, which names the log file in the checks, count days in UTC.
    void initTestCase() { qputenv("TZ", "UTC"); }

    void aTimersServiceCopiesAndLogs()
    {
        Scene scene;
        UserManager manager;
        QVERIFY2(manager.error().isEmpty(), qPrintable(manager.error()));
        writeFile(scene.home.home() + QStringLiteral("/Library/Mail/inbox"), "mail");
        // In "0-90" the part before the dash is the day, with 0 for every day, and the part after
        // it is minutes since midnight: 90 is 01:30, the OnCalendar time checked below.
        addProfile({.name = QStringLiteral("Daily mail"), .dest = backupDest(scene.home),
                    .appsPath = QStringLiteral("Library/Mail"), .mode = 2, .day = QStringLiteral("0-90")});
        // This second profile must not get a timer: the comparison of the whole list below allows
        // the first profile's alone.
        addProfile({.name = QStringLiteral("Attic"), .kind = 2, .dest = QStringLiteral("Attic\\Bonjour"),
                    .appsPath = QStringLiteral("Library/Mail")});
        AgentRegeneration regeneration(scene.app);
        regeneration.CheckHelper();

        // systemd escapes a space in a unit name as \x20, and the C++ literal doubles the
        // backslash.
        const QString timer = QStringLiteral("com.brivel.Daily\\x20mail.timer");
        QCOMPARE(timers(), QStringList{timer});
        QCOMPARE(unitProperty(timer, QStringLiteral("ActiveState")), QStringLiteral("ActiveState=active"));
        // systemd's default accuracy is one minute, so one second shows that the installed timer
        // sets its own.
        QCOMPARE(unitProperty(timer, QStringLiteral("AccuracyUSec")), QStringLiteral("AccuracyUSec=1s"));
        // The property goes on after the first semicolon with the next elapse, which changes from
        // day to day. Cutting there leaves the fixed part, including the space before the
        // semicolon.
        QCOMPARE(unitProperty(timer, QStringLiteral("TimersCalendar")).section(QLatin1Char(';'), 0, 0),
                 QStringLiteral("TimersCalendar={ OnCalendar=*-*-* 01:30:00 "));

        const QString service = QStringLiteral("com.brivel.Daily\\x20mail.service");
        // Starting the service by hand replaces waiting for 01:30. The copy and the log are read
        // straight afterwards, so the start must not return before the run has ended.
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
            // rsync takes its remote shell from RSYNC_RSH. The variable is set after the manager
            // has started and unset before the service does, so it can reach the run only by way
            // of CheckHelper.
            qputenv("RSYNC_RSH", QStringLiteral("ssh -p %1").arg(TestServices::closedPort()).toUtf8());
            addProfile({.name = QStringLiteral("Nightly"), .kind = 2, .dest = QStringLiteral("127.0.0.1"),
                        .appsPath = QStringLiteral("Library/Mail"), .mode = 2});
        }
        AgentRegeneration regeneration(scene.app);
        regeneration.CheckHelper();
        qunsetenv("RSYNC_RSH");
        // The folder goes only after the units are installed, so the failure is met by the run
        // itself. In the closed port row this makes the later check show that nothing was created
        // locally.
        QDir(scene.home.home() + QStringLiteral("/Backup")).removeRecursively();
        const QString todaysLog = LogFolder() + QLatin1Char('/') + QDate::currentDate().toString(Qt::ISODate);
        // Whatever the installation logged is dropped, so the count of one below speaks for this
        // run alone.
        QFile::remove(todaysLog);

        const QString service = QStringLiteral("com.brivel.Nightly.service");
        QVERIFY(UserManager::systemctl({QStringLiteral("start"), service}).exitCode != 0);
        // "exit-code" means that the process itself ended with a non-zero status, as opposed to
        // being killed by a signal or timing out.
        QCOMPARE(unitProperty(service, QStringLiteral("Result")), QStringLiteral("Result=exit-code"));
        QCOMPARE(unitProperty(service, QStringLiteral("ActiveState")), QStringLiteral("ActiveState=failed"));
        // A missing destination must stay missing: a run that recreated it would hide, for
        // instance, an unmounted disk.
        QVERIFY(!QFileInfo::exists(scene.home.home() + QStringLiteral("/Backup")));
        const QString log = QString::fromUtf8(readFile(todaysLog));
        QCOMPARE(log.count(QLatin1String("Starting scheduled copy :")), 1);
        QVERIFY2(log.contains(said), qPrintable(log));
    }

    // An interval counts from the profile's last run, whatever reloads the
    // timer: a regeneration for another profile, a restart of the manager.
    void anIntervalKeepsItsRhythm()
    {
        Scene scene;
        // The optional lets the test end this manager and start another while the same scene lives
        // on.
        std::optional<UserManager> manager(std::in_place);
        QVERIFY2(manager->error().isEmpty(), qPrintable(manager->error()));
        writeFile(scene.home.home() + QStringLiteral("/Library/Mail/inbox"), "mail");
        addProfile({.name = QStringLiteral("Often & soon"), .dest = backupDest(scene.home),
                    .appsPath = QStringLiteral("Library/Mail"), .hours = 5});
        addProfile({.name = QStringLiteral("Other"), .dest = backupDest(scene.home),
                    .appsPath = QStringLiteral("Library/Mail"), .hours = 2});
        AgentRegeneration regeneration(scene.app);
        regeneration.CheckHelper();
        const QString timer = QStringLiteral("com.brivel.Often\\x20\\x26\\x20soon.timer");
        QCOMPARE(unitProperty(timer, QStringLiteral("ActiveState")), QStringLiteral("ActiveState=active"));

        // A run records itself, and the time one interval later.
        const UserManager::Run started =
            UserManager::systemctl({QStringLiteral("start"), QStringLiteral("com.brivel.Often\\x20\\x26\\x20soon.service")});
        QVERIFY2(started.exitCode == 0, qPrintable(started.output));
        // systemd reads the files ending in .conf in a timer's .d folder as additions to the unit.
        // last-run lacks that ending, so it can lie beside them as a mere time stamp.
        const QString state = Launchctl::unitFolder() + QStringLiteral("/") + timer + QStringLiteral(".d/");
        const QDateTime ran = QFileInfo(state + QStringLiteral("last-run")).lastModified();
        QVERIFY(ran.isValid());
        // The expected text is computed from the stamp's modification time, so the script must use
        // the same moment for both files: five hours are 18000 seconds.
        QCOMPARE(readFile(state + QStringLiteral("next-run.conf")), SystemdUnit::nextRunText(ran.addSecs(5 * 3600)));

        // As if that run was three hours ago: the next is due in two.
        QFile stamp(state + QStringLiteral("last-run"));
        QVERIFY(stamp.open(QIODevice::ReadWrite) && stamp.setFileTime(ran.addSecs(-3 * 3600), QFileDevice::FileModificationTime));
        stamp.close();
        // The stamp now lies at ran minus 3 hours, and the interval is 5, so the next run is due
        // at ran plus 2. Counting from the regeneration instead would give about ran plus 5.
        const qint64 due = ran.addSecs(2 * 3600).toSecsSinceEpoch();

        // Index 1 is "Other", the second profile added. Changing it from 2 to 3 hours gives the
        // regeneration something to do while the first profile stays as it was.
        EveryHours[1] = 3;
        regeneration.CheckHelper();
        QCOMPARE(nextElapse(timer), due);
        // "Other" has not run yet, so only a future time is asked for. A timer that never elapses
        // yields 0 and fails here.
        QCOMPARE(nextElapse(QStringLiteral("com.brivel.Other.timer")) > ran.toSecsSinceEpoch(), true);

        // No CheckHelper follows, so the new manager must find both the timer and its due time in
        // the files on disk.
        manager.reset();
        manager.emplace();
        QVERIFY2(manager->error().isEmpty(), qPrintable(manager->error()));
        // The new manager may still be starting its units, hence the repeated check.
        QTRY_COMPARE(unitProperty(timer, QStringLiteral("ActiveState")), QStringLiteral("ActiveState=active"));
        QCOMPARE(nextElapse(timer), due);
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

        // Only the table changes; the installed units still carry the old name, as after an
        // interrupted rename.
        SaveNames[0] = QStringLiteral("New");
        regeneration.reconcile();
        QCOMPARE(timers(), (QStringList{"com.brivel.New.timer", "com.brivel.Weekly.timer"}));
        QCOMPARE(unitProperty(QStringLiteral("com.brivel.New.timer"), QStringLiteral("ActiveState")),
                 QStringLiteral("ActiveState=active"));
        // A timer that was merely stopped could still be loaded. "not-found" shows that its file
        // is gone and that the manager has noticed.
        QCOMPARE(unitProperty(QStringLiteral("com.brivel.Old.timer"), QStringLiteral("LoadState")),
                 QStringLiteral("LoadState=not-found"));
        // "3-605" becomes Wednesday at 10:05, since 605 is 10 times 60 plus 5. The reconciliation
        // must leave this untouched profile's schedule intact.
        QCOMPARE(unitProperty(QStringLiteral("com.brivel.Weekly.timer"), QStringLiteral("TimersCalendar"))
                     .section(QLatin1Char(';'), 0, 0),
                 QStringLiteral("TimersCalendar={ OnCalendar=Wed *-*-* 10:05:00 "));
    }
};

QTEST_GUILESS_MAIN(TestUserManager)
#include "tst_usermanager.moc"
