// Copies to a destination folder started from the main window's own action
// bar, as a user starts them, with the real rsync in a temporary home.
#include "F_Princ.h"
#include "ForeignDisk.h"
#include "FolderReference.h"
#include "RecordingPrompt.h"
#include "ProgressScale.h"
#include "StandartMethods.h"
#include "Strings.h"

#include "CopyTesting.h"
#include "DestinationTesting.h"

#include <QDir>
#include <QProgressBar>
#include <QtTest>

using ActionBarGeometry::Button;

namespace {

// Makes `folder`, shown as `name`, the one destination folder, and chooses it
// in the window.
void chooseFolder(WindowCopyScene &scene, const QString &name, const QString &folder)
{
    scene.started.app.DestFoldersNames = {name};
    scene.started.app.DestFoldersPaths = {StandartMethods::Code(FolderReference::save(folder))};
    showKind(*scene.window, 1);
    clickRow(scene.window->Listbox2(), 0);
}

} // namespace

class TestWindowCopy : public QObject
{
    Q_OBJECT

private slots:
    void archiveThenRestore();
    void archiveBuiltInApplications();
    void fileSavedWhileAskedIsKept();
    void failedArchiveShowsWhy();
    void destinationInsideSourceRefused();
    void foreignDiskThroughTheWindow();
    void sourceInsideDestinationRefused();
};

void TestWindowCopy::archiveThenRestore()
{
    WindowCopyScene scene(QStringLiteral("Trip photos"));
    App &app = scene.started.app;
    const QString disk = QDir::cleanPath(scene.home.home() + QStringLiteral("/../Backup Disk"));
    QVERIFY(QDir().mkpath(disk));
    chooseFolder(scene, QStringLiteral("Backup Disk"), disk);
    class F_Princ &window = *scene.window;
    const CopyEngine &engine = scene.engine();
    QVERIFY(!window.GoDisabled);

    // What the progress bar shows while the copy runs.
    QList<int> values;
    bool hiddenWhileMoving = false;
    connect(window.ProgressBar2, &QProgressBar::valueChanged, &window, [&](int value) {
        values.append(value);
        hiddenWhileMoving |= value > 0 && !window.ProgressBar2->isVisible();
    });

    clickCopyButton(window, Button::Right); // Archive
    QVERIFY(engine.Copying);
    QCOMPARE(ActionBarGeometry::captions(window.Index(), engine.Copying).left, QStringLiteral("Stop copy"));
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Copying, WindowCopyScene::copyTimeout);
    QCOMPARE(engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(filesOf(disk + QStringLiteral("/Trip photos")), filesOf(scene.local));
    QVERIFY(values.contains(ProgressScale));
    QVERIFY(!hiddenWhileMoving);
    QVERIFY(window.ProgressBar2->isHidden());
    QVERIFY(!window.GoDisabled);

    QString missing;
    QVERIFY2(inOrder(scene.logged(),
                     {QStringLiteral("Starting copy"), QStringLiteral("Local copy to folder"),
                      QStringLiteral("Starting copying files for Trip photos"),
                      QStringLiteral("The command is: ") + QDir(app.MyResourcesFolder).filePath(QStringLiteral("rsync")),
                      QStringLiteral("Totalbytes to copy : 300006"), QStringLiteral("Local copy to folder"),
                      QStringLiteral("Starting copying files for Trip photos"), QStringLiteral("The command is: "),
                      QStringLiteral("Copy completed"), QStringLiteral("Quit CopyAllLocal"),
                      QStringLiteral("Copy finished")},
                     &missing),
             qPrintable(QStringLiteral("not logged in order: ") + missing));

    // Restore: the changed file comes back, a file only here goes.
    const QString changed = scene.local + QStringLiteral("/day 1.jpg");
    writeFile(changed, "changed");
    QFile dated(changed);
    QVERIFY(dated.open(QIODevice::ReadWrite)
            && dated.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    dated.close();
    writeFile(scene.local + QStringLiteral("/only here.txt"), "local\n");
    // The Restore would delete a file here: it asks first, and Cancel leaves everything as it was.
    RecordingPrompt prompts;
    clickCopyButton(window, Button::Left); // Restore
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Copying, WindowCopyScene::copyTimeout);
    QCOMPARE(prompts.questions.size(), 1);
    QVERIFY2(prompts.questions[0].contains(QLatin1String("Files to delete: 1\nFolders to delete: 0\n\nonly here.txt\n")),
             qPrintable(prompts.questions[0]));
    QCOMPARE(engine.StatusValue, Strings::CopyCanceledStr());
    QCOMPARE(readFile(scene.local + QStringLiteral("/only here.txt")), QByteArray("local\n"));
    QCOMPARE(readFile(changed), QByteArray("changed"));
    QVERIFY(!window.GoDisabled);

    prompts.goOn = true;
    clickCopyButton(window, Button::Left); // Restore
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Copying, WindowCopyScene::copyTimeout);
    QCOMPARE(prompts.questions.size(), 2);
    QCOMPARE(engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(filesOf(scene.local), filesOf(disk + QStringLiteral("/Trip photos")));
    QCOMPARE(readFile(changed), QByteArray(300000, 'p'));
    QVERIFY(!QFile::exists(scene.local + QStringLiteral("/only here.txt")));
}

