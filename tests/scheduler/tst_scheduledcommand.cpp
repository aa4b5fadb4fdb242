// The rsync command lines of scheduled copies: the destination taken from
// the profile, and their quoting, read back by a real shell.

#include "AgentRegeneration.h"
#include "FolderReference.h"
#include "ShellQuote.h"
#include "SpecialFolders.h"
#include "StandartMethods.h"
#include "TBAppel.h"

#include "ScheduleFixture.h"
#include "ShellParse.h"
#include "TestHome.h"

#include <QDir>
#include <QtTest>

using namespace StandartMethods;

namespace {

// The order matters here and in the rows below, because the expected words are compared as a list.
// A local destination takes these four options alone; a remote one takes the longer list with its
// fifth.
const QStringList intoFolder = {QStringLiteral("--delete-delay"), QStringLiteral("-Hauv"), QStringLiteral("--force"),
                                QStringLiteral("--progress")};
// Below a home folder, missing folders are made.
const QStringList options = intoFolder + QStringList{QStringLiteral("--mkpath")};

// The profile's form of a folder is a name, a backslash and the encoded reference. The name stays
// "Backup" whichever folder is meant, so only the part after the backslash tells the folders
// apart.
QString folderReference(const QString &path)
{
    return QStringLiteral("Backup\\") + Code(FolderReference::save(path));
}

} // namespace

// Both tests judge quoting by its effect: the text goes through shellWords and the resulting words
// are compared, so a different but equivalent quoting still passes.
class TestScheduledCommand : public QObject
{
    Q_OBJECT

private slots:
    // Words that a script must hand over unchanged, whatever they hold.
    void quotedWordsSurviveTheShell()
    {
        QTemporaryDir folder;
        const QStringList words = {
            QStringLiteral("o'neil@host:~/"), QStringLiteral("$(touch ran)"), QStringLiteral("`touch ran`"),
            QStringLiteral("two\nlines"),     QStringLiteral("back\\slash"),  QStringLiteral("*"),
            QStringLiteral("\"quoted\""),     QStringLiteral("  blanks  "),   QStringLiteral("''"),
            QString(),                        QStringLiteral("$HOME"),        QStringLiteral("a;b|c&d>e"),
        };
        // Comparing whole lists also catches a word that is split, joined or dropped. The null
        // string has to come back as an empty word, which QString treats as equal.
        QCOMPARE(shellWords(ShellQuote::quotedWords(words), folder.path()), words);
        // A substitution that ran on the way would have left this file behind.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("ran"))));
    }

