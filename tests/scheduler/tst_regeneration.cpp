// The regeneration of the launch agents and scripts in a temporary home: the
// clean-up, the files of the scheduled profiles and their units, the job's
// requests, and what happens to profiles that can get no agent.

#include "AgentRegeneration.h"
#include "AppSupFold.h"
#include "FolderReference.h"
#include "LaunchAgent.h"
#include "Launchctl.h"
#include "LogFolder.h"
#include "ProfileOverlap.h"
#include "Prompt.h"
#include "ScheduledCopyAgent.h"
#include "ScheduleCheck.h"
#include "StandartMethods.h"

#include "LogLines.h"
#include "ScheduleFixture.h"
#include "SystemctlStandIn.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace StandartMethods;

namespace {

class RecordingPrompt : public Prompt
{
public:
    void message(const QString &text) override
    {
        messages.append(text);
        if (whileShown)
            whileShown();
    }
    QStringList messages;
    std::function<void()> whileShown;
};

void addScheduled(const TestHome &home, const QString &name, qint32 mode = 1)
{
    addProfile({.name = name, .dest = backupDest(home), .appsPath = QStringLiteral("Library/Mail"), .mode = mode});
}

// The scheduled folder profile "Lost", whose destination folder "Gone disk"
// no longer exists.
void addLostProfile(const TestHome &home, const QString &appsPath, const QString &foldersPath = {})
{
    const QString gone = home.home() + QStringLiteral("/Gone disk");
    QDir().mkpath(gone);
    addProfile({.name = QStringLiteral("Lost"),
                .dest = QStringLiteral("Gone disk\\") + Code(FolderReference::save(gone)),
                .appsPath = appsPath,
                .foldersPath = foldersPath});
    QDir(gone).removeRecursively();
}

QStringList scheduledCopyLines(const App &app)
{
    QStringList lines;
    for (const QString &message : loggedMessages(app)) {
        if (message.startsWith(QLatin1String("Scheduled copies: ")))
            lines.append(message.mid(18));
    }
    return lines;
}

} // namespace

class TestRegeneration : public QObject
{
    Q_OBJECT

private slots:
    void init() { setPrompt(&m_prompt); }
    void cleanup()
    {
        setPrompt(nullptr);
        m_prompt = {};
    }

    // Only the program's agents go, in any letter case and next to one
    // another; every script goes; the scheduled profiles get theirs.
    void cleanUpThenWrite()
    {
        SystemctlStandIn systemctl;
        Scene scene;
        const QString agents = AgentRegeneration::LaunchAgents();
        const QString scripts = AgentRegeneration::ShScripts();
        for (const char *name : {"com.brivel.Old.plist", "COM.BRIVEL.Upper.plist", "com.Brivel.mixed", "org.other.agent.plist",
                                 "brivel.plist"})
            writeFile(agents + QLatin1Char('/') + QLatin1String(name), "not ours to read");
        writeFile(scripts + QStringLiteral("/Old.sh"), "#!/bin/sh\n");
        writeFile(scripts + QStringLiteral("/notes.txt"), "any file");

        addScheduled(scene.home, QStringLiteral("Mail"));
        addScheduled(scene.home, QStringLiteral("Off"), 0);
        addScheduled(scene.home, QStringLiteral("Tom & Jerry <home>"), 2);
        addScheduled(scene.home, QStringLiteral("a/b"), 7); // an unknown mode still gets its files

        QSignalSpy finished(&regeneration(scene), &AgentRegeneration::finished);
        m_regeneration->CheckHelper();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);

        QCOMPARE(namesIn(agents), (QStringList{"brivel.plist", "com.brivel.Mail.plist", "com.brivel.Tom & Jerry <home>.plist",
                                              "com.brivel.a%2Fb.plist", "org.other.agent.plist"}));
        QCOMPARE(readFile(agents + QStringLiteral("/org.other.agent.plist")), QByteArray("not ours to read"));
        QCOMPARE(namesIn(scripts), (QStringList{"Mail.sh", "Tom & Jerry <home>.sh", "a%2Fb.sh"}));

