// Scheduled scripts whose rsync fails, run by /bin/sh as the first test
// account, where file rights hold: the run fails, and the day's log holds
// one block with rsync's error output where the copy's output would be.

#include "AgentRegeneration.h"
#include "FolderReference.h"
#include "LogFolder.h"
#include "StandartMethods.h"
#include "TBAppel.h"

#include "ScheduleFixture.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "TestServices.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace StandartMethods;

// Each row names one cause of failure, which the test makes real before it writes the script: a
// folder without write permission, an unreadable file, a port that refuses connections, or another
// account reached through sudo. The generated script is then run on its own, and its exit code is
// checked before its log. A row's two strings, the cause and the expected error words, are what
// ties the data to the test. A new cause needs a row and a branch, since the last branch takes
// whatever the others do not match.
class TestScheduledFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(TBAppel::UserName(true) == TestServices::setting("BRIVEL_TEST_USER"),
                 "run as the first test account (tests/support/as-test-account)");
    }

    void aFailingRsyncFailsTheRun_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("said"); // what rsync or its remote shell writes on its error output
        QTest::newRow("read-only target") << QStringLiteral("read-only target") << QStringLiteral("Permission denied");
        QTest::newRow("unreadable file") << QStringLiteral("unreadable file") << QStringLiteral("Permission denied");
        QTest::newRow("closed port") << QStringLiteral("closed port") << QStringLiteral("Connection refused");
        QTest::newRow("sudo asks for a password") << QStringLiteral("sudo password")
                                                  << QStringLiteral("a password is required");
    }

    void aFailingRsyncFailsTheRun()
    {
        QFETCH(QString, failure);
        QFETCH(QString, said);
        Scene scene;
        const QString home = scene.home.home();
        writeFile(home + QStringLiteral("/Library/Mail/inbox"), "mail");
        const QString backup = home + QStringLiteral("/Backup");
        QVERIFY(QDir().mkpath(backup));
        qint32 kind = 1;
        QString dest = QStringLiteral("Backup\\") + Code(FolderReference::save(backup));
        if (failure == QLatin1String("read-only target")) {
            QVERIFY(QFile::setPermissions(backup, QFile::ReadOwner | QFile::ExeOwner));
        } else if (failure == QLatin1String("unreadable file")) {
            writeFile(home + QStringLiteral("/Library/Mail/secret"), "secret");
            QVERIFY(QFile::setPermissions(home + QStringLiteral("/Library/Mail/secret"), {}));
        } else if (failure == QLatin1String("closed port")) {
            kind = 2;
            dest = QStringLiteral("127.0.0.1");
            // Set while the script is generated and unset before the shell starts, so the shell
            // cannot inherit it: the closed port reaches rsync only if it was written into the
            // script.
            qputenv("RSYNC_RSH", QStringLiteral("ssh -p %1").arg(TestServices::closedPort()).toUtf8());
        } else {
            kind = 3;
            dest = TestServices::setting("BRIVEL_TEST_OTHER_USER");
        }
        addProfile({.name = QStringLiteral("Nightly"), .kind = kind, .dest = dest,
                    .appsPath = QStringLiteral("Library/Mail")});
        AgentRegeneration regeneration(scene.app);
        const QString script = home + QStringLiteral("/Nightly.sh");
        QVERIFY(regeneration.GenerateShFile(0, script));
        qunsetenv("RSYNC_RSH");
        const QString todaysLog =
            LogFolder() + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QFile::remove(todaysLog);

        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"), {script});
        // Ends the script's standard input, so a program that asks there reads an end of file
        // instead of waiting.
        shell.closeWriteChannel();
        QVERIFY(shell.waitForFinished(60000));
        // Write permission comes back before the checks, since a failed one returns at once and
        // would leave a folder whose contents cannot be removed.
        QFile::setPermissions(backup, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(shell.exitCode(), 1);

        const QString log = QString::fromUtf8(readFile(todaysLog));
        // The dot also matches line breaks, so the middle group takes in everything up to the last
        // end line. A second block would land inside that group, which the last check of this test
        // looks for.
        static const QRegularExpression block(QStringLiteral("^\n\n\nStarting scheduled copy :[^\n]+\n"
                                                             "(.*)\n"
                                                             "Scheduled copy finished :[^\n]+\n$"),
                                              QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = block.match(log);
        QVERIFY2(match.hasMatch(), qPrintable(log));
        QVERIFY2(match.captured(1).contains(said), qPrintable(log));
        QVERIFY2(!match.captured(1).contains(QLatin1String("Starting scheduled copy")), qPrintable(log));
    }
};

QTEST_GUILESS_MAIN(TestScheduledFailures)
#include "tst_scheduledfailures.moc"
