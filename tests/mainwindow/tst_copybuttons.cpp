/*
 * Checks when the main window disables its copy buttons and what the end of a copy leaves behind.
 * The tests put ticks, destinations and a selected row into the application and the window, call
 * CheckPB1Enabling and read the result from STChecked and GoDisabled. The destinations must be set
 * before TopBarGoesToIndex, which fills the list the row is selected in. FinSync is expected to
 * clear the copy's traces and evaluate the buttons again by itself.
 */
#include "AppSupFold.h"
#include "F_Princ.h"
#include "Strings.h"

#include "LogLines.h"
#include "SourceTreeTesting.h"
#include "StartedApp.h"
#include "TestHome.h"

#include <QProgressBar>
#include <QtTest>

class TestCopyButtons : public QObject
{
    Q_OBJECT

private slots:
    void evaluation_data()
    {
        QTest::addColumn<bool>("appTicked");
        QTest::addColumn<bool>("folderTicked");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("rowSelected");
        QTest::addColumn<bool>("copying");
        QTest::addColumn<bool>("disabled");
        // The buttons are enabled when something is ticked, a kind is shown, a row is selected and
        // no copy runs. Each disabled row breaks exactly one of these.
        QTest::newRow("nothing ticked") << false << false << 2 << true << false << true;
        QTest::newRow("an application, a computer") << true << false << 2 << true << false << false;
        QTest::newRow("a folder alone, a destination folder") << false << true << 1 << true << false << false;
        QTest::newRow("no destination row") << true << true << 2 << false << false << true;
        QTest::newRow("a row but no kind") << true << false << 0 << true << false << true;
        QTest::newRow("while copying") << true << false << 2 << true << true << true;
    }

    void evaluation()
    {
        QFETCH(bool, appTicked);
        QFETCH(bool, folderTicked);
        QFETCH(int, kind);
        QFETCH(bool, rowSelected);
        QFETCH(bool, copying);
        QFETCH(bool, disabled);
        TestHome home;
        StartedApp started;
        App &app = started.app;
        addFolders(app, {"Work"});
        app.AppToDo[1] = appTicked;
        app.FolderToDo[0] = folderTicked;
        app.IPs = {"10.0.0.7"};
        app.DestFoldersNames = {"Disk"};
        app.DestFoldersPaths = {"47 100 "};
        class F_Princ window;
        window.TopBarGoesToIndex(kind);
        // Kind 0 lists no destinations, so a row is added by hand; the missing kind is then the
        // one thing that disables the buttons.
        if (kind == 0)
            window.Listbox2().AddRow({QStringLiteral("left over")});
        window.copyEngine().Copying = copying;

        const QString profiles = AppSupFold() + QStringLiteral("/Profiles.xml");
        // Removed first, so that the file found at the end was written by the calls below.
        QFile::remove(profiles);
        window.Listbox2().setListIndex(rowSelected ? 0 : -1);
        window.CheckPB1Enabling();
        QCOMPARE(window.STChecked, appTicked || folderTicked);
        QCOMPARE(window.GoDisabled, disabled);
        QVERIFY(QFile::exists(profiles)); // every evaluation saves the profiles
    }

    void emptyTables()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        // Emptied after the window is built, so the evaluation has to cope with tables that have
        // no entries.
        started.app.AppToDo.clear();
        started.app.FolderToDo.clear();
        window.CheckPB1Enabling();
        QVERIFY(!window.STChecked);
        QVERIFY(window.GoDisabled);
    }

    void endOfACopy_data()
    {
        QTest::addColumn<bool>("completed");
        QTest::addColumn<QString>("status");
        // Completion writes its own status; a stopped copy keeps the one already there.
        QTest::newRow("completed") << true << "Copy Completed";
        QTest::newRow("stopped") << false << "Stop pressed";
    }

    void endOfACopy()
    {
        QFETCH(bool, completed);
        QFETCH(QString, status);
        TestHome home;
        StartedApp started;
        started.app.AppToDo[0] = true;
        started.app.IPs = {"10.0.0.7"};
        class F_Princ window;
        window.TopBarGoesToIndex(2);
        window.Listbox2().setListIndex(0);
        window.copyEngine().Copying = true;
        window.CheckPB1Enabling();
        QVERIFY(window.GoDisabled);
        // Values other than zero, so that the reset by FinSync shows.
        window.ProgressBar2->setMaximum(100);
        window.ProgressBar2->setValue(40);
        window.ProgressBar2->show();
        window.StatusIt(QStringLiteral("Stop pressed"));

        window.FinSync(completed);
        QVERIFY(!window.copyEngine().Copying);
        QCOMPARE(window.copyEngine().StatusValue, status);
        // isHidden() tells that the bar itself was hidden; isVisible() would also be false under a
        // window that is not shown.
        QVERIFY(window.ProgressBar2->isHidden());
        QCOMPARE(window.ProgressBar2->maximum(), 0);
        QCOMPARE(window.ProgressBar2->value(), 0);
        QVERIFY(!window.GoDisabled);
        QCOMPARE(loggedMessages(started.app).last(), QStringLiteral("Copy finished"));
    }
};

QTEST_MAIN(TestCopyButtons)
#include "tst_copybuttons.moc"
