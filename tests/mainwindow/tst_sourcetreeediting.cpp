#include "AppSupFold.h"
#include "AuxiliaryWindows.h"
#include "DestKind.h"
#include "F_Princ.h"
#include "FolderChooser.h"
#include "Prompt.h"

#include "ListBoxTesting.h"
#include "SourceTreeTesting.h"
#include "StartedApp.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QScopeGuard>
#include <QtTest>

#include <sys/stat.h>

#include <optional>

namespace {

// The main window, counting its evaluations of the copy buttons.
class CountingWindow : public F_Princ
{
public:
    // Counts first, then runs the real evaluation, so the window under test behaves as it does
    // without the counter.
    void CheckPB1Enabling() override
    {
        ++evaluations;
        F_Princ::CheckPB1Enabling();
    }
    // Evaluations made while F_Princ's constructor runs are not counted: a virtual call from a
    // base constructor does not reach this override. A test therefore starts from 0 once the
    // window is built.
    int evaluations = 0;
};

// Answers at once in place of a dialog. An answer without a value is a cancel, which differs from
// an answer holding an empty string.
class AnsweringChooser : public FolderChooser
{
public:
    std::optional<QString> chooseFolder() override { return answer; }
    std::optional<QString> answer;
};

// Keeps the messages in the order they come, so a test can check their number as well as their
// text.
class RecordingPrompt : public Prompt
{
public:
    void message(const QString &text) override { messages.append(text); }
    QStringList messages;
};

class CountingWindowShown : public AuxiliaryWindow
{
public:
    void Show() override { ++shown; }
    int shown = 0;
};

// Chooses the add menu's item with that text; fails when there is none.
void chooseMenuItem(class F_Princ &window, const QString &text)
{
    for (QAction *item : window.ContextualMenu1->actions()) {
        if (item->text() == text) {
            // QVERIFY here, like QFAIL below, returns from this helper alone: the failure is
            // recorded, but the calling test runs on to its next check.
            QVERIFY(item->isEnabled());
            item->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu item ") + text));
}

// The tests use the mere existence of this file as a sign: it is expected after an edit that was
// saved, and absent when the edit was refused, cancelled or had nothing to act on.
QString sourcesFile()
{
    return AppSupFold() + QStringLiteral("/Sources.xml");
}

} // namespace

// The tests declare the home, the application and the window in that order. C++ destroys locals in
// reverse, so the window goes before the application whose tables it shows, and the temporary home
// goes last. Keep that order in new tests.
class TestSourceTreeEditing : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each test and each data row, failed ones included. The chooser and
    // the prompt are locals of the test, so the registered pointers would otherwise outlive them
    // and reach the next test.
    void cleanup()
    {
        setFolderChooser(nullptr);
        setPrompt(nullptr);
    }

    // Rows: 0 the applications header, 1-25 applications, 26 the other
    // sources' header, 27 a folder; 19 rows fit in the list.
    void press_data()
    {
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("row"); // the row whose band y is taken from; 28 the band below the last row
        QTest::addColumn<int>("dy");  // y below the band's top edge
        QTest::addColumn<bool>("claimed");
        // The x rows pin both edges of the box: 10 and 26 are the outermost columns that claim a
        // press, 9 and 27 the first ones outside.
        QTest::newRow("x 9") << 0 << 9 << 2 << 10 << false;
        QTest::newRow("x 10") << 0 << 10 << 2 << 10 << true;
        QTest::newRow("x 26") << 0 << 26 << 2 << 10 << true;
        QTest::newRow("x 27") << 0 << 27 << 2 << 10 << false;
        // Rows are 20 pixels high. The first pixel belongs to the dividing line and claims
        // nothing, while pixels 1 and 19 both do.
        QTest::newRow("on the line above a row") << 0 << 18 << 2 << 0 << false;
        QTest::newRow("just below that line") << 0 << 18 << 2 << 1 << true;
        QTest::newRow("last pixel of a row") << 0 << 18 << 2 << 19 << true;
        QTest::newRow("the applications header") << 0 << 18 << 0 << 10 << false;
        // Here y is (9 - 9) * 20 + 10 = 10, the place where the header stands when unscrolled. A
        // window that ignored the scroll position would take the press for row 0 and not claim it.
        QTest::newRow("scrolled, first row shown") << 9 << 18 << 9 << 10 << true;
        QTest::newRow("scrolled, the other sources' header") << 9 << 18 << 26 << 10 << false;
        QTest::newRow("scrolled, the folder") << 9 << 18 << 27 << 10 << true;
        // With 19 rows shown they end at pixel 380, and this press lands at (28 - 9) * 20 + 3 =
        // 383. No row 28 exists, so the cell checks in press() also expect an empty text and no
        // tick beyond the end.
        QTest::newRow("below the last row") << 9 << 18 << 28 << 3 << false;
    }

    void press()
    {
        QFETCH(int, scroll);
        QFETCH(int, x);
        QFETCH(int, row);
        QFETCH(int, dy);
        QFETCH(bool, claimed);
        TestHome home;
        StartedApp started;
        QStringList many;
        // Twenty catalogue applications after the five built-in ones make rows 1 to 25. Two
        // headers and one folder bring the list to the 28 rows checked below.
        for (int i = 0; i < 20; ++i)
            many.append(QStringLiteral("App %1").arg(i));
        addCatalogueApps(started.app, many);
        addFolders(started.app, {"Work"});
        CountingWindow window;
        SourceTree &tree = window.ListBox3();
        QCOMPARE(tree.ListCount(), 28);
        tree.verticalScrollBar()->setValue(scroll);
        // A scroll bar clamps its value. Should more rows fit one day, 9 could be out of reach (28
        // - 19 = 9), and this check fails before the presses are aimed at wrong rows.
        QCOMPARE(tree.ScrollPosition(), scroll);
        const QPoint at(x, (row - scroll) * 20 + dy);

        QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, at);
        // Between press and release a claimed press leaves two marks: the row's number here, with
        // -1 for none, and a "1" in the row's column 2. The tick itself waits for the release.
        QCOMPARE(window.DraggingCheckNumber, claimed ? row : -1);
        QCOMPARE(tree.Cell(row, 2), claimed ? QStringLiteral("1") : QString());
        if (claimed)
            QCOMPARE(tree.ListIndex(), -1); // a claimed press selects nothing
        QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(tree.CellCheck(row, 0), claimed);
        QCOMPARE(window.evaluations, claimed ? 1 : 0);
    }

