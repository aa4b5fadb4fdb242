// Copies through the engine with the real rsync, in a temporary home. Runs as
// the first test account of with-services (an ordinary account, for which a
// read-only folder is read-only), which also logs in to its sshd.
#include "CopyFixture.h"
#include "DestKind.h"
#include "LogLines.h"
#include "ProcessDumps.h"
#include "ProgressScale.h"
#include "ShellRun.h"
#include "Strings.h"
#include "TestFiles.h"
#include "TBAppel.h"
#include "TestServices.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// In milliseconds, twice the fixture's default, for the tests that let rsync really run.
constexpr int copyTimeout = 120000;

// Every entry below `folder`: its path there and, for a file, its content.
QMap<QString, QByteArray> treeOf(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    // Hidden brings in dot files, and System brings in links that lead nowhere, so that neither
    // can differ unseen between two trees. Links to folders are listed but not entered.
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        // The marker makes an empty folder count in a comparison. Keys are relative to `folder`,
        // so a source and its backup compare equal although they lie in different places.
        tree.insert(relative, entries.fileInfo().isDir() ? QByteArray("<folder>") : readFile(path));
    }
    return tree;
}

// Dates the file `days` from now.
void setModified(const QString &path, int days)
{
    QFile file(path);
    // ReadWrite opens the file for the change of date and keeps its content, which WriteOnly would
    // cut to nothing. A negative `days` dates the file in the past, which is how the tests decide
    // which side rsync -u takes for the newer one.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(days), QFileDevice::FileModificationTime));
}

ino_t inodeOf(const QString &path)
{
    // Two names of one file give the same number. A path that cannot be read gives 0, so two
    // missing paths would also compare equal: compare the trees first, as archiveAndRestore does.
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// The processes of a process group that have not ended, zombies left out.
int liveProcessesOfGroup(pid_t group)
{
    int live = 0;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile file(QStringLiteral("/proc/%1/stat").arg(entry));
        // Names in /proc that are not numbers turn into 0 and are passed over. A process that ends
        // between the listing and the opening is passed over too, since its file is gone.
        if (entry.toInt() <= 0 || !file.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid pgrp ...", the name may hold blanks.
        const QByteArray stat = file.readAll();
        // Cutting behind the last ")" leaves the state at index 0, the parent at 1 and the group
        // at 2: "12 (a b) S 1 12" gives "S", "1", "12".
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[0] != "Z" && fields[2].toInt() == group)
            ++live;
    }
    return live;
}

// The copy ended before any run of rsync, with these message boxes.
void verifyEndedBeforeAnyRun(const CopyFixture &copy, const QStringList &boxes)
{
    // A failed check leaves this helper only, and the calling test runs on, already marked as
    // failed. The whole list is compared, so a box too many fails as well as a missing one.
    QCOMPARE(copy.boxes, boxes);
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCanceledStr());
    const QStringList messages = copy.messages();
    // Each run of rsync logs its command line first, so no such line means that not even a dry run
    // was started.
    QCOMPARE(messages.filter(QStringLiteral("The command is: ")), QStringList());
    QCOMPARE(messages.last(), QStringLiteral("Copy finished"));
    QVERIFY(!copy.host.progressVisible);
}

QString copyFailed()
{
    // The status after a run has failed. A copy that is refused, or whose deletions the user
    // declines, ends with the plain cancelled text instead.
    return Strings::SomeErrorsOccuredStr() + QLatin1Char(' ') + Strings::CopyCanceledStr() + QLatin1Char('.');
}

QString failureNotice()
{
    // The three parameters of the notification script, joined by "|" as CopyFixture keeps them.
    return QStringLiteral("NotifBrivel|Brivel|") + Strings::SomeErrorsOccuredStr() + QLatin1Char(' ')
        + Strings::PleaseCheckLogFileStr();
}

// Everything in the temporary folder of `copy` but the day's log.
QMap<QString, QByteArray> everything(const CopyFixture &copy)
{
    // Starts one level above the home, so that destination folders and links beside the home are
    // compared too.
    QMap<QString, QByteArray> tree = treeOf(QDir::cleanPath(copy.home.home() + QStringLiteral("/..")));
    // The log grows even when a copy is refused, and would make each comparison fail. Keys are
    // relative to the folder above the home, hence the leading "home/".
    tree.removeIf([](const auto &entry) { return entry.key().startsWith(QLatin1String("home/.local")); });
    return tree;
}

// A copy either way ends with `box` before anything runs, and changes nothing.
void verifyRefusedBothWays(CopyFixture &copy, const QString &box)
{
    const QMap<QString, QByteArray> before = everything(copy);
    for (const bool back : {false, true}) {
        // The fixture gathers boxes over its whole life, so the list is emptied before each
        // direction. Otherwise the second round would find the box of the first one as well.
        copy.boxes.clear();
        QVERIFY(copy.copy(back));
        verifyEndedBeforeAnyRun(copy, {box});
        // Compared after each direction, so that a failure tells which of the two changed
        // something.
        QCOMPARE(everything(copy), before);
    }
}

} // namespace

// Each test builds a CopyFixture of its own, fills the tables and the selection, starts the engine
// and then judges the status, the log, the boxes and questions, and the files on both sides.
// Functions ending in _data give the rows for the test of the same name. What tests share lies
// outside the fixture: the remote shell in the environment and the home folders of the test
// accounts, and the tests that use these clear up after themselves as far as their rights allow.
class TestCopyEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void archiveAndRestore();
    void nothingToRestore_data();
    void nothingToRestore();
    void collidingItemsRefused();
    void overlapRefused_data();
    void overlapRefused();
    void itemsAgainstEachOtherRefused_data();
    void itemsAgainstEachOtherRefused();
    void missingSourceRefused_data();
    void missingSourceRefused();
    void deletionsAsked_data();
    void deletionsAsked();
    void destinationRecordedAtStart();
    void copyThatCannotStart_data();
    void copyThatCannotStart();
    void credentialsRefused_data();
    void credentialsRefused();
    void stopThenCopyAgain_data();
    void stopThenCopyAgain();
    void failedCopy_data();
    void failedCopy();
    void copyToComputer_data();
    void copyToComputer();
    void wildcardsInRemotePaths_data();
    void wildcardsInRemotePaths();
    void linkedSource_data();
    void linkedSource();
    void namesNeverDecide_data();
    void namesNeverDecide();
    void passwordMaskedOnlyAlone();
    void wholeOutputLoggedOnceMore();
    void stoppedCopyKeepsOldFiles();

private:
    // Logs in to the test sshd as the first test account: its remote shell
    // in RSYNC_RSH, until the guard ends.
    static void useTestSshd();
    // Awkward names: blanks, quotes, a leading "-", non-ASCII, an empty file,
    // a hard link; a ".plist" application.
    void makeAwkwardSources(CopyFixture &copy);
};

void TestCopyEngine::initTestCase()
{
    // A failure in initTestCase keeps QtTest from running the other tests, so a missing setup is
    // told once and with its reason.
    QVERIFY2(!TestServices::setting("BRIVEL_TEST_USER").isEmpty(),
             TestServices::whyMissing("the test accounts", "BRIVEL_TEST_SSH_ERROR").constData());
    const passwd *account = getpwnam(qPrintable(TestServices::setting("BRIVEL_TEST_USER")));
    // The user is compared by number, not by name. Tests below remove folders in this account's
    // real home and count on the rights of files being enforced, which they are not for root.
    QVERIFY2(account && account->pw_uid == getuid(),
             "run this test as the first test account (tests/support/as-test-account)");
}

void TestCopyEngine::makeAwkwardSources(CopyFixture &copy)
{
    const QString book = QStringLiteral("Library/Application Support/Address Book");
    writeFile(copy.inHome(book + QStringLiteral("/It's \"mine\".abcddb")), QByteArray(3000, 'a'));
    writeFile(copy.inHome(book + QStringLiteral("/-x")), "dash\n");
    writeFile(copy.inHome(book + QStringLiteral("/empty")), QByteArray());
    writeFile(copy.inHome(book + QStringLiteral("/Images/été ü.png")), QByteArray(70000, 'p'));
    // An application whose path is a single file, not a folder: it takes another way through
    // source and destination paths than the two folders do.
    writeFile(copy.inHome(QStringLiteral("Library/Preferences/com.example.app.plist")), "<plist/>\n");
    writeFile(copy.inHome(QStringLiteral("Library/Mail/inbox")), "not ticked\n");
    const QString documents = QStringLiteral("Mes Documents/-l'été \"x\"");
    // The sizes written in this function are summed up in archiveAndRestore, as 73005, 9 and 1239
    // bytes plus the hard link. A change here has to be carried over there.
    writeFile(copy.inHome(documents + QStringLiteral("/a b.txt")), QByteArray(1234, 'b'));
    writeFile(copy.inHome(documents + QStringLiteral("/$HOME *")), "star\n");
    QVERIFY(QDir().mkpath(copy.inHome(documents + QStringLiteral("/sub"))));
    // One file with two names. Content alone cannot show whether a copy kept the link, so the test
    // compares inode numbers in the backup.
    QCOMPARE(::link(QFile::encodeName(copy.inHome(documents + QStringLiteral("/a b.txt"))).constData(),
                    QFile::encodeName(copy.inHome(documents + QStringLiteral("/sub/link to a b"))).constData()),
             0);

    copy.addApplication(QStringLiteral("Address Book"), book);
    // Not ticked, so it must stay out of the backup and a restore must leave it alone.
    copy.addApplication(QStringLiteral("Mail"), QStringLiteral("Library/Mail"), false);
    copy.addApplication(QStringLiteral("Preferences"), QStringLiteral("Library/Preferences/com.example.app.plist"));
    copy.addFolder(QStringLiteral("-l'été \"x\""), documents);
}

