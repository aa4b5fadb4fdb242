/*
 * Checks how LoadProfileInWindow applies a stored profile to the App and the main window, given
 * source names separated by backslashes, a destination kind and a destination text. Each test
 * builds a TestHome and a StartedApp, fills the App lists it needs, and then creates the window
 * that shows them. Results are read back from AppToDo and FolderToDo, from the ticks in ListBox3,
 * and from Index and the selected row of Listbox2. The later tests follow a destination that is
 * not listed yet, which the window keeps as pending until it turns up or another choice replaces
 * it.
 */
#include "F_Princ.h"
#include "StandartMethods.h"

#include "RememberedSelection.h"
#include "StartedApp.h"
#include "TestHome.h"

#include <QtTest>

using StandartMethods::LoadProfileInWindow;

namespace {

// The main window, recording the kind it shows at every button check.
class WatchedWindow : public F_Princ
{
public:
    void CheckPB1Enabling() override
    {
        // Recorded before the base check runs, so the list holds the kind as it was when the check
        // was asked for.
        kindsSeen.append(Index());
        F_Princ::CheckPB1Enabling();
    }
    QList<qint32> kindsSeen;
};

// Application rows 1-5 of the tree, then the folders header, then the folders.
QList<bool> treeChecks(class F_Princ &window)
{
    // Follows the rows the tree holds at this moment: with the applications collapsed and two
    // folders the result has 4 entries, with everything expanded 9.
    QList<bool> checks;
    for (int row = 0; row < window.ListBox3().ListCount(); ++row)
        checks.append(window.ListBox3().CellCheck(row, 0));
    return checks;
}

} // namespace

class TestLoadProfile : public QObject
{
    Q_OBJECT

private slots:
    void sourcesAreTickedByName()
    {
        TestHome home;
        StartedApp started;
        App &app = started.app;
        // Two names differ only in letter case and Music starts out ticked, so one load has to
        // tick both of the former and clear the latter.
        app.FolderName = {"Work", "Music", "work"};
        app.FolderFinPath = {"Documents/Work", "Music", "Old/Work"};
        app.FolderToDo = {false, true, false};
        class F_Princ window;

        LoadProfileInWindow(QStringLiteral("mail\\Removed App\\Address Book"), QStringLiteral("WORK"), 0, {});
        // "mail" finds Mail at index 3 in any letter case, Address Book is index 0, and "Removed
        // App" matches no row and is passed over. The extra parentheses keep the commas of the
        // braced list from splitting the macro's arguments.
        QCOMPARE(app.AppToDo, (QList<bool>{true, false, false, true, false}));
        QCOMPARE(app.FolderToDo, (QList<bool>{true, false, true}));
        QCOMPARE(treeChecks(window),
                 (QList<bool>{false, true, false, false, true, false, false, true, false, true}));

        // An empty list names no row, not even a folder whose name was cleared.
        app.FolderName[1].clear();
        LoadProfileInWindow({}, {}, 0, {});
        QVERIFY(!app.AppToDo.contains(true));
        QVERIFY(!app.FolderToDo.contains(true));
        QVERIFY(!treeChecks(window).contains(true));
    }

    // A collapsed header holds no rows: its table is ticked alone, and the
    // rows show the ticks once expanded again.
    void aCollapsedHeaderKeepsTheRowsInStep()
    {
        TestHome home;
        StartedApp started;
        App &app = started.app;
        app.FolderName = {"Work", "Music"};
        app.FolderFinPath = {"Documents/Work", "Music"};
        app.FolderToDo = {false, false};
        class F_Princ window;
        window.ListBox3().setExpanded(0, false);

        LoadProfileInWindow(QStringLiteral("Mail"), QStringLiteral("Music"), 0, {});
        QCOMPARE(app.AppToDo, (QList<bool>{false, false, false, true, false}));
        QCOMPARE(treeChecks(window), (QList<bool>{false, false, false, true})); // headers, Work, Music
        window.ListBox3().setExpanded(0, true);
        QCOMPARE(treeChecks(window), (QList<bool>{false, false, false, false, true, false, false, false, true}));

        // Row 6 is the folders header while the applications are expanded: their header, five
        // rows, then this one. Collapsing it leaves 7 rows, so the tick for Work can be seen in
        // FolderToDo alone.
        window.ListBox3().setExpanded(6, false);
        LoadProfileInWindow(QStringLiteral("Safari"), QStringLiteral("Work"), 0, {});
        QCOMPARE(treeChecks(window), (QList<bool>{false, false, false, false, false, true, false}));
        QCOMPARE(app.FolderToDo, (QList<bool>{true, false}));
    }

