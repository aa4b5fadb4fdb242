// Copies to a destination folder started from the main window's own action
// bar, as a user starts them, with the real rsync in a temporary home.
#include "F_Princ.h"
#include "FolderReference.h"
#include "ProgressScale.h"
#include "StandartMethods.h"
#include "Strings.h"

#include "CopyTesting.h"
#include "DestinationTesting.h"
#include "LogLines.h"
#include "SourceTreeTesting.h"
#include "StartedApp.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QDir>
#include <QProgressBar>
#include <QtTest>

using ActionBarGeometry::Button;

namespace {

constexpr int copyTimeout = 60000;

} // namespace

class TestWindowCopy : public QObject
{
    Q_OBJECT

private slots:
    void archiveThenRestore();
};

void TestWindowCopy::archiveThenRestore()
{
    TestHome home;
    StartedApp started;
    App &app = started.app;
    addFolders(app, {"Trip photos"});
    const QString trip = home.home() + QStringLiteral("/Documents/Trip photos");
    writeFile(trip + QStringLiteral("/day 1.jpg"), QByteArray(400000, 'a'));
    writeFile(trip + QStringLiteral("/notes/it's \"here\".txt"), "notes\n");
    const QString disk = QDir::cleanPath(home.home() + QStringLiteral("/../Backup Disk"));
    QVERIFY(QDir().mkpath(disk));
    app.DestFoldersNames = {QStringLiteral("Backup Disk")};
    app.DestFoldersPaths = {StandartMethods::Code(FolderReference::save(disk))};

    class F_Princ window;
    const CopyEngine &engine = window.copyEngine();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SourceTree &tree = window.ListBox3();
    clickCheckBox(tree, sourceRow(tree, QStringLiteral("Trip photos")));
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
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Copying, copyTimeout);
    QCOMPARE(engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(filesOf(disk + QStringLiteral("/Trip photos")), filesOf(trip));
    QVERIFY(values.contains(ProgressScale));
    QVERIFY(!hiddenWhileMoving);
    QVERIFY(window.ProgressBar2->isHidden());
    QVERIFY(!window.GoDisabled);

    const QStringList logged = messagesOf(QString::fromUtf8(readFile(app.LogFile)));
    QString missing;
    QVERIFY2(inOrder(logged,
                     {QStringLiteral("Starting copy"), QStringLiteral("Local copy to folder"),
                      QStringLiteral("Starting copying files for Trip photos"),
                      QStringLiteral("The command is: ") + QDir(app.MyResourcesFolder).filePath(QStringLiteral("rsync")),
                      QStringLiteral("Totalbytes to copy : 400006"), QStringLiteral("Local copy to folder"),
                      QStringLiteral("Starting copying files for Trip photos"), QStringLiteral("The command is: "),
                      QStringLiteral("Copy completed"), QStringLiteral("Quit CopyAllLocal"),
                      QStringLiteral("Copy finished")},
                     &missing),
             qPrintable(QStringLiteral("not logged in order: ") + missing));

    // Restore: the changed file comes back, a file only here goes.
    writeFile(trip + QStringLiteral("/day 1.jpg"), "changed");
    QFile changed(trip + QStringLiteral("/day 1.jpg"));
    QVERIFY(changed.open(QIODevice::ReadWrite)
            && changed.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    changed.close();
    writeFile(trip + QStringLiteral("/only here.txt"), "local\n");
    clickCopyButton(window, Button::Left); // Restore
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Copying, copyTimeout);
    QCOMPARE(engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(filesOf(trip), filesOf(disk + QStringLiteral("/Trip photos")));
    QCOMPARE(readFile(trip + QStringLiteral("/day 1.jpg")), QByteArray(400000, 'a'));
    QVERIFY(!QFile::exists(trip + QStringLiteral("/only here.txt")));
}

QTEST_MAIN(TestWindowCopy)
#include "tst_windowcopy.moc"