    // The destination comes from the profile: its folder, its typed address,
    // its discovered computer's address now, its account.
    void commandLinesOfProfiles_data()
    {
        QTest::addColumn<qint32>("kind");
        QTest::addColumn<QString>("dest");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("rsyncRsh");
        // The words after the rsync program, "~" standing for the home
        // folder; none when the profile gets no command.
        QTest::addColumn<QStringList>("expected");

        // Read at run time, so the expected addresses fit whichever account runs the tests.
        const QString login = TBAppel::UserName(true);
        // In batch mode ssh fails instead of asking for a password, which nobody would be there to
        // type in a scheduled copy.
        const QStringList ssh = {QStringLiteral("-e"), QStringLiteral("ssh -o BatchMode=yes")};
        const QString documents = QStringLiteral("Documents");
        const QStringList local = {QStringLiteral("~/Documents/")};

        // Only the last part of the entry is kept below a local folder: "Library/Mail" goes to
        // "<folder>/Mail/". The closing slash on the source makes rsync copy what the folder
        // holds, not the folder itself.
        QTest::newRow("folder") << 1 << "<folder>" << "Library/Mail" << QString()
                                << intoFolder + QStringList{"~/Library/Mail/", "<folder>/Mail/"};
        QTest::newRow("folder, a quote in the path")
            << 1 << "<folder>" << "Documents/it's mine" << QString()
            << intoFolder + QStringList{"~/Documents/it's mine/", "<folder>/it's mine/"};
        QTest::newRow("folder gone") << 1 << "<gone>" << documents << QString() << QStringList();
        QTest::newRow("folder by its name alone") << 1 << "Backup" << documents << QString() << QStringList();

        QTest::newRow("typed address") << 2 << "192.168.1.5" << documents << QString()
                                       << options + ssh + local + QStringList{login + "@192.168.1.5:~/Documents/"};
        // A remote shell set in the environment is kept and the batch option is added behind it.
        QTest::newRow("typed host name, own remote shell")
            << 2 << "backup.example.org" << documents << "ssh -p 2222"
            << options + QStringList{"-e", "ssh -p 2222 -o BatchMode=yes"} + local
                + QStringList{login + "@backup.example.org:~/Documents/"};
        QTest::newRow("discovered computer") << 2 << "Office\\Bonjour" << documents << QString()
                                             << options + ssh + local + QStringList{login + "@10.0.0.7:~/Documents/"};
        QTest::newRow("discovered computer, other letter case")
            << 2 << "office\\BONJOUR" << documents << QString()
            << options + ssh + local + QStringList{login + "@10.0.0.7:~/Documents/"};
        QTest::newRow("computer not announced") << 2 << "Attic\\Bonjour" << documents << QString() << QStringList();
        // Such addresses get no command at all, rather than a quoted one. The login is put before
        // the address, so one that brings its own user is turned down as well.
        QTest::newRow("a quote in the address") << 2 << "host'name" << documents << QString() << QStringList();
        QTest::newRow("an option as the address")
            << 2 << "-oProxyCommand=touch ran" << documents << QString() << QStringList();
        QTest::newRow("a user in the address") << 2 << "root@host" << documents << QString() << QStringList();

        QTest::newRow("no such account") << 3 << "nosuchaccount" << documents << QString() << QStringList();
        QTest::newRow("a uid for an account") << 3 << "#0" << documents << QString() << QStringList();
        QTest::newRow("no destination kind") << 0 << "" << documents << QString() << QStringList();
    }

    void commandLinesOfProfiles()
    {
        QFETCH(qint32, kind);
        QFETCH(QString, dest);
        QFETCH(QString, entry);
        QFETCH(QString, rsyncRsh);
        QFETCH(QStringList, expected);

        Scene scene;
        scene.addComputer(QStringLiteral("Office"), QStringLiteral("10.0.0.7"));
        const QString folder = scene.home.home() + QStringLiteral("/Backup");
        QVERIFY(QDir().mkpath(folder));
        const QString gone = scene.home.home() + QStringLiteral("/Gone");
        QVERIFY(QDir().mkpath(gone));
        // The reference is taken while the folder still exists; removing it afterwards gives a
        // well-formed reference that leads nowhere.
        const QString goneReference = folderReference(gone);
        QVERIFY(QDir(gone).removeRecursively());
        dest.replace(QLatin1String("<folder>"), folderReference(folder));
        dest.replace(QLatin1String("<gone>"), goneReference);
        // The variable belongs to the whole process. Clearing it keeps the tester's own setting
        // out of the rows that expect plain ssh, and it is cleared again before the first check on
        // the command, since a failed check returns at once.
        if (rsyncRsh.isEmpty())
            qunsetenv("RSYNC_RSH");
        else
            qputenv("RSYNC_RSH", rsyncRsh.toUtf8());

        addProfile({.name = QStringLiteral("P"), .kind = kind, .dest = dest, .appsPath = entry});
        AgentRegeneration regeneration(scene.app);
        const QString command = regeneration.Gencommand(0, entry);
        qunsetenv("RSYNC_RSH");

        if (expected.isEmpty()) {
            QCOMPARE(command, QString());
            return;
        }
        QStringList words = shellWords(command, scene.home.home());
        // value(0) yields an empty string for an empty list, so this check fails and returns
        // before removeFirst could run on nothing.
        QCOMPARE(words.value(0), scene.app.MyResourcesFolder + QStringLiteral("/rsync"));
        words.removeFirst();
        for (QString &word : expected) {
            if (word.startsWith(QLatin1Char('~')))
                word.replace(0, 1, SpecialFolders::home());
            // The profile was given the encoded reference, but the command must hold the plain
            // path: "<folder>/Mail/" becomes the home folder followed by "/Backup/Mail/".
            word.replace(QLatin1String("<folder>"), folder);
        }
        QCOMPARE(words, expected);
    }
};

QTEST_GUILESS_MAIN(TestScheduledCommand)
#include "tst_scheduledcommand.moc"