    void destinations_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("dests");
        QTest::addColumn<int>("selected");
        // Kind 1 rows: Disk, Backup. Kind 2 rows: the discovered Office,
        // 10.0.0.5 and "Big - Box", then the typed 10.0.0.5, host, HOST.
        QTest::newRow("folder by display name, reference ignored") << 1 << "backup\\1 2 3 " << 1;
        QTest::newRow("folder by name alone") << 1 << "Disk" << 0;
        QTest::newRow("discovered computer") << 2 << "office\\Bonjour" << 0;
        QTest::newRow("discovered computer, ending in other case") << 2 << "Office\\BONJOUR" << 0;
        QTest::newRow("discovered computer not listed") << 2 << "Gone\\Bonjour" << -1;
        QTest::newRow("discovered computer named with the separator") << 2 << "Big - Box\\Bonjour" << 2;
        QTest::newRow("only a part of such a name") << 2 << "Big\\Bonjour" << -1;
        // Row 1 is a discovered computer with the very same text, but a text without the Bonjour
        // ending is looked up among the typed rows, which start at 3.
        QTest::newRow("typed address, never a discovered row") << 2 << "10.0.0.5" << 3;
        QTest::newRow("the last of equal rows") << 2 << "host" << 5;
        QTest::newRow("an account that is not there") << 3 << "nobody-here" << -1;
        QTest::newRow("no kind") << 0 << "Disk" << -1;
    }

    void destinations()
    {
        QFETCH(int, kind);
        QFETCH(QString, dests);
        QFETCH(int, selected);
        TestHome home;
        StartedApp started;
        started.app.DestFoldersNames = {"Disk", "Backup"};
        started.app.DestFoldersPaths = {"47 97 ", "47 98 "};
        started.app.IPs = {"10.0.0.5", "host", "HOST"};
        class F_Princ window;
        // The cells are the displayed text, the service name and the address. The rows are added
        // before the load, because they come ahead of the typed addresses in Listbox2 and so shift
        // their indexes by three.
        window.BonjourList().AddRow({"Office - 10.0.0.5", "Office", "10.0.0.5"});
        window.BonjourList().AddRow({"10.0.0.5", "10.0.0.5", "10.0.0.5"});
        window.BonjourList().AddRow({"Big - Box - 10.0.0.9", "Big - Box", "10.0.0.9"});

        LoadProfileInWindow({}, {}, kind, dests);
        QCOMPARE(window.Index(), kind);
        QCOMPARE(window.Listbox2().ListIndex(), selected);
    }

    void anEmptyDestinationKeepsTheKindAndItsRow()
    {
        TestHome home;
        StartedApp started;
        started.app.IPs = {"a", "b"};
        class F_Princ window;
        window.TopBarGoesToIndex(2);
        window.Listbox2().setListIndex(1);
        LoadProfileInWindow({}, {}, 2, {});
        QCOMPARE(window.Index(), 2);
        QCOMPARE(window.Listbox2().ListIndex(), 1);
        // A typed address that matches nothing leaves the chosen row alone as well, whereas in a
        // newly created window it ends with no row selected.
        LoadProfileInWindow({}, {}, 2, QStringLiteral("nothing like it"));
        QCOMPARE(window.Listbox2().ListIndex(), 1);
    }

    void fromFolderToAccountThroughComputer()
    {
        TestHome home;
        StartedApp started;
        WatchedWindow window;
        window.TopBarGoesToIndex(1);
        // Drops what the move to kind 1 recorded, so that the checks made by the load are compared
        // alone.
        window.kindsSeen.clear();
        LoadProfileInWindow({}, {}, 3, {});
        QCOMPARE(window.Index(), 3);
        QCOMPARE(window.kindsSeen, (QList<qint32>{2, 3, 3})); // two refills, then the final check

        window.GoToIndex(1); // a direct move is refused, but the list is refilled
        QCOMPARE(window.Index(), 3);
    }

    // A stored destination that may still come, and is not listed, is waited
    // for: the remembered selection keeps it.
    void waitedForDestination_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("dests");
        QTest::addColumn<bool>("waited");
        QTest::newRow("a discovered computer not resolved yet") << 2 << "Gone\\Bonjour" << true;
        QTest::newRow("an account not there") << 3 << "nobody-here" << true;
        QTest::newRow("a typed address not listed") << 2 << "10.9.9.9" << false;
        QTest::newRow("a folder not listed") << 1 << "Gone" << false;
    }

    void waitedForDestination()
    {
        QFETCH(int, kind);
        QFETCH(QString, dests);
        QFETCH(bool, waited);
        TestHome home;
        StartedApp started;
        class F_Princ window;
        LoadProfileInWindow({}, {}, kind, dests);
        QCOMPARE(window.Listbox2().ListIndex(), -1);
        // Both places must agree: either each holds the text exactly as it was given, or each is
        // empty.
        QCOMPARE(window.pendingDestination(), waited ? dests : QString());
        QCOMPARE(rememberedDestination(), waited ? dests : QString());
    }

    // Once listed, the waited-for computer is chosen. Choosing another row or
    // kind ends the wait; so does a row of that kind that stays chosen.
    void endOfTheWait_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("chosen"); // the computer, once listed
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("another row") << "row" << false;
        QTest::newRow("another kind") << "kind" << false;
        QTest::newRow("a row chosen before") << "before" << false;
    }

    void endOfTheWait()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, chosen);
        TestHome home;
        StartedApp started;
        started.app.IPs = {"10.0.0.7"};
        class F_Princ window;
        // Done before the load, so that a row of kind 2 is already chosen when the missing
        // computer is asked for.
        if (meanwhile == QLatin1String("before")) {
            window.TopBarGoesToIndex(2);
            window.Listbox2().setListIndex(0);
        }
        LoadProfileInWindow({}, {}, 2, QStringLiteral("Gone\\Bonjour"));
        if (meanwhile == QLatin1String("row"))
            window.Listbox2().setListIndex(0);
        if (meanwhile == QLatin1String("kind")) {
            window.TopBarGoesToIndex(1);
            window.TopBarGoesToIndex(2);
        }
        // The computer answers: a refill lists it first.
        window.BonjourList().AddRow({"Gone - 10.0.0.9", "Gone", "10.0.0.9"});
        window.FillListBox();
        QCOMPARE(window.Listbox2().ListIndex(), chosen ? 0 : -1);
        QCOMPARE(window.pendingDestination(), QString());
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here, after the class.
QTEST_MAIN(TestLoadProfile)
#include "tst_loadprofile.moc"
