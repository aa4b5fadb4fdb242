// Copies with the real rsync to and from disks formatted for other systems
// (exFAT, NTFS), mounted through their FUSE drivers as a desktop mounts a USB
// disk, and a copy to a disk that is not there. Runs as root (FUSE mounts)
// in a mount namespace of its own (tests/support/in-own-mounts).
#include "CopyFixture.h"
#include "ForeignDisk.h"
#include "Strings.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(ForeignDisk::Format)

namespace {

constexpr int copyTimeout = 120000;

mode_t modeOf(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

void setMode(const QString &path, mode_t mode)
{
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// The names in `folder`, in the order of their characters.
QStringList namesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

void addFormats()
{
    QTest::addColumn<ForeignDisk::Format>("format");
    QTest::newRow("exFAT") << ForeignDisk::Format::ExFat;
    QTest::newRow("NTFS") << ForeignDisk::Format::Ntfs;
}

} // namespace

class TestForeignDisks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void caseTwins_data();
    void caseTwins();
    void renamedByCase_data();
    void renamedByCase();
    void restoreKeepsModesHere_data();
    void restoreKeepsModesHere();
    void diskNotThere();
};

void TestForeignDisks::initTestCase()
{
    QVERIFY2(::getuid() == 0, "run this test as root in a mount namespace of its own (tests/support/in-own-mounts)");
    // New files get the modes this umask leaves.
    ::umask(022);
}

// Names that differ only in case merge on exFAT: their item is not copied,
// and the copy says which names; the other items go on. NTFS keeps both.
void TestForeignDisks::caseTwins_data()
{
    QTest::addColumn<ForeignDisk::Format>("format");
    QTest::addColumn<bool>("foldsCase");
    QTest::newRow("exFAT") << ForeignDisk::Format::ExFat << true;
    QTest::newRow("NTFS") << ForeignDisk::Format::Ntfs << false;
}

void TestForeignDisks::caseTwins()
{
    QFETCH(ForeignDisk::Format, format);
    QFETCH(bool, foldsCase);
    CopyFixture copy;
    ForeignDisk disk(format, copy.inHome(QStringLiteral("../disk.img")));
    const QString usb = copy.addDestination(QStringLiteral("USB"));
    QVERIFY2(disk.mount(usb), qPrintable(disk.error()));
    writeFile(copy.inHome(QStringLiteral("Documents/Report.txt")), "the first\n");
    writeFile(copy.inHome(QStringLiteral("Documents/2026/report.txt")), "the second\n");
    writeFile(copy.inHome(QStringLiteral("Documents/2026/Report.TXT")), "the third\n");
    writeFile(copy.inHome(QStringLiteral("Notes/todo.txt")), "notes\n");
    copy.addFolder(QStringLiteral("Documents"), QStringLiteral("Documents"));
    copy.addFolder(QStringLiteral("Notes"), QStringLiteral("Notes"));

    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(readFile(usb + QStringLiteral("/Notes/todo.txt")), QByteArray("notes\n"));
    if (foldsCase) {
        QCOMPARE(copy.boxes.size(), 1);
        QVERIFY2(copy.boxes[0].startsWith(QLatin1String("\"Documents\" was not copied"))
                     && copy.boxes[0].contains(QLatin1String("\"2026/Report.TXT\" and \"2026/report.txt\"")),
                 qPrintable(copy.boxes[0]));
        QCOMPARE(copy.engine.StatusValue, Strings::SomeErrorsOccuredStr());
        QVERIFY(!QFileInfo::exists(usb + QStringLiteral("/Documents")));
        QVERIFY(copy.notices.last().endsWith(Strings::PleaseCheckLogFileStr()));
    } else {
        QCOMPARE(copy.boxes, QStringList());
        QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
        QCOMPARE(readFile(usb + QStringLiteral("/Documents/2026/report.txt")), QByteArray("the second\n"));
        QCOMPARE(readFile(usb + QStringLiteral("/Documents/2026/Report.TXT")), QByteArray("the third\n"));
    }
    QVERIFY(disk.unmount());
}

// A folder or a file renamed here by case only, its copy on exFAT under
// the old name: rsync would write through the old name and then delete it as
// not in the source (an Archive), or delete the one here (a Restore). The
// item is not copied and the message names both; the backup, the files here
// and the other item are as they were, until both are named alike again.
void TestForeignDisks::renamedByCase_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("back");
    QTest::addColumn<QString>("pair");
    const QString folderPair = QStringLiteral("\"Documents/Photos\" and \"Documents/photos\"");
    const QString filePair = QStringLiteral("\"Documents/Foo.txt\" and \"Documents/foo.txt\"");
    QTest::newRow("folder, Archive") << "Documents/photos" << "Documents/Photos" << false << folderPair;
    QTest::newRow("folder, Restore") << "Documents/photos" << "Documents/Photos" << true << folderPair;
    QTest::newRow("file, Archive") << "Documents/foo.txt" << "Documents/Foo.txt" << false << filePair;
    QTest::newRow("file, Restore") << "Documents/foo.txt" << "Documents/Foo.txt" << true << filePair;
}

