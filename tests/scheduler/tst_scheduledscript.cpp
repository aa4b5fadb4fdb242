// The script of a scheduled profile: its text, and what it does when /bin/sh
// runs it: the copies made by the real rsync, the block appended to the
// day's log, the notification at the end.

#include "AgentRegeneration.h"
#include "DestinationLock.h"
#include "DiskIdentity.h"
#include "FolderReference.h"
#include "LogFolder.h"
#include "ScheduledCopyScript.h"
#include "StandartMethods.h"
#include "Strings.h"

#include "ScheduleFixture.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>

using namespace StandartMethods;

namespace {

class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList received; // "application|icon|desktop entry|summary|body" per notification

public slots:
    // The parameter types follow the Notify call of the desktop notification standard, because
    // D-Bus finds the slot by its signature; the replaced id, the actions and the timeout are
    // accepted and dropped. The returned id is the new length of the list, so it starts at 1: the
    // standard does not allow 0.
    uint Notify(const QString &application, uint, const QString &icon, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &hints, int)
    {
        received.append(QStringList{application, icon, hints.value(QStringLiteral("desktop-entry")).toString(),
                                    summary, body}
                            .join(QLatin1Char('|')));
        return uint(received.size());
    }
};

// The notification service on the private session bus, for as long as the
// object lives.
struct NotificationService
{
    NotificationService()
    {
        QVERIFY2(bus.isConnected(), "no D-Bus session bus: run the tests through tests/support/with-services");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("gdbus")).isEmpty(),
                 "gdbus is missing: install the package libglib2.0-bin (scripts/deps)");
        // The object is registered before the name, so whoever finds the service under its name
        // also finds the object that answers.
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }
    ~NotificationService()
    {
        // Name and object are both given back, because the session bus connection is shared by the
        // whole process and the next test registers the same two again.
        bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    NotificationServer server;
};

// A folder profile: two application entries, one folder entry, all three
// holding files; its destination folder exists.
struct FolderProfile
{
    explicit FolderProfile(const TestHome &home)
        : destination(home.home() + QStringLiteral("/Backup disk"))
    {
        writeFile(home.home() + QStringLiteral("/Library/Mail/inbox"), "mail");
        writeFile(home.home() + QStringLiteral("/Library/Preferences/com.x.plist"), "prefs");
        // Two blanks in a row, pattern characters and a blank in the folder's name: an unquoted
        // use of the path or of rsync's output in the shell would split, squeeze or expand it.
        writeFile(home.home() + QStringLiteral("/Documents/My files/a  *?[x].txt"), "text");
        QDir().mkpath(destination);
        // Backslashes separate the entries. The two application entries come first and the folder
        // last, so the script numbers them cmd0 for Mail, cmd1 for com.x.plist and cmd2 for My
        // files.
        addProfile({.name = QStringLiteral("Daily"),
                    .kind = 1,
                    .dest = QStringLiteral("Backup disk\\") + Code(FolderReference::save(destination)),
                    .appsPath = QStringLiteral("Library/Mail\\Library/Preferences/com.x.plist"),
                    .foldersPath = QStringLiteral("Documents/My files")});
    }
    QString destination;
};

// The folder profile's script, written in a fresh home.
struct DailyScript
{
    // The body runs after the members below are built, so the profile is already added and its
    // files exist when the script of profile 0 is generated.
    explicit DailyScript(bool notifier)
    {
        // Set before the generation, since this flag decides whether the script's text gets a
        // notification at all.
        scene.app.GrowlInstalled = notifier;
        written = AgentRegeneration(scene.app).GenerateShFile(0, path);
    }

    // The order of these members matters: the profile and the path are both made from the scene's
    // home, and members are built in the order in which they are declared.
    Scene scene;
    const FolderProfile profile{scene.home};
    const QString path = scene.home.home() + QStringLiteral("/Daily.sh");
    bool written = false;
};