void TestCopyEngine::archiveAndRestore()
{
    CopyFixture copy;
    makeAwkwardSources(copy);
    const QString book = QStringLiteral("Library/Application Support/Address Book");
    const QString documents = QStringLiteral("Mes Documents/-l'été \"x\"");
    const QString backup = copy.addDestination(QStringLiteral("Backup Disk"));

    // A true result says only that the copy ended within the time. Whether it succeeded is checked
    // on the next line.
    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(copy.notices, QStringList{QStringLiteral("NotifBrivel|Brivel|Copy Completed")});
    QCOMPARE(copy.questions, QStringList()); // nothing to delete
    // Each item by its last name, directly in the destination; the unticked one not.
    QCOMPARE(QDir(backup).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{QStringLiteral("-l'été \"x\""), QStringLiteral("Address Book"),
                          QStringLiteral("com.example.app.plist")}));
    QCOMPARE(treeOf(backup + QStringLiteral("/Address Book")), treeOf(copy.inHome(book)));
    // A single file has no tree below it, so its content is compared directly.
    QCOMPARE(readFile(backup + QStringLiteral("/com.example.app.plist")), QByteArray("<plist/>\n"));
    const QString archived = backup + QStringLiteral("/-l'été \"x\"");
    QCOMPARE(treeOf(archived), treeOf(copy.inHome(documents)));
    // Had rsync copied the two names as two files, the trees would still be equal. Only the shared
    // inode shows that the hard link came through.
    QCOMPARE(inodeOf(archived + QStringLiteral("/sub/link to a b")), inodeOf(archived + QStringLiteral("/a b.txt")));

    const QStringList messages = copy.messages();
    QString missing;
    // The order is three dry runs, one for each ticked item with applications before folders, then
    // the total, then three real runs. The total is known only after the last dry run, and the
    // progress bar of the real runs is scaled to it: 73005 + 9 + 1239 + 1234 = 75487.
    QVERIFY2(inOrder(messages,
                     {QStringLiteral("Starting copy"), QStringLiteral("Local copy to folder"),
                      QStringLiteral("Starting copying files for Address Book"), QStringLiteral("The command is: "),
                      QStringLiteral("FirstDataAvailable For Dry Run"), QStringLiteral("Logged in, starting dry run"),
                      QStringLiteral("Local copy to folder"), QStringLiteral("Starting copying files for Preferences"),
                      QStringLiteral("The command is: "), QStringLiteral("FirstDataAvailable For Dry Run"),
                      QStringLiteral("Local copy to folder"),
                      QStringLiteral("Starting copying files for -l'été \"x\""), QStringLiteral("The command is: "),
                      // 3000 + 5 + 0 + 70000, 9, 1234 + 5 and the hard link's 1234 once more
                      QStringLiteral("Totalbytes to copy : 75487"), QStringLiteral("Local copy to folder"),
                      QStringLiteral("Starting copying files for Address Book"), QStringLiteral("The command is: "),
                      QStringLiteral("FirstDataAvailable"), QStringLiteral("Logged in, starting copy"),
                      QStringLiteral("Copy completed"), QStringLiteral("Starting copying files for Preferences"),
                      QStringLiteral("Copy completed"), QStringLiteral("Starting copying files for -l'été \"x\""),
                      QStringLiteral("Copy completed"), QStringLiteral("Quit CopyAllLocal"),
                      QStringLiteral("Copy finished")},
                     &missing),
             qPrintable(QStringLiteral("not logged in order: ") + missing));
    QStringList commands;
    for (const QString &message : messages) {
        // The prefix is 16 characters long, so what is kept is the bare command line.
        if (message.startsWith(QLatin1String("The command is: ")))
            commands.append(message.mid(16));
    }
    QCOMPARE(commands.size(), 6);
    // Commands 0 to 2 are the dry runs and must end with the option; 3 to 5 are the real runs and
    // must not, or nothing would be copied.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(commands[i].endsWith(QLatin1String(" --dry-run")), i < 3);
    // The logged command line is one a shell runs as the engine ran it.
    const ShellRun dryRun(QStringLiteral("env"), {QStringLiteral("LC_ALL=C"), QStringLiteral("sh"), QStringLiteral("-c"), commands[0]});
    QCOMPARE(dryRun.exitCode(), 0);
    // The total size is that of the source, not of what is left to send, so it is 3000 + 5 + 0 +
    // 70000 = 73005 although the backup is already complete. A path quoted wrongly would give an
    // error or another size. As commands[0] is a dry run, running it again changes nothing.
    QVERIFY2(dryRun.result().contains(QLatin1String("total size is 73,005")), qPrintable(dryRun.result()));

    // The bar moved forward within its scale, and is put away at the end.
    const QList<qint32> &values = copy.host.progressValues;
    // The checks below look at the last value and the one before it, so the list must hold more
    // than those two.
    QVERIFY(values.size() > 2);
    // The last value is left out because it is the reset to 0, which breaks the rising order on
    // purpose.
    QVERIFY(std::is_sorted(values.begin(), values.end() - 1));
    QVERIFY(values[values.size() - 2] > 0 && values[values.size() - 2] <= ProgressScale);
    QCOMPARE(values.last(), 0);
    QCOMPARE(copy.host.progressMaximum, 0);
    QVERIFY(!copy.host.progressVisible);
    // Once for the one copy made so far. A second count would mean that the end of the copy was
    // handled twice.
    QCOMPARE(copy.host.enablingChecks, 1);
    QCOMPARE(copy.host.discoveryCleanings, 1);

    // Restore: what went missing or is older here comes back, what exists only
    // here goes; a file changed here since (newer) is kept, as rsync -u does.
    const QString book1 = copy.inHome(book + QStringLiteral("/It's \"mine\".abcddb"));
    writeFile(book1, "older here");
    // Without an older date the shortened file would count as newer than its backup, and rsync -u
    // would keep it.
    setModified(book1, -1);
    QVERIFY(QFile::remove(copy.inHome(book + QStringLiteral("/Images/été ü.png"))));
    writeFile(copy.inHome(documents + QStringLiteral("/only here")), "local only\n");
    writeFile(copy.inHome(documents + QStringLiteral("/$HOME *")), "newer here\n");
    // Both files were written moments apart, so the backup's one is dated a day back to make the
    // local one newer beyond doubt.
    setModified(archived + QStringLiteral("/$HOME *"), -1);
    QVERIFY(copy.copy(true, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    // Shows both halves at once: the outdated file was replaced, and the removed picture came
    // back.
    QCOMPARE(treeOf(copy.inHome(book)), treeOf(backup + QStringLiteral("/Address Book")));
    QVERIFY(!QFile::exists(copy.inHome(documents + QStringLiteral("/only here"))));
    QCOMPARE(readFile(copy.inHome(documents + QStringLiteral("/$HOME *"))), QByteArray("newer here\n"));
    QCOMPARE(readFile(copy.inHome(QStringLiteral("Library/Mail/inbox"))), QByteArray("not ticked\n"));
    // Asked first, about the one file it deleted.
    QCOMPARE(copy.questions.size(), 1);
    // The question names the item in quotes, counts files and folders apart and then lists the
    // paths relative to the item. Files that are only replaced or brought back are not counted.
    QVERIFY2(copy.questions[0].contains(QStringLiteral("in \"-l'été \"x\"\".\n\nFiles to delete: 1\nFolders to delete: 0\n\nonly here\n\n")),
             qPrintable(copy.questions[0]));
}

void TestCopyEngine::nothingToRestore_data()
{
    QTest::addColumn<bool>("hasPreferences");
    QTest::addColumn<QByteArray>("preferences");
    QTest::addColumn<int>("documents"); // 0 no backup, 1 an empty folder, 2 a file in it
    QTest::addColumn<QString>("item");
    // Each row takes the backup of one item away and gives the other item a usable one, so that
    // the box must name the right item and the usable one must not be restored alone.
    QTest::newRow("folder, no backup") << true << QByteArray("<plist/>") << 0 << QStringLiteral("Docs");
    QTest::newRow("folder, empty backup") << true << QByteArray("<plist/>") << 1 << QStringLiteral("Docs");
    QTest::newRow("application, no backup") << false << QByteArray() << 2 << QStringLiteral("Preferences");
    // The backup exists here as a file of zero bytes, which counts as nothing to restore, just as
    // an empty folder does.
    QTest::newRow("application, empty backup") << true << QByteArray() << 2 << QStringLiteral("Preferences");
}

void TestCopyEngine::nothingToRestore()
{
    QFETCH(bool, hasPreferences);
    QFETCH(QByteArray, preferences);
    QFETCH(int, documents);
    QFETCH(QString, item);

    CopyFixture copy;
    writeFile(copy.inHome(QStringLiteral("Library/Preferences/com.example.app.plist")), "<plist/>\n");
    writeFile(copy.inHome(QStringLiteral("Documents/Docs/letter")), "local\n");
    copy.addApplication(QStringLiteral("Preferences"), QStringLiteral("Library/Preferences/com.example.app.plist"));
    copy.addFolder(QStringLiteral("Docs"), QStringLiteral("Documents/Docs"));
    const QString backup = copy.addDestination(QStringLiteral("Backup"));
    // Written only when the row says so: no file and an empty file are different cases.
    if (hasPreferences)
        writeFile(backup + QStringLiteral("/com.example.app.plist"), preferences);
    if (documents > 0)
        QVERIFY(QDir().mkpath(backup + QStringLiteral("/Docs")));
    // The letter in the backup differs from the local one, so that a restore would be seen.
    if (documents > 1)
        writeFile(backup + QStringLiteral("/Docs/letter"), "backup\n");

    QVERIFY(copy.copy(true));
    verifyEndedBeforeAnyRun(copy, {QStringLiteral("There is nothing to restore for ") + item + QStringLiteral(". Copy Canceled.")});
    // One item without a backup stops the whole copy. The backups used in the rows differ from the
    // files here, "backup" against "local" and a plist without its line end, so restoring even the
    // other item would fail one of these two checks.
    QCOMPARE(readFile(copy.inHome(QStringLiteral("Documents/Docs/letter"))), QByteArray("local\n"));
    QCOMPARE(readFile(copy.inHome(QStringLiteral("Library/Preferences/com.example.app.plist"))), QByteArray("<plist/>\n"));
}

void TestCopyEngine::collidingItemsRefused()
{
    CopyFixture copy;
    writeFile(copy.inHome(QStringLiteral("Library/Mail/inbox")), "new\n");
    writeFile(copy.inHome(QStringLiteral("Archives/Mail/inbox")), "old\n");
    // An item lands under the last part of its path, so Library/Mail and Archives/Mail both become
    // "Mail" in the destination. The second copy would mirror its source over the first one and
    // delete what the first had brought.
    copy.addApplication(QStringLiteral("Mail"), QStringLiteral("Library/Mail"));
    copy.addFolder(QStringLiteral("Old mail"), QStringLiteral("Archives/Mail"));
    const QString backup = copy.addDestination(QStringLiteral("Backup"));

    QVERIFY(copy.copy(false));
    verifyEndedBeforeAnyRun(copy, {QStringLiteral("\"Mail\" and \"Old mail\" would both be copied to \"Mail\" in the "
                                                  "destination folder. Copy Canceled.")});
    // Refused before the folder for the first item was made, not between the two items.
    QVERIFY(QDir(backup).isEmpty());
}

void TestCopyEngine::overlapRefused_data()
{
    QTest::addColumn<QString>("destination"); // below the home; "" for the home itself, ".." for the folder above
    QTest::addColumn<QString>("link");        // when set, the destination is this link outside the home to it
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("box");
    const QString canceled = QStringLiteral(" Copy Canceled.");
    // The copy would be Sync/Phone, after the last part of the source's path, and the source lies
    // inside it at Sync/Phone/DCIM/Phone. Mirroring would work on the very folder it reads from.
    QTest::newRow("source inside its copy") << QStringLiteral("Sync") << QString()
        << QStringLiteral("Sync/Phone/DCIM/Phone")
        << QStringLiteral("\"Item\" and its copy would be the same folder, or one would lie inside the other.") + canceled;
    // The last part is Work, so the copy would be Backup/Work, which is the source.
    QTest::newRow("source is its own copy") << QStringLiteral("Backup") << QString() << QStringLiteral("Backup/Work")
        << QStringLiteral("\"Item\" and its copy would be the same folder, or one would lie inside the other.") + canceled;
    QTest::newRow("destination inside a source") << QStringLiteral("Documents/Work/backup") << QString()
        << QStringLiteral("Documents/Work")
        << QStringLiteral("The destination \"Dest\" lies inside \"Item\": each copy would copy the earlier ones again.")
            + canceled;
    // The path of the link has nothing in common with the source's path. The overlap shows only
    // when the link is followed to the folder it leads to.
    QTest::newRow("destination inside a source, through a link") << QStringLiteral("Documents/Work/backup")
        << QStringLiteral("Elsewhere") << QStringLiteral("Documents/Work")
        << QStringLiteral("The destination \"Dest\" lies inside \"Item\": each copy would copy the earlier ones again.")
            + canceled;
    const QString holdsHome =
        QStringLiteral("The destination \"Dest\" is your home folder or holds it: the copy would replace your own folders.")
        + canceled;
    // Library/Mail would be copied to Mail directly in the home, over a folder of the user's that
    // has nothing to do with it.
    QTest::newRow("destination is the home") << QString() << QString() << QStringLiteral("Library/Mail") << holdsHome;
    QTest::newRow("destination above the home") << QStringLiteral("..") << QString() << QStringLiteral("Library/Mail")
                                                << holdsHome;
}

// Refused before anything runs or is made: what lies in the folders stays.
void TestCopyEngine::overlapRefused()
{
    QFETCH(QString, destination);
    QFETCH(QString, link);
    QFETCH(QString, source);
    QFETCH(QString, box);

    CopyFixture copy;
    writeFile(copy.inHome(source + QStringLiteral("/photo.jpg")), "photo\n");
    // Stands for that folder of the user's own. It is part of the comparison in
    // verifyRefusedBothWays, so replacing or deleting it would fail the test.
    writeFile(copy.inHome(QStringLiteral("Mail/inbox")), "my own mail\n");
    copy.addFolder(QStringLiteral("Item"), source);
    // Cleaning turns ".." into the folder above the home and drops the trailing slash that an
    // empty name leaves.
    QString folder = QDir::cleanPath(copy.inHome(destination));
    QVERIFY(QDir().mkpath(folder));
    if (!link.isEmpty()) {
        // The link lies beside the home, so that neither its name nor its place gives the overlap
        // away.
        const QString outside = QDir::cleanPath(copy.home.home() + QStringLiteral("/../") + link);
        QVERIFY(QFile::link(folder, outside));
        folder = outside;
    }
    copy.addDestination(QStringLiteral("Dest"), folder);
    // A restore is refused as well, since the same two folders overlap whichever of them is read.
    verifyRefusedBothWays(copy, box);
}

void TestCopyEngine::itemsAgainstEachOtherRefused_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("destination"); // below the home; outside it when empty
    QTest::addColumn<QString>("link");        // "name:folder": a link of that name in the destination to that home folder
    QTest::addColumn<QString>("box");
    const QString canceled = QStringLiteral(" Copy Canceled.");
    const QString inside =
        QStringLiteral("\"Work\" lies inside the destination \"Dest\": the copy would delete it or copy it again.");
    // Documents is mirrored to Backup/Documents. Its source holds no Work, or another one, so the
    // mirror would delete or replace Backup/Documents/Work, which is the source of the other item.
    QTest::newRow("source inside the destination, after the item whose copy holds it")
        << QStringList{QStringLiteral("Documents"), QStringLiteral("Backup/Documents/Work")} << QStringLiteral("Backup")
        << QString() << inside + canceled;
    // The same two items the other way round: the refusal must not depend on which of them is
    // copied first.
    QTest::newRow("source inside the destination, before the item whose copy holds it")
        << QStringList{QStringLiteral("Backup/Documents/Work"), QStringLiteral("Documents")} << QStringLiteral("Backup")
        << QString() << inside + canceled;
    const QString leads = QStringLiteral("The copy of \"Work\" in the destination \"Dest\" leads outside it, through a "
                                         "link: the copy would replace what it leads to.");
    // The copy of Work would go through the link into the home folder Projects and mirror over the
    // plan that lies there.
    QTest::newRow("the item's folder there, a link elsewhere in the home")
        << QStringList{QStringLiteral("Documents/Work")} << QString() << QStringLiteral("Work:Projects")
        << leads + canceled;
}

