// Between a copy's dry runs and its real runs the user keeps working, disks
// come and go, other copies run: with the real rsync, a real run copies and
// deletes only what its dry run saw. Runs as the first test account of
// with-services, which logs in to its sshd and runs rsync as the second
// account through sudo.
#include "CopyFixture.h"
#include "DestKind.h"
#include "DestinationLock.h"
#include "Strings.h"
#include "TestFiles.h"
#include "TestServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <pwd.h>

namespace {

constexpr int copyTimeout = 120000;

QString copyFailed()
{
    return Strings::SomeErrorsOccuredStr() + QLatin1Char(' ') + Strings::CopyCanceledStr() + QLatin1Char('.');
}

QString homeOf(const char *accountSetting)
{
    const passwd *account = getpwnam(qPrintable(TestServices::setting(accountSetting)));
    return account ? QString::fromLocal8Bit(account->pw_dir) : QString();
}

// A copy of one kind against the test services: where the items' copies
// lie, and the credentials each copy is given.
struct KindScene
{
    KindScene(CopyFixture &copy, qint32 kind)
        : copy(copy)
        , kind(kind)
    {
        if (kind == DestKindFolder) {
            root = copy.addDestination(QStringLiteral("Backup"));
            return;
        }
        const char *accountSetting = kind == DestKindComputer ? "BRIVEL_TEST_USER" : "BRIVEL_TEST_OTHER_USER";
        account = TestServices::setting(accountSetting);
        QVERIFY2(!account.isEmpty(), TestServices::whyMissing("the test accounts", "BRIVEL_TEST_SUDO_ERROR").constData());
        root = homeOf(accountSetting);
        copy.host.index = kind;
        copy.host.list.rows = {{kind == DestKindComputer ? QStringLiteral("127.0.0.1") : account,
                                QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1")}};
        copy.host.list.selected = 0;
        if (kind == DestKindComputer) {
            const QString port = TestServices::setting("BRIVEL_TEST_SSH_PORT");
            QVERIFY2(!port.isEmpty(),
                     TestServices::whyMissing("the OpenSSH server on 127.0.0.1", "BRIVEL_TEST_SSH_ERROR").constData());
            qputenv("RSYNC_RSH", QStringLiteral("ssh -p %1 -o UserKnownHostsFile=%2 -o StrictHostKeyChecking=yes")
                                     .arg(port, TestServices::setting("BRIVEL_TEST_SSH_KNOWN_HOSTS"))
                                     .toUtf8());
        }
    }
    ~KindScene() { qunsetenv("RSYNC_RSH"); }

    // The copy of the item at `path` (relative to the home folder).
    QString backupOf(const QString &path) const
    {
        return root + QLatin1Char('/') + (kind == DestKindFolder ? path.section(QLatin1Char('/'), -1) : path);
    }

    bool copyNow(bool back)
    {
        copy.engine.UserName = account;
        copy.engine.password = TestServices::setting("BRIVEL_TEST_PASSWORD");
        copy.engine.Authed = kind != DestKindFolder;
        return copy.copy(back, copyTimeout);
    }

    CopyFixture &copy;
    qint32 kind;
    QString account;
    QString root;
};

// A name of the temporary home's, so that copies into the test accounts'
// homes never meet those of another test.
QString uniqueFolder(const CopyFixture &copy)
{
    return QStringLiteral("Kept ") + QFileInfo(QFileInfo(copy.home.home()).path()).fileName();
}

const char *kindName(qint32 kind)
{
    return kind == DestKindFolder ? "folder" : kind == DestKindComputer ? "computer" : "account";
}

} // namespace

class TestRealRuns : public QObject
{
    Q_OBJECT

private slots:
    void onlyListedDeletions_data();
    void onlyListedDeletions();
    void rulesMatchOnlyTheirNames_data();
    void rulesMatchOnlyTheirNames();
    void itemsAsPrepared_data();
    void itemsAsPrepared();
    void busyDestinationRefused_data();
    void busyDestinationRefused();
};

void TestRealRuns::onlyListedDeletions_data()
{
    QTest::addColumn<qint32>("kind");
    QTest::addColumn<bool>("asked");
    for (const qint32 kind : {DestKindFolder, DestKindComputer, DestKindUserAccount}) {
        QTest::addRow("%s, saved during the first item's real run", kindName(kind)) << kind << false;
        QTest::addRow("%s, saved while the question waits", kindName(kind)) << kind << true;
    }
}

// A Restore of two items. Files saved at home after the dry runs (while the
// first item's real run runs, or while the question about deleting one file
// waits) are not the dry runs' to delete: they stay, and only the file the
// question named goes.
void TestRealRuns::onlyListedDeletions()
{
    QFETCH(qint32, kind);
    QFETCH(bool, asked);
    CopyFixture copy;
    KindScene scene(copy, kind);
    if (QTest::currentTestFailed())
        return;
    const QString top = uniqueFolder(copy);
    const QString first = top + QStringLiteral("/First");
    const QString second = top + QStringLiteral("/Second");
    const auto cleanRemote = qScopeGuard([&] {
        if (kind == DestKindComputer)
            QDir(scene.root + QLatin1Char('/') + top).removeRecursively();
    });
    writeFile(copy.inHome(first + QStringLiteral("/a.txt")), "a\n");
    writeFile(copy.inHome(second + QStringLiteral("/b.txt")), "b\n");
    copy.addFolder(QStringLiteral("First"), first);
    copy.addFolder(QStringLiteral("Second"), second);
    QVERIFY(scene.copyNow(false));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());

