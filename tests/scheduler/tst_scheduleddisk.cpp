// A scheduled copy to an exFAT disk, mounted through FUSE: names that differ
// only in case, in a source or between a source and its copy on the disk,
// leave their entry out; and the same script run once the disk is unmounted
// copies nothing into the empty mount-point folder, says why and fails. Runs as root in a
// mount namespace of its own (tests/support/in-own-mounts).

#include "AgentRegeneration.h"
#include "LogFolder.h"
#include "StandartMethods.h"

#include "ForeignDisk.h"
#include "ScheduleFixture.h"
#include "TestFiles.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QtTest>

#include <unistd.h>

namespace {

int runScript(const QString &script)
{
    QProcess shell;
    shell.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    shell.start(QStringLiteral("/bin/sh"), {script});
    return shell.waitForFinished(60000) && shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1;
}

QString todaysLog()
{
    return LogFolder() + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// The names of the files and folders in `folder`, in the order of their characters.
QStringList entriesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

} // namespace

class TestScheduledDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(::getuid() == 0, "run this test as root in a mount namespace of its own (tests/support/in-own-mounts)");
    }

    void aDiskThatIsNotThere()
    {
        Scene scene;
        ForeignDisk disk(ForeignDisk::Format::ExFat, scene.home.home() + QStringLiteral("/../disk.img"));
        const QString usb = scene.home.home() + QStringLiteral("/../media/USB");
        QVERIFY2(disk.mount(usb), qPrintable(disk.error()));
        writeFile(scene.home.home() + QStringLiteral("/Documents/letter.txt"), "dear\n");
        writeFile(scene.home.home() + QStringLiteral("/Reports/2026/Report.txt"), "the first\n");
        writeFile(scene.home.home() + QStringLiteral("/Reports/2026/report.txt"), "the second\n");
        addProfile({.name = QStringLiteral("Daily"),
                    .kind = 1,
                    .dest = QStringLiteral("USB\\") + StandartMethods::Code(FolderReference::save(usb)),
                    .foldersPath = QStringLiteral("Documents\\Reports")});
        AgentRegeneration regeneration(scene.app);
        const QString script = scene.home.home() + QStringLiteral("/Daily.sh");
        QVERIFY(regeneration.GenerateShFile(0, script));

        // On the disk: copied, no mode of this computer asked of it; the
        // names that differ only in case are named, not merged, and fail the run.
        QCOMPARE(runScript(script), 1);
        QCOMPARE(readFile(usb + QStringLiteral("/Documents/letter.txt")), QByteArray("dear\n"));
        QVERIFY(!QFileInfo::exists(usb + QStringLiteral("/Reports")));
        const QString twinsLog = QString::fromUtf8(readFile(todaysLog()));
        QVERIFY2(twinsLog.contains(QLatin1String("\n\"Reports\" was not copied: "))
                     && (twinsLog.contains(QLatin1String(": \"2026/Report.txt\" and \"2026/report.txt\". Rename"))
                         || twinsLog.contains(QLatin1String(": \"2026/report.txt\" and \"2026/Report.txt\". Rename"))),
                 qPrintable(twinsLog));

        QVERIFY(disk.unmount());
        QFile::remove(todaysLog());
        QCOMPARE(runScript(script), 1);
        QCOMPARE(QDir(usb).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        const QString log = QString::fromUtf8(readFile(todaysLog()));
        QVERIFY2(log.contains(QStringLiteral("\nNothing was copied: the folder \"USB\" is not on the disk \"USB\" of "
                                             "its last copy. Is \"USB\" connected?\n")),
                 qPrintable(log));
    }

    // A folder or a file renamed here by case only, its copy on the disk
    // under the old name, which rsync would write through and then delete:
    // the entry is left out, named, and the backup stays; the other goes on.
    void renamedByCase_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("folder") << "Documents/photos" << "Documents/Photos";
        QTest::newRow("file") << "Documents/foo.txt" << "Documents/Foo.txt";
    }

    void renamedByCase()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        Scene scene;
        const QString home = scene.home.home();
        ForeignDisk disk(ForeignDisk::Format::ExFat, home + QStringLiteral("/../disk.img"));
        const QString usb = home + QStringLiteral("/../media/USB");
        QVERIFY2(disk.mount(usb), qPrintable(disk.error()));
        const QString file = before.endsWith(QLatin1String(".txt")) ? QString() : QStringLiteral("/p1.jpg");
        writeFile(home + QStringLiteral("/Work/Documents/other.txt"), "other\n");
        writeFile(home + QStringLiteral("/Work/") + before + file, "one\n");
        writeFile(home + QStringLiteral("/Notes/todo.txt"), "notes\n");
        addProfile({.name = QStringLiteral("Daily"),
                    .kind = 1,
                    .dest = QStringLiteral("USB\\") + StandartMethods::Code(FolderReference::save(usb)),
                    .foldersPath = QStringLiteral("Work\\Notes")});
        AgentRegeneration regeneration(scene.app);
        const QString script = home + QStringLiteral("/Daily.sh");
        QVERIFY(regeneration.GenerateShFile(0, script));
        QCOMPARE(runScript(script), 0);
        QCOMPARE(readFile(usb + QStringLiteral("/Work/") + before + file), QByteArray("one\n"));

        QVERIFY(QDir().rename(home + QStringLiteral("/Work/") + before, home + QStringLiteral("/Work/") + after));
        writeFile(home + QStringLiteral("/Work/") + after + file, "changed here\n");
        writeFile(home + QStringLiteral("/Notes/new.txt"), "new\n");
        QFile::remove(todaysLog());
        QCOMPARE(runScript(script), 1);
        QStringList onDisk{QStringLiteral("other.txt"), QFileInfo(before).fileName()};
        onDisk.sort();
        QCOMPARE(entriesIn(usb + QStringLiteral("/Work/Documents")), onDisk);
        QCOMPARE(readFile(usb + QStringLiteral("/Work/") + before + file), QByteArray("one\n"));
        QCOMPARE(readFile(home + QStringLiteral("/Work/") + after + file), QByteArray("changed here\n"));
        QCOMPARE(readFile(usb + QStringLiteral("/Notes/new.txt")), QByteArray("new\n"));
        const QString log = QString::fromUtf8(readFile(todaysLog()));
        const QString pair = QStringLiteral("\"%1\" and \"%2\"").arg(after, before);
        QVERIFY2(log.contains(QLatin1String("\n\"Work\" was not copied: ")) && log.contains(QStringLiteral(": ") + pair + QStringLiteral(". Give")),
                 qPrintable(log));
        QVERIFY(disk.unmount());
    }
};

QTEST_GUILESS_MAIN(TestScheduledDisk)
#include "tst_scheduleddisk.moc"