// One item's mirror would delete or nest another's source, or a link would
// lead it out of the destination: refused before anything runs or is made.
void TestCopyEngine::itemsAgainstEachOtherRefused()
{
    QFETCH(QStringList, sources);
    QFETCH(QString, destination);
    QFETCH(QString, link);
    QFETCH(QString, box);

    CopyFixture copy;
    // The folder the link of the last row leads to. Its content is compared before and after.
    writeFile(copy.inHome(QStringLiteral("Projects/plan")), "plan\n");
    for (const QString &source : sources) {
        writeFile(copy.inHome(source + QStringLiteral("/letter")), source.toUtf8());
        // The item takes the last part of its path as its name, which is how the expected boxes
        // call it "Work".
        copy.addFolder(source.section(QLatin1Char('/'), -1), source);
    }
    const QString folder = copy.addDestination(QStringLiteral("Dest"), destination.isEmpty() ? QString()
                                                                                           : copy.inHome(destination));
    // "Work:Projects" is split at the colon: the part after it is the home folder the link leads
    // to, the part before it the link's name in the destination. The link can be made only after
    // addDestination has made that folder.
    if (!link.isEmpty())
        QVERIFY(QFile::link(copy.inHome(link.section(QLatin1Char(':'), 1)),
                            folder + QLatin1Char('/') + link.section(QLatin1Char(':'), 0, 0)));
    verifyRefusedBothWays(copy, box);
}