        const std::optional<LaunchAgent> agent =
            LaunchAgent::read(agents + QStringLiteral("/com.brivel.Tom & Jerry <home>.plist"));
        QVERIFY(agent);
        QCOMPARE(agent->label, QStringLiteral("com.brivel.Tom & Jerry <home>"));
        QCOMPARE(agent->programArguments, QStringList{scripts + QStringLiteral("/Tom & Jerry <home>.sh")});

        // The unknown mode has no schedule, so it is not loaded.
        QCOMPARE(namesIn(Launchctl::unitFolder()),
                 (QStringList{"com.brivel.Mail.service", "com.brivel.Mail.timer",
                              "com.brivel.Tom\\x20\\x26\\x20Jerry\\x20\\x3chome\\x3e.service",
                              "com.brivel.Tom\\x20\\x26\\x20Jerry\\x20\\x3chome\\x3e.timer"}));
        QVERIFY(scheduledCopyLines(scene.app).contains(
            QStringLiteral("cannot load the launch agent %1/com.brivel.a%2Fb.plist: no schedule that a timer can keep")
                .arg(agents)));
    }

    // The calls of one regeneration: the old agent unloaded, the new one loaded.
    void systemctlCalls()
    {
        SystemctlStandIn systemctl;
        Scene scene;
        addScheduled(scene.home, QStringLiteral("Old name"));
        regeneration(scene).CheckHelper();
        SaveNames[0] = QStringLiteral("New name");
        systemctl.forgetCalls();

        m_regeneration->CheckHelper();
        QCOMPARE(systemctl.calls(), (QStringList{"--user show --property=Version",
                                                 "--user disable --now com.brivel.Old\\x20name.timer",
                                                 "--user daemon-reload",
                                                 "--user daemon-reload",
                                                 "--user enable --now com.brivel.New\\x20name.timer"}));
    }

    // A rename typed key by key: one run after the last key, over the latest
    // name; the files of the old name are gone.
    void aBurstOfRequestsGivesOneRun()
    {
        SystemctlStandIn systemctl;
        Scene scene;
        addScheduled(scene.home, QStringLiteral("A"));
        regeneration(scene).CheckHelper();
        systemctl.forgetCalls();

        QSignalSpy finished(m_regeneration.get(), &AgentRegeneration::finished);
        for (const char *name : {"AB", "ABC", "ABCD"}) {
            SaveNames[0] = QLatin1String(name);
            m_regeneration->request();
        }
        QVERIFY(m_regeneration->isBusy());
        QTRY_COMPARE(finished.size(), 1);
        QTest::qWait(2 * AgentRegeneration::requestDelayMs);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!m_regeneration->isBusy());
        QCOMPARE(systemctl.calls().count(QStringLiteral("--user show --property=Version")), 1);

        QCOMPARE(namesIn(AgentRegeneration::LaunchAgents()), QStringList{"com.brivel.ABCD.plist"});
        QCOMPARE(namesIn(AgentRegeneration::ShScripts()), QStringList{"ABCD.sh"});
        QCOMPARE(namesIn(Launchctl::unitFolder()), (QStringList{"com.brivel.ABCD.service", "com.brivel.ABCD.timer"}));
    }

    // The direct call of a deletion runs at once and drops the waiting request.
    void theDirectCallDropsAWaitingRequest()
    {
        SystemctlStandIn systemctl;
        Scene scene;
        addScheduled(scene.home, QStringLiteral("Kept"));
        QSignalSpy finished(&regeneration(scene), &AgentRegeneration::finished);
        m_regeneration->request();
        m_regeneration->CheckHelper();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(namesIn(AgentRegeneration::LaunchAgents()), QStringList{"com.brivel.Kept.plist"});
        QVERIFY(!m_regeneration->isBusy());
        QTest::qWait(2 * AgentRegeneration::requestDelayMs);
        QCOMPARE(finished.size(), 1);
    }

    // Quitting leaves no edit without its agents: a waiting request, or a
    // run under way (here at the message about a profile's missing folder),
    // is done before the program ends.
    void aQuitFinishesTheRegeneration_data()
    {
        QTest::addColumn<bool>("underWay");
        QTest::newRow("a request waiting") << false;
        QTest::newRow("a run under way") << true;
    }

    void aQuitFinishesTheRegeneration()
    {
        QFETCH(bool, underWay);
        SystemctlStandIn systemctl;
        Scene scene;
        writeFile(AgentRegeneration::LaunchAgents() + QStringLiteral("/com.brivel.Old.plist"), "old");
        writeFile(AgentRegeneration::ShScripts() + QStringLiteral("/Old.sh"), "old");
        addLostProfile(scene.home, QStringLiteral("Library/Mail"));
        addScheduled(scene.home, QStringLiteral("New 1"));
        addScheduled(scene.home, QStringLiteral("New 2"));
        AgentRegeneration &jobs = regeneration(scene);
        QSignalSpy finished(&jobs, &AgentRegeneration::finished);

        // What the quit leaves: whether a run was due, the runs ended, the agents and the scripts.
        QStringList atQuit;
        const auto quit = [&] {
            const bool busy = jobs.isBusy();
            QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
            atQuit = QStringList{busy ? "busy" : "idle", QString::number(finished.size())}
                + namesIn(AgentRegeneration::LaunchAgents()) + namesIn(AgentRegeneration::ShScripts());
        };
        if (underWay)
            m_prompt.whileShown = [&] { QTimer::singleShot(0, quit); };
        jobs.request();
        if (!underWay)
            quit();
        QTRY_VERIFY(!atQuit.isEmpty());

        QCOMPARE(atQuit, (QStringList{"busy", "1", "com.brivel.New 1.plist", "com.brivel.New 2.plist", "New 1.sh",
                                      "New 2.sh"}));
        QVERIFY(!jobs.isBusy());
        QCOMPARE(m_prompt.messages.size(), 1);
    }

    // A folder profile whose folder is gone: one message, its schedule off
    // and saved, no files of its own, and the next profiles keep theirs.
    // Requests while the message is shown queue one more run.
    void aMissingFolderSwitchesTheScheduleOff_data()
    {
        QTest::addColumn<bool>("requestWhileShown");
        QTest::newRow("on the event loop") << false;
        QTest::newRow("requests while the message is shown") << true;
    }

    void aMissingFolderSwitchesTheScheduleOff()
    {
        QFETCH(bool, requestWhileShown);
        SystemctlStandIn systemctl;
        Scene scene;
        addLostProfile(scene.home, QStringLiteral("Library/Mail\\Library/Safari"), QStringLiteral("Documents"));
        addScheduled(scene.home, QStringLiteral("Next"));

        AgentRegeneration &jobs = regeneration(scene);
        QSignalSpy switchedOff(&jobs, &AgentRegeneration::scheduleSwitchedOff);
        QSignalSpy finished(&jobs, &AgentRegeneration::finished);
        if (requestWhileShown)
            m_prompt.whileShown = [&jobs] {
                jobs.request();
                jobs.CheckHelper();
            };
        jobs.request();
        QTRY_COMPARE(finished.size(), requestWhileShown ? 2 : 1);

        // The second run finds the schedule off: no second message.
        QCOMPARE(m_prompt.messages, QStringList{QStringLiteral("The file \"Gone disk\" doesn't seem to exist.")});
        QCOMPARE(switchedOff.size(), 1);
        QCOMPARE(switchedOff.first().first().toInt(), 0);
        QCOMPARE(AutoSyncMode[0], 0);
        QVERIFY(readFile(AppSupFold() + QStringLiteral("/Profiles.xml"))
                    .contains("nom=\"Lost\" AppsToDo=\"\" FoldersToDo=\"\" AppsPath=\"Library/Mail\\Library/Safari\" "
                              "FoldersPath=\"Documents\" Index=\"1\" Dests=\"Gone disk\\"));
        QVERIFY(readFile(AppSupFold() + QStringLiteral("/Profiles.xml")).contains("autosyncmode=\"0\""));
        QCOMPARE(namesIn(AgentRegeneration::LaunchAgents()), QStringList{"com.brivel.Next.plist"});
        QCOMPARE(namesIn(AgentRegeneration::ShScripts()), QStringList{"Next.sh"});
        QVERIFY(scheduledCopyLines(scene.app).contains(
            QStringLiteral("the profile \"Lost\" gets no launch agent and its schedule is switched off: "
                           "the folder \"Gone disk\" no longer exists")));
    }

    // A profile that cannot be scheduled gets no agent, and the log says why.
    void profilesThatGetNoAgent()
    {
        SystemctlStandIn systemctl;
        Scene scene;
        addScheduled(scene.home, QString());
        addScheduled(scene.home, QStringLiteral("Mail"));
        addScheduled(scene.home, QStringLiteral("mail"), 0); // off: no files of its own to take
        addScheduled(scene.home, QStringLiteral("Mail"), 2);
        addProfile({.name = QStringLiteral("Never"), .dest = backupDest(scene.home),
                    .appsPath = QStringLiteral("Library/Mail"), .hours = 0});
        regeneration(scene).CheckHelper();
        QCOMPARE(namesIn(AgentRegeneration::LaunchAgents()), QStringList{"com.brivel.Mail.plist"});
        QCOMPARE(LaunchAgent::read(AgentRegeneration::LaunchAgents() + QStringLiteral("/com.brivel.Mail.plist"))
                     ->startInterval,
                 std::optional<qint64>(3600));
        QCOMPARE(namesIn(Launchctl::unitFolder()), (QStringList{"com.brivel.Mail.service", "com.brivel.Mail.timer"}));
        QCOMPARE(scheduledCopyLines(scene.app),
                 (QStringList{"profile number 1 gets no launch agent: the profile has no name",
                              "the profile \"Mail\" gets no launch agent: an earlier profile's name gives the same file "
                              "names",
                              "the profile \"Never\" gets no launch agent: its interval is less than one hour"}));
    }

    // Folders that overlap (the destination inside a source, a source that
    // would be its own copy): no agent and no script, and the log says why;
    // the other profiles get theirs.
    void overlappingFoldersGetNoAgent()
    {
        SystemctlStandIn systemctl;
        Scene scene;
        const QString inside = scene.home.home() + QStringLiteral("/Documents/Work/backup");
        QVERIFY(QDir().mkpath(inside));
        addProfile({.name = QStringLiteral("Nested"), .dest = QStringLiteral("backup\\") + Code(FolderReference::save(inside)),
                    .appsPath = QStringLiteral("Library/Mail\\Documents/Work"), .apps = QStringLiteral("Mail\\Work")});
        addProfile({.name = QStringLiteral("Itself"), .dest = backupDest(scene.home),
                    .appsPath = QStringLiteral("Backup/Work")});
        addScheduled(scene.home, QStringLiteral("Fine"));
        QCOMPARE(ProfileOverlap::reason(2), QString());

        regeneration(scene).CheckHelper();
        QCOMPARE(namesIn(AgentRegeneration::LaunchAgents()), QStringList{"com.brivel.Fine.plist"});
        QCOMPARE(namesIn(AgentRegeneration::ShScripts()), QStringList{"Fine.sh"});
        QCOMPARE(scheduledCopyLines(scene.app),
                 (QStringList{"the profile \"Nested\" gets no launch agent: The destination \"backup\" lies inside "
                              "\"Work\": each copy would copy the earlier ones again.",
                              "the profile \"Itself\" gets no launch agent: \"Backup/Work\" and its copy would be the "
                              "same folder, or one would lie inside the other."}));
    }

    // A name too long for a file name whole still gets its script, its agent
    // and its timer; two such names that differ only at their ends get files
    // of their own.
    void longNamesAreScheduled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("239 letters") << QString(239, 'a');
        QTest::newRow("300 bytes of three-byte letters") << QString(100, QChar(0x6BCE));
        QTest::newRow("escapes") << QString(250, '/');
    }

    void longNamesAreScheduled()
    {
        QFETCH(QString, name);
        SystemctlStandIn systemctl;
        Scene scene;
        addScheduled(scene.home, name + QLatin1Char('1'));
        addScheduled(scene.home, name + QLatin1Char('2'), 2);
        regeneration(scene).CheckHelper();
        QCOMPARE(scheduledCopyLines(scene.app), QStringList());
        const QStringList agents = namesIn(AgentRegeneration::LaunchAgents());
        QCOMPARE(agents.size(), 2);
        QStringList labels;
        for (const QString &agentName : agents) {
            QVERIFY(agentName.toUtf8().size() <= 255);
            const std::optional<LaunchAgent> agent =
                LaunchAgent::read(AgentRegeneration::LaunchAgents() + QLatin1Char('/') + agentName);
            QVERIFY(agent);
            labels.append(agent->label);
            QVERIFY(QFile::exists(agent->programArguments.value(0)));
        }
        labels.sort();
        QCOMPARE(labels, (QStringList{"com.brivel." + name + '1', "com.brivel." + name + '2'}));
        QCOMPARE(namesIn(AgentRegeneration::ShScripts()).size(), 2);
        QCOMPARE(systemctl.calls().filter(QStringLiteral("enable --now")).size(), 2);
    }

    // A profile with no destination that a copy can reach gets no agent and
    // no timer; its script, when run, logs why and fails.
    void profilesWithoutDestination_data()
    {
        QTest::addColumn<qint32>("kind");
        QTest::addColumn<QString>("dest");
        QTest::addColumn<QString>("why");
        QTest::newRow("a computer not announced")
            << 2 << "Attic\\Bonjour" << "no address is known for the computer \"Attic\"";
        QTest::newRow("not an address") << 2 << "-oProxyCommand=x" << "\"-oProxyCommand=x\" is not a computer address";
        QTest::newRow("no such account")
            << 3 << "nobody-here" << "\"nobody-here\" is not another user account of this computer";
        QTest::newRow("no destination kind") << 0 << "Anything" << "it has no destination";
    }

    void profilesWithoutDestination()
    {
        QFETCH(qint32, kind);
        QFETCH(QString, dest);
        QFETCH(QString, why);
        SystemctlStandIn systemctl;
        Scene scene;
        scene.addComputer(QStringLiteral("Office"), QStringLiteral("10.0.0.7"));
        addProfile({.name = QStringLiteral("Attic"), .kind = kind, .dest = dest,
                    .appsPath = QStringLiteral("Library/Mail")});
        regeneration(scene).CheckHelper();
        QCOMPARE(namesIn(AgentRegeneration::LaunchAgents()), QStringList());
        QCOMPARE(namesIn(Launchctl::unitFolder()), QStringList());
        QCOMPARE(systemctl.calls().filter(QStringLiteral("enable")), QStringList());
        QCOMPARE(ScheduleCheck::whyNot(0), why);
        QCOMPARE(scheduledCopyLines(scene.app), QStringList{"the profile \"Attic\" gets no launch agent: " + why});

        const QString script = AgentRegeneration::ShScripts() + QStringLiteral("/Attic.sh");
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"), {script});
        QVERIFY(shell.waitForFinished());
        QCOMPARE(shell.exitCode(), 1);
        const QString todaysLog = LogFolder() + QLatin1Char('/') + QDate::currentDate().toString(Qt::ISODate);
        QVERIFY(QString::fromUtf8(readFile(todaysLog))
                    .contains(QStringLiteral("Cannot copy the profile \"Attic\": ") + why));
    }

    // After a start, what earlier runs left is brought in line with the
    // profiles: an old name's files and units (a rename cut short by a hard
    // kill), units no agent has, and units missing (agents written while no
    // manager answered) or out of date; the files of a profile whose
    // destination may come back stay as they are; others' files are left
    // alone. One reload, and none when nothing differs.
    void aStartReconcilesTheInstalledSchedules()
    {
        SystemctlStandIn systemctl;
        Scene scene;
        addScheduled(scene.home, QStringLiteral("Old"));
        addScheduled(scene.home, QStringLiteral("Weekly"), 2);
        addScheduled(scene.home, QStringLiteral("Mail"));
        addLostProfile(scene.home, QStringLiteral("Library/Mail"));
        AgentRegeneration &jobs = regeneration(scene);
        jobs.CheckHelper();
        // Lost's files, as a run that still found its folder wrote them.
        const QString lostScript = AgentRegeneration::ShScripts() + QStringLiteral("/Lost.sh");
        writeFile(lostScript, "#!/bin/sh\n");
        writeFile(AgentRegeneration::LaunchAgents() + QStringLiteral("/com.brivel.Lost.plist"),
                  ScheduledCopyAgent::text(QStringLiteral("com.brivel.Lost"), lostScript, 1, 1, {}));
        const QString units = Launchctl::unitFolder() + QLatin1Char('/');
        // Mail's units never installed, Weekly's timer of an older version.
        for (const char *unit :
             {"com.brivel.Mail.service", "com.brivel.Mail.timer", "timers.target.wants/com.brivel.Mail.timer"})
            QFile::remove(units + QLatin1String(unit));
        writeFile(units + QStringLiteral("com.brivel.Weekly.timer"), "[Timer]\nOnCalendar=*-*-* 00:00:00\n");
        // The stand-in makes no links: Weekly's as if it were there.
        writeFile(units + QStringLiteral("timers.target.wants/com.brivel.Weekly.timer"), "");
        writeFile(units + QStringLiteral("com.brivel.Orphan.timer"), "[Timer]\nOnActiveSec=60\n");
        writeFile(units + QStringLiteral("com.brivel.Orphan.service"), "[Service]\n");
        writeFile(units + QStringLiteral("other.timer"), "[Timer]\n");
        writeFile(AgentRegeneration::LaunchAgents() + QStringLiteral("/org.other.plist"), "others'");
        writeFile(AgentRegeneration::ShScripts() + QStringLiteral("/notes.txt"), "any file");
        SaveNames[0] = QStringLiteral("New");
        AutoSyncMode[3] = 1; // switched off by the regeneration, on again in the file
        const QByteArray lostAgent =
            readFile(AgentRegeneration::LaunchAgents() + QStringLiteral("/com.brivel.Lost.plist"));
        systemctl.forgetCalls();

        jobs.reconcile();
        QCOMPARE(m_prompt.messages, QStringList{QStringLiteral("The file \"Gone disk\" doesn't seem to exist.")});
        QCOMPARE(namesIn(AgentRegeneration::LaunchAgents()),
                 (QStringList{"com.brivel.Lost.plist", "com.brivel.Mail.plist", "com.brivel.New.plist",
                              "com.brivel.Weekly.plist", "org.other.plist"}));
        QCOMPARE(readFile(AgentRegeneration::LaunchAgents() + QStringLiteral("/com.brivel.Lost.plist")), lostAgent);
        QCOMPARE(namesIn(AgentRegeneration::ShScripts()), (QStringList{"Lost.sh", "Mail.sh", "New.sh", "Weekly.sh"}));
        QCOMPARE(readFile(lostScript), QByteArray("#!/bin/sh\n"));
        QCOMPARE(namesIn(Launchctl::unitFolder()),
                 (QStringList{"com.brivel.Lost.service", "com.brivel.Lost.timer", "com.brivel.Mail.service",
                              "com.brivel.Mail.timer", "com.brivel.New.service", "com.brivel.New.timer",
                              "com.brivel.Weekly.service", "com.brivel.Weekly.timer", "other.timer"}));
        QVERIFY(readFile(units + QStringLiteral("com.brivel.Weekly.timer")).contains("AccuracySec=1s\n"));
        QCOMPARE(systemctl.calls(),
                 (QStringList{"--user show --property=Version",
                              "--user disable --now --no-reload com.brivel.Old.timer com.brivel.Orphan.timer",
                              "--user daemon-reload",
                              "--user enable --now --no-reload com.brivel.Mail.timer com.brivel.New.timer "
                              "com.brivel.Lost.timer"}));

        // Enabled, as the manager would have them.
        for (const char *timer : {"com.brivel.Lost.timer", "com.brivel.Mail.timer", "com.brivel.New.timer"})
            writeFile(units + QStringLiteral("timers.target.wants/") + QLatin1String(timer), "");
        systemctl.forgetCalls();
        const QStringList before = scheduledCopyLines(scene.app);
        jobs.reconcile();
        QCOMPARE(systemctl.calls(), QStringList{"--user show --property=Version"});
        QCOMPARE(scheduledCopyLines(scene.app).size(), before.size());
    }

    // Installed files of a profile whose folders have come to overlap go at
    // the next start, as its copies would run unattended.
    void aStartRemovesTheFilesOfAnOverlappingProfile()
    {
        SystemctlStandIn systemctl;
        Scene scene;
        addScheduled(scene.home, QStringLiteral("Work"));
        AgentRegeneration &jobs = regeneration(scene);
        jobs.CheckHelper();
        QCOMPARE(namesIn(AgentRegeneration::ShScripts()), QStringList{"Work.sh"});
        SaveAppsPath[0] = QStringLiteral("Backup/Work");

        jobs.reconcile();
        QCOMPARE(namesIn(AgentRegeneration::LaunchAgents()), QStringList());
        QCOMPARE(namesIn(AgentRegeneration::ShScripts()), QStringList());
        QCOMPARE(namesIn(Launchctl::unitFolder()), QStringList());
    }

    // The reconciliation waits for the start to settle, and for a
    // regeneration asked for meanwhile.
    void theReconciliationWaitsForARegeneration()
    {
        SystemctlStandIn systemctl;
        Scene scene;
        addScheduled(scene.home, QStringLiteral("Mail"));
        AgentRegeneration &jobs = regeneration(scene);
        QSignalSpy finished(&jobs, &AgentRegeneration::finished);
        jobs.reconcileAfterStart();
        jobs.request();
        QVERIFY(namesIn(Launchctl::unitFolder()).isEmpty());
        QTRY_COMPARE(finished.size(), 1);
        writeFile(Launchctl::unitFolder() + QStringLiteral("/timers.target.wants/com.brivel.Mail.timer"), "");
        systemctl.forgetCalls();
        QTRY_COMPARE(systemctl.calls(), QStringList{"--user show --property=Version"});
        QCOMPARE(namesIn(Launchctl::unitFolder()), (QStringList{"com.brivel.Mail.service", "com.brivel.Mail.timer"}));
    }

    // Without a user service manager the files are written and nothing is
    // installed; the log says so once per regeneration.
    void withoutUserManager()
    {
        SystemctlStandIn systemctl;
        systemctl.goOffline();
        Scene scene;
        addScheduled(scene.home, QStringLiteral("Mail"));
        addScheduled(scene.home, QStringLiteral("Safari"));
        QSignalSpy finished(&regeneration(scene), &AgentRegeneration::finished);
        m_regeneration->CheckHelper();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(namesIn(AgentRegeneration::LaunchAgents()), (QStringList{"com.brivel.Mail.plist", "com.brivel.Safari.plist"}));
        QCOMPARE(namesIn(AgentRegeneration::ShScripts()), (QStringList{"Mail.sh", "Safari.sh"}));
        QVERIFY(namesIn(Launchctl::unitFolder()).isEmpty());
        QCOMPARE(systemctl.calls(), QStringList{"--user show --property=Version"});
        QCOMPARE(scheduledCopyLines(scene.app),
                 QStringList{"no systemd user session answers, so no schedule is installed; "
                             "the launch agents and scripts are written all the same"});
    }

private:
    AgentRegeneration &regeneration(Scene &scene)
    {
        m_regeneration = std::make_unique<AgentRegeneration>(scene.app);
        return *m_regeneration;
    }

    RecordingPrompt m_prompt;
    std::unique_ptr<AgentRegeneration> m_regeneration;
};

QTEST_GUILESS_MAIN(TestRegeneration)
#include "tst_regeneration.moc"