// A fresh home holding Thunderbird's profiles and the keyrings: ticking Mail
// and Keychain Access archives both, each in a folder named as its own.
void TestWindowCopy::archiveBuiltInApplications()
{
    TestHome home;
    StartedApp started;
    App &app = started.app;
    const QString thunderbird = home.home() + QStringLiteral("/.thunderbird");
    const QString keyrings = home.home() + QStringLiteral("/.local/share/keyrings");
    writeFile(thunderbird + QStringLiteral("/profiles.ini"), "[Profile0]\nPath=x1.default\n");
    writeFile(thunderbird + QStringLiteral("/x1.default/Mail/Local Folders/Inbox"), QByteArray(20000, 'm'));
    writeFile(keyrings + QStringLiteral("/login.keyring"), QByteArray(3000, 'k'));
    const QString disk = QDir::cleanPath(home.home() + QStringLiteral("/../Backup Disk"));
    QVERIFY(QDir().mkpath(disk));
    app.DestFoldersNames = {QStringLiteral("Backup Disk")};
    app.DestFoldersPaths = {StandartMethods::Code(FolderReference::save(disk))};

    class F_Princ window;
    SourceTree &tree = window.ListBox3();
    for (const char *name : {"Thunderbird", "Keyrings"}) {
        const int row = sourceRow(tree, QString::fromLatin1(name));
        QVERIFY2(row >= 0, name);
        clickCheckBox(tree, row);
    }
    QCOMPARE(app.AppToDo, (QList<bool>{false, false, true, true, false}));
    showKind(window, 1);
    clickRow(window.Listbox2(), 0);
    clickCopyButton(window, Button::Right); // Archive
    const CopyEngine &engine = window.copyEngine();
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Copying, WindowCopyScene::copyTimeout);
    QCOMPARE(engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(filesOf(disk + QStringLiteral("/.thunderbird")), filesOf(thunderbird));
    QCOMPARE(filesOf(disk + QStringLiteral("/keyrings")), filesOf(keyrings));
    QCOMPARE(filesOf(disk).size(), 3);
}

