/*
 * Compares the rsync argument lists, remote shell commands, deletion rules and shell quoting that
 * the program builds with lists and strings written out by hand. Most tests fill an RsyncRun from
 * a data row, pass it to RsyncCommand::arguments() and compare the whole list, so an option in
 * another place fails as surely as a missing one. The helpers options() and intoFolder() supply
 * the fixed front of those lists, and scheduledRun() the run that the scheduled and disk tests
 * start from. The quoting test goes further and has a real shell read the quoted word back.
 */
#include "DeletionRules.h"
#include "DestKind.h"
#include "RsyncCommand.h"
#include "ShellQuote.h"
#include "ShellRun.h"

#include <QtTest>

namespace {

// One argument despite its blanks. rsync replaces %i with its summary of the change and %n with
// the name, behind a fixed mark that tells these lines from other output.
const QString Records = QStringLiteral("--out-format=::brivel:: %i %n");
// The four shells are spelled out here rather than asked of RsyncCommand, so that sshShells() and
// sudoShells() have something independent to compare with.
const QString Ssh = QStringLiteral("ssh -o ConnectTimeout=20");
const QString Sudo = QStringLiteral("sudo -u other -p Password:");
// With BatchMode ssh fails instead of asking for a password, as sudo does with -n in the next one.
// A scheduled copy has nobody to answer.
const QString ScheduledSsh = QStringLiteral("ssh -o BatchMode=yes");
const QString ScheduledSudo = QStringLiteral("sudo -n -u other -p Password:");

QStringList options(const QStringList &more = {})
{
    // The order counts because whole lists are compared. What a row adds comes after these, so
    // "-e" or a path directly follows --mkpath.
    return QStringList{QStringLiteral("--delete-delay"), QStringLiteral("-Hauv"), QStringLiteral("--force"),
                       QStringLiteral("--progress"), QStringLiteral("--mkpath")}
        + more;
}

// The options of a copy into a chosen folder: no folder is made up to it.
QStringList intoFolder(const QStringList &more)
{
    // With --mkpath rsync would create missing folders on the way to the destination. It is left
    // out just where a folder destination receives; restoring from one into the home keeps it, so
    // those rows use options().
    QStringList arguments = options(more);
    arguments.removeOne(QStringLiteral("--mkpath"));
    return arguments;
}

// The run of a scheduled copy of `entry` from /home/u to the destination of
// that kind, with its unattended remote shell.
RsyncRun scheduledRun(const QString &kind, const QString &entry)
{
    // Direction and dry run stay at their defaults, and the scheduled rows rely on these meaning a
    // real run that sends.
    RsyncRun run;
    run.home = QStringLiteral("/home/u");
    run.itemPath = entry;
    // "folder" and "account" are matched by name and whatever is left becomes a computer,
    // including "ipv6" and "port", which vary one detail of it. A misspelt kind would therefore
    // run as a computer.
    if (kind == QLatin1String("folder")) {
        run.kind = DestKindFolder;
        run.destinationRoot = QStringLiteral("/backup/Macs");
    } else if (kind == QLatin1String("account")) {
        run.kind = DestKindUserAccount;
        run.destinationRoot = QStringLiteral("/home/other");
        run.remoteShell = RsyncCommand::scheduledSudo(QStringLiteral("other"));
    } else {
        run.kind = DestKindComputer;
        run.remoteUser = QStringLiteral("u");
        run.remoteAddress = kind == QLatin1String("ipv6") ? QStringLiteral("::1") : QStringLiteral("host.local");
        // Starts empty instead of taking the system's environment, so an RSYNC_RSH set where the
        // tests run cannot change the result.
        QProcessEnvironment environment;
        if (kind == QLatin1String("port"))
            environment.insert(QStringLiteral("RSYNC_RSH"), QStringLiteral("ssh -p 2222"));
        run.remoteShell = RsyncCommand::scheduledSsh(environment);
    }
    return run;
}

} // namespace

// Slots ending in _data feed the slot of the same name, one run per row. sudoShells() and
// commandLine() have a single case each and need no rows.
class TestRsyncCommand : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void diskHabits_data();
    void diskHabits();
    void ipv6Literals_data();
    void ipv6Literals();
    void scheduledArguments_data();
    void scheduledArguments();
    void deletionRules_data();
    void deletionRules();
    void deletionRulePatterns_data();
    void deletionRulePatterns();
    void sshShells_data();
    void sshShells();
    void sudoShells();
    void shellWord_data();
    void shellWord();
    void commandLine();
};

