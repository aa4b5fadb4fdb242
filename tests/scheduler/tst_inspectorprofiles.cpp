// The inspector's profiles: a new profile from the main window's selection,
// a selection shown in the controls and loaded into the main window, a
// deletion and a rename, each saved and followed by the launch agents.

#include "HUDButton.h"

#include "FileWrites.h"
#include "InspectorFixture.h"

using namespace StandartMethods;

namespace {

// The row of the profile table, all ten columns.
QStringList profileRow(qsizetype i)
{
    return {SaveNames[i],
            SaveAppsToDo[i],
            SaveFoldersToDo[i],
            SaveAppsPath[i],
            SaveFoldersPath[i],
            QString::number(SaveIndex[i]),
            SaveDest[i],
            QString::number(AutoSyncMode[i]),
            QString::number(EveryHours[i]),
            EveryDay[i]};
}

// The applications ticked in the source table, by key name.
QStringList tickedApps(const App &app)
{
    QStringList ticked;
    for (qsizetype i = 0; i < app.AppToDo.size(); ++i) {
        if (app.AppToDo[i])
            ticked.append(app.DefaultName[i]);
    }
    return ticked;
}

} // namespace

class TestInspectorProfiles : public QObject
{
    Q_OBJECT

private slots:
    void defaultName_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("given");
        QTest::newRow("no profile yet") << QStringList() << "Profile";
        QTest::newRow("the next number") << QStringList{"Profile", "Profile 1"} << "Profile 2";
        QTest::newRow("the name itself is free") << QStringList{"Profile 1"} << "Profile";
        QTest::newRow("letter case ignored") << QStringList{"PROFILE"} << "Profile 1";
        QTest::newRow("a gap is filled") << QStringList{"Profile 2", "Profile", "Mail"} << "Profile 1";
    }

    void defaultName()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, given);
        InspectorScene scene;
        for (const QString &name : std::as_const(names))
            scene.addCopyProfile(name, 0);
        Panel &panel = scene.open();
        click(*panel.AddButton);
        QCOMPARE(SaveNames.size(), names.size() + 1);
        QCOMPARE(SaveNames.last(), given);
        QCOMPARE(panel.ListBox1->Content.last(), given);
    }

    // A new profile rewrites the rows and saves the table once, however
    // many profiles there are: a save for each row rewritten would make it
    // grow with the square of the profiles.
    void newProfileSavesTheTableOnce_data()
    {
        QTest::addColumn<int>("profiles");
        QTest::newRow("one profile") << 1;
        QTest::newRow("2000 profiles") << 2000;
    }

    void newProfileSavesTheTableOnce()
    {
        QFETCH(int, profiles);
        InspectorScene scene;
        for (int n = 0; n < profiles; ++n)
            scene.addCopyProfile(QStringLiteral("Copy %1").arg(n), 0);
        Panel &panel = scene.open();
        const QFileInfo table(scene.profilesFile());
        FileWrites writes(table.path());
        panel.AddFav();
        QCOMPARE(panel.ListBox1->Content.size(), profiles + 1);
        QCOMPARE(writes.count(table.fileName()), 1);
    }

    void newProfileFromTheMainWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("dest");
        // Kind 1 lists Disk and Backup; kind 2 the discovered Office Mac, then 10.0.1.9.
        QTest::newRow("a folder") << 1 << 1 << "Backup\\47 98 ";
        QTest::newRow("a discovered computer") << 2 << 0 << "Office Mac\\Bonjour";
        QTest::newRow("a typed address") << 2 << 1 << "10.0.1.9";
        QTest::newRow("no destination row") << 2 << -1 << "";
        QTest::newRow("no destination kind") << 0 << -1 << "";
    }

    // The sources ticked, the kind and the row of the main window, a schedule
    // that is off; the new row selected with its name ready to be typed over.
    // No agent is written.
    void newProfileFromTheMainWindow()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(QString, dest);
        InspectorScene scene;
        App &app = scene.started.app;
        app.DestFoldersNames = {"Disk", "Backup"};
        app.DestFoldersPaths = {"47 97 ", "47 98 "};
        app.IPs = {"10.0.1.9"};
        app.FolderName = {"Work", "Music"};
        app.FolderFinPath = {"Documents/Work", "Music"};
        app.FolderToDo = {false, true};
        scene.window.BonjourList().AddRow({"Office Mac - 10.0.1.5", "Office Mac", "10.0.1.5"});
        LoadProfileInWindow(QStringLiteral("Mail\\Safari"), QStringLiteral("Music"), kind, {});
        scene.window.Listbox2().setListIndex(row);
        scene.addCopyProfile(QStringLiteral("Older"), 1);

        Panel &panel = scene.open();
        click(*panel.AddButton);
        QCOMPARE(profileRow(1), (QStringList{"Profile", "Mail\\Safari", "Music", ".thunderbird\\.mozilla/firefox", "Music",
                                             QString::number(kind), dest, "0", "0", "0-0"}));
        QCOMPARE(panel.ListBox1->Content, (QStringList{"Older", "Profile"}));
        QCOMPARE(panel.ListBox1->ListIndex, 1);
        QVERIFY(panel.NameField->hasFocus());
        QCOMPARE(panel.NameField->selectedText(), QStringLiteral("Profile"));
        QCOMPARE(shown(panel), (QStringList{"Profile", "Delete", "[ ]", "[ ] (off)", "0 (off)", "[ ] (off)",
                                            "Every day (off)", "00:00 (off)"}));
        QVERIFY(readFile(scene.profilesFile()).contains("nom=\"Profile\""));
        QVERIFY(!scene.regeneration.isBusy());
        QVERIFY(namesIn(AgentRegeneration::LaunchAgents()).isEmpty());
    }

    void selectionShowsTheSchedule_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("controls");
        // The profile selected before is on Wednesdays at midnight, mode 2.
        QTest::newRow("off: the radios keep what they showed")
            << 0 << 0 << "0-0"
            << QStringList{"Tested", "Delete", "[ ]", "[ ] (off)", "0 (off)", "[x] (off)", "Every day (off)", "00:00 (off)"};
        QTest::newRow("every 4 hours") << 1 << 4 << "0-0"
                                       << QStringList{"Tested", "Delete", "[x]", "[x]", "4", "[ ]", "Every day", "00:00"};
        QTest::newRow("Wednesday at 10:05") << 2 << 0 << "3-605"
                                            << QStringList{"Tested", "Delete", "[x]", "[ ]", "0", "[x]", "Wednesday", "10:05"};
        QTest::newRow("every day at 00:05") << 2 << 0 << "0-5"
                                            << QStringList{"Tested", "Delete", "[x]", "[ ]", "0", "[x]", "Every day", "00:05"};
        QTest::newRow("a day without a number, 25 hours")
            << 2 << 0 << "x-1500" << QStringList{"Tested", "Delete", "[x]", "[ ]", "0", "[x]", "Every day", "25:00"};
        QTest::newRow("nothing stored") << 2 << 0 << ""
                                        << QStringList{"Tested", "Delete", "[x]", "[ ]", "0", "[x]", "Every day", "00:00"};
        QTest::newRow("a day beyond Sunday keeps the caption")
            << 2 << 0 << "9-60" << QStringList{"Tested", "Delete", "[x]", "[ ]", "0", "[x]", "Wednesday", "01:00"};
        QTest::newRow("an unknown mode shows the day") << 7 << 2 << "5-0"
                                                       << QStringList{"Tested", "Delete", "[x]", "[ ]", "2", "[x]", "Friday", "00:00"};
    }

    // What the controls show of a profile; filling them stores nothing.
    void selectionShowsTheSchedule()
    {
        QFETCH(int, mode);
        QFETCH(int, hours);
        QFETCH(QString, day);
        QFETCH(QStringList, controls);
        InspectorScene scene;
        scene.addCopyProfile(QStringLiteral("Before"), 2, 0, QStringLiteral("3-0"));
        scene.addCopyProfile(QStringLiteral("Tested"), mode, hours, day);
        Panel &panel = scene.open();
        clickRow(*panel.ListBox1, 0);
        clickRow(*panel.ListBox1, 1);
        QCOMPARE(shown(panel), controls);
        QCOMPARE(EveryDay[1], day);
        QCOMPARE(EveryHours[1], hours);
        QVERIFY(!scene.regeneration.isBusy());
    }

    // A click on a profile loads it into the main window; a click below the
    // last row clears and disables the controls and leaves the main window
    // as it is. Each click saves the table.
    void selectionLoadsTheProfile()
    {
        InspectorScene scene;
        App &app = scene.started.app;
        app.IPs = {"10.0.1.9"};
        addProfile({.name = QStringLiteral("Office"), .kind = 2, .dest = QStringLiteral("10.0.1.9"), .mode = 0,
                    .apps = QStringLiteral("Safari\\iCal")});
        scene.addCopyProfile(QStringLiteral("Mail"), 1);
        Panel &panel = scene.open();

        clickRow(*panel.ListBox1, 0);
        QCOMPARE(scene.window.Index(), 2);
        QCOMPARE(scene.window.Listbox2().Cell(scene.window.Listbox2().ListIndex(), 0), QStringLiteral("10.0.1.9"));
        QCOMPARE(tickedApps(app), (QStringList{"iCal", "Safari"}));

        clickRow(*panel.ListBox1, 1);
        QCOMPARE(scene.window.Index(), 1);
        QCOMPARE(tickedApps(app), QStringList{"Mail"});

        QFile::remove(scene.profilesFile());
        clickRow(*panel.ListBox1, -1);
        QCOMPARE(panel.ListBox1->ListIndex, -1);
        QCOMPARE(shown(panel), (QStringList{"Nothing selected (off)", "Delete (off)", "[ ] (off)", "[x] (off)", " (off)",
                                            "[ ] (off)", " (off)", "00:00 (off)"}));
        QCOMPARE(scene.window.Index(), 1);
        QCOMPARE(tickedApps(app), QStringList{"Mail"});
        QVERIFY(QFile::exists(scene.profilesFile()));
    }

    // The guard: while the panel's own code fills the controls, SetEnablings
    // does nothing.
    void setEnablingsWaitsForTheGuard()
    {
        InspectorScene scene;
        scene.addCopyProfile(QStringLiteral("Mail"), 1);
        Panel &panel = scene.open();
        const QStringList before = shown(panel);
        panel.ListBox1->ListIndex = 0;
        panel.DontReadBDD = true;
        panel.SetEnablings();
        QCOMPARE(shown(panel), before);
        panel.DontReadBDD = false;
        panel.SetEnablings();
        QCOMPARE(shown(panel).first(), QStringLiteral("Mail"));
    }

    void deletion_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("selectedName");
        QTest::newRow("the middle row: the next one is selected") << 1 << QStringList{"A", "C"} << "C";
        QTest::newRow("the last row: none is") << 2 << QStringList{"A", "B"} << "Nothing selected (off)";
    }

    // The profile goes from the table, the list and the file; the agents are
    // rewritten before the click returns.
    void deletion()
    {
        QFETCH(int, deleted);
        QFETCH(QStringList, left);
        QFETCH(QString, selectedName);
        InspectorScene scene;
        addProfile({.name = "A", .dest = backupDest(scene.home), .appsPath = "Library/Mail", .apps = "Mail"});
        addProfile({.name = "B", .dest = backupDest(scene.home), .appsPath = "Library/Safari", .apps = "Safari"});
        addProfile({.name = "C", .dest = backupDest(scene.home), .appsPath = "Library/Calendars", .apps = "iCal"});
        scene.regeneration.CheckHelper();
        QCOMPARE(namesIn(AgentRegeneration::ShScripts()), (QStringList{"A.sh", "B.sh", "C.sh"}));
        Panel &panel = scene.open();
        clickRow(*panel.ListBox1, deleted);

        QSignalSpy finished(&scene.regeneration, &AgentRegeneration::finished);
        click(*panel.DeleteButton);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(SaveNames, left);
        QCOMPARE(SaveAppsToDo.size(), 2);
        QCOMPARE(AutoSyncMode.size(), 2);
        QCOMPARE(panel.ListBox1->Content, left);
        QCOMPARE(shown(panel).first(), selectedName);
        if (selectedName == "C")
            QCOMPARE(tickedApps(scene.started.app), QStringList{"iCal"});
        QCOMPARE(namesIn(AgentRegeneration::ShScripts()), (QStringList{left[0] + ".sh", left[1] + ".sh"}));
        QCOMPARE(namesIn(AgentRegeneration::LaunchAgents()),
                 (QStringList{"com.brivel." + left[0] + ".plist", "com.brivel." + left[1] + ".plist"}));
        const QByteArray file = readFile(scene.profilesFile());
        QCOMPARE(file.count("<Profile "), 2);
        QVERIFY(!file.contains(deleted == 1 ? "nom=\"B\"" : "nom=\"C\""));
    }

    // Renaming "A" to "AB" by typing one letter: the file and, after the
    // regeneration, the agent and the script carry the new name.
    void renameByTyping()
    {
        InspectorScene scene;
        scene.addCopyProfile(QStringLiteral("A"), 1);
        scene.regeneration.CheckHelper();
        Panel &panel = scene.open();
        clickRow(*panel.ListBox1, 0);
        QSignalSpy finished(&scene.regeneration, &AgentRegeneration::finished);
        panel.NameField->end(false);
        QTest::keyClicks(panel.NameField, QStringLiteral("B"));
        QCOMPARE(SaveNames, QStringList{"AB"});
        QCOMPARE(panel.ListBox1->Content, QStringList{"AB"});
        QVERIFY(readFile(scene.profilesFile()).contains("nom=\"AB\""));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(namesIn(AgentRegeneration::LaunchAgents()), QStringList{"com.brivel.AB.plist"});
        QCOMPARE(namesIn(AgentRegeneration::ShScripts()), QStringList{"AB.sh"});
    }

    void renameRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "" << "A";
        QTest::newRow("another profile's name") << "Bee" << "A";
        QTest::newRow("in another letter case") << "bEE" << "A";
        QTest::newRow("a backslash, the selection lists' separator") << "A\\B" << "A";
        QTest::newRow("a control character") << "A\tB" << "A";
        QTest::newRow("its own name in another case") << "a" << "a";
        QTest::newRow("a free name") << "Bees" << "Bees";
    }

    // A name must be a name, and the profile's alone: otherwise the profile
    // keeps the name it had, while the field keeps what was typed.
    void renameRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        InspectorScene scene;
        scene.addCopyProfile(QStringLiteral("A"), 1);
        scene.addCopyProfile(QStringLiteral("Bee"), 0);
        Panel &panel = scene.open();
        clickRow(*panel.ListBox1, 0);
        panel.NameField->selectAll();
        panel.NameField->insert(typed);
        QCOMPARE(panel.NameField->text(), typed);
        QCOMPARE(SaveNames, (QStringList{name, "Bee"}));
        QCOMPARE(panel.ListBox1->Content, SaveNames);
        QVERIFY(readFile(scene.profilesFile()).contains(QStringLiteral("nom=\"%1\"").arg(name).toUtf8()));
        QCOMPARE(scene.regeneration.isBusy(), name != "A");

        // Selected again, the field shows the profile's name.
        clickRow(*panel.ListBox1, 1);
        clickRow(*panel.ListBox1, 0);
        QCOMPARE(panel.NameField->text(), name);
    }
};

QTEST_MAIN(TestInspectorProfiles)
#include "tst_inspectorprofiles.moc"