// The expected gdbus command. Its arguments are values in GVariant text, so strings carry double
// quotes inside the shell's single quotes, and the '\'' sequences put single quotes around
// desktop-entry. The -- before them keeps the final -1 from being read as an option. The body goes
// in unescaped, so pass only text without quotes or backslashes.
QString notify(const QString &body)
{
    return QStringLiteral("gdbus call --session --dest org.freedesktop.Notifications "
                          "--object-path /org/freedesktop/Notifications "
                          "--method org.freedesktop.Notifications.Notify -- "
                          "'\"Brivel\"' '0' '\"com.pertwick.brivel\"' '\"Brivel\"' '\"%1\"' '[]' "
                          "'{'\\''desktop-entry'\\'': <\"com.pertwick.brivel\">}' '-1' >/dev/null")
        .arg(body);
}

// Gives the lock key of a folder destination from its kind and root alone, so a test can hold the
// very lock that the generated script asks for.
QString folderKey(const QString &folder)
{
    RsyncRun destination;
    destination.kind = 1;
    destination.destinationRoot = folder;
    return DestinationLock::keyOf(destination);
}

// Some process waits for the lock of `key`: the kernel lists its request as
// blocked, "-> FLOCK ... <major>:<minor>:<inode> ...".
bool waitsOnLock(const QString &key)
{
    struct stat lock = {};
    QFile locks(QStringLiteral("/proc/locks"));
    // The lock file may not exist until the script has made it. That counts as not waiting yet, so
    // callers can simply ask again.
    if (::stat(QFile::encodeName(DestinationLock::filePath(key)).constData(), &lock) != 0
        || !locks.open(QIODevice::ReadOnly))
        return false;
    // The colon before and the blank after make the whole number match: inode 12 gives ":12 ",
    // which is found neither in ":112 " nor in ":123 ".
    const QByteArray inode = ':' + QByteArray::number(quint64(lock.st_ino)) + ' ';
    for (const QByteArray &line : locks.readAll().split('\n')) {
        // The arrow marks a blocked request. The line of the process that holds the lock has the
        // same inode but no arrow, so the holder is not taken for a waiter.
        if (line.contains("-> FLOCK") && line.contains(inode))
            return true;
    }
    return false;
}

QString todaysLog()
{
    return LogFolder() + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// Runs the script to its end and gives its exit code; the notification
// service answers from this test's event loop meanwhile.
int runScript(const QString &script)
{
    QProcess shell;
    shell.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    shell.start(QStringLiteral("/bin/sh"), {script});
    // Waiting this way keeps the event loop turning. A blocking wait would leave the script's
    // gdbus call without an answer from the service in this process.
    if (!QTest::qWaitFor([&shell] { return shell.state() == QProcess::NotRunning; }, 60000))
        return -1;
    // A shell ended by a signal gives -1, as does one that outlasts the minute, so neither can
    // pass for the 0 or 1 that the tests expect.
    return shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1;
}

} // namespace

class TestScheduledScript : public QObject
{
    Q_OBJECT

private slots:
    void theScriptsText_data()
    {
        QTest::addColumn<bool>("notifier");
        QTest::addColumn<QString>("end");
        // As the script's last command, this test sets its exit code: 0 while failed is empty, 1
        // once any step has set it.
        const QString failsWhenSkipped = QStringLiteral("[ -z \"$failed\" ]\n");
        QTest::newRow("no notifier") << false << failsWhenSkipped;
        // The notification comes before the final test, so the exit code tells of the copies and
        // not of whether gdbus succeeded.
        QTest::newRow("notifier") << true
                                  << "if [ -n \"$failed\" ]; then " + notify("Some errors occured. Please check log file for more information.")
                                         + "; else " + notify("Copy Completed") + "; fi\n" + failsWhenSkipped;
    }

