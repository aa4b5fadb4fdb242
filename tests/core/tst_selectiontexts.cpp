/*
 * Checks the texts that a selection is turned into: ticked sources become names or paths joined by
 * backslashes, and the chosen destination becomes one text to remember and one for a profile. The
 * first tests call the text helpers on plain values. The others set up an App, and for
 * destinations a window too, and read the text from that state. The kind must be set before the
 * row, because a row number has a meaning only in the list of its kind.
 */
#include "F_Princ.h"
#include "SelectionTexts.h"

#include "StartedApp.h"
#include "TestHome.h"

#include <QtTest>

class TestSelectionTexts : public QObject
{
    Q_OBJECT

private slots:
    void backslashList_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("joined");
        QTest::newRow("none") << QStringList() << "";
        QTest::newRow("one") << QStringList{"Mail"} << "Mail";
        QTest::newRow("several") << QStringList{"Mail", "Safari", "iCal"} << "Mail\\Safari\\iCal";
        // Nothing is escaped: these two items give the same text as the three items a, b and c, so
        // the items themselves must be free of backslashes if the text is to be split again.
        QTest::newRow("a backslash inside") << QStringList{"a\\b", "c"} << "a\\b\\c";
        QTest::newRow("an empty item") << QStringList{"a", "", "c"} << "a\\\\c";
        // An empty item still gets its separator, so the number of backslashes is one less than
        // the number of items.
        QTest::newRow("an empty last item") << QStringList{"a", ""} << "a\\";
    }

    void backslashList()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, joined);
        QCOMPARE(BackslashList(items), joined);
    }

    // A discovered computer's text is its service name and "\Bonjour"; the
    // ending is read in any letter case, the name kept as it is.
    void discoveredComputerTexts_data()
    {
        QTest::addColumn<QString>("dests");
        QTest::addColumn<bool>("discovered");
        QTest::addColumn<QString>("serviceName");
        QTest::newRow("a service name") << "Office\\Bonjour" << true << "Office";
        QTest::newRow("the ending in other case") << "office\\BONJOUR" << true << "office";
        // Only the final "\Bonjour" is cut off; an earlier backslash stays part of the name.
        QTest::newRow("a name holding the separator") << "Big - Box\\x\\Bonjour" << true << "Big - Box\\x";
        QTest::newRow("a typed address") << "10.0.0.5" << false << "";
        QTest::newRow("the word without the separator") << "Bonjour" << false << "";
        QTest::newRow("the word not at the end") << "Office\\Bonjour\\x" << false << "";
    }

    void discoveredComputerTexts()
    {
        QFETCH(QString, dests);
        QFETCH(bool, discovered);
        QFETCH(QString, serviceName);
        const std::optional<QString> name = discoveredServiceName(dests);
        QCOMPARE(name.has_value(), discovered);
        if (discovered) {
            QCOMPARE(*name, serviceName);
            // The ending is written back in its standard spelling, so "office\BONJOUR" returns as
            // "office\Bonjour" and can match only without regard to case.
            QCOMPARE(discoveredComputerText(*name).compare(dests, Qt::CaseInsensitive), 0);
        }
    }

    void tickedSources()
    {
        TestHome home;
        StartedApp started;
        App &app = started.app;
        QCOMPARE(StandartMethods::GenStrToSaveFromLB3Apps(), QString());
        app.AppToDo[3] = app.AppToDo[4] = true; // Mail, Safari
        app.FolderName = {"Work", "", "Music"};
        app.FolderFinPath = {"Documents/Work", "Documents/Empty", "Music"};
        app.FolderToDo = {true, true, false};
        QCOMPARE(StandartMethods::GenStrToSaveFromLB3Apps(), QStringLiteral("Mail\\Safari"));
        QCOMPARE(StandartMethods::GenStrToSaveFromLB3AppsPath(), QStringLiteral(".thunderbird\\.mozilla/firefox"));
        // The ticked folder with the cleared name keeps its empty place, so this list has two
        // entries like the path list below and the two can be paired by position. Music is not
        // ticked and is in neither.
        QCOMPARE(StandartMethods::GenStrToSaveFromLB3Folders(), QStringLiteral("Work\\"));
        QCOMPARE(StandartMethods::GenStrToSaveFromLB3FoldersPath(), QStringLiteral("Documents/Work\\Documents/Empty"));
    }

    void destText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");      // selected row of the destination list, -1 none
        QTest::addColumn<QString>("remember");
        QTest::addColumn<QString>("profile");
        // Kind 1 lists the folders, kind 2 the discovered computers then the typed
        // addresses; the test makes no accounts, so kind 3 is left to other tests.
        QTest::newRow("nothing selected") << 2 << -1 << "" << "";
        // The folder is the one case here where the two forms differ: the profile text adds the
        // stored path codes after the name.
        QTest::newRow("a folder") << 1 << 1 << "Backup" << "Backup\\47 98 ";
        QTest::newRow("a discovered computer") << 2 << 0 << "Office\\Bonjour" << "Office\\Bonjour";
        QTest::newRow("a name holding the separator") << 2 << 1 << "Big - Box\\Bonjour" << "Big - Box\\Bonjour";
        QTest::newRow("a typed address") << 2 << 2 << "10.0.0.7" << "10.0.0.7";
    }

    void destText()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(QString, remember);
        QFETCH(QString, profile);
        TestHome home;
        StartedApp started;
        started.app.DestFoldersNames = {"Disk", "Backup"};
        started.app.DestFoldersPaths = {"47 97 ", "47 98 "};
        started.app.IPs = {"10.0.0.7"};
        class F_Princ window;
        // The remembered text is built from the second cell, the service name, so neither the
        // displayed text nor the address appears in it.
        window.BonjourList().AddRow({"Office - 192.168.1.4", "Office", "192.168.1.4"});
        window.BonjourList().AddRow({"Big - Box - 192.168.1.9", "Big - Box", "192.168.1.9"});
        window.TopBarGoesToIndex(kind);
        window.Listbox2().setListIndex(row);
        QCOMPARE(DestText(window, DestTextForm::Remember), remember);
        QCOMPARE(DestText(window, DestTextForm::Profile), profile);
    }
};

QTEST_MAIN(TestSelectionTexts)
#include "tst_selectiontexts.moc"
