// The script of a computer profile run for real against the test sshd, as
// the first test account, with the key that account has there: the copies
// arrive under its home, and a host whose key is unknown is refused at once
// instead of asking.

#include "AgentRegeneration.h"
#include "LogFolder.h"
#include "TBAppel.h"
#include "UserAccounts.h"

#include "ScheduleFixture.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "TestServices.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

QString remoteShell(const QString &knownHosts)
{
    return QStringLiteral("ssh -p %1 -i %2 -o IdentitiesOnly=yes -o UserKnownHostsFile=%3")
        .arg(TestServices::setting("BRIVEL_TEST_SSH_PORT"), TestServices::setting("BRIVEL_TEST_SSH_KEY"), knownHosts);
}

} // namespace

class TestScheduledSsh : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (TestServices::setting("BRIVEL_TEST_SSH_PORT").isEmpty() || TestServices::setting("BRIVEL_TEST_SSH_KEY").isEmpty())
            QFAIL(TestServices::whyMissing("sshd with a key for the test account", "BRIVEL_TEST_SSH_ERROR"));
        QVERIFY2(TBAppel::UserName(true) == TestServices::setting("BRIVEL_TEST_USER"),
                 "run as the first test account (tests/support/as-test-account)");
        m_remoteHome = UserAccounts::homeOf(TBAppel::UserName(true));
    }

    void aComputerProfilesScript_data()
    {
        QTest::addColumn<bool>("hostKnown");
        QTest::addColumn<bool>("linked"); // the ticked "Documents" is a link to a folder elsewhere in the home
        QTest::newRow("known host") << true << false;
        QTest::newRow("known host, a linked folder") << true << true;
        QTest::newRow("unknown host key") << false << false;
    }

    void aComputerProfilesScript()
    {
        QFETCH(bool, hostKnown);
        QFETCH(bool, linked);
        // The copy makes the folders missing there ("Library/Application Support").
        for (const char *folder : {"Documents", "Library"})
            QVERIFY(QDir(m_remoteHome + QLatin1Char('/') + QLatin1String(folder)).removeRecursively());

        Scene scene;
        const QString documents = scene.home.home() + QStringLiteral("/Documents");
        const QString folder = linked ? scene.home.home() + QStringLiteral("/Elsewhere/Documents") : documents;
        writeFile(folder + QStringLiteral("/Notes/a b.txt"), "notes");
        if (linked)
            QVERIFY(QFile::link(folder, documents));
        writeFile(scene.home.home() + QStringLiteral("/Library/Application Support/AddressBook/book"), "book");
        addProfile({.name = QStringLiteral("Office"),
                    .kind = 2,
                    .dest = QStringLiteral("127.0.0.1"),
                    .appsPath = QStringLiteral("Library/Application Support/AddressBook"),
                    .foldersPath = QStringLiteral("Documents")});
        qputenv("RSYNC_RSH", remoteShell(hostKnown ? TestServices::setting("BRIVEL_TEST_SSH_KNOWN_HOSTS")
                                                   : QStringLiteral("/dev/null"))
                                 .toUtf8());
        AgentRegeneration regeneration(scene.app);
        const QString script = scene.home.home() + QStringLiteral("/Office.sh");
        QVERIFY(regeneration.GenerateShFile(0, script));
        // The script holds its remote shell: it runs without the variable.
        qunsetenv("RSYNC_RSH");

        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"), {script});
        shell.closeWriteChannel();
        QVERIFY(shell.waitForFinished(60000));
        // A host that cannot be reached fails the run.
        QCOMPARE(shell.exitCode(), hostKnown ? 0 : 1);

        const QString log = QString::fromUtf8(readFile(
            LogFolder() + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
        QVERIFY(log.contains(QLatin1String("\n\n\nStarting scheduled copy :")));
        if (hostKnown) {
            // A linked folder arrives as the folder it leads to.
            QVERIFY(!QFileInfo(m_remoteHome + QStringLiteral("/Documents")).isSymLink());
            QCOMPARE(readFile(m_remoteHome + QStringLiteral("/Documents/Notes/a b.txt")), QByteArray("notes"));
            QCOMPARE(readFile(m_remoteHome + QStringLiteral("/Library/Application Support/AddressBook/book")),
                     QByteArray("book"));
            QCOMPARE(log.count(QLatin1String("sending incremental file list")), 2);
        } else {
            QVERIFY(!QFile::exists(m_remoteHome + QStringLiteral("/Documents")));
            QVERIFY(!QFile::exists(m_remoteHome + QStringLiteral("/Library/Application Support/AddressBook")));
            QVERIFY(!log.contains(QLatin1String("sending incremental file list")));
            // ssh's and rsync's error output stands in the block.
            QVERIFY2(log.contains(QLatin1String("Host key verification failed.")), qPrintable(log));
        }
    }

private:
    QString m_remoteHome;
};

QTEST_GUILESS_MAIN(TestScheduledSsh)
#include "tst_scheduledssh.moc"
