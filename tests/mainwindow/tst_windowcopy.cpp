// Copies to a destination folder started from the main window's own action
// bar, as a user starts them, with the real rsync in a temporary home.
#include "F_Princ.h"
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

class TestWindowCopy : public QObject
{
    Q_OBJECT

private slots:
    void archiveThenRestore();
    void destinationInsideSourceRefused();
};

void TestWindowCopy::archiveThenRestore()
{
    WindowCopyScene scene(QStringLiteral("Trip photos"));
    App &app = scene.started.app;
    const QString disk = QDir::cleanPath(scene.home.home() + QStringLiteral("/../Backup Disk"));
    QVERIFY(QDir().mkpath(disk));
    app.DestFoldersNames = {QStringLiteral("Backup Disk")};
    app.DestFoldersPaths = {StandartMethods::Code(FolderReference::save(disk))};
    class F_Princ &window = *scene.window;
    const CopyEngine &engine = scene.engine();
    showKind(window, 1);
    clickRow(window.Listbox2(), 0);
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

// A destination folder inside the ticked source is refused with its message,
// before anything is made there.
void TestWindowCopy::destinationInsideSourceRefused()
{
    WindowCopyScene scene(QStringLiteral("Trip photos"));
    App &app = scene.started.app;
    const QString backup = scene.local + QStringLiteral("/backup");
    QVERIFY(QDir().mkpath(backup));
    app.DestFoldersNames = {QStringLiteral("backup")};
    app.DestFoldersPaths = {StandartMethods::Code(FolderReference::save(backup))};
    class F_Princ &window = *scene.window;
    showKind(window, 1);
    clickRow(window.Listbox2(), 0);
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

QTEST_MAIN(TestWindowCopy)
#include "tst_windowcopy.moc"