void TestCopyEngine::missingSourceRefused_data()
{
    // linkedSource uses these rows too, so a kind added here is tested there as well.
    QTest::addColumn<qint32>("kind");
    QTest::newRow("folder") << DestKindFolder;
    QTest::newRow("computer") << DestKindComputer;
    QTest::newRow("account") << DestKindUserAccount;
}

// A source that is not there is named, before anything runs or is made (the
// credentials are not asked for either).
void TestCopyEngine::missingSourceRefused()
{
    QFETCH(qint32, kind);

    CopyFixture copy;
    writeFile(copy.inHome(QStringLiteral("Documents/Docs/letter")), "letter\n");
    copy.addFolder(QStringLiteral("Docs"), QStringLiteral("Documents/Docs"));
    copy.addFolder(QStringLiteral("Photos"), QStringLiteral("Pictures/Photos"));
    copy.addApplication(QStringLiteral("Mail"), QStringLiteral("Library/Mail"));
    const QString backup = copy.addDestination(QStringLiteral("Backup"));
    // Set after addDestination, which selects the folder kind each time it is called.
    copy.host.index = kind;
    if (kind == DestKindComputer)
        copy.host.list.rows = {{QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1")}};

    QVERIFY(copy.copy(false));
    // Each missing source is named in one box, applications before folders whatever the order they
    // were added in. Docs exists and is not named.
    verifyEndedBeforeAnyRun(copy, {QStringLiteral("Not found on this computer: \"Mail\", \"Photos\". Copy Canceled.")});
    QVERIFY(QDir(backup).isEmpty());
    // Credentials asked for a copy that cannot run would be asked in vain, so the sources are
    // looked at first.
    QCOMPARE(copy.messages().filter(QStringLiteral("Display authentification")), QStringList());
}

void TestCopyEngine::deletionsAsked_data()
{
    QTest::addColumn<bool>("back");
    QTest::addColumn<QStringList>("here");  // files of the source folder here
    QTest::addColumn<QStringList>("there"); // files of its backup
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<QString>("question");  // the start of the question; none when none is asked
    const QStringList photos{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
    const QString here = QStringLiteral("This copy would delete on this computer what its source does not hold, in \"Docs\".\n\n");
    const QString there = QStringLiteral("This copy would delete at the destination more than it keeps there, in \"Docs\".\n\n");
    // A restore asks even about a single file, although it keeps three. The folder "new" goes with
    // its only file and is counted on its own line.
    QTest::newRow("restore deletes a file made since, cancelled")
        << true << (photos + QStringList{QStringLiteral("new/made since.txt")}) << photos << false
        << here + QStringLiteral("Files to delete: 1\nFolders to delete: 1\n\nnew/made since.txt\nnew/\n\nDelete them and go on?");
    QTest::newRow("restore deletes a file made since, gone on")
        << true << (photos + QStringList{QStringLiteral("made since.txt")}) << photos << true
        << here + QStringLiteral("Files to delete: 1\nFolders to delete: 0\n\nmade since.txt\n\n");
    // The restore brings two files back and deletes none, so nothing may be asked. With `goOn`
    // false a needless question would also cancel the copy and show in the status.
    QTest::newRow("restore that deletes nothing") << true << photos.mid(0, 1) << photos << false << QString();
    // An archive asks when it would delete more than it keeps: here three files go and none stays.
    QTest::newRow("archive of an empty source, cancelled") << false << QStringList() << photos << false
        << there + QStringLiteral("Files to delete: 3\nFolders to delete: 0\n\n");
    // Two files arrive and three go. New files do not count as kept, since the destination did not
    // hold them before.
    QTest::newRow("archive over an unrelated folder of its name, cancelled")
        << false << QStringList{QStringLiteral("x.txt"), QStringLiteral("y.txt")} << photos << false
        << there + QStringLiteral("Files to delete: 3\nFolders to delete: 0\n\n");
    // Another profile's backup of a folder of the same name.
    QTest::newRow("archive over an unrelated backup of its name, more files here, cancelled")
        << false
        << QStringList{QStringLiteral("p.txt"), QStringLiteral("q.txt"), QStringLiteral("r.txt"), QStringLiteral("s.txt"),
                       QStringLiteral("t.txt")}
        << photos << false << there + QStringLiteral("Files to delete: 3\nFolders to delete: 0\n\n");
    QTest::newRow("archive of an empty source, gone on") << false << QStringList() << photos << true
        << there + QStringLiteral("Files to delete: 3");
    // The two old files go and the three photos stay. Two is not more than three, so an ordinary
    // archive runs without a question.
    QTest::newRow("ordinary archive after a few deletions here")
        << false << (photos + QStringList{QStringLiteral("d.jpg")})
        << (photos + QStringList{QStringLiteral("old 1.jpg"), QStringLiteral("old 2.jpg")}) << false << QString();
}

// The dry runs tell what the real runs would delete; the question comes
// before any of them, and Cancel leaves both sides as they were.
void TestCopyEngine::deletionsAsked()
{
    QFETCH(bool, back);
    QFETCH(QStringList, here);
    QFETCH(QStringList, there);
    QFETCH(bool, goOn);
    QFETCH(QString, question);

    CopyFixture copy;
    const QString local = copy.inHome(QStringLiteral("Documents/Docs"));
    // In two rows the source has no files, and it must still exist as an empty folder, or the copy
    // would be refused for a missing source.
    QVERIFY(QDir().mkpath(local));
    for (const QString &name : here)
        writeFile(local + QLatin1Char('/') + name, name.toUtf8());
    copy.addFolder(QStringLiteral("Docs"), QStringLiteral("Documents/Docs"));
    const QString backup = copy.addDestination(QStringLiteral("Backup")) + QStringLiteral("/Docs");
    // Each file holds its own name, so files of the same name are equal on both sides and the
    // trees can be compared as a whole afterwards.
    for (const QString &name : there)
        writeFile(backup + QLatin1Char('/') + name, name.toUtf8());
    // Both trees are recorded before the copy starts, to show that Cancel changes neither.
    const QMap<QString, QByteArray> localBefore = treeOf(local);
    const QMap<QString, QByteArray> backupBefore = treeOf(backup);
    copy.goOn = goOn;

    QVERIFY(copy.copy(back, copyTimeout));
    const QStringList messages = copy.messages();
    if (question.isEmpty()) {
        QCOMPARE(copy.questions, QStringList());
        QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    } else {
        QCOMPARE(copy.questions.size(), 1);
        QVERIFY2(copy.questions[0].startsWith(question), qPrintable(copy.questions[0]));
        // Asked between the dry runs and the real runs.
        QCOMPARE(messages.filter(QStringLiteral("The command is: ")).size(), goOn ? 2 : 1);
        QCOMPARE(copy.engine.StatusValue, goOn ? Strings::CopyCompletedStr() : Strings::CopyCanceledStr());
    }
    if (!question.isEmpty() && !goOn) {
        QCOMPARE(treeOf(local), localBefore);
        QCOMPARE(treeOf(backup), backupBefore);
        QVERIFY(messages.contains(QStringLiteral("The deletions are not agreed")));
        // The user's answer, not a failure.
        QCOMPARE(copy.notices, QStringList());
    } else {
        // When the copy went through, the side written to equals the side read from, deletions
        // included.
        QCOMPARE(treeOf(back ? local : backup), treeOf(back ? backup : local));
    }
}

// A change of the selection during a copy does not send the later items elsewhere.
void TestCopyEngine::destinationRecordedAtStart()
{
    CopyFixture copy;
    writeFile(copy.inHome(QStringLiteral("Documents/Docs/letter")), "letter\n");
    writeFile(copy.inHome(QStringLiteral("Pictures/holidays.png")), "png\n");
    copy.addFolder(QStringLiteral("Docs"), QStringLiteral("Documents/Docs"));
    copy.addFolder(QStringLiteral("Pictures"), QStringLiteral("Pictures"));
    const QString first = copy.addDestination(QStringLiteral("First"));
    const QString second = copy.addDestination(QStringLiteral("Second"));
    // addDestination selects the folder it has just added, so the selection is put back to the
    // first one.
    copy.host.list.selected = 0;

    // Started directly and not through copy(), which would wait for the end and leave no moment
    // for changing the selection.
    copy.engine.LaunchCopy(false);
    copy.host.list.selected = 1;
    // The kind is changed as well as the row. An engine that looked at the host again for its
    // second item would go to another folder or to a computer.
    copy.host.index = DestKindComputer;
    QTRY_VERIFY_WITH_TIMEOUT(!copy.engine.Copying, copyTimeout);
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(readFile(first + QStringLiteral("/Docs/letter")), QByteArray("letter\n"));
    QCOMPARE(readFile(first + QStringLiteral("/Pictures/holidays.png")), QByteArray("png\n"));
    QVERIFY(QDir(second).isEmpty());
}

void TestCopyEngine::copyThatCannotStart_data()
{
    QTest::addColumn<qint32>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("folderGone");
    QTest::addColumn<bool>("usable"); // the selected row is one a copy can go to
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("reason"); // logged
    const QString unselected = QStringLiteral("No destination is selected");
    // A row of -1 means that none is selected.
    QTest::newRow("no destination kind")
        << DestKindNone << -1 << false << true << QStringList() << QStringLiteral("No destination kind is chosen");
    QTest::newRow("no destination selected") << DestKindFolder << -1 << false << true << QStringList() << unselected;
    const QString gone = QStringLiteral("The file \"Backup\" doesn't seem to exist.");
    // The only row with a box about the folder itself. The same text is expected in the log, so
    // that the reason can be found later.
    QTest::newRow("destination folder gone") << DestKindFolder << 0 << true << true << QStringList{gone} << gone;
    // The row exists and is selected, but the host says that it is no destination. It is treated
    // as if none were selected.
    QTest::newRow("computer row that is no destination")
        << DestKindComputer << 0 << false << false << QStringList() << unselected;
    const QString notAnAddress =
        QStringLiteral("\"-oProxyCommand=touch x\" is neither an IP address nor a host name. Copy Canceled.");
    // Put on a command line as it is, this address would be read by ssh as an option that runs a
    // command, not as the name of a host.
    QTest::newRow("discovered computer whose address reads as an option")
        << DestKindComputer << 0 << false << true << QStringList{notAnAddress} << notAnAddress;
}

void TestCopyEngine::copyThatCannotStart()
{
    QFETCH(qint32, kind);
    QFETCH(int, row);
    QFETCH(bool, folderGone);
    QFETCH(bool, usable);
    QFETCH(QStringList, boxes);
    QFETCH(QString, reason);

    CopyFixture copy;
    writeFile(copy.inHome(QStringLiteral("Documents/Docs/letter")), "letter\n");
    copy.addFolder(QStringLiteral("Docs"), QStringLiteral("Documents/Docs"));
    const QString backup = copy.addDestination(QStringLiteral("Backup"));
    // Removed after it was added to the list, so the destination is still selected while its
    // folder is gone.
    if (folderGone)
        QVERIFY(QDir(backup).removeRecursively());
    if (kind == DestKindComputer)
        copy.host.list.rows = {{QStringLiteral("Office - x"), QStringLiteral("Office"), QStringLiteral("-oProxyCommand=touch x")}};
    copy.host.index = kind;
    copy.host.list.selected = row;
    // The fake host takes each row for a destination unless it is listed here.
    if (!usable)
        copy.host.notDestinations = {row};

    QVERIFY(copy.copy(false));
    verifyEndedBeforeAnyRun(copy, boxes);
    QVERIFY(copy.messages().contains(reason));
}

void TestCopyEngine::credentialsRefused_data()
{
    QTest::addColumn<qint32>("kind");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("box");
    const auto notAName = [](const QString &name) {
        return QStringLiteral("\"%1\" is not an account name. Copy Canceled.").arg(name);
    };
    const auto noOther = [](const QString &name) {
        return QStringLiteral("There is no other account named \"%1\" on this computer. Copy Canceled.").arg(name);
    };
    const QString option = QStringLiteral("-oProxyCommand=touch x");
    const QString userAndHost = QStringLiteral("bob@10.0.0.9");
    QTest::newRow("computer, a name that reads as an option") << DestKindComputer << option << notAName(option);
    QTest::newRow("computer, a user and a host") << DestKindComputer << userAndHost << notAName(userAndHost);
    // sudo takes "#0" for the user with the number 0, which is root, so it may not pass as a name.
    QTest::newRow("account, a uid") << DestKindUserAccount << QStringLiteral("#0") << notAName(QStringLiteral("#0"));
    const QString self = TBAppel::UserName(true);
    // A copy to another account makes no sense for the account that runs it, so the current user
    // is refused with the same box as a name that does not exist.
    QTest::newRow("account, the current user") << DestKindUserAccount << self << noOther(self);
    const QString none = QStringLiteral("brivel-nobody");
    QTest::newRow("account, none of that name") << DestKindUserAccount << none << noOther(none);
}

// The credentials as the credentials window gives them: refused before anything runs.
void TestCopyEngine::credentialsRefused()
{
    QFETCH(qint32, kind);
    QFETCH(QString, user);
    QFETCH(QString, box);

    CopyFixture copy;
    writeFile(copy.inHome(QStringLiteral("Documents/Docs/letter")), "letter\n");
    copy.addFolder(QStringLiteral("Docs"), QStringLiteral("Documents/Docs"));
    copy.host.index = kind;
    // A copy to another account goes to the account of the row.
    copy.host.list.rows = {{kind == DestKindUserAccount ? user : QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"),
                            QStringLiteral("127.0.0.1")}};
    copy.host.list.selected = 0;
    copy.engine.UserName = user;
    copy.engine.password = QStringLiteral("secret");
    // With Authed set, the engine takes the credentials as given, so the test gets past the point
    // where they would be asked for.
    copy.engine.Authed = true;

    QVERIFY(copy.copy(false));
    verifyEndedBeforeAnyRun(copy, {box});
    // The test had set the flag, so it was the refusal that took it back, and the next copy cannot
    // use the refused name unasked.
    QVERIFY(!copy.engine.Authed);
}

void TestCopyEngine::stopThenCopyAgain_data()
{
    QTest::addColumn<bool>("duringRealRun");
    QTest::newRow("before the first run") << false;
    QTest::newRow("during a real run") << true;
}

void TestCopyEngine::stopThenCopyAgain()
{
    QFETCH(bool, duringRealRun);

    CopyFixture copy;
    // Large files, quick to make: rsync reads their holes as zeros and writes them whole.
    for (int i = 0; i < 4; ++i) {
        QFile file(copy.inHome(QStringLiteral("Large/part %1.bin").arg(i)));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly));
        // Each file is 512 MiB and the four are 2 GiB together, so the real run is still busy when
        // the test stops it. Resizing only sets the length, and the test does not have to write
        // the data.
        QVERIFY(file.resize(qint64(512) << 20));
    }
    writeFile(copy.inHome(QStringLiteral("Small/a")), QByteArray(1000, 'a'));
    writeFile(copy.inHome(QStringLiteral("Small/b/c")), QByteArray(3000, 'c'));
    copy.addFolder(QStringLiteral("Large"), QStringLiteral("Large"));
    // Added but not ticked: it is meant for the second copy, which must take only this one.
    copy.addFolder(QStringLiteral("Small"), QStringLiteral("Small"), false);
    const QString backup = copy.addDestination(QStringLiteral("Backup"));

    copy.engine.LaunchCopy(false);
    pid_t run = 0;
    if (duringRealRun) {
        // ShellSync2 runs the real copies and DryShell the dry ones, so waiting for this one means
        // that the dry run is over.
        QTRY_VERIFY_WITH_TIMEOUT(copy.engine.ShellSync2.isRunning(), copyTimeout);
        // Read while rsync runs, since the number is needed after the stop. It also names the
        // process group, which takes in the helpers rsync starts.
        run = copy.engine.ShellSync2.processId();
    }
    // The Stop button.
    copy.engine.StatusIt(QString());
    // The status is set before the end of the copy, as FinSync finishes with the status it finds.
    // An empty one marks a stop by the user, neither success nor failure.
    copy.engine.FinSync(false);
    // Checked without turning the event loop: the engine must be free again as soon as FinSync
    // returns.
    QVERIFY(!copy.engine.Copying);
    QVERIFY(!copy.engine.DryShell.isRunning() && !copy.engine.ShellSync2.isRunning());
    if (run)
        QTRY_COMPARE(liveProcessesOfGroup(run), 0);
    QCOMPARE(copy.engine.StatusValue, QString());
    // Nothing of the stopped copy goes on: no step that was on its way runs.
    const qsizetype stoppedAt = copy.messages().size();
    // This wait is expected to run out: for 300 ms the event loop turns, and no further message
    // may come. A step queued before the stop would log something in that time.
    QVERIFY(!QTest::qWaitFor([&] { return copy.messages().size() > stoppedAt; }, 300));
    QCOMPARE(copy.messages().last(), QStringLiteral("Copy finished"));

    // The next copy starts afresh.
    copy.app.FolderToDo = {false, true};
    // The values of the stopped copy are dropped, so that the last check sees only those of the
    // second copy.
    copy.host.progressValues.clear();
    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(treeOf(backup + QStringLiteral("/Small")), treeOf(copy.inHome(QStringLiteral("Small"))));
    // Only the messages behind the stop belong to the second copy.
    const QStringList again = copy.messages().mid(stoppedAt);
    QCOMPARE(again.filter(QStringLiteral("Starting copying files for Large")), QStringList());
    // 1000 + 3000 = 4000 bytes. Had the sum of the stopped copy been carried over, the total would
    // be larger by the Large files; had the item itself been carried over, the line before would
    // fail.
    QCOMPARE(again.filter(QStringLiteral("Totalbytes to copy : ")), QStringList{QStringLiteral("Totalbytes to copy : 4000")});
    // The bar ends at its maximum before it is put away.
    const QList<qint32> &values = copy.host.progressValues;
    // The full scale is reached only when the bytes counted match the new total, so this also
    // shows that the count began at 0 again.
    QCOMPARE(values.mid(values.size() - 2), (QList<qint32>{ProgressScale, 0}));
}

void TestCopyEngine::failedCopy_data()
{
    QTest::addColumn<int>("problem"); // 1 a read-only destination, 2 an unreadable file
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("shown"); // beside the status
    // %1 is filled in later with the path of the backup, which is known only when the test runs.
    QTest::newRow("read-only destination folder")
        << 1 << QStringLiteral("Cannot create the folder %1/Docs: Permission denied") << QStringLiteral("Permission denied");
    // The dry run lists the file without reading it.
    QTest::newRow("unreadable file: the real run fails")
        << 2 << QStringLiteral("failed to open") << QStringLiteral("Permission denied");
}

void TestCopyEngine::failedCopy()
{
    QFETCH(int, problem);
    QFETCH(QString, reason);
    QFETCH(QString, shown);

    CopyFixture copy;
    writeFile(copy.inHome(QStringLiteral("Documents/Docs/letter")), "letter\n");
    copy.addFolder(QStringLiteral("Docs"), QStringLiteral("Documents/Docs"));
    const QString backup = copy.addDestination(QStringLiteral("Backup"));
    // The folder can still be listed and entered, but nothing can be made in it, so making the
    // item's folder fails.
    if (problem == 1)
        QVERIFY(QFile::setPermissions(backup, QFile::ReadOwner | QFile::ExeOwner));
    if (problem == 2) {
        writeFile(copy.inHome(QStringLiteral("Documents/Docs/secret")), "secret\n");
        // No rights at all: the owner may not read the file either, unless it is root, which is
        // why initTestCase insists on an ordinary account.
        QVERIFY(QFile::setPermissions(copy.inHome(QStringLiteral("Documents/Docs/secret")), {}));
    }

    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, copyFailed());
    // The reason shown to the user is the short cause alone. The full message with its path stays
    // in the log.
    QCOMPARE(copy.engine.FailureReason, shown);
    QCOMPARE(copy.notices, QStringList{failureNotice()});
    // rsync's own output is logged as it came, the engine's lines say why it ended.
    QVERIFY2(logText(copy.app).contains(reason.arg(backup)), qPrintable(logText(copy.app)));
    const QStringList messages = copy.messages();
    // rsync ends with status 23 when a part of the files could not be transferred. The row with
    // the read-only folder is let off, as it fails on making the folder.
    QVERIFY(messages.contains(QStringLiteral("rsync ended with exit status 23")) || problem == 1);
    QCOMPARE(messages.last(), QStringLiteral("Copy finished"));
    // A copy that goes through all its items logs this line after the last one, as
    // archiveAndRestore shows. Its absence means that the failure ended the copy early.
    QCOMPARE(messages.filter(QStringLiteral("Quit CopyAllLocal")), QStringList());
}