void TestRsyncCommand::arguments_data()
{
    // Qt Test checks the type of a value streamed into a row, so this has to be the type of the
    // DestKind constants.
    QTest::addColumn<qint32>("kind");
    QTest::addColumn<bool>("toThisComputer");
    QTest::addColumn<QString>("itemPath");
    QTest::addColumn<bool>("dryRun");
    QTest::addColumn<QStringList>("expected");

    // A folder is expected with a slash at the end of both paths. For rsync that means the content
    // of the source; without it the copy would end up in Mail/Mail.
    const QString mail = QStringLiteral("Library/Mail");
    // The suffix in capitals must still be recognized, as these rows expect a file's path, without
    // a slash at the end.
    const QString plist = QStringLiteral("Library/Preferences/com.example.Mail.PLIST");
    // The last name begins with a dash and holds a quote, double quotes, a blank and a dollar
    // sign. Behind its folder's path the dash cannot be taken for an option.
    const QString awkward = QStringLiteral("Mes Documents/-l'été \"x\" $HOME");
    const QString addressBook = QStringLiteral("Library/Application Support/AddressBook");

    // A folder: each item by its last name directly in the destination folder.
    QTest::newRow("folder, archive")
        << DestKindFolder << false << mail << false
        << intoFolder({QStringLiteral("/home/u/Library/Mail/"), QStringLiteral("/media/Backup Disk/Mail/")});
    // A dry run adds its three options after the paths, and nothing before them changes.
    QTest::newRow("folder, archive, dry run")
        << DestKindFolder << false << mail << true
        << intoFolder({QStringLiteral("/home/u/Library/Mail/"), QStringLiteral("/media/Backup Disk/Mail/"),
                       Records, QStringLiteral("--stats"), QStringLiteral("--dry-run")});
    // The folder holds the item by its last name, so "Mail" there has to go back to Library/Mail
    // in the home.
    QTest::newRow("folder, restore")
        << DestKindFolder << true << mail << false
        << options({QStringLiteral("/media/Backup Disk/Mail/"), QStringLiteral("/home/u/Library/Mail/")});
    QTest::newRow("folder, .plist in capitals, archive")
        << DestKindFolder << false << plist << false
        << intoFolder({QStringLiteral("/home/u/Library/Preferences/com.example.Mail.PLIST"),
                    QStringLiteral("/media/Backup Disk/com.example.Mail.PLIST")});
    QTest::newRow("folder, .plist, restore")
        << DestKindFolder << true << plist << false
        << options({QStringLiteral("/media/Backup Disk/com.example.Mail.PLIST"),
                    QStringLiteral("/home/u/Library/Preferences/com.example.Mail.PLIST")});
    // No shell stands between the program and rsync here, so quoting would become part of the
    // name.
    QTest::newRow("folder, awkward name, one argument each, unescaped")
        << DestKindFolder << false << awkward << false
        << intoFolder({QStringLiteral("/home/u/Mes Documents/-l'été \"x\" $HOME/"),
                    QStringLiteral("/media/Backup Disk/-l'été \"x\" $HOME/")});

    // A computer: the item's content into the folder of its name there.
    QTest::newRow("computer, send")
        << DestKindComputer << false << addressBook << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("/home/u/Library/Application Support/AddressBook/"),
                    QStringLiteral("bob@192.168.1.5:Library/Application Support/AddressBook/")});
    QTest::newRow("computer, receive")
        << DestKindComputer << true << addressBook << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("bob@192.168.1.5:Library/Application Support/AddressBook/"),
                    QStringLiteral("/home/u/Library/Application Support/AddressBook/")});
    // A path with no slash of its own gets "~/" in front, whereas Library/Application
    // Support/AddressBook above goes as it is. Both are relative to the remote home.
    QTest::newRow("computer, item in the home folder, send, dry run")
        << DestKindComputer << false << QStringLiteral("Documents") << true
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("/home/u/Documents/"),
                    QStringLiteral("bob@192.168.1.5:~/Documents/"), Records, QStringLiteral("--stats"),
                    QStringLiteral("--dry-run")});
    QTest::newRow("computer, item in the home folder, receive")
        << DestKindComputer << true << QStringLiteral("Documents") << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("bob@192.168.1.5:~/Documents/"), QStringLiteral("/home/u/Documents/")});
    QTest::newRow("computer, .plist")
        << DestKindComputer << false << plist << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("/home/u/Library/Preferences/com.example.Mail.PLIST"),
                    QStringLiteral("bob@192.168.1.5:Library/Preferences/com.example.Mail.PLIST")});
    // The quotes, blank and dollar sign are passed unescaped. Without --old-args rsync itself
    // protects them from the remote shell.
    QTest::newRow("computer, awkward name, receive")
        << DestKindComputer << true << awkward << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("bob@192.168.1.5:Mes Documents/-l'été \"x\" $HOME/"),
                    QStringLiteral("/home/u/Mes Documents/-l'été \"x\" $HOME/")});
    // Not the home folder of an account "alice" there.
    const QString tilde = QStringLiteral("~alice/Docs");
    // The path has a slash, yet it needs "~/" in front because it starts with a tilde, which the
    // remote side could otherwise expand to another home.
    QTest::newRow("computer, folder starting with a tilde, send")
        << DestKindComputer << false << tilde << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("/home/u/~alice/Docs/"),
                    QStringLiteral("bob@192.168.1.5:~/~alice/Docs/")});
    QTest::newRow("computer, folder starting with a tilde, receive")
        << DestKindComputer << true << tilde << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("bob@192.168.1.5:~/~alice/Docs/"),
                    QStringLiteral("/home/u/~alice/Docs/")});

    // Another account: the same place below its home, its side run through
    // sudo, which hands the paths on as they are.
    const QStringList sudo = {QStringLiteral("-e"), Sudo, QStringLiteral("--old-args"), QStringLiteral("--old-args")};
    // "env" stands where rsync expects a host name. rsync puts that name after the shell command,
    // so sudo is told to run env, which in turn starts the other side's rsync.
    QTest::newRow("user account, send")
        << DestKindUserAccount << false << mail << false
        << options(sudo + QStringList{"/home/u/Library/Mail/", "env:/home/other/Library/Mail/"});
    // The paths change places, and "env:" stays with the other account's side. The dry run's
    // options still come last.
    QTest::newRow("user account, receive, dry run")
        << DestKindUserAccount << true << mail << true
        << options(sudo + QStringList{"env:/home/other/Library/Mail/", "/home/u/Library/Mail/", Records, "--stats", "--dry-run"});
    QTest::newRow("user account, .plist")
        << DestKindUserAccount << false << plist << false
        << options(sudo + QStringList{"/home/u/Library/Preferences/com.example.Mail.PLIST",
                                    "env:/home/other/Library/Preferences/com.example.Mail.PLIST"});

    // Wildcards in a remote path stand for themselves there; a path handed
    // to another account as it is keeps them as they are.
    const QString docs = QStringLiteral("Documents/Docs *");
    // Wildcards appear in both the folder's and the item's name, so escaping just the last part
    // would show.
    const QString photos = QStringLiteral("Photos [2019]/a?b");
    // The opening bracket and the question mark each get one backslash (two in the source text),
    // but the closing bracket and the blank get none. The local path stays as it is.
    QTest::newRow("computer, wildcards, send")
        << DestKindComputer << false << photos << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("/home/u/Photos [2019]/a?b/"),
                    QStringLiteral("bob@192.168.1.5:Photos \\[2019]/a\\?b/")});
    QTest::newRow("computer, wildcards, receive")
        << DestKindComputer << true << photos << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("bob@192.168.1.5:Photos \\[2019]/a\\?b/"),
                    QStringLiteral("/home/u/Photos [2019]/a?b/")});
    // The "~/" added in front must remain unescaped while the star after it is escaped.
    QTest::newRow("computer, wildcard in the home folder, receive")
        << DestKindComputer << true << QStringLiteral("Docs *") << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("bob@192.168.1.5:~/Docs \\*/"),
                    QStringLiteral("/home/u/Docs */")});
    QTest::newRow("user account, wildcards, send")
        << DestKindUserAccount << false << docs << false
        << options(sudo + QStringList{"/home/u/Documents/Docs */", "env:/home/other/Documents/Docs */"});
    // The last name alone counts on the disk: "a?b" there belongs to "Photos [2019]/a?b" in the
    // home.
    QTest::newRow("folder, wildcards unescaped")
        << DestKindFolder << true << photos << false
        << options({QStringLiteral("/media/Backup Disk/a?b/"), QStringLiteral("/home/u/Photos [2019]/a?b/")});
}

