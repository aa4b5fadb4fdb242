// A scheduled copy to an exFAT disk, mounted through FUSE: names that differ
// only in case leave their entry out; and the same script run once the disk
// is unmounted copies nothing into the empty mount-point folder, says why and
// fails. Runs as root in a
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
};

QTEST_GUILESS_MAIN(TestScheduledDisk)
#include "tst_scheduleddisk.moc"