    QStringList saved;
    if (asked) {
        writeFile(copy.inHome(first + QStringLiteral("/not in the backup.txt")), "old\n");
        saved = {first + QStringLiteral("/saved too.txt"), second + QStringLiteral("/saved while asked.txt")};
        copy.whileAsking = [&] {
            for (const QString &file : saved)
                writeFile(copy.inHome(file), "saved\n");
        };
    } else {
        saved = {second + QStringLiteral("/saved meanwhile.txt")};
        connect(&copy.engine, &CopyEngine::runStarting, this, [&](qsizetype item, bool dryRun) {
            if (item == 0 && !dryRun)
                writeFile(copy.inHome(saved[0]), "saved\n");
        });
    }
    QVERIFY(scene.copyNow(true));

    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    for (const QString &file : saved)
        QCOMPARE(readFile(copy.inHome(file)), QByteArray("saved\n"));
    QCOMPARE(copy.questions.size(), asked ? 1 : 0);
    if (asked) {
        QVERIFY2(copy.questions[0].contains(QLatin1String("Files to delete: 1\n")), qPrintable(copy.questions[0]));
        QVERIFY(!QFile::exists(copy.inHome(first + QStringLiteral("/not in the backup.txt"))));
    }
    QCOMPARE(readFile(copy.inHome(first + QStringLiteral("/a.txt"))), QByteArray("a\n"));
    QCOMPARE(readFile(copy.inHome(second + QStringLiteral("/b.txt"))), QByteArray("b\n"));
}

void TestRealRuns::rulesMatchOnlyTheirNames_data()
{
    QTest::addColumn<qint32>("kind");
    for (const qint32 kind : {DestKindFolder, DestKindComputer, DestKindUserAccount})
        QTest::newRow(kindName(kind)) << kind;
}

// An Archive after files were deleted here deletes them at the backup, and
// only them: the rules reach the receiving side (there), name each deleted
// file and folder exactly, and protect files that their names would match
// as patterns, which vanish here between the dry run and the real run.
void TestRealRuns::rulesMatchOnlyTheirNames()
{
    QFETCH(qint32, kind);
    CopyFixture copy;
    KindScene scene(copy, kind);
    if (QTest::currentTestFailed())
        return;
    const QString item = uniqueFolder(copy) + QStringLiteral("/Docs");
    const auto cleanRemote = qScopeGuard([&] {
        if (kind == DestKindComputer)
            QDir(scene.root + QLatin1Char('/') + item.section(QLatin1Char('/'), 0, 0)).removeRecursively();
    });
    const QStringList deleted{QStringLiteral("a*b"), QStringLiteral("q?"), QStringLiteral("[ab]"),
                              QStringLiteral("w\\*"), QStringLiteral(" lead and trail "), QStringLiteral("line\nfeed"),
                              QStringLiteral("deleting IMPORTANT.doc"), QStringLiteral("old [1]/in it.txt")};
    // What the names above match as patterns, or read as a record.
    const QStringList lookalikes{QStringLiteral("aZb"), QStringLiteral("qZ"), QStringLiteral("a"), QStringLiteral("w*"),
                                 QStringLiteral("old 1/x.txt"), QStringLiteral("IMPORTANT.doc")};
    const QString here = copy.inHome(item);
    for (const QString &name : deleted + lookalikes + QStringList{QStringLiteral("keep.txt")})
        writeFile(here + QLatin1Char('/') + name, name.toUtf8());
    copy.addFolder(QStringLiteral("Docs"), item);
    QVERIFY(scene.copyNow(false));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    const QString backup = scene.backupOf(item);
    QCOMPARE(filesOf(backup), filesOf(here));

    for (const QString &name : deleted)
        QVERIFY(QFile::remove(here + QLatin1Char('/') + name));
    QVERIFY(QDir(here).rmdir(QStringLiteral("old [1]")));
    const QString away = copy.inHome(QStringLiteral("Away"));
    copy.whileAsking = [&] {
        for (const QString &name : lookalikes) {
            QVERIFY(QDir().mkpath(QFileInfo(away + QLatin1Char('/') + name).path()));
            QVERIFY(QFile::rename(here + QLatin1Char('/') + name, away + QLatin1Char('/') + name));
        }
    };
    QVERIFY(scene.copyNow(false));

    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(copy.questions.size(), 1);
    QVERIFY2(copy.questions[0].contains(QLatin1String("Files to delete: 8\nFolders to delete: 1\n")),
             qPrintable(copy.questions[0]));
    QMap<QString, QByteArray> kept;
    for (const QString &name : lookalikes + QStringList{QStringLiteral("keep.txt")})
        kept.insert(name, name.toUtf8());
    QCOMPARE(filesOf(backup), kept);
    QVERIFY(!QFileInfo::exists(backup + QStringLiteral("/old [1]")));
}

namespace {

// What changes just before an item's real run.
enum class Change {
    SecondSourceEmptied,   // its files removed
    SecondSourceDiskGone,  // an empty folder in its place, as a disk that dropped away leaves
    DestinationOtherDisk,  // another disk at the destination's path, with files of its own
    BackupOtherDisk,       // a Restore's backup replaced by another disk's
    FileAwayForAMoment,    // a file renamed away during the run, and back after it
    SingleFileSavedAnew,   // a single-file item saved anew (a new file renamed over it)
};

} // namespace

void TestRealRuns::itemsAsPrepared_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("back");
    QTest::addColumn<QString>("failure"); // beside the status, with its folder; none: the copy completes
    QTest::newRow("archive, second source emptied")
        << Change::SecondSourceEmptied << false
        << Strings::SourceEmptiedStr().arg(QStringLiteral("Second"), QStringLiteral("<home>/Docs/Second"));
    QTest::newRow("archive, second source's disk gone")
        << Change::SecondSourceDiskGone << false
        << Strings::ItemFolderChangedStr().arg(QStringLiteral("Second"), QStringLiteral("<home>/Docs/Second"));
    QTest::newRow("archive, another disk at the destination")
        << Change::DestinationOtherDisk << false
        << Strings::ItemFolderChangedStr().arg(QStringLiteral("First"), QStringLiteral("<destination>/First"));
    QTest::newRow("restore, another disk at the destination")
        << Change::BackupOtherDisk << true
        << Strings::ItemFolderChangedStr().arg(QStringLiteral("First"), QStringLiteral("<destination>/First"));
    QTest::newRow("archive, a file away for a moment") << Change::FileAwayForAMoment << false << QString();
    QTest::newRow("archive, a single file saved anew") << Change::SingleFileSavedAnew << false << QString();
}

