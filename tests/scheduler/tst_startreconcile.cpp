// Starts the built program itself in a home where a schedule of an old
// profile name is still installed, as a hard kill during a rename leaves it:
// once the window has opened, the program removes it.

#include "ScheduledCopyAgent.h"

#include "ProgramInstance.h"
#include "SystemctlStandIn.h"
#include "TestFiles.h"

#include <QDate>
#include <QTemporaryDir>
#include <QtTest>

// The one test here runs the built program as a separate process and sees only what it leaves
// outside: the files in its home, the recorded calls of systemctl and its log.
class TestStartReconcile : public QObject
{
    Q_OBJECT

private slots:
    void aStartRemovesAScheduleNoProfileHas()
    {
        SystemctlStandIn systemctl;
        QTemporaryDir root;
        const QString home = root.filePath(QStringLiteral("home"));
        const QString agent = home + QStringLiteral("/.local/share/Brivel/LaunchAgents/com.brivel.Old.plist");
        const QString script = home + QStringLiteral("/.local/share/Brivel/ShScripts/Old.sh");
        const QString units = home + QStringLiteral("/.config/systemd/user/com.brivel.Old.");
        // The agent, its script and both units have to agree, as a real installation would leave
        // them: mode 1 with 1 hour matches the 3600 seconds of the timer. No profile is written.
        writeFile(agent, ScheduledCopyAgent::text(QStringLiteral("com.brivel.Old"), script, 1, 1, {}));
        writeFile(script, "#!/bin/sh\n");
        writeFile(units + QStringLiteral("timer"), "[Timer]\nOnActiveSec=3600\n");
        writeFile(units + QStringLiteral("service"), "[Service]\n");

        ProgramInstance program(QStringLiteral(BRIVEL_EXECUTABLE), root.path());
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(agent), 20000);
        // The timer is disabled without a reload, and one reload follows at the end. Waiting for
        // the whole list also makes sure the removal is over before the remaining files are
        // checked.
        QTRY_COMPARE_WITH_TIMEOUT(systemctl.calls(),
                                  (QStringList{"--user show --property=Version",
                                               "--user disable --now --no-reload com.brivel.Old.timer",
                                               "--user daemon-reload"}),
                                  20000);
        QVERIFY(!QFile::exists(script));
        QVERIFY(!QFile::exists(units + QStringLiteral("timer")));
        QVERIFY(!QFile::exists(units + QStringLiteral("service")));

        const QString log = QString::fromUtf8(readFile(home + QStringLiteral("/.local/state/Brivel/")
                                                       + QDate::currentDate().toString(Qt::ISODate)));
        const qsizetype opened = log.indexOf(QLatin1String("F_Princ opened"));
        // indexOf gives -1 for a text that is not there. The first condition is needed because -1
        // would also count as earlier than the removal.
        QVERIFY2(opened >= 0 && opened < log.indexOf(QLatin1String("Scheduled copies: removed ")), qPrintable(log));
        QCOMPARE(program.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestStartReconcile)
#include "tst_startreconcile.moc"
