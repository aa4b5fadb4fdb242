/*
 * Checks that a described copy turns into the exact argument list for rsync, and that such a list
 * can be written as a command line for a shell. Data rows vary the kind of destination, the
 * direction, the item and the dry run; one test function builds an RsyncRun from a row and
 * compares the complete list, so a changed order fails as much as a changed word. Both remote
 * shell strings are shared constants that a separate test compares with what RsyncCommand builds.
 * Quoting is checked as text and by running sh, which the test therefore needs.
 */
#include "DestKind.h"
#include "RsyncCommand.h"
#include "ShellQuote.h"
#include "ShellRun.h"

#include <QtTest>

namespace {

// The text interactiveSsh() must give while RSYNC_RSH is not set. In the computer rows it stands
// behind -e as one list element, in spite of its blanks.
const QString Ssh = QStringLiteral("ssh -o ConnectTimeout=20");
// With -p sudo prints this prompt instead of its configured one, so the text to wait for is known
// beforehand. There is no blank after the colon.
const QString Sudo = QStringLiteral("sudo -u other -p Password:");

// Puts the five options shared by the rows in front of what a row adds. The lists are compared
// element by element, so their order is part of the expectation.
QStringList options(const QStringList &more = {})
{
    return QStringList{QStringLiteral("--delete"), QStringLiteral("-Hauv"), QStringLiteral("--force"),
                       QStringLiteral("--progress"), QStringLiteral("--mkpath")}
        + more;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data is not
// a test: it fills the table for the slot named without that ending, which then runs once per row.
class TestRsyncCommand : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void interactiveShells();
    void shellWord_data();
    void shellWord();
    void commandLine();
};

// To rsync, a source ending in a slash means the contents of that folder, one without it the item
// itself. Hence a slash on both sides copies Mail onto Mail, while a source without one needs the
// parent folder as destination. One slash more or less would nest the item in itself or spill its
// contents into the parent.
void TestRsyncCommand::arguments_data()
{
    QTest::addColumn<qint32>("kind");
    QTest::addColumn<bool>("toThisComputer");
    QTest::addColumn<QString>("itemPath");
    QTest::addColumn<bool>("dryRun");
    QTest::addColumn<QStringList>("expected");

    const QString mail = QStringLiteral("Library/Mail");
    const QString plist = QStringLiteral("Library/Preferences/com.example.Mail.PLIST");
    const QString awkward = QStringLiteral("Mes Documents/-l'été \"x\" $HOME");
    const QString addressBook = QStringLiteral("Library/Application Support/AddressBook");

    // A folder: each item by its last name directly in the destination folder.
    QTest::newRow("folder, archive")
        << DestKindFolder << false << mail << false
        << options({QStringLiteral("/home/u/Library/Mail/"), QStringLiteral("/media/Backup Disk/Mail/")});
    QTest::newRow("folder, archive, dry run")
        << DestKindFolder << false << mail << true
        << options({QStringLiteral("/home/u/Library/Mail/"), QStringLiteral("/media/Backup Disk/Mail/"),
                    QStringLiteral("--dry-run")});
    QTest::newRow("folder, restore")
        << DestKindFolder << true << mail << false
        << options({QStringLiteral("/media/Backup Disk/Mail/"), QStringLiteral("/home/u/Library/Mail/")});
    // A .plist is a single file, so neither path ends in a slash. The capitals show that the
    // ending is matched regardless of letter case.
    QTest::newRow("folder, .plist in capitals, archive")
        << DestKindFolder << false << plist << false
        << options({QStringLiteral("/home/u/Library/Preferences/com.example.Mail.PLIST"),
                    QStringLiteral("/media/Backup Disk/com.example.Mail.PLIST")});
    QTest::newRow("folder, .plist, restore")
        << DestKindFolder << true << plist << false
        << options({QStringLiteral("/media/Backup Disk/com.example.Mail.PLIST"),
                    QStringLiteral("/home/u/Library/Preferences/com.example.Mail.PLIST")});
    QTest::newRow("folder, awkward name, one argument each, unescaped")
        << DestKindFolder << false << awkward << false
        << options({QStringLiteral("/home/u/Mes Documents/-l'été \"x\" $HOME/"),
                    QStringLiteral("/media/Backup Disk/-l'été \"x\" $HOME/")});

    // A computer: the item by its own name into its folder there.
    QTest::newRow("computer, send")
        << DestKindComputer << false << addressBook << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("/home/u/Library/Application Support/AddressBook"),
                    QStringLiteral("bob@192.168.1.5:Library/Application Support/")});
    QTest::newRow("computer, receive")
        << DestKindComputer << true << addressBook << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("bob@192.168.1.5:Library/Application Support/AddressBook"),
                    QStringLiteral("/home/u/Library/Application Support/")});
    // Documents has no parent folder below the home folder, so nothing would be left to write
    // after the colon; ~/ stands for the home folder there.
    QTest::newRow("computer, item in the home folder, send, dry run")
        << DestKindComputer << false << QStringLiteral("Documents") << true
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("/home/u/Documents"), QStringLiteral("bob@192.168.1.5:~/"),
                    QStringLiteral("--dry-run")});
    QTest::newRow("computer, item in the home folder, receive")
        << DestKindComputer << true << QStringLiteral("Documents") << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("bob@192.168.1.5:~/Documents"), QStringLiteral("/home/u/")});
    // Here the ending changes nothing, since files and folders alike go without a slash into their
    // parent folder.
    QTest::newRow("computer, .plist like any item")
        << DestKindComputer << false << plist << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("/home/u/Library/Preferences/com.example.Mail.PLIST"),
                    QStringLiteral("bob@192.168.1.5:Library/Preferences/")});
    QTest::newRow("computer, awkward name, receive")
        << DestKindComputer << true << awkward << false
        << options({QStringLiteral("-e"), Ssh, QStringLiteral("bob@192.168.1.5:Mes Documents/-l'été \"x\" $HOME"),
                    QStringLiteral("/home/u/Mes Documents/")});

    // Another account: the same place below its home, its side run through sudo.
    QTest::newRow("user account, send")
        << DestKindUserAccount << false << mail << false
        << options({QStringLiteral("-e"), Sudo, QStringLiteral("/home/u/Library/Mail/"),
                    QStringLiteral("env:/home/other/Library/Mail/")});
    // rsync runs the -e command followed by the host part and its own server command. With env in
    // the host's place, sudo starts "env rsync ...", so no network is involved and the path after
    // the colon lies on this computer.
    QTest::newRow("user account, receive, dry run")
        << DestKindUserAccount << true << mail << true
        << options({QStringLiteral("-e"), Sudo, QStringLiteral("env:/home/other/Library/Mail/"),
                    QStringLiteral("/home/u/Library/Mail/"), QStringLiteral("--dry-run")});
    QTest::newRow("user account, .plist")
        << DestKindUserAccount << false << plist << false
        << options({QStringLiteral("-e"), Sudo, QStringLiteral("/home/u/Library/Preferences/com.example.Mail.PLIST"),
                    QStringLiteral("env:/home/other/Library/Preferences/com.example.Mail.PLIST")});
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
    if (kind == DestKindFolder) {
        run.destinationRoot = QStringLiteral("/media/Backup Disk");
    } else if (kind == DestKindComputer) {
        run.remoteUser = QStringLiteral("bob");
        run.remoteAddress = QStringLiteral("192.168.1.5");
        run.remoteShell = Ssh;
    } else {
        // The row's kind is taken as DestKindUserAccount here, so a row with a further kind would
        // need a branch of its own.
        run.destinationRoot = QStringLiteral("/home/other");
        run.remoteShell = Sudo;
    }
    QCOMPARE(RsyncCommand::arguments(run), expected);
}