// An Archive or Restore of two folders after an earlier Archive: when an
// item's folders are no longer those its dry run saw, or its source has
// emptied since, that item fails, naming it, and nothing of it runs;
// whatever happens, nothing the dry runs did not list is deleted.
void TestRealRuns::itemsAsPrepared()
{
    QFETCH(Change, change);
    QFETCH(bool, back);
    QFETCH(QString, failure);
    CopyFixture copy;
    const QString root = copy.addDestination(QStringLiteral("Backup"));
    writeFile(copy.inHome(QStringLiteral("Docs/First/a.txt")), "a\n");
    writeFile(copy.inHome(QStringLiteral("Docs/Second/b.txt")), "b\n");
    copy.addFolder(QStringLiteral("First"), QStringLiteral("Docs/First"));
    copy.addFolder(QStringLiteral("Second"), QStringLiteral("Docs/Second"));
    const QString plist = copy.inHome(QStringLiteral("Library/Preferences/com.example.app.plist"));
    if (change == Change::SingleFileSavedAnew) {
        writeFile(plist, "<plist/>\n");
        copy.addApplication(QStringLiteral("Example"), QStringLiteral("Library/Preferences/com.example.app.plist"));
    }
    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    const QMap<QString, QByteArray> home = filesOf(copy.inHome(QStringLiteral("Docs")));
    const QMap<QString, QByteArray> backup = filesOf(root);

    QMap<QString, QByteArray> otherDisk;
    for (int n = 0; n < 50; ++n)
        otherDisk.insert(QStringLiteral("First/other %1").arg(n), "other\n");
    const QString moved = copy.inHome(QStringLiteral("Docs/First/.a.txt.moving"));
    connect(&copy.engine, &CopyEngine::runStarting, this, [&](qsizetype item, bool dryRun) {
        if (dryRun)
            return;
        const QString second = copy.inHome(QStringLiteral("Docs/Second"));
        if (item == 1 && change == Change::SecondSourceEmptied) {
            QVERIFY(QFile::remove(second + QStringLiteral("/b.txt")));
        } else if (item == 1 && change == Change::SecondSourceDiskGone) {
            QVERIFY(QDir().rename(second, second + QStringLiteral(" (away)")) && QDir().mkpath(second));
        } else if (item == 0 && (change == Change::DestinationOtherDisk || change == Change::BackupOtherDisk)) {
            QVERIFY(QDir().rename(root, root + QStringLiteral(" (away)")));
            for (auto file = otherDisk.cbegin(); file != otherDisk.cend(); ++file)
                writeFile(root + QLatin1Char('/') + file.key(), file.value());
        } else if (item == 0 && change == Change::SingleFileSavedAnew) {
            writeFile(plist + QStringLiteral(".new"), "<plist saved/>\n");
            QVERIFY(::rename(QFile::encodeName(plist + QStringLiteral(".new")).constData(),
                             QFile::encodeName(plist).constData())
                    == 0);
        } else if (item == 0 && change == Change::FileAwayForAMoment) {
            QVERIFY(QFile::rename(copy.inHome(QStringLiteral("Docs/First/a.txt")), moved));
        }
    });

    QVERIFY(copy.copy(back, copyTimeout));

    if (failure.isEmpty()) {
        QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    } else {
        QCOMPARE(copy.engine.StatusValue, copyFailed());
        QCOMPARE(copy.engine.FailureReason,
                 failure.replace(QLatin1String("<home>"), copy.home.home()).replace(QLatin1String("<destination>"), root));
    }
    switch (change) {
    case Change::SecondSourceEmptied:
    case Change::SecondSourceDiskGone:
        QCOMPARE(filesOf(root), backup);
        break;
    case Change::DestinationOtherDisk:
        QCOMPARE(filesOf(root), otherDisk);
        QCOMPARE(filesOf(root + QStringLiteral(" (away)")), backup);
        break;
    case Change::BackupOtherDisk:
        QCOMPARE(filesOf(copy.inHome(QStringLiteral("Docs"))), home);
        QCOMPARE(filesOf(root), otherDisk);
        break;
    case Change::FileAwayForAMoment:
        QVERIFY(QFile::rename(moved, copy.inHome(QStringLiteral("Docs/First/a.txt"))));
        QCOMPARE(readFile(root + QStringLiteral("/First/a.txt")), QByteArray("a\n"));
        break;
    case Change::SingleFileSavedAnew:
        QCOMPARE(readFile(root + QStringLiteral("/com.example.app.plist")), QByteArray("<plist saved/>\n"));
        break;
    }
}