    // Compares the whole script with a text built from the fixture's own paths, so a change in
    // wording, quoting or order shows up here.
    void theScriptsText()
    {
        QFETCH(bool, notifier);
        QFETCH(QString, end);
        const DailyScript daily(notifier);
        QVERIFY(daily.written);
        const QString &script = daily.path;

        // Ends with an opening quote on purpose: each use below appends the home folder and the
        // source path, then closes the quote.
        const QString rsync = QStringLiteral("'") + daily.scene.app.MyResourcesFolder
            + QStringLiteral("/rsync' '--delete-delay' '-Hauv' '--force' '--progress' '");
        const QString h = daily.scene.home.home();
        const QString d = daily.profile.destination;
        // Each entry runs while the folder is on the disk it is on now.
        const std::optional<DiskIdentity> disk = DiskIdentity::of(d);
        QVERIFY(disk);
        // Builds the disk check of entry n. The shell takes the first line that brivel_disk prints
        // for the destination and compares it with the identity noted at generation; a different
        // disk, or none, stores the message in cmd<n> and sets failed.
        const auto onDisk = [&](int n) {
            return "elif ! [ \"$(brivel_disk '" + d + "' | sed -n 1p)\" = '" + disk->identity + "' ]; then cmd"
                + QString::number(n) + "='Nothing was copied: the folder \"Backup disk\" is not on the disk \""
                + disk->name + "\" of its last copy. Is \"" + disk->name + "\" connected?'; failed=1; ";
        };
        // In double quotes, unlike the paths, because the shell must expand it at run time: the
        // runtime folder if it is set, else a folder under /tmp named after the user.
        const QString locks = QStringLiteral("\"${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -un)}/brivel-copies\"");
        RsyncRun destination;
        destination.kind = 1;
        destination.destinationRoot = d;
        const QString lock = DestinationLock::fileName(DestinationLock::keyOf(destination));
        // Each entry checks its source, then the destination folder, then the disk, and copies
        // only if all three hold. Folders are searched for anything that is not a folder and end
        // in a slash for rsync; the single file is tested with -s and has none. Descriptor 9 holds
        // the lock, and 9>&- closes it for rsync so that no child keeps it. The wait of 900
        // seconds is the 15 minutes of the message. Status 24, source files that vanished during
        // the copy, is no failure. In printf, %b turns \n into line breaks in the frame, while %s
        // leaves the output as it is.
        QCOMPARE(QString::fromUtf8(readFile(script)),
                 "#!/bin/sh\n"
                 "date=$(date +%F)\n"
                 "str=\"\\n\\n\\nStarting scheduled copy :\"$(date)\"\\n\"\n"
                 "failed=\n"
                 + DiskIdentity::shellFunction()
                 + "locked=\n"
                 "(umask 077 && mkdir -p " + locks + ") 2>/dev/null\n"
                 "{ if flock -w 900 9; then locked=1\n"
                 "if ! [ -n \"$(find -H '" + h + "/Library/Mail' -mindepth 1 ! -type d -print -quit 2>/dev/null)\" ]; "
                 "then cmd0='Skipped \"Mail\": its source " + h + "/Library/Mail is missing or empty, so its copy was left as it was.'; failed=1; "
                 "elif ! [ -d '" + d + "' ]; "
                 "then cmd0='Skipped \"Mail\": its destination folder " + d + " is missing, so nothing was copied there.'; failed=1; "
                 + onDisk(0) +
                 "else cmd0=$(" + rsync + h + "/Library/Mail/' '" + d + "/Mail/' 2>&1 9>&-) || [ $? -eq 24 ] || failed=1; fi\n"
                 "if ! [ -s '" + h + "/Library/Preferences/com.x.plist' ]; "
                 "then cmd1='Skipped \"com.x.plist\": its source " + h + "/Library/Preferences/com.x.plist is missing or empty, so its copy was left as it was.'; failed=1; "
                 "elif ! [ -d '" + d + "' ]; "
                 "then cmd1='Skipped \"com.x.plist\": its destination folder " + d + " is missing, so nothing was copied there.'; failed=1; "
                 + onDisk(1) +
                 "else cmd1=$(" + rsync + h + "/Library/Preferences/com.x.plist' '" + d + "/com.x.plist' 2>&1 9>&-) || [ $? -eq 24 ] || failed=1; fi\n"
                 "if ! [ -n \"$(find -H '" + h + "/Documents/My files' -mindepth 1 ! -type d -print -quit 2>/dev/null)\" ]; "
                 "then cmd2='Skipped \"My files\": its source " + h + "/Documents/My files is missing or empty, so its copy was left as it was.'; failed=1; "
                 "elif ! [ -d '" + d + "' ]; "
                 "then cmd2='Skipped \"My files\": its destination folder " + d + " is missing, so nothing was copied there.'; failed=1; "
                 + onDisk(2) +
                 "else cmd2=$(" + rsync + h + "/Documents/My files/' '" + d + "/My files/' 2>&1 9>&-) || [ $? -eq 24 ] || failed=1; fi\n"
                 "fi; } 9>>" + locks + "/'" + lock + "'\n"
                 "if [ -z \"$locked\" ]; then cmd0='Skipped the scheduled copy: a copy to Backup disk was still "
                 "running after 15 minutes, so nothing was copied.'; failed=1; fi\n"
                 "str2=\"\\nScheduled copy finished :\"$(date)\n"
                 "printf '%b%s\\n%s\\n%s%b\\n' \"$str\" \"$cmd0\" \"$cmd1\" \"$cmd2\" \"$str2\" >>'"
                     + LogFolder() + "/'\"$date\"\n"
                 + end);
        // Qt's User flags tell what the current user may do, which depends on who runs the test,
        // so they are masked out. What remains is mode 0755.
        QCOMPARE(QFileInfo(script).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                     | QFile::ReadOther | QFile::ExeOther);
    }

