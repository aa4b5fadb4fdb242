// Launch agents loaded as systemd user units: their names as systemd escapes
// them, the units checked by systemd's own tools, and the calls of
// systemctl, recorded by a stand-in since no user manager runs here.

#include "Launchctl.h"
#include "ScheduledCopyAgent.h"
#include "SystemdUnit.h"

#include "SystemctlStandIn.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// What a finished tool left: its exit code and all it printed. The code is -1 when the program did
// not start, did not finish in time or crashed, so a comparison with 0 covers those cases too.
struct Run
{
    int exitCode;
    QString output;
};

// An empty environment means the one of the test itself is inherited. Error output is merged into
// the normal output, so that a failed check can print what the tool complained about.
Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {})
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished())
        return {-1, program + QStringLiteral(" did not run")};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// An executable script whose path holds what a unit's command line must
// protect, and an agent that runs it.
QString writeAgent(const TestHome &home, const QString &label, qint32 mode, qint32 hours, const QString &day)
{
    // Each odd character has its own danger: "&" and "<" must be escaped in the agent's XML, a
    // space would split the command line, "%" starts a specifier in a unit, and "$HOME" would be
    // replaced by a variable.
    const QString script = home.home() + QStringLiteral("/ShScripts/Tom & Jerry <home> 100% $HOME.sh");
    writeFile(script, "#!/bin/sh\n");
    // systemd-analyze also checks that the command of a service can be executed, so the script
    // needs its execute bit.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString agent = home.home() + QStringLiteral("/LaunchAgents/") + label + QStringLiteral(".plist");
    writeFile(agent, ScheduledCopyAgent::text(label, script, mode, hours, day));
    return agent;
}

// The unit's file is named after the escaped label, not the label itself. The suffix is given with
// its dot.
QString unitFile(const QString &label, const char *suffix)
{
    return Launchctl::unitFolder() + QLatin1Char('/') + SystemdUnit::unitName(label) + QLatin1String(suffix);
}

} // namespace