void TestRealRuns::busyDestinationRefused_data()
{
    QTest::addColumn<qint32>("kind");
    for (const qint32 kind : {DestKindFolder, DestKindComputer, DestKindUserAccount})
        QTest::newRow(kindName(kind)) << kind;
}

// While another copy to the destination runs (a scheduled one, whose script
// holds the destination's lock), a copy there says so and does not start;
// once that one has ended, the copy runs.
void TestRealRuns::busyDestinationRefused()
{
    QFETCH(qint32, kind);
    CopyFixture copy;
    KindScene scene(copy, kind);
    if (QTest::currentTestFailed())
        return;
    const QString top = uniqueFolder(copy);
    const auto cleanRemote = qScopeGuard([&] {
        if (kind == DestKindComputer)
            QDir(scene.root + QLatin1Char('/') + top).removeRecursively();
    });
    writeFile(copy.inHome(top + QStringLiteral("/Docs/a.txt")), "a\n");
    copy.addFolder(QStringLiteral("Docs"), top + QStringLiteral("/Docs"));
    RsyncRun destination;
    destination.kind = kind;
    destination.destinationRoot = scene.root;
    destination.remoteUser = scene.account;
    destination.remoteAddress = QStringLiteral("127.0.0.1");
    // A scheduled copy's script holds the lock with flock(1) until its copy ends.
    const QString lock = DestinationLock::filePath(DestinationLock::keyOf(destination));
    QVERIFY(QDir().mkpath(QFileInfo(lock).path()));
    QProcess running;
    running.start(QStringLiteral("flock"), {lock, QStringLiteral("-c"), QStringLiteral("echo locked; exec cat")});
    QVERIFY(running.waitForReadyRead(20000));
    QCOMPARE(running.readAllStandardOutput(), QByteArray("locked\n"));

    QVERIFY(scene.copyNow(false));
    const QString name = kind == DestKindFolder ? QStringLiteral("Backup")
        : kind == DestKindComputer              ? QStringLiteral("127.0.0.1")
                                                : scene.account;
    QCOMPARE(copy.boxes, QStringList{Strings::DestinationBusyStr().arg(QLatin1Char('"') + name + QLatin1Char('"'))});
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCanceledStr());
    QCOMPARE(copy.messages().filter(QStringLiteral("The command is: ")), QStringList());
    QVERIFY(!QFile::exists(scene.backupOf(top + QStringLiteral("/Docs")) + QStringLiteral("/a.txt")));

    running.closeWriteChannel();
    QVERIFY(running.waitForFinished(20000));
    QVERIFY(scene.copyNow(false));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(readFile(scene.backupOf(top + QStringLiteral("/Docs")) + QStringLiteral("/a.txt")), QByteArray("a\n"));
}

QTEST_GUILESS_MAIN(TestRealRuns)
#include "tst_realruns.moc"