void TestCopyEngine::copyToComputer_data()
{
    QTest::addColumn<QString>("documents");
    QTest::newRow("blanks, quotes, a leading dash, a variable") << QStringLiteral("Mes Documents/-l'été \"x\" $HOME");
    // Not the home folder of that account there.
    QTest::newRow("named after another account's home")
        << QLatin1Char('~') + TestServices::setting("BRIVEL_TEST_OTHER_USER") + QStringLiteral("/Docs");
}

// The remote step, with the credentials given as the credentials window gives
// them, against the test sshd: the item lands at the same place below the
// remote home, and comes back.
void TestCopyEngine::copyToComputer()
{
    QFETCH(QString, documents);
    useTestSshd();
    // The checks in useTestSshd leave only that function, so the test has to look for a failure
    // itself before it goes on.
    if (QTest::currentTestFailed())
        return;
    // useTestSshd sets the variable as its last step, so leaving early above leaves nothing
    // behind. The guard clears it on each later way out, failed checks included, or the following
    // tests would inherit it.
    const auto unsetShell = qScopeGuard([] { qunsetenv("RSYNC_RSH"); });
    const QString account = TestServices::setting("BRIVEL_TEST_USER");
    // Taken from the account database, since sshd logs in to the account's real home and not to
    // the fixture's temporary one.
    const QString remoteHome = QString::fromLocal8Bit(getpwnam(qPrintable(account))->pw_dir);

    CopyFixture copy;
    writeFile(copy.inHome(documents + QStringLiteral("/a b.txt")), QByteArray(5000, 'b'));
    writeFile(copy.inHome(documents + QStringLiteral("/sub/it's")), "quote\n");
    copy.addFolder(QStringLiteral("Documents"), documents);
    copy.host.index = DestKindComputer;
    copy.host.list.rows = {{QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1")}};
    copy.host.list.selected = 0;
    const QString password = TestServices::setting("BRIVEL_TEST_PASSWORD");
    // Called before each copy, because the engine forgets the password when a copy ends.
    const auto giveCredentials = [&] {
        copy.engine.UserName = account;
        copy.engine.password = password;
        copy.engine.Authed = true;
    };
    const QString remote = remoteHome + QLatin1Char('/') + documents;
    const QString remoteTop = remoteHome + QLatin1Char('/') + documents.section(QLatin1Char('/'), 0, 0);
    // Removes what an earlier, broken-off run may have left in the real home. The top folder alone
    // is enough, such as "Mes Documents", as everything else lies below it.
    QDir(remoteTop).removeRecursively();

    giveCredentials();
    // Checked between giving the password and starting the copy: from the moment the engine holds
    // a password, the process may not leave a memory dump with it.
    QVERIFY(!ProcessDumps::isDumpable());
    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    // Forgotten at the end of the copy, the password no longer keeps the process from dumping.
    QVERIFY(ProcessDumps::isDumpable());
    // This is also why giveCredentials is called again before the next copy.
    QCOMPARE(copy.engine.password.text(), QString());
    QCOMPARE(copy.app.IP, QStringLiteral("127.0.0.1"));
    QCOMPARE(treeOf(remote), treeOf(copy.inHome(documents)));

    // The local folder goes first, so that what is found afterwards can only have come from the
    // other side.
    QVERIFY(QDir(copy.inHome(documents)).removeRecursively());
    giveCredentials();
    QVERIFY(copy.copy(true, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(treeOf(copy.inHome(documents)), treeOf(remote));
    // Each run logs in for itself: two copies with a dry and a real run each send the password
    // four times.
    QCOMPARE(copy.messages().filter(QStringLiteral("Sending password")).size(), 4);
    QCOMPARE(copy.questions, QStringList());

    // A Receive that would delete a file made here since asks first; Cancel keeps it.
    writeFile(copy.inHome(documents + QStringLiteral("/made here.txt")), "mine\n");
    copy.goOn = false;
    giveCredentials();
    QVERIFY(copy.copy(true, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCanceledStr());
    QCOMPARE(copy.questions.size(), 1);
    QVERIFY2(copy.questions[0].contains(QLatin1String("Files to delete: 1\nFolders to delete: 0\n\n")),
             qPrintable(copy.questions[0]));
    // The name has to stand on a line of its own, as one entry of the list and not as a part of
    // another path.
    QVERIFY2(copy.questions[0].contains(QLatin1String("\nmade here.txt\n")), qPrintable(copy.questions[0]));
    QCOMPARE(readFile(copy.inHome(documents + QStringLiteral("/made here.txt"))), QByteArray("mine\n"));
    // Looked for after three copies, so it covers the sending of the password as well as a
    // cancelled copy.
    QVERIFY(!logText(copy.app).contains(password));
    QDir(remoteTop).removeRecursively();
}

void TestCopyEngine::useTestSshd()
{
    const QString port = TestServices::setting("BRIVEL_TEST_SSH_PORT");
    // An empty port means that the test server did not start, and the message carries the reason
    // it left behind.
    QVERIFY2(!port.isEmpty(), TestServices::whyMissing("the OpenSSH server on 127.0.0.1", "BRIVEL_TEST_SSH_ERROR").constData());
    // rsync takes its remote shell from this variable, and the runs inherit it from this process.
    // With its own list of known hosts and strict checking, ssh does not ask about the server's
    // key, a question that would stop the copy.
    qputenv("RSYNC_RSH", QStringLiteral("ssh -p %1 -o UserKnownHostsFile=%2 -o StrictHostKeyChecking=yes")
                             .arg(port, TestServices::setting("BRIVEL_TEST_SSH_KNOWN_HOSTS"))
                             .toUtf8());
}

void TestCopyEngine::wildcardsInRemotePaths_data()
{
    QTest::addColumn<qint32>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("decoy"); // a sibling the name reads as when its wildcards expand
    // Two kinds of destination with three names each make six rows. The kind is part of the row's
    // name, because names of rows should differ.
    for (const qint32 kind : {DestKindComputer, DestKindUserAccount}) {
        const char *where = kind == DestKindComputer ? "computer" : "account";
        QTest::addRow("%s, a star", where) << kind << QStringLiteral("Docs *") << QStringLiteral("Docs old");
        // The brackets stand for one character out of 2, 0, 1 and 9, so as a pattern the name fits
        // "Photos 2" but not itself. The star and the question mark of the other rows fit the item
        // and its sibling alike.
        QTest::addRow("%s, brackets", where) << kind << QStringLiteral("Photos [2019]") << QStringLiteral("Photos 2");
        QTest::addRow("%s, a question mark", where) << kind << QStringLiteral("a?b") << QStringLiteral("axb");
    }
}

// An item whose name holds wildcards, beside a sibling they would match, sent
// to a computer over the test sshd or to the other test account through sudo,
// and received back: each side's sibling stays as it was, and the item is the
// item itself.
void TestCopyEngine::wildcardsInRemotePaths()
{
    QFETCH(qint32, kind);
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    if (kind == DestKindComputer)
        useTestSshd();
    if (QTest::currentTestFailed())
        return;
    const auto unsetShell = qScopeGuard([] { qunsetenv("RSYNC_RSH"); });
    // A computer is reached as the account the test runs as, the account kind as the second one.
    const QString account = TestServices::setting(kind == DestKindComputer ? "BRIVEL_TEST_USER" : "BRIVEL_TEST_OTHER_USER");
    QVERIFY2(!account.isEmpty(), TestServices::whyMissing("the test accounts", "BRIVEL_TEST_SUDO_ERROR").constData());
    const QString remote = QString::fromLocal8Bit(getpwnam(qPrintable(account))->pw_dir) + QStringLiteral("/Wildcards");

    CopyFixture copy;
    const QString local = copy.inHome(QStringLiteral("Wildcards"));
    copy.host.index = kind;
    copy.host.list.rows = {{kind == DestKindComputer ? QStringLiteral("127.0.0.1") : account,
                            QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1")}};
    copy.host.list.selected = 0;
    const auto copyOnly = [&](const QString &item, bool back) {
        // The tables are replaced and not added to, so each copy takes exactly one item, and the
        // sibling is touched only if its name is matched by mistake.
        copy.app.FolderName = {item};
        copy.app.FolderFinPath = {QStringLiteral("Wildcards/") + item};
        copy.app.FolderToDo = {true};
        copy.engine.UserName = account;
        copy.engine.password = TestServices::setting("BRIVEL_TEST_PASSWORD");
        copy.engine.Authed = true;
        // A check that fails in here leaves only the lambda. The test goes on but stays marked as
        // failed.
        QVERIFY(copy.copy(back, copyTimeout));
        QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    };
    // The sibling there holds "theirs", the one here "mine".
    writeFile(local + QLatin1Char('/') + decoy + QStringLiteral("/theirs"), "theirs\n");
    // The sibling is sent before the local one is changed. From then on the two sides hold
    // different files, so a copy that took the sibling along would be seen in either direction.
    copyOnly(decoy, false);
    QVERIFY(QFile::remove(local + QLatin1Char('/') + decoy + QStringLiteral("/theirs")));
    writeFile(local + QLatin1Char('/') + decoy + QStringLiteral("/mine"), "mine\n");
    writeFile(local + QLatin1Char('/') + name + QStringLiteral("/item file"), "item\n");
    // Only where the remote folder belongs to the account of the test can it be removed
    // afterwards.
    const auto cleanRemote = qScopeGuard([&] {
        if (kind == DestKindComputer)
            QDir(remote).removeRecursively();
    });

    copyOnly(name, false);
    QCOMPARE(filesOf(remote + QLatin1Char('/') + name), filesOf(local + QLatin1Char('/') + name));
    // Had the name been expanded on the way out, the mirror would have put "mine" here and deleted
    // "theirs".
    QCOMPARE(filesOf(remote + QLatin1Char('/') + decoy).keys(), QStringList{QStringLiteral("theirs")});

    // Gone before the copy back, so that the item must be made anew from the other side.
    QVERIFY(QDir(local + QLatin1Char('/') + name).removeRecursively());
    copyOnly(name, true);
    QCOMPARE(filesOf(local + QLatin1Char('/') + name).keys(), QStringList{QStringLiteral("item file")});
    QCOMPARE(filesOf(local + QLatin1Char('/') + decoy).keys(), QStringList{QStringLiteral("mine")});
    const QStringList entries = QDir(local).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Exactly two entries: a name expanded or escaped once too often would have left a third one.
    QCOMPARE(QSet<QString>(entries.cbegin(), entries.cend()), (QSet<QString>{decoy, name}));
}

void TestCopyEngine::linkedSource_data()
{
    missingSourceRefused_data(); // every kind of destination
}

// A ticked source that is a link to a folder is copied as that folder, over
// the earlier backup there, and a copy back fills the folder it leads to, the
// link kept.
void TestCopyEngine::linkedSource()
{
    QFETCH(qint32, kind);
    if (kind == DestKindComputer)
        useTestSshd();
    if (QTest::currentTestFailed())
        return;
    const auto unsetShell = qScopeGuard([] { qunsetenv("RSYNC_RSH"); });
    const QString account = TestServices::setting(kind == DestKindUserAccount ? "BRIVEL_TEST_OTHER_USER" : "BRIVEL_TEST_USER");
    QVERIFY2(!account.isEmpty(), TestServices::whyMissing("the test accounts", "BRIVEL_TEST_SUDO_ERROR").constData());

    CopyFixture copy;
    // The time makes the name new for each run. Files in the other account's home stay there, and
    // a fixed name would meet those of the run before.
    const QString top = QStringLiteral("Linked %1").arg(QDateTime::currentMSecsSinceEpoch());
    const QString folder = copy.inHome(QStringLiteral("Elsewhere/Docs"));
    writeFile(folder + QStringLiteral("/letter"), "new letter\n");
    writeFile(folder + QStringLiteral("/sub/note"), "note\n");
    const QString link = copy.inHome(top + QStringLiteral("/Docs"));
    QVERIFY(QDir().mkpath(QFileInfo(link).path()));
    // The ticked item is this link, while the files lie in Elsewhere/Docs. Copied as a link, it
    // would leave a backup without content.
    QVERIFY(QFile::link(folder, link));
    copy.addFolder(QStringLiteral("Docs"), top + QStringLiteral("/Docs"));
    QString target;
    if (kind == DestKindFolder) {
        target = copy.addDestination(QStringLiteral("Backup")) + QStringLiteral("/Docs");
    } else {
        // Below the remote home the item keeps its whole path, while a destination folder takes
        // only the last part of it.
        target = QString::fromLocal8Bit(getpwnam(qPrintable(account))->pw_dir) + QLatin1Char('/') + top + QStringLiteral("/Docs");
        copy.host.index = kind;
        copy.host.list.rows = {{kind == DestKindComputer ? QStringLiteral("127.0.0.1") : account,
                                QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1")}};
        copy.host.list.selected = 0;
    }
    // The guard looks at `target` when it runs. It removes the folder above the item, which was
    // made for this test alone.
    const auto cleanRemote = qScopeGuard([&] {
        if (kind == DestKindComputer)
            QDir(QFileInfo(target).path()).removeRecursively();
    });
    const auto copyOnce = [&](bool back) {
        copy.engine.UserName = account;
        copy.engine.password = TestServices::setting("BRIVEL_TEST_PASSWORD");
        copy.engine.Authed = true;
        QVERIFY(copy.copy(back, copyTimeout));
        QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    };
    if (kind != DestKindUserAccount) { // the earlier backup there, which the other account's home does not let us make
        writeFile(target + QStringLiteral("/letter"), "old letter\n");
        // Two days back makes the earlier backup older than the new letter. Were it newer, rsync
        // -u would keep it and the archive would seem to have failed.
        setModified(target + QStringLiteral("/letter"), -2);
    }

    copyOnce(false);
    // Checked apart from the content, which would look the same if the target had become a link to
    // the source.
    QVERIFY(!QFileInfo(target).isSymLink());
    QCOMPARE(filesOf(target), filesOf(folder));
    if (kind == DestKindUserAccount)
        return; // the files there are the other account's: this one can neither add nor remove any

    writeFile(target + QStringLiteral("/from there"), "theirs\n");
    copyOnce(true);
    QVERIFY(QFileInfo(link).isSymLink());
    // The copy back went through the link into its folder. A link replaced by a folder of its own
    // would have left Elsewhere/Docs without the new file.
    QCOMPARE(QFileInfo(link).symLinkTarget(), folder);
    QCOMPARE(readFile(folder + QStringLiteral("/from there")), QByteArray("theirs\n"));
    QCOMPARE(filesOf(folder), filesOf(target));
}

void TestCopyEngine::namesNeverDecide_data()
{
    QTest::addColumn<QString>("name");
    // rsync begins its own error lines with these words, and it lists a file's name at the start
    // of a line too.
    QTest::newRow("a file named like an error") << QStringLiteral("rsync error: nothing wrong.txt");
    QTest::newRow("a file named like a size") << QStringLiteral("total size is 900000000000");
    // The closest case: the name has the full shape of rsync's closing line, down to the two
    // blanks.
    QTest::newRow("a file named like the summary") << QStringLiteral("total size is 900000000000  speedup is 1.00");
}

// A file's name, listed by rsync among the files it copies, neither fails the
// copy nor becomes its size.
void TestCopyEngine::namesNeverDecide()
{
    QFETCH(QString, name);
    CopyFixture copy;
    writeFile(copy.inHome(QStringLiteral("Documents/Docs/") + name), QByteArray(1000, 'n'));
    writeFile(copy.inHome(QStringLiteral("Documents/Docs/letter")), QByteArray(3000, 'l'));
    copy.addFolder(QStringLiteral("Docs"), QStringLiteral("Documents/Docs"));
    const QString backup = copy.addDestination(QStringLiteral("Backup"));

    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(readFile(backup + QStringLiteral("/Docs/") + name), QByteArray(1000, 'n'));
    // 1000 + 3000 = 4000. Had the name been read as the summary, the total would be the number in
    // it.
    QVERIFY(copy.messages().contains(QStringLiteral("Totalbytes to copy : 4000")));
    // The bar reached its end.
    const QList<qint32> &values = copy.host.progressValues;
    // Against a total of 900000000000 the 4000 bytes would have left the bar near 0, so this
    // covers the names that look like a size.
    QCOMPARE(values.mid(values.size() - 2), (QList<qint32>{ProgressScale, 0}));
}

// The password "Documents" and an item Documents: the log tells of the item as
// it is, and only output that is the password alone is masked.
void TestCopyEngine::passwordMaskedOnlyAlone()
{
    CopyFixture copy;
    // Inside the item the file's path is just "Documents", so rsync's line for it is the password
    // and nothing else.
    writeFile(copy.inHome(QStringLiteral("Documents/Documents")), "a file of the password's name\n");
    writeFile(copy.inHome(QStringLiteral("Documents/My Documents.txt")), "letter\n");
    copy.addFolder(QStringLiteral("Documents"), QStringLiteral("Documents"));
    copy.addDestination(QStringLiteral("Backup"));
    // A copy to a folder needs no password, but the one set here is still kept out of the output.
    copy.engine.password = QStringLiteral("Documents");

    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    const QStringList messages = copy.messages();
    QVERIFY(messages.contains(QStringLiteral("Starting copying files for Documents")));
    // The path holds the password as one of its parts and must stay readable, or the logged
    // command would be of no use.
    QVERIFY(!messages.filter(QStringLiteral("The command is: ")).filter(QStringLiteral("/Documents/")).isEmpty());
    QVERIFY(logText(copy.app).contains(QStringLiteral("\nMy Documents.txt\r")));
    // The mask has eight stars for a password of nine letters, so it does not tell the length.
    QVERIFY(logText(copy.app).contains(QStringLiteral("\n********\r")));
    QVERIFY(!logText(copy.app).contains(QStringLiteral("\nDocuments\r")));
}

// A real run's whole output, longer than a block of the kept output and than
// a slice of the log, is logged once more at its end between blank lines,
// whole where blocks and slices meet, before the lines that follow it.
void TestCopyEngine::wholeOutputLoggedOnceMore()
{
    CopyFixture copy;
    const QString name = QStringLiteral("a file of the copy %1.txt");
    // Enough names to make the output longer than a slice of the log, which is checked below. They
    // are spread over twelve folders of a thousand files each.
    const int files = 12000;
    for (int n = 0; n < files; ++n)
        writeFile(copy.inHome(QStringLiteral("Documents/Docs/%1/").arg(n / 1000) + name.arg(n)), "x");
    copy.addFolder(QStringLiteral("Docs"), QStringLiteral("Documents/Docs"));
    copy.addDestination(QStringLiteral("Backup"));

    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    // The end of the copy and the end of the writing are two moments: after a long output the last
    // lines may still be on their way to the file.
    QTRY_VERIFY(logText(copy.app).endsWith(QStringLiteral(": Copy finished\r")));
    const QString log = logText(copy.app);
    const QString gap = QStringLiteral(": \r\r\r");
    // The last such gap opens the repeated output, since what rsync wrote while it ran was logged
    // before. The gap is the end of a time stamp with an empty message and the blank lines behind
    // it.
    const qsizetype start = log.lastIndexOf(gap);
    QVERIFY(start > 0);
    // The search starts behind the opening gap, so that its own line ends cannot be taken for the
    // closing ones.
    const qsizetype end = log.indexOf(QStringLiteral("\r\r\r\r"), start + gap.size());
    QVERIFY(end > start);
    const QString output = log.mid(start + gap.size(), end - start - gap.size());
    // Makes sure that the output really crosses from one slice into the next. With a larger slice
    // the test would pass without testing that.
    QVERIFY2(output.toUtf8().size() > App::logSliceBytes, qPrintable(QString::number(output.size())));
    QVERIFY(output.startsWith(QStringLiteral("sending incremental file list\r\n")));
    QSet<QString> listed;
    // Lines end with CR and LF, so after a split at each CR a file's record begins with the LF:
    // "\n3/a file of the copy 3512.txt". Progress records have no LF in front and are passed over.
    for (const QStringView record : QStringView(output).tokenize(QLatin1Char('\r'))) {
        if (record.startsWith(QLatin1Char('\n')) && record.endsWith(QLatin1String(".txt")))
            listed.insert(record.mid(record.lastIndexOf(QLatin1Char('/')) + 1).toString());
    }
    // A name cut where two slices meet would either be missing or add a wrong entry, and the
    // number or the loop below would show it.
    QCOMPARE(listed.size(), files);
    for (int n = 0; n < files; ++n)
        QVERIFY2(listed.contains(name.arg(n)), qPrintable(name.arg(n)));
    // Behind the four line ends comes a time stamp of 19 characters and then these 17, so 40 are
    // enough to hold both and too few to reach far into later lines.
    QVERIFY(log.mid(end + 4, 40).contains(QStringLiteral(": Copy completed\r")));
}

// Stopped while a large file is on its way, an archive has deleted nothing of
// the backup yet; a whole archive still mirrors.
void TestCopyEngine::stoppedCopyKeepsOldFiles()
{
    CopyFixture copy;
    QFile large(copy.inHome(QStringLiteral("Large/a large file.bin")));
    QVERIFY(QDir().mkpath(QFileInfo(large).path()) && large.open(QIODevice::WriteOnly));
    // One GiB without written data: quick to make, but long enough on its way to be stopped in the
    // middle.
    QVERIFY(large.resize(qint64(1) << 30));
    large.close();
    copy.addFolder(QStringLiteral("Large"), QStringLiteral("Large"));
    const QString backup = copy.addDestination(QStringLiteral("Backup"));
    // Neither old file exists in the source, so a copy that is carried through has to delete both.
    writeFile(backup + QStringLiteral("/Large/an old file"), "old\n");
    writeFile(backup + QStringLiteral("/Large/old folder/another"), "old\n");

    copy.engine.LaunchCopy(false);
    // The large file is being written there.
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(backup + QStringLiteral("/Large"))
                                  .entryList({QStringLiteral(".a large file.bin.*")}, QDir::Files | QDir::Hidden)
                                  .isEmpty(),
                             copyTimeout);
    copy.engine.StatusIt(QString());
    // Stopped while the hidden temporary file exists. rsync gives it its real name only when the
    // large file is complete, so the transfer is still going on.
    copy.engine.FinSync(false);
    // Deletions have to wait until the files are transferred. Done first, they would cost a
    // stopped archive its old files before the new ones had arrived.
    QCOMPARE(readFile(backup + QStringLiteral("/Large/an old file")), QByteArray("old\n"));
    QCOMPARE(readFile(backup + QStringLiteral("/Large/old folder/another")), QByteArray("old\n"));

    // The fixture agrees to whatever is asked, so a question about the old files does not hold up
    // this copy.
    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    // Hidden entries are listed too, so a temporary file left by the stopped run would also be
    // found here.
    QCOMPARE(QDir(backup + QStringLiteral("/Large")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("a large file.bin")});
}

// Runs without a QApplication. That works because the fake host makes its widget only when asked
// for it.
QTEST_GUILESS_MAIN(TestCopyEngine)
#include "tst_copyengine.moc"