// The status line keeps its text and shows beside it why the copy failed.
// A Restore asks before deleting the one file that its backup lacks; a file
// saved while the question waits is not among them: "Delete and Copy"
// deletes the named file only.
void TestWindowCopy::fileSavedWhileAskedIsKept()
{
    WindowCopyScene scene(QStringLiteral("Trip photos"));
    const QString disk = QDir::cleanPath(scene.home.home() + QStringLiteral("/../Backup Disk"));
    QVERIFY(QDir().mkpath(disk));
    chooseFolder(scene, QStringLiteral("Backup Disk"), disk);
    class F_Princ &window = *scene.window;
    const CopyEngine &engine = scene.engine();
    clickCopyButton(window, Button::Right); // Archive
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Copying, WindowCopyScene::copyTimeout);
    QCOMPARE(engine.StatusValue, Strings::CopyCompletedStr());

    writeFile(scene.local + QStringLiteral("/only here.txt"), "local\n");
    RecordingPrompt prompts;
    prompts.goOn = true;
    const QString saved = scene.local + QStringLiteral("/saved while asked.txt");
    prompts.whileAsking = [&] { writeFile(saved, "saved\n"); };
    clickCopyButton(window, Button::Left); // Restore
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Copying, WindowCopyScene::copyTimeout);

    QCOMPARE(prompts.questions.size(), 1);
    QVERIFY2(prompts.questions[0].contains(QLatin1String("Files to delete: 1\nFolders to delete: 0\n\nonly here.txt\n")),
             qPrintable(prompts.questions[0]));
    QCOMPARE(prompts.goOnButtons, QStringList{Strings::DeleteAndCopyStr()});
    QCOMPARE(Strings::DeleteAndCopyStr(), QStringLiteral("Delete and Copy"));
    QCOMPARE(engine.StatusValue, Strings::CopyCompletedStr());
    QVERIFY(!QFile::exists(scene.local + QStringLiteral("/only here.txt")));
    QCOMPARE(readFile(saved), QByteArray("saved\n"));
    QMap<QString, QByteArray> restored = filesOf(scene.local);
    restored.remove(QStringLiteral("saved while asked.txt"));
    QCOMPARE(restored, filesOf(disk + QStringLiteral("/Trip photos")));
}

void TestWindowCopy::failedArchiveShowsWhy()
{
    WindowCopyScene scene(QStringLiteral("Trip photos"));
    const QString disk = QDir::cleanPath(scene.home.home() + QStringLiteral("/../Backup Disk"));
    // A file stands where the item's folder goes.
    writeFile(disk + QStringLiteral("/Trip photos"), "in the way\n");
    chooseFolder(scene, QStringLiteral("Backup Disk"), disk);
    class F_Princ &window = *scene.window;

    clickCopyButton(window, Button::Right); // Archive
    QTRY_VERIFY_WITH_TIMEOUT(!scene.engine().Copying, WindowCopyScene::copyTimeout);
    const QString failed = Strings::SomeErrorsOccuredStr() + QLatin1Char(' ') + Strings::CopyCanceledStr() + QLatin1Char('.');
    QCOMPARE(scene.engine().StatusValue, failed);
    QCOMPARE(window.Bottombar->statusLine().text, failed + QStringLiteral(" (Not a directory)"));
    QCOMPARE(readFile(disk + QStringLiteral("/Trip photos")), QByteArray("in the way\n"));
}

// A destination folder inside the ticked source is refused with its message,
// before anything is made there.
void TestWindowCopy::destinationInsideSourceRefused()
{
    WindowCopyScene scene(QStringLiteral("Trip photos"));
    const QString backup = scene.local + QStringLiteral("/backup");
    QVERIFY(QDir().mkpath(backup));
    chooseFolder(scene, QStringLiteral("backup"), backup);
    class F_Princ &window = *scene.window;
    RecordingPrompt prompts;

    clickCopyButton(window, Button::Right); // Archive
    QTRY_VERIFY_WITH_TIMEOUT(!scene.engine().Copying, WindowCopyScene::copyTimeout);
    QCOMPARE(prompts.messages,
             QStringList{QStringLiteral("The destination \"backup\" lies inside \"Trip photos\": each copy would copy "
                                        "the earlier ones again. Copy Canceled.")});
    QCOMPARE(scene.engine().StatusValue, Strings::CopyCanceledStr());
    QVERIFY(QDir(backup).isEmpty());
    QCOMPARE(scene.logged().filter(QStringLiteral("The command is: ")), QStringList());
}