void TestRsyncCommand::arguments()
{
    QFETCH(qint32, kind);
    QFETCH(bool, toThisComputer);
    QFETCH(QString, itemPath);
    QFETCH(bool, dryRun);
    QFETCH(QStringList, expected);

    RsyncRun run;
    run.kind = kind;
    run.toThisComputer = toThisComputer;
    run.home = QStringLiteral("/home/u");
    run.itemPath = itemPath;
    run.dryRun = dryRun;
    // A folder run gets no remote shell, and its expected lists have no "-e". The other two kinds
    // get theirs as plain input, so these rows do not depend on how the shells are built.
    if (kind == DestKindFolder) {
        run.destinationRoot = QStringLiteral("/media/Backup Disk");
    } else if (kind == DestKindComputer) {
        run.remoteUser = QStringLiteral("bob");
        run.remoteAddress = QStringLiteral("192.168.1.5");
        run.remoteShell = Ssh;
    } else {
        run.destinationRoot = QStringLiteral("/home/other");
        run.remoteShell = Sudo;
    }
    // Compares length, order and content at once.
    QCOMPARE(RsyncCommand::arguments(run), expected);
}

// To and from a disk that keeps no modes, none go either way, nor owners and
// groups, and new files get the umask's modes; times 2 seconds apart match.
void TestRsyncCommand::diskHabits_data()
{
    QTest::addColumn<bool>("keepsModes");
    QTest::addColumn<bool>("coarseTimes");
    QTest::addColumn<QStringList>("more");
    // D777,F666 asks for full modes, which the umask then cuts down; with a umask of 022 folders
    // get 755 and files 644.
    const QStringList noModes{QStringLiteral("--no-perms"), QStringLiteral("--no-owner"), QStringLiteral("--no-group"),
                              QStringLiteral("--chmod=D777,F666")};
    QTest::newRow("keeps everything") << true << false << QStringList();
    QTest::newRow("no modes") << false << false << noModes;
    // The time option comes after those for modes. No row has coarse times on a disk that keeps
    // modes.
    QTest::newRow("no modes, 2-second times") << false << true << noModes + QStringList{QStringLiteral("--modify-window=1")};
}