void TestForeignDisks::renamedByCase()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, back);
    QFETCH(QString, pair);
    CopyFixture copy;
    ForeignDisk disk(ForeignDisk::Format::ExFat, copy.inHome(QStringLiteral("../disk.img")));
    const QString usb = copy.addDestination(QStringLiteral("USB"));
    QVERIFY2(disk.mount(usb), qPrintable(disk.error()));
    const bool folder = !before.endsWith(QLatin1String(".txt"));
    const QString file = folder ? QStringLiteral("/p1.jpg") : QString();
    writeFile(copy.inHome(QStringLiteral("Work/Documents/other.txt")), "other\n");
    writeFile(copy.inHome(QStringLiteral("Work/") + before + file), "one\n");
    writeFile(copy.inHome(QStringLiteral("Notes/todo.txt")), "notes\n");
    copy.addFolder(QStringLiteral("Work"), QStringLiteral("Work"));
    copy.addFolder(QStringLiteral("Notes"), QStringLiteral("Notes"));
    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());

    QVERIFY(QDir().rename(copy.inHome(QStringLiteral("Work/") + before), copy.inHome(QStringLiteral("Work/") + after)));
    const QString changed = copy.inHome(QStringLiteral("Work/") + after + file);
    writeFile(changed, "changed here\n");
    if (folder)
        writeFile(copy.inHome(QStringLiteral("Work/") + after + QStringLiteral("/p2.jpg")), "new here\n");
    // The other item has something new to copy.
    writeFile(back ? usb + QStringLiteral("/Notes/new.txt") : copy.inHome(QStringLiteral("Notes/new.txt")), "new\n");
    QVERIFY(copy.copy(back, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::SomeErrorsOccuredStr());
    QCOMPARE(copy.boxes.size(), 1);
    QVERIFY2(copy.boxes[0].startsWith(QLatin1String("\"Work\" was not copied")) && copy.boxes[0].contains(pair),
             qPrintable(copy.boxes[0]));
    QStringList onDisk{QStringLiteral("other.txt"), QFileInfo(before).fileName()};
    onDisk.sort();
    QCOMPARE(namesIn(usb + QStringLiteral("/Work/Documents")), onDisk);
    QCOMPARE(readFile(usb + QStringLiteral("/Work/") + before + file), QByteArray("one\n"));
    QStringList here{QFileInfo(after).fileName(), QStringLiteral("other.txt")};
    here.sort();
    QCOMPARE(namesIn(copy.inHome(QStringLiteral("Work/Documents"))), here);
    QCOMPARE(readFile(changed), QByteArray("changed here\n"));
    if (folder)
        QCOMPARE(readFile(copy.inHome(QStringLiteral("Work/") + after + QStringLiteral("/p2.jpg"))), QByteArray("new here\n"));
    QCOMPARE(readFile(copy.inHome(QStringLiteral("Notes/new.txt"))), QByteArray("new\n"));
    QCOMPARE(readFile(usb + QStringLiteral("/Notes/new.txt")), QByteArray("new\n"));

    // Named alike again, the item is copied.
    QVERIFY(QDir().rename(copy.inHome(QStringLiteral("Work/") + after), copy.inHome(QStringLiteral("Work/") + before)));
    QVERIFY(copy.copy(back, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    if (!back)
        QCOMPARE(readFile(usb + QStringLiteral("/Work/") + before + file), QByteArray("changed here\n"));
    QVERIFY(disk.unmount());
}

// A disk that keeps no modes: the Archive does not fail on them, and a
// Restore leaves the modes here as they are (a changed file too), giving a
// new file the user's default.
void TestForeignDisks::restoreKeepsModesHere_data()
{
    addFormats();
}

void TestForeignDisks::restoreKeepsModesHere()
{
    QFETCH(ForeignDisk::Format, format);
    CopyFixture copy;
    ForeignDisk disk(format, copy.inHome(QStringLiteral("../disk.img")));
    const QString usb = copy.addDestination(QStringLiteral("USB"));
    QVERIFY2(disk.mount(usb), qPrintable(disk.error()));
    const QString documents = copy.inHome(QStringLiteral("Documents"));
    writeFile(documents + QStringLiteral("/private.txt"), "mine\n");
    writeFile(documents + QStringLiteral("/run.sh"), "#!/bin/sh\n");
    writeFile(documents + QStringLiteral("/Letters/letter.txt"), "dear\n");
    setMode(documents + QStringLiteral("/private.txt"), 0600);
    setMode(documents + QStringLiteral("/run.sh"), 0750);
    setMode(documents + QStringLiteral("/Letters"), 0700);
    setMode(documents, 0755);
    copy.addFolder(QStringLiteral("Documents"), QStringLiteral("Documents"));

    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(readFile(usb + QStringLiteral("/Documents/Letters/letter.txt")), QByteArray("dear\n"));

    writeFile(usb + QStringLiteral("/Documents/private.txt"), "changed on the disk\n");
    writeFile(usb + QStringLiteral("/Documents/new.txt"), "new\n");
    QVERIFY(copy.copy(true, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(readFile(documents + QStringLiteral("/private.txt")), QByteArray("changed on the disk\n"));
    QCOMPARE(modeOf(documents + QStringLiteral("/private.txt")), mode_t(0600));
    QCOMPARE(modeOf(documents + QStringLiteral("/run.sh")), mode_t(0750));
    QCOMPARE(modeOf(documents + QStringLiteral("/Letters")), mode_t(0700));
    QCOMPARE(modeOf(documents + QStringLiteral("/Letters/letter.txt")), mode_t(0644));
    QCOMPARE(modeOf(documents), mode_t(0755));
    QCOMPARE(readFile(documents + QStringLiteral("/new.txt")), QByteArray("new\n"));
    QCOMPARE(modeOf(documents + QStringLiteral("/new.txt")), mode_t(0644));
    QVERIFY(disk.unmount());
}

// The disk unmounted, its empty mount-point folder left: the copy asks
// whether the disk is connected, and Cancel copies nothing; going on copies
// there and remembers that folder's disk, so the next copy does not ask.
void TestForeignDisks::diskNotThere()
{
    CopyFixture copy;
    ForeignDisk disk(ForeignDisk::Format::ExFat, copy.inHome(QStringLiteral("../disk.img")));
    const QString usb = copy.addDestination(QStringLiteral("USB"));
    QVERIFY2(disk.mount(usb), qPrintable(disk.error()));
    writeFile(copy.inHome(QStringLiteral("Documents/letter.txt")), "dear\n");
    copy.addFolder(QStringLiteral("Documents"), QStringLiteral("Documents"));
    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(copy.questions, QStringList());
    QVERIFY(disk.unmount());

    copy.goOn = false;
    const qsizetype noticesBefore = copy.notices.size();
    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.notices.mid(noticesBefore), QStringList());
    QCOMPARE(copy.questions.size(), 1);
    QVERIFY2(copy.questions[0].startsWith(QLatin1String("The folder \"USB\" was on the disk \"USB\""))
                 && copy.questions[0].contains(QLatin1String("Is \"USB\" connected?")),
             qPrintable(copy.questions[0]));
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCanceledStr());
    QCOMPARE(QDir(usb).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(copy.messages().filter(QStringLiteral("The command is: ")).size(), 2);

    copy.goOn = true;
    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.questions.size(), 2);
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(readFile(usb + QStringLiteral("/Documents/letter.txt")), QByteArray("dear\n"));
    QVERIFY(copy.copy(false, copyTimeout));
    QCOMPARE(copy.questions.size(), 2);
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCompletedStr());
}

QTEST_GUILESS_MAIN(TestForeignDisks)
#include "tst_foreigndisks.moc"