    // Run for real: the copies are made, and the block goes to the end of
    // the day's log, the earlier bytes untouched; a missing log is created.
    void theScriptCopiesAndLogs_data()
    {
        QTest::addColumn<QByteArray>("earlier");
        // Carriage return, tabs, double blanks, a literal \n and pattern characters: bytes that
        // would change if the script passed the old log through the shell instead of appending to
        // it.
        QTest::newRow("earlier lines") << QByteArray("Opened : x\r  two  blanks\t\ttabs\n\\n back\\slash * ? [a]\r\n\n");
        QTest::newRow("no log yet") << QByteArray();
    }

    void theScriptCopiesAndLogs()
    {
        QFETCH(QByteArray, earlier);
        NotificationService service;
        const DailyScript daily(true);
        QVERIFY(daily.written);
        const QString &script = daily.path;
        // Drops the log of an earlier row or test of the same day, so the row without a log really
        // starts with none.
        QFile::remove(todaysLog());
        if (!earlier.isEmpty())
            writeFile(todaysLog(), earlier);

        QCOMPARE(runScript(script), 0);

        QCOMPARE(readFile(daily.profile.destination + QStringLiteral("/Mail/inbox")), QByteArray("mail"));
        QCOMPARE(readFile(daily.profile.destination + QStringLiteral("/com.x.plist")), QByteArray("prefs"));
        QCOMPARE(readFile(daily.profile.destination + QStringLiteral("/My files/a  *?[x].txt")), QByteArray("text"));

        const QByteArray log = readFile(todaysLog());
        QVERIFY(log.startsWith(earlier));
        // Three rsync outputs in the order of the entries, with one line break between them. Each
        // group is matched lazily, so it can end at its own "speedup is" line instead of running
        // on to the last one.
        static const QRegularExpression block(
            QStringLiteral("^\n\n\nStarting scheduled copy :[^\n]+\n"
                           "(sending incremental file list\n.*?speedup is [0-9.]+)\n"
                           "(sending incremental file list\n.*?speedup is [0-9.]+)\n"
                           "(sending incremental file list\n.*?speedup is [0-9.]+)\n"
                           "Scheduled copy finished :[^\n]+\n$"),
            QRegularExpression::DotMatchesEverythingOption);
        // Cuts off the earlier bytes, so that the pattern's start anchor falls exactly where the
        // new block begins.
        const QString added = QString::fromUtf8(log.mid(earlier.size()));
        const QRegularExpressionMatch match = block.match(added);
        QVERIFY2(match.hasMatch(), qPrintable(added));
        QVERIFY(match.captured(1).contains(QLatin1String("\ninbox\n")));
        QVERIFY(match.captured(2).contains(QLatin1String("\ncom.x.plist\n")));
        // Blanks and pattern characters of the output are kept as they are.
        QVERIFY2(match.captured(3).contains(QLatin1String("\na  *?[x].txt\n")), qPrintable(match.captured(3)));
        QVERIFY(match.captured(3).contains(QLatin1String(" bytes  received ")));
        // Other tests on the shared session bus may notify meanwhile.
        QVERIFY2(service.server.received.contains(
                     QStringLiteral("Brivel|com.pertwick.brivel|com.pertwick.brivel|Brivel|Copy Completed")),
                 qPrintable(service.server.received.join(QLatin1Char('\n'))));
    }