void TestRsyncCommand::diskHabits()
{
    QFETCH(bool, keepsModes);
    QFETCH(bool, coarseTimes);
    QFETCH(QStringList, more);
    // Borrows the folder run of the scheduled tests and turns it round, so /backup/Macs/Documents/
    // is the source and the list keeps --mkpath.
    RsyncRun run = scheduledRun(QStringLiteral("folder"), QStringLiteral("Documents"));
    run.toThisComputer = true;
    run.keepsModes = keepsModes;
    run.coarseTimes = coarseTimes;
    // The disk's options belong between the fixed ones and the paths, unlike those of a dry run,
    // which follow the paths.
    QCOMPARE(RsyncCommand::arguments(run),
             options(more + QStringList{QStringLiteral("/backup/Macs/Documents/"), QStringLiteral("/home/u/Documents/")}));
}

// A real run with deletion rules reads them from their file, the same way
// whichever side receives.
void TestRsyncCommand::deletionRules_data()
{
    QTest::addColumn<qint32>("kind");
    QTest::addColumn<bool>("toThisComputer");
    QTest::newRow("folder, archive") << DestKindFolder << false;
    QTest::newRow("computer, receive") << DestKindComputer << true;
    QTest::newRow("user account, send") << DestKindUserAccount << false;
}

void TestRsyncCommand::deletionRules()
{
    QFETCH(qint32, kind);
    QFETCH(bool, toThisComputer);
    // Fills in the details of all three kinds at once, so that a row needs to give no more than
    // the kind and the direction.
    RsyncRun run;
    run.kind = kind;
    run.toThisComputer = toThisComputer;
    run.home = QStringLiteral("/home/u");
    run.itemPath = QStringLiteral("Documents");
    run.destinationRoot = QStringLiteral("/media/Backup Disk");
    run.remoteUser = QStringLiteral("bob");
    run.remoteAddress = QStringLiteral("192.168.1.5");
    run.remoteShell = Ssh;
    // The same run without rules is the yardstick, which leaves the test independent of how the
    // rest of the list looks.
    const QStringList without = RsyncCommand::arguments(run);
    // The blanks in the name show that the filter stays a single argument and needs no quotes.
    run.deletionRules = QStringLiteral("/tmp/rules of the run");
    // --from0 makes rsync split the merged file at null bytes instead of line ends, which is how
    // DeletionRules::text() writes it. One without the other would garble the rules.
    const QStringList rules{QStringLiteral("--from0"), QStringLiteral("--filter=merge /tmp/rules of the run")};
    QCOMPARE(RsyncCommand::arguments(run), without + rules);
}