void TestRsyncCommand::interactiveShells()
{
    // An environment constructed like this is empty, not a copy of the process's own, so an
    // RSYNC_RSH set on the machine running the test has no influence.
    QProcessEnvironment environment;
    QCOMPARE(RsyncCommand::interactiveSsh(environment), Ssh);
    environment.insert(QStringLiteral("RSYNC_RSH"), QStringLiteral("ssh -p 2222"));
    QCOMPARE(RsyncCommand::interactiveSsh(environment), QStringLiteral("ssh -p 2222"));
    QCOMPARE(RsyncCommand::interactiveSudo(QStringLiteral("other")), Sudo);
}

void TestRsyncCommand::shellWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::newRow("plain") << QStringLiteral("/usr/bin/rsync") << QStringLiteral("/usr/bin/rsync");
    QTest::newRow("option") << QStringLiteral("--delete") << QStringLiteral("--delete");
    QTest::newRow("remote side") << QStringLiteral("bob@host:~/") << QStringLiteral("'bob@host:~/'");
    // An empty argument needs its pair of quotes, or the shell would drop it and the following
    // words would move up.
    QTest::newRow("empty") << QString() << QStringLiteral("''");
    QTest::newRow("blank") << QStringLiteral("a b") << QStringLiteral("'a b'");
    // Nothing can be escaped inside single quotes, so the quote is closed, an escaped apostrophe
    // added and the quote opened again: 'it' then \' then 's'.
    QTest::newRow("quote") << QStringLiteral("it's") << QStringLiteral("'it'\\''s'");
    QTest::newRow("variable and glob") << QStringLiteral("$HOME/*") << QStringLiteral("'$HOME/*'");
    QTest::newRow("backslash and double quote") << QStringLiteral("a\\\"b") << QStringLiteral("'a\\\"b'");
    QTest::newRow("non-ASCII") << QStringLiteral("été") << QStringLiteral("'été'");
    QTest::newRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("'a\nb'");
}

// The rendering is what a shell reads back as the same single word.
void TestRsyncCommand::shellWord()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QCOMPARE(ShellQuote::word(text), word);
    // The brackets show where a word begins and ends: printf repeats its format for further
    // arguments, so an unquoted "a b" would print [a][b] instead of [a b].
    const ShellRun shell(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("printf '[%s]' ") + word});
    QCOMPARE(shell.result(), QLatin1Char('[') + text + QLatin1Char(']'));
}

// The words are joined by single blanks and quoted one by one: -e stays bare, while the sudo
// command is quoted as a whole to remain one argument.
void TestRsyncCommand::commandLine()
{
    QCOMPARE(ShellQuote::commandLine(QStringLiteral("/opt/Brivel/Resources/rsync"),
                                     {QStringLiteral("-e"), Sudo, QStringLiteral("/home/u/it's/"),
                                      QStringLiteral("env:/home/other/it's/")}),
             QStringLiteral("/opt/Brivel/Resources/rsync -e 'sudo -u other -p Password:' '/home/u/it'\\''s/' "
                            "'env:/home/other/it'\\''s/'"));
}

// Needs no display, as it creates a QCoreApplication. The .moc file is included because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestRsyncCommand)
#include "tst_rsynccommand.moc"