// The tests load agents through Launchctl into a temporary home, then compare the unit files and
// the recorded calls. SystemctlStandIn is set up before a Launchctl is used, so that it gets the
// calls. The texts of names, units and calendars are checked with the real systemd-escape and
// systemd-analyze, which need no running user manager.
class TestSystemdUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char *tool : {"systemd-analyze", "systemd-escape"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                     qPrintable(QStringLiteral("%1 is missing: install the package systemd (scripts/deps)").arg(tool)));
    }

    void unitNamesAsSystemdEscapesThem_data()
    {
        QTest::addColumn<QString>("label");
        // Each label meets a different rule of the escaping: "/" turns into "-", a real "-" is
        // therefore escaped, a dot is escaped only at the start, letters outside ASCII are escaped
        // byte by byte, and ":" and "_" stay.
        for (const char *label : {"com.brivel.Mail", "com.brivel.My Profile", "com.brivel.a/b", "com.brivel.-x",
                                  "com.brivel.Sauvegarde été", ".hidden", "com.brivel.a\\b", "com.brivel.100%25",
                                  "com.brivel.Tom & Jerry <home>", "com.brivel.a:b_c"})
            QTest::newRow(label) << QString::fromUtf8(label);
        // "com.brivel." has 11 characters, so this label has 247. With ".service" that makes 255,
        // the longest name systemd takes for a unit.
        QTest::newRow("the longest name kept") << QStringLiteral("com.brivel.") + QString(236, QLatin1Char('a'));
    }

    void unitNamesAsSystemdEscapesThem()
    {
        QFETCH(QString, label);
        // The "--" ends the options, so that a label is never read as one.
        const Run escaped = run(QStringLiteral("systemd-escape"), {QStringLiteral("--"), label});
        QCOMPARE(escaped.exitCode, 0);
        QCOMPARE(SystemdUnit::unitName(label), escaped.output.trimmed());
    }

    // Each schedule gives units that systemd accepts, and a calendar that
    // systemd reads as written; so does a name too long for a unit.
    void loadedUnitsPassSystemdsChecks_data()
    {
        // "timing" is the exact text expected between the [Timer] line and the [Install] section,
        // so an extra or missing setting fails the row.
        QTest::addColumn<QString>("label");
        QTest::addColumn<qint32>("mode");
        QTest::addColumn<qint32>("hours");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("timing");

        const QString label = QStringLiteral("com.brivel.Tom & Jerry <home>");
        QTest::newRow("every 3 hours") << label << 1 << 3 << "0-0" << "OnUnitActiveSec=10800\nAccuracySec=1s\nPersistent=true\n";
        QTest::newRow("every day") << label << 2 << 0 << "0-0"
                                   << "OnCalendar=*-*-* 00:00:00\nAccuracySec=1s\nPersistent=true\n";
        const char *const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        // Weekdays count from 1 for Monday to 7 for Sunday. The times differ from day to day: day
        // 1 has minute 200, which is 03:20, and day 7 has minute 1400, which is 23:20.
        for (int day = 1; day <= 7; ++day)
            QTest::newRow(days[day - 1]) << label << 2 << 0 << QStringLiteral("%1-%2").arg(day).arg(day * 200)
                                         << QStringLiteral("OnCalendar=%1 *-*-* %2:%3:00\nAccuracySec=1s\nPersistent=true\n")
                                                .arg(QLatin1String(days[day - 1]))
                                                .arg(day * 200 / 60, 2, 10, QLatin1Char('0'))
                                                .arg(day * 200 % 60, 2, 10, QLatin1Char('0'));
        QTest::newRow("late") << label << 2 << 0 << "5-1439"
                              << "OnCalendar=Fri *-*-* 23:59:00\nAccuracySec=1s\nPersistent=true\n";
        // Each of the 25 characters takes three bytes in UTF-8 and each byte four characters when
        // escaped, so the name would need 11 + 25 * 12 = 311 characters where 247 fit.
        QTest::newRow("a name too long for a unit")
            << QStringLiteral("com.brivel.") + QString(25, QChar(0x6BCE)) << 1 << 1 << "0-0"
            << "OnUnitActiveSec=3600\nAccuracySec=1s\nPersistent=true\n";
    }

    void loadedUnitsPassSystemdsChecks()
    {
        QFETCH(QString, label);
        QFETCH(qint32, mode);
        QFETCH(qint32, hours);
        QFETCH(QString, day);
        QFETCH(QString, timing);

        TestHome home;
        SystemctlStandIn systemctl;
        const Launchctl launchctl;
        QVERIFY(launchctl.userManagerReachable());
        QCOMPARE(launchctl.load(writeAgent(home, label, mode, hours, day)), QString());

        const QString name = SystemdUnit::unitName(label);
        // The user manager is asked for its version once, although both the check above and load()
        // need the answer. The reload comes before enabling, since systemd must have read the new
        // units to start the timer.
        QCOMPARE(systemctl.calls(), (QStringList{QStringLiteral("--user show --property=Version"),
                                                 QStringLiteral("--user daemon-reload"),
                                                 QStringLiteral("--user enable --now ") + name + QStringLiteral(".timer")}));
        const QString timer = unitFile(label, ".timer");
        const QString service = unitFile(label, ".service");
        QCOMPARE(QString::fromUtf8(readFile(timer)),
                 QStringLiteral("[Timer]\n") + timing + QStringLiteral("\n[Install]\nWantedBy=timers.target\n"));

        // systemd finds the script through the quoted command line, and
        // accepts the timer.
        QTemporaryDir runtime;
        // The tool gets a runtime folder of its own, open to its owner only, so the check doesn't
        // depend on the test running inside a login session.
        QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        const Run verified =
            run(QStringLiteral("systemd-analyze"), {QStringLiteral("verify"), QStringLiteral("--user"), timer, service},
                environment);
        QVERIFY2(verified.exitCode == 0, qPrintable(verified.output));

        // Rows with an interval have no calendar line and end here. For the others, the 11
        // characters of "OnCalendar=" are skipped and the rest of that line is taken.
        const qsizetype calendarAt = timing.indexOf(QLatin1String("OnCalendar="));
        if (calendarAt >= 0) {
            const QString calendar = timing.mid(calendarAt + 11).section(QLatin1Char('\n'), 0, 0);
            const Run read = run(QStringLiteral("systemd-analyze"), {QStringLiteral("calendar"), calendar});
            QVERIFY2(read.exitCode == 0, qPrintable(read.output));
            // systemd prints the form it understood. Finding the text unchanged there shows that
            // it was read as meant: "Mon *-*-* 03:20:00" must not come back as another day or
            // time.
            QVERIFY2(read.output.contains(QStringLiteral("Normalized form: ") + calendar), qPrintable(read.output));
        }
    }

    // A name too long for a unit keeps the start that fits, and a hash that
    // gives each label units of its own.
    void longNamesAreShortened()
    {
        // The first three labels are alike up to a point far behind the cut, so only the hash can
        // tell them apart. The last one has 248 characters, just one too many.
        const QString start = QStringLiteral("com.brivel.") + QString(25, QChar(0x6BCE));
        const QStringList labels = {start, start + QLatin1Char('1'), start + QLatin1Char('2'),
                                    QStringLiteral("com.brivel.") + QString(237, QLatin1Char('a'))};
        QStringList names;
        for (const QString &label : labels) {
            const QString name = SystemdUnit::unitName(label);
            QVERIFY2(name.size() <= 247, qPrintable(name));
            // The hash adds "_" and 16 hex digits, 17 characters in all, which leaves 247 - 17 =
            // 230 for the start of the name. In the first label 18 characters fit, as 11 + 18 * 12
            // = 227; one more escaped byte would make 231.
            QVERIFY(name.contains(QRegularExpression(QStringLiteral("_[0-9a-f]{16}$"))));
            names.append(name);
        }
        // Whole escaped bytes only.
        QCOMPARE(names[0].chopped(17), QStringLiteral("com.brivel.") + QStringLiteral("\\xe6\\xaf\\x8e").repeated(18));
        // A plain letter takes a single character, so here the start fills all 230 places.
        QCOMPARE(names[3].left(230), labels[3].left(230));
        names.removeDuplicates();
        QCOMPARE(names.size(), labels.size());
    }

    // A schedule that no timer can keep installs nothing.
    void noTimerNoUnits_data()
    {
        QTest::addColumn<QByteArray>("schedule");
        QTest::newRow("interval of 0") << QByteArray("<key>StartInterval</key><integer>0</integer>");
        QTest::newRow("negative interval") << QByteArray("<key>StartInterval</key><integer>-3600</integer>");
        QTest::newRow("no schedule") << QByteArray();
        // A day ends at 23:59, so hour 24 is refused and not taken for midnight of the next day.
        QTest::newRow("hour 24") << QByteArray("<key>StartCalendarInterval</key><dict><key>Hour</key><integer>24</integer>"
                                               "<key>Minute</key><integer>0</integer></dict>");
        QTest::newRow("negative minute")
            << QByteArray("<key>StartCalendarInterval</key><dict><key>Hour</key><integer>1</integer>"
                          "<key>Minute</key><integer>-5</integer></dict>");
        QTest::newRow("weekday 8") << QByteArray("<key>StartCalendarInterval</key><dict><key>Hour</key><integer>1</integer>"
                                                 "<key>Minute</key><integer>0</integer><key>Weekday</key><integer>8</integer>"
                                                 "</dict>");
    }

    void noTimerNoUnits()
    {
        QFETCH(QByteArray, schedule);
        TestHome home;
        SystemctlStandIn systemctl;
        const QString agent = home.home() + QStringLiteral("/com.brivel.A.plist");
        // Apart from the schedule under test the agent is complete, with a label and a program, so
        // a refusal can only be due to the schedule.
        writeFile(agent, "<plist><dict><key>Label</key><string>com.brivel.A</string><key>ProgramArguments</key>"
                         "<array><string>/a.sh</string></array>" + schedule + "</dict></plist>");
        QCOMPARE(Launchctl().load(agent), QStringLiteral("no schedule that a timer can keep"));
        // The schedule is judged before anything is written, so the only call is the question
        // whether a manager answers; there is nothing to reload or enable.
        QCOMPARE(systemctl.calls(), QStringList{QStringLiteral("--user show --property=Version")});
        QVERIFY(QDir(Launchctl::unitFolder()).isEmpty());
    }

    void programsSystemdRefuses_data()
    {
        QTest::addColumn<QByteArray>("programArguments");
        // These characters are refused in the script's path, unlike the "%", "$" and "&" of the
        // path used by writeAgent(), which are escaped. An agent must also name exactly one
        // program without arguments: two strings or none are refused too.
        QTest::newRow("a quote") << QByteArray("<string>/s/Bob's.sh</string>");
        QTest::newRow("a double quote") << QByteArray("<string>/s/\"a\".sh</string>");
        QTest::newRow("a backslash") << QByteArray("<string>/s/a\\b.sh</string>");
        QTest::newRow("a tab") << QByteArray("<string>/s/a\tb.sh</string>");
        QTest::newRow("an argument") << QByteArray("<string>/s/a.sh</string><string>-x</string>");
        QTest::newRow("no program") << QByteArray();
    }

    void programsSystemdRefuses()
    {
        QFETCH(QByteArray, programArguments);
        TestHome home;
        SystemctlStandIn systemctl;
        const QString agent = home.home() + QStringLiteral("/com.brivel.A.plist");
        // The interval of 60 seconds is a valid one, so it is the program that makes the load
        // fail.
        writeFile(agent, "<plist><dict><key>Label</key><string>com.brivel.A</string><key>ProgramArguments</key>"
                         "<array>" + programArguments + "</array><key>StartInterval</key><integer>60</integer>"
                         "</dict></plist>");
        QVERIFY(Launchctl().load(agent).startsWith(QLatin1String("no program that systemd can run")));
        QVERIFY(QDir(Launchctl::unitFolder()).isEmpty());
    }

    // The calendar keys a launchd agent may leave out match every value.
    void missingCalendarKeys()
    {
        LaunchAgent::CalendarInterval interval;
        // With only the minute set, the copy is due at half past every hour of every day. Below,
        // only the weekday is set, and both hour and minute become "*".
        interval.minute = 30;
        QCOMPARE(SystemdUnit::onCalendar(interval), QStringLiteral("*-*-* *:30:00"));
        interval.weekday = 7;
        interval.minute.reset();
        QCOMPARE(SystemdUnit::onCalendar(interval), QStringLiteral("Sun *-*-* *:*:00"));
    }

    // Unloading reads the label from the agent's file, whatever its name.
    void unloadStopsAndRemovesTheUnits()
    {
        TestHome home;
        SystemctlStandIn systemctl;
        const QString label = QStringLiteral("com.brivel.My Profile");
        const QString agent = writeAgent(home, label, 1, 1, QStringLiteral("0-0"));
        // The new name differs from the label in more than its case, so units looked up by the
        // file's name would not be found.
        const QString renamed = QFileInfo(agent).path() + QStringLiteral("/COM.BRIVEL.other name.plist");
        QVERIFY(QFile::rename(agent, renamed));
        QCOMPARE(Launchctl().load(renamed), QString());
        systemctl.forgetCalls();

        QCOMPARE(Launchctl().unload(renamed), QString());
        // The space of the label appears as \x20 in the unit's name. "--now" stops the running
        // timer along with disabling it, and the reload comes last, when the unit files are gone.
        QCOMPARE(systemctl.calls(),
                 (QStringList{QStringLiteral("--user show --property=Version"),
                              QStringLiteral("--user disable --now com.brivel.My\\x20Profile.timer"),
                              QStringLiteral("--user daemon-reload")}));
        QVERIFY(!QFile::exists(unitFile(label, ".timer")));
        QVERIFY(!QFile::exists(unitFile(label, ".service")));

        // Nothing is left to unload: no call.
        systemctl.forgetCalls();
        // The agent's file is still there, but its units are not. Unloading again is no error, so
        // a caller need not know whether an agent was loaded.
        QCOMPARE(Launchctl().unload(renamed), QString());
        QCOMPARE(systemctl.calls(), QStringList{QStringLiteral("--user show --property=Version")});
    }

    // Without a user manager nothing is installed; units installed earlier
    // are still disabled and removed, so their timers never run the new scripts.
    void withoutUserManager()
    {
        TestHome home;
        SystemctlStandIn systemctl;
        const QString label = QStringLiteral("com.brivel.Mail");
        const QString agent = writeAgent(home, label, 1, 1, QStringLiteral("0-0"));
        // The units are installed while the manager still answers, so that there is something to
        // remove once it is offline.
        QCOMPARE(Launchctl().load(agent), QString());
        systemctl.goOffline();
        systemctl.forgetCalls();

        // A new object is made after the manager has gone, so that its answer about the manager is
        // a fresh one.
        const Launchctl offline;
        QVERIFY(!offline.userManagerReachable());
        QCOMPARE(offline.unload(agent), QString());
        // Stopping a timer and reloading both need the manager, so "--now" and the reload are left
        // out here. Disabling alone only takes away links on disk and works without it.
        QCOMPARE(systemctl.calls(), (QStringList{QStringLiteral("--user show --property=Version"),
                                                 QStringLiteral("--user disable com.brivel.Mail.timer")}));
        // No unit is left; the interval's last run is, for the timer loaded again.
        QCOMPARE(QDir(Launchctl::unitFolder()).entryList(QDir::Files), QStringList());
        // The record lies in a folder beside the timer, which the listing of plain files above
        // passes over.
        QVERIFY(QFile::exists(Launchctl::unitFolder() + QStringLiteral("/com.brivel.Mail.timer.d/last-run")));

        QCOMPARE(offline.load(agent), QStringLiteral("no user service manager answers"));
        QCOMPARE(QDir(Launchctl::unitFolder()).entryList(QDir::Files), QStringList());
    }

    // An interval's next run is written beside its timer; a calendar time
    // given to the same agent later leaves no such run to merge into its timer.
    void aCalendarTimeDropsAnIntervalsNextRun()
    {
        TestHome home;
        SystemctlStandIn systemctl;
        const QString label = QStringLiteral("com.brivel.Mail");
        const QString nextRun = Launchctl::unitFolder() + QStringLiteral("/com.brivel.Mail.timer.d/next-run.conf");
        QCOMPARE(Launchctl().load(writeAgent(home, label, 1, 2, QStringLiteral("0-0"))), QString());
        // systemd merges the .conf files of a unit's ".d" folder into that unit. If this one
        // stayed, the timer would fire at the old interval's next run in addition to the new
        // calendar time.
        QVERIFY(readFile(nextRun).startsWith("[Timer]\nOnCalendar="));
        // The same label and file are loaded again without an unload in between, so load() itself
        // has to clear what the interval left.
        QCOMPARE(Launchctl().load(writeAgent(home, label, 2, 0, QStringLiteral("0-600"))), QString());
        QVERIFY(!QFileInfo::exists(QFileInfo(nextRun).path()));
    }

    void aRefusalIsReported()
    {
        TestHome home;
        SystemctlStandIn systemctl;
        // Only enabling fails here. The message must name the whole command and then give its
        // error output, so that the user can see which step was refused and why.
        systemctl.refuse("enable");
        const QString problem = Launchctl().load(writeAgent(home, QStringLiteral("com.brivel.Mail"), 1, 1, {}));
        QCOMPARE(problem, QStringLiteral("systemctl --user enable --now com.brivel.Mail.timer: "
                                         "Failed to enable: refused by the test"));
    }
};

QTEST_GUILESS_MAIN(TestSystemdUnits)
#include "tst_systemdunits.moc"