// Each pattern matches its name and no other (tried against rsync itself by
// the copy engine's tests): anchored, wildcards escaped, and backslashes
// escaped only where a wildcard makes rsync read them so.
void TestRsyncCommand::deletionRulePatterns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    // The leading slash ties the pattern to the top of the transfer. Without it a file of that
    // name deeper down could match too.
    QTest::newRow("plain") << QStringLiteral("a b/c.txt") << QStringLiteral("/a b/c.txt");
    // The slash at the end is kept, and with it rsync matches a folder but not a file called
    // "old".
    QTest::newRow("folder") << QStringLiteral("old/") << QStringLiteral("/old/");
    // The name holds a single backslash, and without a wildcard in the pattern rsync compares it
    // literally. Doubling it here would make it match nothing.
    QTest::newRow("backslash alone") << QStringLiteral("a\\b") << QStringLiteral("/a\\b");
    // The same backslash has to be doubled once wildcards are present. The closing bracket needs
    // no escape after an escaped opening one.
    QTest::newRow("wildcards and a backslash")
        << QStringLiteral("x[1]*?\\y") << QStringLiteral("/x\\[1]\\*\\?\\\\y");
    // Blanks at either end belong to the name and must not be trimmed.
    QTest::newRow("blanks at the ends") << QStringLiteral(" a ") << QStringLiteral("/ a ");
}

void TestRsyncCommand::deletionRulePatterns()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QCOMPARE(DeletionRules::pattern(name), pattern);
    // rsync takes the first rule that matches, so the names given must come before "protect *";
    // put first, it would shield them too. The null bytes are added as single characters because
    // one inside a literal would end the text there.
    QCOMPARE(DeletionRules::text({name, QStringLiteral("b")}),
             "risk " + pattern.toUtf8() + '\0' + "risk /b" + '\0' + "protect *" + '\0');
}

// rsync reads "user@host:path" up to the first colon, and "host::" as a
// daemon: an IPv6 literal stands in brackets, which rsync takes off.
void TestRsyncCommand::ipv6Literals_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("toThisComputer");
    QTest::addColumn<QString>("remote");
    QTest::newRow("send") << QStringLiteral("fe80::1") << false << QStringLiteral("bob@[fe80::1]:~/Documents/");
    QTest::newRow("receive") << QStringLiteral("2001:db8::5") << true << QStringLiteral("bob@[2001:db8::5]:~/Documents/");
    // An address without colons must not be put in brackets, so the test also covers the opposite
    // mistake.
    QTest::newRow("IPv4 stays bare") << QStringLiteral("10.0.0.7") << true << QStringLiteral("bob@10.0.0.7:~/Documents/");
}

void TestRsyncCommand::ipv6Literals()
{
    QFETCH(QString, address);
    QFETCH(bool, toThisComputer);
    QFETCH(QString, remote);
    RsyncRun run;
    run.kind = DestKindComputer;
    run.toThisComputer = toThisComputer;
    run.home = QStringLiteral("/home/u");
    run.itemPath = QStringLiteral("Documents");
    run.remoteUser = QStringLiteral("bob");
    run.remoteAddress = address;
    run.remoteShell = Ssh;
    const QStringList arguments = RsyncCommand::arguments(run);
    // The remote side is the source when receiving, last but one, and the target when sending,
    // last. This holds because the run has neither a dry run nor deletion rules, which would
    // follow the paths.
    QCOMPARE(arguments.value(toThisComputer ? arguments.size() - 2 : arguments.size() - 1), remote);
}