    // An unmounted disk leaves a missing or empty source: its backup stays as
    // it was, the log says why, and the notification tells of a failure.
    void aMissingOrEmptySourceIsSkipped_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("state"); // 0 missing, 1 empty, 2 only empty folders
        QTest::newRow("folder missing") << QStringLiteral("Documents/My files") << 0;
        QTest::newRow("folder empty") << QStringLiteral("Documents/My files") << 1;
        QTest::newRow("folder of empty folders") << QStringLiteral("Documents/My files") << 2;
        QTest::newRow("single file missing") << QStringLiteral("Library/Preferences/com.x.plist") << 0;
        QTest::newRow("single file empty") << QStringLiteral("Library/Preferences/com.x.plist") << 1;
    }

    void aMissingOrEmptySourceIsSkipped()
    {
        QFETCH(QString, entry);
        QFETCH(int, state);
        NotificationService service;
        const DailyScript daily(true);
        QVERIFY(daily.written);
        const QString &script = daily.path;
        QCOMPARE(runScript(script), 0);
        // The first run has filled the destination. This snapshot is what the second run must
        // leave unchanged, although a source is gone by then.
        const QMap<QString, QByteArray> backup = filesOf(daily.profile.destination);
        const QString source = daily.scene.home.home() + QLatin1Char('/') + entry;
        if (QFileInfo(source).isDir())
            QVERIFY(QDir(source).removeRecursively());
        else
            QVERIFY(QFile::remove(source));
        // State 0 makes nothing again. A .plist of zero bytes exists but fails the script's -s
        // test. In state 2 the folder is not empty, yet the script's search passes over folders
        // and finds nothing to copy.
        if (state == 1 && entry.endsWith(QLatin1String(".plist")))
            writeFile(source, QByteArray());
        else if (state == 1)
            QVERIFY(QDir().mkpath(source));
        else if (state == 2)
            QVERIFY(QDir().mkpath(source + QStringLiteral("/a/b")) && QDir().mkpath(source + QStringLiteral("/c")));
        // The first run logged three file lists and sent its own notification; both are cleared,
        // so that the checks below see only the second run.
        QFile::remove(todaysLog());
        service.server.received.clear();

        // The run fails, for the service manager too.
        QCOMPARE(runScript(script), 1);

        QCOMPARE(filesOf(daily.profile.destination), backup);
        const QString name = entry.section(QLatin1Char('/'), -1);
        const QString log = QString::fromUtf8(readFile(todaysLog()));
        QVERIFY2(log.contains(QStringLiteral("\nSkipped \"%1\": its source %2 is missing or empty, so its copy was "
                                             "left as it was.\n").arg(name, source)),
                 qPrintable(log));
        // The other entries were copied.
        QCOMPARE(log.count(QLatin1String("sending incremental file list")), 2);
        // Other tests on the shared session bus may notify meanwhile.
        QVERIFY2(service.server.received.contains(QStringLiteral("Brivel|com.pertwick.brivel|com.pertwick.brivel|Brivel|"
                                                                 "Some errors occured. Please check log file for more information.")),
                 qPrintable(service.server.received.join(QLatin1Char('\n'))));
    }

    // A copy to the same destination runs (the window's, holding its lock):
    // the script waits for it, then copies.
    void aBusyDestinationIsWaitedFor()
    {
        // Without a notifier the script calls no gdbus, so this test needs no notification
        // service.
        const DailyScript daily(false);
        QVERIFY(daily.written);
        const FolderProfile &profile = daily.profile;
        DestinationLock running;
        QVERIFY(running.tryLock(folderKey(profile.destination)));

        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"), {daily.path});
        // Seeing the request blocked in the kernel proves that the script has reached the lock.
        // Without this, the missing copy checked next could just mean that the shell was slow to
        // start.
        QTRY_VERIFY_WITH_TIMEOUT(waitsOnLock(folderKey(profile.destination)), 30000);
        QVERIFY(!QFile::exists(profile.destination + QStringLiteral("/Mail/inbox")));
        running.unlock();
        QTRY_COMPARE_WITH_TIMEOUT(shell.state(), QProcess::NotRunning, 60000);
        QCOMPARE(shell.exitCode(), 0);
        QCOMPARE(readFile(profile.destination + QStringLiteral("/Mail/inbox")), QByteArray("mail"));
    }

    // A process that a copy leaves behind (a shared ssh connection, say)
    // does not hold the destination's lock once the script has ended.
    void theLockEndsWithTheScript()
    {
        // Keeps a process alive past the end of the script, then tries the lock from here while
        // that process still runs.
        QTemporaryDir folder;
        const QString key = folderKey(folder.filePath(QStringLiteral("Backup")));
        const QString script = folder.filePath(QStringLiteral("leaves.sh"));
        const QString pid = folder.filePath(QStringLiteral("pid"));
        // The sleep sends its output elsewhere, so the script's command substitution does not wait
        // a minute for it; its other descriptors it inherits. Its process id goes to a file, so
        // the test can end it later.
        const QString leaves = QStringLiteral("sh -c 'sleep 60 >/dev/null 2>&1 & echo $! >") + pid + QLatin1Char('\'');
        writeFile(script, ScheduledCopyScript::text({{leaves, {}}}, folder.path(), std::nullopt,
                                                    {DestinationLock::fileName(key), QString(), 0}));
        QCOMPARE(runScript(script), 0);
        const qint64 left = readFile(pid).trimmed().toLongLong();
        // An unreadable id converts to 0, and kill with 0 would signal the test's own process
        // group, so this check has to come before the kill.
        QVERIFY(left > 0);
        DestinationLock next;
        // The lock is tried while the sleep is alive, and the result is checked only after the
        // kill, so a failed check leaves no process behind.
        const bool free = next.tryLock(key);
        ::kill(static_cast<pid_t>(left), SIGTERM);
        QVERIFY(free);
    }

    // Still running when the wait is over: the script copies nothing, logs
    // why, tells of a failure and fails.
    void aBusyDestinationIsSkipped()
    {
        NotificationService service;
        QTemporaryDir folder;
        const QString failed = QStringLiteral("Some errors occured.");
        // The apostrophes have to survive the quoting of the shell script and come out unchanged
        // in the log.
        const QString busy = QStringLiteral("Skipped: a copy to 'Backup' runs.");
        const QString key = folderKey(folder.filePath(QStringLiteral("Backup")));
        const QString script = folder.filePath(QStringLiteral("busy.sh"));
        // The only command leaves a file named ran, which shows whether it was run. With a wait of
        // 0 the script gives up on the held lock without a delay.
        writeFile(script, ScheduledCopyScript::text({{QStringLiteral("touch ran"), {}}}, folder.path(),
                                                    ScheduledCopyScript::Notification{QStringLiteral("done"), failed},
                                                    {DestinationLock::fileName(key), busy, 0}));
        DestinationLock running;
        QVERIFY(running.tryLock(key));
        QProcess shell;
        // The command names its file without a folder, so the shell must start here for the check
        // on that file to mean anything.
        shell.setWorkingDirectory(folder.path());
        shell.start(QStringLiteral("/bin/sh"), {script});
        QTRY_COMPARE_WITH_TIMEOUT(shell.state(), QProcess::NotRunning, 20000);
        QCOMPARE(shell.exitCode(), 1);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("ran"))));
        const QString log = QString::fromUtf8(readFile(
            folder.filePath(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))));
        QVERIFY2(log.contains(QLatin1Char('\n') + busy + QLatin1Char('\n')), qPrintable(log));
        QVERIFY2(service.server.received.contains(QStringLiteral("Brivel|com.pertwick.brivel|com.pertwick.brivel|Brivel|")
                                                  + failed),
                 qPrintable(service.server.received.join(QLatin1Char('\n'))));
    }

    // An unmounted disk leaves its mount point empty, or takes away the
    // destination folder: nothing is made there, the log says why, and the
    // run fails.
    void aRemovedDestinationFolderIsNotMadeAgain()
    {
        NotificationService service;
        const DailyScript daily(true);
        QVERIFY(daily.written);
        const QString &script = daily.path;
        // Removed after the script was written, so the script still names the folder. Its test for
        // the folder comes before the one for the disk, which is why the log speaks of a missing
        // folder.
        QVERIFY(QDir(daily.profile.destination).removeRecursively());
        QFile::remove(todaysLog());

        QCOMPARE(runScript(script), 1);

        QVERIFY(!QFileInfo::exists(daily.profile.destination));
        const QString log = QString::fromUtf8(readFile(todaysLog()));
        // Each entry makes its own checks, and a skipped one does not stop the next, so all three
        // leave a line.
        for (const char *name : {"Mail", "com.x.plist", "My files"})
            QVERIFY2(log.contains(QStringLiteral("\nSkipped \"%1\": its destination folder %2 is missing, so nothing "
                                                 "was copied there.").arg(QLatin1String(name), daily.profile.destination)),
                     qPrintable(log));
        QVERIFY2(service.server.received.contains(QStringLiteral("Brivel|com.pertwick.brivel|com.pertwick.brivel|Brivel|"
                                                                 "Some errors occured. Please check log file for more information.")),
                 qPrintable(service.server.received.join(QLatin1Char('\n'))));
    }

    void theNotificationArrives()
    {
        NotificationService service;
        QTemporaryDir folder;
        const QString script = folder.filePath(QStringLiteral("notify.sh"));
        // Double quotes and the backslash mean something in gdbus's value text, the apostrophe
        // ends a shell string, $(touch ran) would run a command, and the last two characters are a
        // backslash and an n, not a line break. All of it must arrive as written.
        const QString text = QStringLiteral("Copie \"terminée\" \\ l'été $(touch ran) \\n");
        // With no entries nothing can fail, so the script sends the first of the two texts; the
        // one for failures stays empty.
        writeFile(script, ScheduledCopyScript::text({}, folder.path(), ScheduledCopyScript::Notification{text, {}},
                                                    {QStringLiteral("notify.lock"), QString(), 0}));
        QProcess shell;
        shell.setWorkingDirectory(folder.path());
        shell.start(QStringLiteral("/bin/sh"), {script});
        // The service answers from this test's event loop while the script waits.
        QTRY_COMPARE_WITH_TIMEOUT(shell.state(), QProcess::NotRunning, 20000);
        QCOMPARE(shell.exitCode(), 0);
        QCOMPARE(service.server.received,
                 QStringList{QStringLiteral("Brivel|com.pertwick.brivel|com.pertwick.brivel|Brivel|") + text});
        // This file would appear in the working folder if the shell had carried out the command
        // inside the text.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("ran"))));
    }

    // The script of a computer profile whose address was unknown when it was
    // written copies nothing: it logs why, tells of a failure and fails.
    void aScriptWithoutDestinationFails()
    {
        NotificationService service;
        Scene scene;
        scene.app.GrowlInstalled = true;
        addProfile({.name = QStringLiteral("Attic"), .kind = 2, .dest = QStringLiteral("Attic\\Bonjour"),
                    .appsPath = QStringLiteral("Library/Mail")});
        AgentRegeneration regeneration(scene.app);
        const QString script = scene.home.home() + QStringLiteral("/Attic.sh");
        // False reports the missing address, but a script is written all the same: the one that is
        // run below.
        QVERIFY(!regeneration.GenerateShFile(0, script));
        QFile::remove(todaysLog());

        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"), {script});
        QTRY_COMPARE_WITH_TIMEOUT(shell.state(), QProcess::NotRunning, 20000);
        QCOMPARE(shell.exitCode(), 1);
        QCOMPARE(service.server.received, QStringList{QStringLiteral("Brivel|com.pertwick.brivel|com.pertwick.brivel|Brivel|Some errors occured. ")
                                                      + Strings::PleaseCheckLogFileStr()});
        // The message stands alone between the start and end lines, so output of a copy in the
        // block would break the match.
        static const QRegularExpression block(QStringLiteral(
            "^\n\n\nStarting scheduled copy :[^\n]+\n"
            "Cannot copy the profile \"Attic\": no address is known for the computer \"Attic\"\n"
            "Scheduled copy finished :[^\n]+\n$"));
        const QString log = QString::fromUtf8(readFile(todaysLog()));
        QVERIFY2(block.match(log).hasMatch(), qPrintable(log));
    }
};

// Gives the tests an application object without a display; its event loop is what the D-Bus
// service and the timed waits run on.
QTEST_GUILESS_MAIN(TestScheduledScript)
#include "tst_scheduledscript.moc"