// An exFAT disk mounted through FUSE: names that differ only in case are
// refused by name; once the disk is unmounted, the Archive asks whether it
// is connected, and Cancel leaves its empty mount-point folder empty. Runs as
// root in a mount namespace of its own (tests/support/in-own-mounts).
void TestWindowCopy::foreignDiskThroughTheWindow()
{
    WindowCopyScene scene(QStringLiteral("Trip photos"));
    App &app = scene.started.app;
    ForeignDisk disk(ForeignDisk::Format::ExFat, scene.home.home() + QStringLiteral("/../disk.img"));
    const QString usb = QDir::cleanPath(scene.home.home() + QStringLiteral("/../media/USB"));
    QVERIFY2(disk.mount(usb), qPrintable(disk.error()));
    app.DestFoldersNames = {QStringLiteral("USB")};
    app.DestFoldersPaths = {StandartMethods::Code(FolderReference::save(usb))};
    writeFile(scene.local + QStringLiteral("/Day 1.jpg"), "another photo");
    // exFAT holds no name with a double quote.
    QVERIFY(QFile::rename(scene.local + QStringLiteral("/notes/it's \"here\" $HOME.txt"),
                          scene.local + QStringLiteral("/notes/it's here.txt")));
    class F_Princ &window = *scene.window;
    const CopyEngine &engine = scene.engine();
    showKind(window, 1);
    clickRow(window.Listbox2(), 0);
    RecordingPrompt prompts;

    clickCopyButton(window, Button::Right); // Archive
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Copying, WindowCopyScene::copyTimeout);
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages[0].startsWith(QLatin1String("\"Trip photos\" was not copied"))
                 && prompts.messages[0].contains(QLatin1String("\"Day 1.jpg\" and \"day 1.jpg\"")),
             qPrintable(prompts.messages[0]));
    QCOMPARE(engine.StatusValue, Strings::SomeErrorsOccuredStr());
    QVERIFY(!QFileInfo::exists(usb + QStringLiteral("/Trip photos")));

    QVERIFY(QFile::remove(scene.local + QStringLiteral("/Day 1.jpg")));
    clickCopyButton(window, Button::Right);
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Copying, WindowCopyScene::copyTimeout);
    QCOMPARE(engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(filesOf(usb + QStringLiteral("/Trip photos")), filesOf(scene.local));

    QVERIFY(disk.unmount());
    clickCopyButton(window, Button::Right);
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Copying, WindowCopyScene::copyTimeout);
    QCOMPARE(prompts.questions.size(), 1);
    QVERIFY2(prompts.questions[0].contains(QLatin1String("Is \"USB\" connected?")), qPrintable(prompts.questions[0]));
    QCOMPARE(engine.StatusValue, Strings::CopyCanceledStr());
    QCOMPARE(QDir(usb).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// A ticked source that lies inside the destination folder is refused with
// its message: nothing there, or in the source, is deleted or made.
void TestWindowCopy::sourceInsideDestinationRefused()
{
    WindowCopyScene scene(QStringLiteral("Trip photos"));
    App &app = scene.started.app;
    const QString backup = scene.home.home() + QStringLiteral("/Backup");
    // The ticked folder's entry leads to an older set kept inside the destination.
    app.FolderFinPath[0] = QStringLiteral("Backup/Old/Trip photos");
    writeFile(backup + QStringLiteral("/Old/Trip photos/day 0.jpg"), "kept\n");
    writeFile(backup + QStringLiteral("/Other/letter"), "letter\n");
    chooseFolder(scene, QStringLiteral("Backup"), backup);
    class F_Princ &window = *scene.window;
    // The files of the home, the program's own left out.
    const auto homeFiles = [&scene] {
        QMap<QString, QByteArray> files = filesOf(scene.home.home());
        files.removeIf([](const auto &entry) { return entry.key().startsWith(QLatin1String(".local/")); });
        return files;
    };
    const QMap<QString, QByteArray> before = homeFiles();
    RecordingPrompt prompts;

    clickCopyButton(window, Button::Right); // Archive
    QTRY_VERIFY_WITH_TIMEOUT(!scene.engine().Copying, WindowCopyScene::copyTimeout);
    QCOMPARE(prompts.messages,
             QStringList{QStringLiteral("\"Trip photos\" lies inside the destination \"Backup\": the copy would delete it "
                                        "or copy it again. Copy Canceled.")});
    QCOMPARE(scene.engine().StatusValue, Strings::CopyCanceledStr());
    QCOMPARE(window.Bottombar->statusLine().text, Strings::CopyCanceledStr());
    QVERIFY(!QFileInfo::exists(backup + QStringLiteral("/Trip photos")));
    QCOMPARE(homeFiles(), before);
    QCOMPARE(scene.logged().filter(QStringLiteral("The command is: ")), QStringList());
}

QTEST_MAIN(TestWindowCopy)
#include "tst_windowcopy.moc"