// Scheduled copies send, each item from the home folder, with remote shells
// that never wait for a person.
void TestRsyncCommand::scheduledArguments_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("expected");

    const QString mail = QStringLiteral("Library/Mail");
    const QString plist = QStringLiteral("Library/Preferences/x.PLIST");
    const QString documents = QStringLiteral("Documents");
    const QString addressBook = QStringLiteral("Library/Application Support/AddressBook");
    // Here the shell comes from RsyncCommand by way of scheduledRun(), so these rows check the
    // shells and their place in the list together.
    const QStringList ssh = {QStringLiteral("-e"), ScheduledSsh};
    const QStringList sudo = {QStringLiteral("-e"), ScheduledSudo, QStringLiteral("--old-args"),
                              QStringLiteral("--old-args")};

    // Plain literals will do in these rows, since Qt Test turns them into QString for a column of
    // that type.
    QTest::newRow("folder, folder") << "folder" << mail << intoFolder({"/home/u/Library/Mail/", "/backup/Macs/Mail/"});
    QTest::newRow("folder, .PLIST file")
        << "folder" << plist << intoFolder({"/home/u/Library/Preferences/x.PLIST", "/backup/Macs/x.PLIST"});
    QTest::newRow("folder, in the home")
        << "folder" << documents << intoFolder({"/home/u/Documents/", "/backup/Macs/Documents/"});
    // The folder destination keeps "AddressBook" and drops the folders above it, while the
    // computer and account rows for the same entry keep the whole path.
    QTest::newRow("folder, blanks")
        << "folder" << addressBook
        << intoFolder({"/home/u/Library/Application Support/AddressBook/", "/backup/Macs/AddressBook/"});

    QTest::newRow("computer, folder")
        << "computer" << mail << options(ssh + QStringList{"/home/u/Library/Mail/", "u@host.local:Library/Mail/"});
    QTest::newRow("computer, .PLIST file")
        << "computer" << plist
        << options(ssh + QStringList{"/home/u/Library/Preferences/x.PLIST", "u@host.local:Library/Preferences/x.PLIST"});
    QTest::newRow("computer, in the home")
        << "computer" << documents << options(ssh + QStringList{"/home/u/Documents/", "u@host.local:~/Documents/"});
    QTest::newRow("computer, blanks")
        << "computer" << addressBook
        << options(ssh
                   + QStringList{"/home/u/Library/Application Support/AddressBook/",
                                 "u@host.local:Library/Application Support/AddressBook/"});
    // "::1" is nothing but colons and a digit, so without brackets rsync would read a daemon
    // address.
    QTest::newRow("computer, IPv6 literal")
        << "ipv6" << documents << options(ssh + QStringList{"/home/u/Documents/", "u@[::1]:~/Documents/"});
    // The person's own port survives and BatchMode is added behind it, all within the one argument
    // after "-e".
    QTest::newRow("computer, own remote shell")
        << "port" << documents
        << options({"-e", "ssh -p 2222 -o BatchMode=yes", "/home/u/Documents/", "u@host.local:~/Documents/"});

    // The destination is the absolute path below the other home, not one starting with "~/".
    QTest::newRow("account, folder")
        << "account" << mail << options(sudo + QStringList{"/home/u/Library/Mail/", "env:/home/other/Library/Mail/"});
    QTest::newRow("account, .PLIST file")
        << "account" << plist
        << options(sudo
                   + QStringList{"/home/u/Library/Preferences/x.PLIST", "env:/home/other/Library/Preferences/x.PLIST"});
    QTest::newRow("account, in the home")
        << "account" << documents << options(sudo + QStringList{"/home/u/Documents/", "env:/home/other/Documents/"});
    QTest::newRow("account, blanks")
        << "account" << addressBook
        << options(sudo
                   + QStringList{"/home/u/Library/Application Support/AddressBook/",
                                 "env:/home/other/Library/Application Support/AddressBook/"});
}

void TestRsyncCommand::scheduledArguments()
{
    QFETCH(QString, kind);
    QFETCH(QString, entry);
    QFETCH(QStringList, expected);
    // The entry goes in as it stands, relative to the home folder.
    QCOMPARE(RsyncCommand::arguments(scheduledRun(kind, entry)), expected);
}