    void dragging_data()
    {
        QTest::addColumn<int>("pressDy");
        // The box spans x 10 to 26, so {60, 10} is outside it and {18, 10} inside. {18, 30} is the
        // box of the next row, 10 pixels below that row's top, and must not count for the pressed
        // one.
        QTest::addColumn<QList<QPoint>>("moves"); // x, and y below the row's top edge
        QTest::addColumn<bool>("inverted");
        QTest::newRow("released where pressed") << 10 << QList<QPoint>{} << true;
        QTest::newRow("dragged out") << 10 << QList<QPoint>{{60, 10}} << false;
        QTest::newRow("dragged out and back") << 10 << QList<QPoint>{{60, 10}, {18, 10}} << true;
        QTest::newRow("dragged to the next row") << 10 << QList<QPoint>{{18, 30}} << false;
        // The press at y 2 is still claimed, and without a move it would tick, as press() shows at
        // y 1. A move measures the position anew: at y 3 the box no longer looks pressed, at y 5
        // it does.
        QTest::newRow("held in the top 4 pixels") << 2 << QList<QPoint>{{18, 3}} << false;
        QTest::newRow("from the top 4 pixels down") << 2 << QList<QPoint>{{18, 5}} << true;
    }

    // The tick changes only when the box looks pressed at the release; the
    // table follows the row, and the buttons are evaluated after every release.
    void dragging()
    {
        QFETCH(int, pressDy);
        QFETCH(QList<QPoint>, moves);
        QFETCH(bool, inverted);
        TestHome home;
        StartedApp started;
        addFolders(started.app, {"Work"});
        CountingWindow window;
        SourceTree &tree = window.ListBox3();
        // One header, five built-in applications and the other sources' header take rows 0 to 6,
        // so the first folder is row 7.
        const int folderRow = 7;
        const int top = tree.rowRect(folderRow).top();

        QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, QPoint(18, top + pressDy));
        QCOMPARE(tree.Cell(folderRow, 2), QStringLiteral("1"));
        QPoint last(18, top + pressDy);
        for (const QPoint &move : moves) {
            last = QPoint(move.x(), top + move.y());
            QTest::mouseMove(tree.viewport(), last);
        }
        // Releases at the last point moved to, so the release brings no new position of its own
        // and the outcome rests on the moves.
        QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, last);
        QCOMPARE(tree.CellCheck(folderRow, 0), inverted);
        QCOMPARE(started.app.FolderToDo, QList<bool>{inverted});
        // Both marks of the press must be gone even when the tick did not change; a leftover would
        // show a pressed box or tie the next drag to this row.
        QVERIFY(tree.Cell(folderRow, 2).isEmpty());
        QCOMPARE(window.DraggingCheckNumber, -1);
        QCOMPARE(window.evaluations, 1);
        QCOMPARE(window.STChecked, inverted);
    }

    void tickReachesItsTable()
    {
        TestHome home;
        StartedApp started;
        addCatalogueApps(started.app, {"Notes"});
        addFolders(started.app, {"Work", "Photos"});
        class F_Princ window;
        SourceTree &tree = window.ListBox3();
        clickCheckBox(tree, 4);  // Mail
        clickCheckBox(tree, 6);  // Notes
        clickCheckBox(tree, 9);  // Photos
        // An application in row r is entry r - 1, so rows 4 and 6 tick entries 3 and 5. Row 7 is
        // the second header and row 8 is Work, which makes row 9 folder entry 1.
        QCOMPARE(started.app.AppToDo, (QList<bool>{false, false, false, true, false, true}));
        QCOMPARE(started.app.FolderToDo, (QList<bool>{false, true}));
        clickCheckBox(tree, 4);
        QCOMPARE(started.app.AppToDo, (QList<bool>{false, false, false, false, false, true}));
        // The window is still open here, so the selection has to be on disk after the click and
        // not just after closing. It is kept by name, and Mail, unticked again, is not in it.
        QVERIFY(readFile(AppSupFold() + QStringLiteral("/Profiles.xml"))
                    .contains("<Remember AppsToDo=\"Notes\" FoldersToDo=\"Photos\""));
    }

    // Space ticks and unticks the focused item row as a click on its box does;
    // on a header row it does nothing.
    void spaceTicksTheFocusedRow()
    {
        TestHome home;
        StartedApp started;
        addFolders(started.app, {"Work", "Photos"});
        CountingWindow window;
        // QApplication::focusWidget() gives null while no window of the application is active, so
        // the focus checks have to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        SourceTree &tree = window.ListBox3();
        QCOMPARE(QApplication::focusWidget(), &tree);
        QTest::keyClick(&tree, Qt::Key_End);
        const int photos = tree.ListCount() - 1;
        QCOMPARE(tree.rowOfItem(tree.currentItem()), photos);

        QTest::keyClick(&tree, Qt::Key_Space);
        QVERIFY(tree.CellCheck(photos, 0));
        QCOMPARE(started.app.FolderToDo, (QList<bool>{false, true}));
        QVERIFY(window.STChecked);
        QCOMPARE(window.evaluations, 1);
        QTest::keyClick(&tree, Qt::Key_Space);
        QVERIFY(!tree.CellCheck(photos, 0));
        QCOMPARE(started.app.FolderToDo, (QList<bool>{false, false}));

        QTest::keyClick(&tree, Qt::Key_Home);
        QCOMPARE(tree.rowOfItem(tree.currentItem()), 0);
        QTest::keyClick(&tree, Qt::Key_Space);
        // A ticked row's text ends in "|x", so an empty filter result means nothing is ticked. The
        // count below stays at the 2 evaluations of the two earlier Space presses.
        QCOMPARE(rows(tree).filter(QStringLiteral("|x")), QStringList());
        QCOMPARE(window.evaluations, 2);
    }

    // Tab and Shift+Tab go from the source list to the destination list and
    // back while the drawer shows the list; the hidden table of discovered
    // computers takes no focus, nor the list while out of sight.
    void tabMovesBetweenTheLists()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), &window.ListBox3());
        // With the drawer closed the source list is the sole stop, so Tab comes straight back to
        // it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &window.ListBox3());

        window.TopBarGoesToIndex(DestKindComputer);
        // The drawer moves on these two timers. Tab is tried once both have stopped, because the
        // destination list takes focus only when it is in sight.
        QTRY_VERIFY(!window.Timer1->isActive() && !window.Timer2->isActive());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.findChild<QWidget *>(QStringLiteral("Listbox2")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &window.ListBox3());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), window.findChild<QWidget *>(QStringLiteral("Listbox2")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), &window.ListBox3());

        // The drawer closing takes the focus out of the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.findChild<QWidget *>(QStringLiteral("Listbox2")));
        window.TopBarGoesToIndex(DestKindNone);
        QTRY_VERIFY(!window.Timer1->isActive() && !window.Timer2->isActive());
        QCOMPARE(QApplication::focusWidget(), &window.ListBox3());
    }

    // Rows: 0 header, 1-5 built-in, 6 Notes, 7 Music Box, 8 header, 9 Work, 10 Photos.
    void backspace_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("after"); // rows 6 to the end
        QTest::addColumn<bool>("removed");
        // Each text reads name|table|entry|tick: table 0 holds the applications, 1 the folders,
        // and entry is the index in that table. Headers have neither.
        const QStringList all{"Notes|0|5|", "Music Box|0|6|", "OTHERS|||", "Work|1|0|", "Photos|1|1|"};
        // Removing entry 5 moves Music Box from entry 6 down to 5, while the folders keep their
        // numbers because they are counted in a table of their own.
        QTest::newRow("a catalogue application")
            << 6 << QStringList{"Music Box|0|5|", "OTHERS|||", "Work|1|0|", "Photos|1|1|"} << true;
        QTest::newRow("a folder") << 9 << QStringList{"Notes|0|5|", "Music Box|0|6|", "OTHERS|||", "Photos|1|0|"}
                                  << true;
        QTest::newRow("a built-in application") << 4 << all << false;
        QTest::newRow("a header") << 8 << all << false;
        QTest::newRow("nothing selected") << -1 << all << false;
    }

    void backspace()
    {
        QFETCH(int, selected);
        QFETCH(QStringList, after);
        QFETCH(bool, removed);
        TestHome home;
        StartedApp started;
        App &app = started.app;
        addCatalogueApps(app, {"Notes", "Music Box"});
        addFolders(app, {"Work", "Photos"});
        CountingWindow window;
        SourceTree &tree = window.ListBox3();
        tree.setListIndex(selected);
        QTest::keyClick(&tree, Qt::Key_Backspace);

        QCOMPARE(rows(tree).mid(6), after);
        QCOMPARE(window.evaluations, removed ? 1 : 0);
        QCOMPARE(QFile::exists(sourcesFile()), removed);
        // These lists are parallel, one index meaning one source in each of them. A removal that
        // missed one would leave the lengths unequal and pair later entries with the wrong data.
        QCOMPARE(app.DefaultName.size(), app.Noms.size());
        QCOMPARE(app.FinPath.size(), app.AppToDo.size());
        QCOMPARE(app.FolderName.size(), app.FolderToDo.size());
        QCOMPARE(app.FolderFinPath.size(), app.FolderToDo.size());
        if (removed) {
            const QByteArray saved = readFile(sourcesFile());
            // Checks both ways: the removed name is gone from the file, and when another source
            // was removed this one is still saved.
            QCOMPARE(saved.contains("Notes"), selected != 6);
            QCOMPARE(saved.contains("Work"), selected != 9);
            QVERIFY(saved.contains("Music Box"));
        }
    }

    // After a removal the rows below it still reach their own entries.
    void removalKeepsTheOtherRowsInStep()
    {
        TestHome home;
        StartedApp started;
        App &app = started.app;
        addCatalogueApps(app, {"Notes", "Music Box"});
        // The built-in applications fill entries 0 to 4, so Notes is entry 5.
        app.AppToDo[5] = true; // Notes, the only ticked source
        app.IPs = {"10.0.0.7"};
        class F_Princ window;
        window.TopBarGoesToIndex(2);
        window.Listbox2().setListIndex(0);
        QVERIFY(!window.GoDisabled);

        SourceTree &tree = window.ListBox3();
        tree.setListIndex(6);
        QTest::keyClick(&tree, Qt::Key_Backspace);
        QVERIFY(window.GoDisabled); // nothing is ticked any more
        // Had the row kept its old number 6, the tick would fall past the end of the six entries
        // left.
        clickCheckBox(tree, 6);      // Music Box, now entry 5
        QCOMPARE(app.DefaultName.last(), QStringLiteral("Music Box"));
        QCOMPARE(app.AppToDo, (QList<bool>{false, false, false, false, false, true}));
        QVERIFY(!window.GoDisabled);
    }

    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("told"); // what the user hears, or empty
        // The doubled backslash is C++ escaping; the user reads a single one.
        const QString characters = QStringLiteral("A folder's name cannot hold a backslash (\\) or a control character.");
        const QString taken = QStringLiteral("Another folder of the list already has this name.");
        QTest::newRow("a new name") << "Projects" << "Projects" << "";
        QTest::newRow("blanks stay as typed") << " Old projects " << " Old projects " << "";
        // The comparison with names in use ignores case, so it has to leave out the folder being
        // renamed, or this change would be refused as a duplicate of itself.
        QTest::newRow("its own name in other letters") << "WORK" << "WORK" << "";
        // An empty name is dropped without a message, unlike the other refusals.
        QTest::newRow("empty: refused") << "" << "Work" << "";
        QTest::newRow("a control character: refused") << QStringLiteral("Pro\x01jects") << "Work" << characters;
        QTest::newRow("a backslash: refused") << "Pro\\jects" << "Work" << characters;
        QTest::newRow("another folder's name: refused") << "Photos" << "Work" << taken;
        QTest::newRow("another folder's name in other letters: refused") << "pHOTOS" << "Work" << taken;
    }

    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, told);
        TestHome home;
        StartedApp started;
        RecordingPrompt prompts;
        setPrompt(&prompts);
        addFolders(started.app, {"Work", "Photos"});
        class F_Princ window;
        SourceTree &tree = window.ListBox3();
        typeInto(tree, 7, typed);

        QCOMPARE(tree.Cell(7, 0), kept);
        QCOMPARE(started.app.FolderName, (QStringList{kept, "Photos"}));
        // Renaming changes the label in the list, never the path of the folder that it stands for.
        QCOMPARE(started.app.FolderFinPath, (QStringList{"Documents/Work", "Documents/Photos"}));
        const bool accepted = kept == typed;
        QCOMPARE(QFile::exists(sourcesFile()), accepted);
        if (accepted)
            QVERIFY(readFile(sourcesFile()).contains("<FolderName>" + typed.toUtf8() + "</FolderName>"));
        // Told once the editor has gone.
        if (!told.isEmpty())
            QTRY_COMPARE(prompts.messages, QStringList{told});
        // Allows time for a message that should not come: a second one after a refusal, or any at
        // all after an accepted or empty name.
        QTest::qWait(20);
        QCOMPARE(prompts.messages, told.isEmpty() ? QStringList() : QStringList{told});
    }

    void addFolder_data()
    {
        QTest::addColumn<QString>("chosen"); // below the home folder; "-" for a cancel
        QTest::addColumn<bool>("added");
        QTest::newRow("cancelled") << "-" << false;
        QTest::newRow("inside the home folder") << "Documents/Work" << true;
        QTest::newRow("outside the home folder") << "/tmp" << false;
        QTest::newRow("the home folder itself") << "" << false;
    }

    void addFolder()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, added);
        TestHome home;
        StartedApp started;
        App &app = started.app;
        addFolders(app, {"Photos"});
        AnsweringChooser chooser;
        // Three forms of answer: "-" leaves the chooser without one, a leading slash is taken as
        // an absolute path, and the rest is resolved below the temporary home, where an empty text
        // gives the home itself.
        if (chosen != QLatin1String("-"))
            chooser.answer = chosen.startsWith(QLatin1Char('/')) ? chosen : QDir(home.home()).filePath(chosen);
        setFolderChooser(&chooser);
        RecordingPrompt prompts;
        setPrompt(&prompts);
        class F_Princ window;
        SourceTree &tree = window.ListBox3();

        chooseMenuItem(window, QStringLiteral("Add a folder"));
        const QStringList before{"OTHERS|||", "Photos|1|0|"};
        QCOMPARE(rows(tree).mid(6), added ? before + QStringList{"Work|1|1|"} : before);
        QCOMPARE(app.FolderFinPath, (added ? QStringList{"Documents/Photos", "Documents/Work"}
                                           : QStringList{"Documents/Photos"}));
        QCOMPARE(app.FolderToDo, (added ? QList<bool>{false, false} : QList<bool>{false}));
        QCOMPARE(QFile::exists(sourcesFile()), added);
        // Tests whether there was an answer, not whether it is empty. A cancel has none and stays
        // silent, while a folder that cannot be added earns one message.
        const bool refused = !added && chooser.answer;
        QCOMPARE(prompts.messages.size(), refused ? 1 : 0);
        if (added) {
            // The new folder's name is open for typing at once.
            const auto *editor = tree.viewport()->findChild<QLineEdit *>();
            QVERIFY(editor && editor->isVisible());
            QCOMPARE(editor->text(), QStringLiteral("Work"));
            // Photos is row 7, so the new folder is row 8 and the editor must lie over that row.
            QVERIFY(tree.rowRect(8).contains(editor->geometry().center()));
            // The same folder again is a row of its own, named apart.
            QTest::keyClick(tree.viewport()->findChild<QLineEdit *>(), Qt::Key_Escape);
            chooseMenuItem(window, QStringLiteral("Add a folder"));
            QCOMPARE(rows(tree).mid(6), (before + QStringList{"Work|1|1|", "Work 2|1|2|"}));
        }
    }

    void addedFolderNamedLikeAnother_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("chosen"); // below the home folder
        QTest::addColumn<QString>("name");
        QTest::newRow("a name of its own") << QStringList{"Work"} << "Pictures/Photos" << "Photos";
        QTest::newRow("another folder's name") << QStringList{"Photos"} << "Pictures/Photos" << "Photos 2";
        // "photos" already counts as Photos, and "Photos 2" is taken, so the search goes on to 3.
        QTest::newRow("in other letters, and the next number taken")
            << QStringList{"photos", "Photos 2"} << "Pictures/Photos" << "Photos 3";
    }

    // The selection lists name folders by their names: an added folder gets
    // the first free number after a name already used.
    void addedFolderNamedLikeAnother()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, chosen);
        QFETCH(QString, name);
        TestHome home;
        StartedApp started;
        addFolders(started.app, names);
        AnsweringChooser chooser;
        chooser.answer = QDir(home.home()).filePath(chosen);
        setFolderChooser(&chooser);
        class F_Princ window;

        chooseMenuItem(window, QStringLiteral("Add a folder"));
        QCOMPARE(started.app.FolderName, names + QStringList{name});
        // The number goes into the name alone; the stored path stays as chosen, relative to the
        // home folder.
        QCOMPARE(started.app.FolderFinPath.constLast(), chosen);
        QVERIFY(readFile(sourcesFile()).contains("<FolderName>" + name.toUtf8() + "</FolderName>"));
    }

    // Two folders of one name, added through the window: they show apart,
    // and the remembered selection ticks the one ticked, alone, at the next start.
    void foldersNamedAlikeAfterARestart()
    {
        TestHome home;
        AnsweringChooser chooser;
        setFolderChooser(&chooser);
        // Adding opens the new name for editing. Escape closes that editor and keeps the proposed
        // name, so the next step starts from a plain list.
        const auto add = [&](class F_Princ &window, const char *folder) {
            chooser.answer = QDir(home.home()).filePath(QLatin1String(folder));
            chooseMenuItem(window, QStringLiteral("Add a folder"));
            QTest::keyClick(window.ListBox3().viewport()->findChild<QLineEdit *>(), Qt::Key_Escape);
        };
        {
            // The inner block ends the first window and application before the second start, while
            // the home folder with the saved files lives on.
            StartedApp started;
            class F_Princ window;
            add(window, "Documents/Work");
            add(window, "Projects/Work");
            SourceTree &tree = window.ListBox3();
            QCOMPARE(rows(tree).mid(6), (QStringList{"OTHERS|||", "Work|1|0|", "Work 2|1|1|"}));
            clickCheckBox(tree, 8);
            QCOMPARE(started.app.FolderToDo, (QList<bool>{false, true}));
        }

        StartedApp restarted;
        class F_Princ window;
        // The selection is remembered by name. Were both folders stored as "Work", the remembered
        // name would fit both, and the wrong one could come back ticked.
        QCOMPARE(rows(window.ListBox3()).mid(6), (QStringList{"OTHERS|||", "Work|1|0|", "Work 2|1|1|x"}));
        QCOMPARE(restarted.app.FolderToDo, (QList<bool>{false, true}));
        QCOMPARE(restarted.app.FolderFinPath, (QStringList{"Documents/Work", "Projects/Work"}));
    }

    void folderNameNotUtf8_data()
    {
        QTest::addColumn<QByteArray>("name"); // the folder's name on disk
        QTest::addColumn<bool>("added");
        // The byte E9 announces a three-byte sequence but a space follows, so it is invalid. EF BF
        // BD in the next row is the proper encoding of U+FFFD, the character a decoder puts in for
        // bad bytes. Decoded, the two names look alike, so finding U+FFFD in the text is not
        // reason enough to refuse.
        QTest::newRow("not UTF-8") << QByteArray("Caf\xe9 photos") << false;
        QTest::newRow("UTF-8 holding a replacement character") << QByteArray("Caf\xef\xbf\xbd photos") << true;
    }

    // A name the data files cannot keep is refused, not stored mangled.
    void folderNameNotUtf8()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, added);
        TestHome home;
        StartedApp started;
        const QByteArray folder = QFile::encodeName(home.home()) + "/Documents/" + name;
        // mkdir creates just the last folder of a path, so Documents has to be there first.
        QVERIFY(QDir().mkpath(home.home() + QStringLiteral("/Documents")));
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        // Qt cannot name a folder whose name is not UTF-8 to remove it with
        // the temporary home: it goes by its bytes, however the test ends.
        const auto removeFolder = qScopeGuard([&folder] { ::rmdir(folder.constData()); });
        AnsweringChooser chooser;
        chooser.answer = QFile::decodeName(folder);
        setFolderChooser(&chooser);
        RecordingPrompt prompts;
        setPrompt(&prompts);
        class F_Princ window;

        chooseMenuItem(window, QStringLiteral("Add a folder"));
        QCOMPARE(started.app.FolderFinPath,
                 added ? QStringList{QStringLiteral("Documents/") + QString::fromUtf8(name)} : QStringList());
        QCOMPARE(prompts.messages,
                 added ? QStringList()
                       : QStringList{QStringLiteral("The name of \"Caf\uFFFD photos\", or of a folder above it, is not "
                                                    "valid UTF-8, so it cannot be kept among the sources. Rename the "
                                                    "folder and add it again.")});
        if (added)
            QTest::keyClick(window.ListBox3().viewport()->findChild<QLineEdit *>(), Qt::Key_Escape);
    }

    void addApplicationsOpensTheCatalogue()
    {
        TestHome home;
        StartedApp started;
        CountingWindowShown catalogue;
        AuxiliaryWindowFactories factories;
        factories.newVersion = [&started] { return &started.updates; };
        factories.catalogue = [&catalogue] { return &catalogue; };
        setAuxiliaryWindowFactories(factories);
        class F_Princ window;
        chooseMenuItem(window, QStringLiteral("Add applications"));
        QCOMPARE(catalogue.shown, 1);
    }

    // With the applications' header collapsed, the folder rows still reach
    // their own entries.
    void collapsedHeader()
    {
        TestHome home;
        StartedApp started;
        App &app = started.app;
        addFolders(app, {"Work", "Photos", "Music"});
        class F_Princ window;
        SourceTree &tree = window.ListBox3();
        // Collapsing takes the five application rows out of the list: the second header becomes
        // row 1 and the folders rows 2 to 4.
        tree.setExpanded(0, false);
        QCOMPARE(rows(tree), (QStringList{"APPLICATIONS|||", "OTHERS|||", "Work|1|0|", "Photos|1|1|", "Music|1|2|"}));

        clickCheckBox(tree, 3);
        QCOMPARE(app.FolderToDo, (QList<bool>{false, true, false}));
        tree.setListIndex(2);
        QTest::keyClick(&tree, Qt::Key_Backspace);
        QCOMPARE(app.FolderName, (QStringList{"Photos", "Music"}));
        // With Work gone, Photos and Music are entries 0 and 1 in rows 2 and 3, so this renames
        // Music.
        typeInto(tree, 3, QStringLiteral("Songs"));
        QCOMPARE(app.FolderName, (QStringList{"Photos", "Songs"}));
        // Row 3 would be application entry 2 in the expanded list; a tick there would show that
        // the click ignored the collapse.
        QVERIFY(!app.AppToDo.contains(true));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it for
// its meta-object code to be compiled.
QTEST_MAIN(TestSourceTreeEditing)
#include "tst_sourcetreeediting.moc"