// RSYNC_RSH names the ssh command of both kinds of copy; a blank one names
// nothing (rsync itself would fail to start it).
void TestRsyncCommand::sshShells_data()
{
    QTest::addColumn<QString>("rsyncRsh"); // null: unset
    QTest::addColumn<QString>("interactive");
    QTest::addColumn<QString>("scheduled");
    QTest::newRow("unset") << QString() << Ssh << ScheduledSsh;
    // A command of the person's own replaces the default entirely, so no ConnectTimeout is added.
    // The scheduled form still gets BatchMode, without which it could stop at a question.
    QTest::newRow("set") << QStringLiteral("ssh -p 2222") << QStringLiteral("ssh -p 2222")
                         << QStringLiteral("ssh -p 2222 -o BatchMode=yes");
    QTest::newRow("blank") << QStringLiteral("  ") << Ssh << ScheduledSsh;
}

void TestRsyncCommand::sshShells()
{
    QFETCH(QString, rsyncRsh);
    QFETCH(QString, interactive);
    QFETCH(QString, scheduled);
    QProcessEnvironment environment;
    // Tests for null rather than empty, so the "unset" row really leaves the variable out while
    // the blank one sets it.
    if (!rsyncRsh.isNull())
        environment.insert(QStringLiteral("RSYNC_RSH"), rsyncRsh);
    QCOMPARE(RsyncCommand::interactiveSsh(environment), interactive);
    QCOMPARE(RsyncCommand::scheduledSsh(environment), scheduled);
}

void TestRsyncCommand::sudoShells()
{
    // The two differ by -n alone. The prompt is a single word, so the command can be split at its
    // blanks when rsync runs it.
    QCOMPARE(RsyncCommand::interactiveSudo(QStringLiteral("other")), Sudo);
    QCOMPARE(RsyncCommand::scheduledSudo(QStringLiteral("other")), ScheduledSudo);
}

void TestRsyncCommand::shellWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::newRow("plain") << QStringLiteral("/usr/bin/rsync") << QStringLiteral("/usr/bin/rsync");
    QTest::newRow("option") << QStringLiteral("--delete") << QStringLiteral("--delete");
    QTest::newRow("remote side") << QStringLiteral("bob@host:~/") << QStringLiteral("'bob@host:~/'");
    // Without the pair of quotes an empty argument would vanish from the command line and the
    // later ones would move up.
    QTest::newRow("empty") << QString() << QStringLiteral("''");
    QTest::newRow("blank") << QStringLiteral("a b") << QStringLiteral("'a b'");
    // Nothing can be escaped inside single quotes, so the quote closes them, stands escaped by
    // itself and opens them again: 'it' then \' then 's'.
    QTest::newRow("quote") << QStringLiteral("it's") << QStringLiteral("'it'\\''s'");
    // Single quotes keep the shell from replacing the variable or expanding the star.
    QTest::newRow("variable and glob") << QStringLiteral("$HOME/*") << QStringLiteral("'$HOME/*'");
    QTest::newRow("backslash and double quote") << QStringLiteral("a\\\"b") << QStringLiteral("'a\\\"b'");
    QTest::newRow("non-ASCII") << QStringLiteral("été") << QStringLiteral("'été'");
    // A line feed stays as it is within the quotes; a backslash before it would make the shell
    // drop both.
    QTest::newRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("'a\nb'");
}

// The rendering is what a shell reads back as the same single word.
void TestRsyncCommand::shellWord()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QCOMPARE(ShellQuote::word(text), word);
    // printf repeats its format for further arguments, so an unquoted "a b" would print "[a][b]".
    // The brackets also make blanks at the ends visible. A missing word prints "[]" just like an
    // empty one, which is why the text is compared first as well.
    const ShellRun shell(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("printf '[%s]' ") + word});
    QCOMPARE(shell.result(), QLatin1Char('[') + text + QLatin1Char(']'));
}

void TestRsyncCommand::commandLine()
{
    // The remote shell is one argument with blanks and must come out as one quoted word, while the
    // program's path and "-e" need no quotes. Both paths contain a quote, so the escape is tried
    // more than once in a line.
    QCOMPARE(ShellQuote::commandLine(QStringLiteral("/opt/Brivel/Resources/rsync"),
                                     {QStringLiteral("-e"), Sudo, QStringLiteral("/home/u/it's/"),
                                      QStringLiteral("env:/home/other/it's/")}),
             QStringLiteral("/opt/Brivel/Resources/rsync -e 'sudo -u other -p Password:' '/home/u/it'\\''s/' "
                            "'env:/home/other/it'\\''s/'"));
}

// The tests need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestRsyncCommand)
#include "tst_rsynccommand.moc"
