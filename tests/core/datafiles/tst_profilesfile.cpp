/*
 * Checks how profiles and the remembered selection pass between Profiles.xml, the profile lists
 * and the main window. The lists are shared by all tests and not owned by an App, so they are
 * cleared before each test and between two simulated runs. The order is TestHome, then the files,
 * then a StartedApp, then an F_Princ window; once the window exists, the file has been read. From
 * there the tests compare the lists, the window's state, the log and the file's bytes.
 */
#include "AppSupFold.h"
#include "ApplicationInfo.h"
#include "F_Princ.h"
#include "ProfilesTable.h"

#include "LogLines.h"
#include "StartedApp.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QtTest>

using namespace StandartMethods;

namespace {

QString profilesFile()
{
    return AppSupFold() + QStringLiteral("/Profiles.xml");
}

QByteArray rootStart()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Brivel-Profiles version=\""
        + ApplicationInfo::longVersion().toUtf8() + "\">\n";
}

// Appends to all ten lists at once, so that one index stays one profile throughout. The two folder
// lists get empty strings.
void appendProfile(const QString &name, const QString &apps, const QString &appsPath, qint32 index,
                   const QString &dest, qint32 mode, qint32 hours, const QString &day)
{
    SaveNames.append(name);
    SaveAppsToDo.append(apps);
    SaveFoldersToDo.append(QString());
    SaveAppsPath.append(appsPath);
    SaveFoldersPath.append(QString());
    SaveIndex.append(index);
    SaveDest.append(dest);
    AutoSyncMode.append(mode);
    EveryHours.append(hours);
    EveryDay.append(day);
}

// Joins the lists into one line for each profile, leaving out the two folder lists. The later
// arg() calls work on text already filled in, so a value must not hold a marker such as "%5".
QStringList profileRows()
{
    QStringList rows;
    for (qsizetype i = 0; i < SaveNames.size(); ++i)
        rows.append(QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                        .arg(SaveNames[i], SaveAppsToDo[i], SaveAppsPath[i])
                        .arg(SaveIndex[i])
                        .arg(SaveDest[i])
                        .arg(AutoSyncMode[i])
                        .arg(EveryHours[i])
                        .arg(EveryDay[i]));
    return rows;
}

// Has to run before the StartedApp is made, so that the file is there when the preferences are
// loaded.
void setSaveState(const TestHome &home, bool on)
{
    // The explicit QByteArray is needed because two string literals cannot be added with "+".
    writeFile(home.preferences() + QStringLiteral("/com.pertwick.brivel.plist"),
              QByteArray("<com.pertwick.brivel.plist><SaveState Value=\"") + (on ? "True" : "False")
                  + "\"/></com.pertwick.brivel.plist>");
}

} // namespace

class TestProfilesFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function; rows left by an earlier test would otherwise
    // be counted in the next.
    void init() { clearProfiles(); }

    void anEmptyTableSavesTheSelectionAlone()
    {
        TestHome home;
        StartedApp started;
        // The word "class" makes the name mean the type even where a variable or function of the
        // same name hides it.
        class F_Princ window;
        QVERIFY(!QFile::exists(profilesFile())); // nothing to load, nothing written
        // Leads to a save: the file was absent just before and is complete after.
        window.CheckPB1Enabling();
        QCOMPARE(readFile(profilesFile()),
                 rootStart() + "    <Remember AppsToDo=\"\" FoldersToDo=\"\" Index=\"0\" Dests=\"\"/>\n"
                               "</Brivel-Profiles>\n");
    }

    void savedProfilesComeBack()
    {
        TestHome home;
        QByteArray written;
        {
            // The block ends the first run: its window and app are destroyed before the second run
            // makes its own. Only "written" outlives it.
            StartedApp started;
            started.app.IPs = {"10.0.0.7"};
            class F_Princ window;
            // Names and paths are joined with a backslash and matched by position: Mail with
            // Library/Mail, Safari with Library/Safari.
            appendProfile("Every day & night", "Mail\\Safari", "Library/Mail\\Library/Safari", 2,
                          "Office\\Bonjour", 2, 0, "0-600");
            // A profile without a name is not written, and "Hourly" after it still gets id 2, its
            // index in the lists.
            appendProfile("", "Mail", "Library/Mail", 1, "x", 0, 0, "0-0");
            appendProfile("Hourly", "", "", -1, "", 1, 6, "0-0");
            // Row 3 is Mail, which the Remember element below names. The next two lines choose
            // Index 2 and the first address, and the file is then read without an explicit save.
            started.app.AppToDo[3] = true;
            window.TopBarGoesToIndex(2);
            window.Listbox2().setListIndex(0);

            written = readFile(profilesFile());
            QCOMPARE(written,
                     rootStart()
                         + "    <Remember AppsToDo=\"Mail\" FoldersToDo=\"\" Index=\"2\" Dests=\"10.0.0.7\"/>\n"
                           "    <Profile id=\"0\" nom=\"Every day &amp; night\" AppsToDo=\"Mail\\Safari\" "
                           "FoldersToDo=\"\" AppsPath=\"Library/Mail\\Library/Safari\" FoldersPath=\"\" "
                           "Index=\"2\" Dests=\"Office\\Bonjour\" autosyncmode=\"2\" everyhours=\"0\" "
                           "everyday=\"0-600\"/>\n"
                           "    <Profile id=\"2\" nom=\"Hourly\" AppsToDo=\"\" FoldersToDo=\"\" AppsPath=\"\" "
                           "FoldersPath=\"\" Index=\"-1\" Dests=\"\" autosyncmode=\"1\" everyhours=\"6\" "
                           "everyday=\"0-0\"/>\n"
                           "</Brivel-Profiles>\n");
        }

        // The next run: the nameless row is gone and the remembered selection
        // is applied, which writes the same file again.
        clearProfiles();
        StartedApp started;
        // Remember holds the address as text, so the address is put in the list again before the
        // window is built and looks for it.
        started.app.IPs = {"10.0.0.7"};
        class F_Princ window;
        QCOMPARE(profileRows(), (QStringList{"Every day & night|Mail\\Safari|Library/Mail\\Library/Safari|2|"
                                             "Office\\Bonjour|2|0|0-600",
                                             "Hourly|||-1||1|6|0-0"}));
        QVERIFY(started.app.AppToDo[3]);
        QCOMPARE(window.Index(), 2);
        QCOMPARE(window.Listbox2().ListIndex(), 0);
        // The nameless row no longer takes up an index, so "Hourly" moves from id 2 to 1. The
        // attribute Index="2" does not match the pattern and stays.
        QCOMPARE(readFile(profilesFile()), written.replace("id=\"2\"", "id=\"1\""));
    }

    // Numbers are read from their leading digits: "12abc" gives 12, " 3h" gives 3 and "x" gives 0.
    // Missing numbers become 0, a missing day becomes empty, and a day of any text is kept.
    // "SAFARI" still ticks row 4.
    void looseReading()
    {
        TestHome home;
        writeFile(profilesFile(),
                  "<brivel-profiles>\n"
                  " <PROFILE nom=\"A\" Index=\"12abc\" autosyncmode=\"x\" everyhours=\" 3h\" everyday=\"any text\"/>\n"
                  " <Other nom=\"skipped\"/>\n"
                  " <profile nom=\"B\"/>\n"
                  " <remember AppsToDo=\"SAFARI\" FoldersToDo=\"\" Index=\"0\" Dests=\"\"/>\n"
                  "</brivel-profiles>");
        StartedApp started;
        class F_Princ window;
        QCOMPARE(profileRows(), (QStringList{"A|||12||0|3|any text", "B|||0||0|0|"}));
        QCOMPARE(started.app.AppToDo, (QList<bool>{false, false, false, false, true}));
    }

    // With SaveState off the profiles are read all the same, but Mail stays unticked, Index stays
    // 0 and the file is not written again.
    void theRememberedSelectionWaitsForSaveState()
    {
        TestHome home;
        setSaveState(home, false);
        const QByteArray content = "<Brivel-Profiles><Remember AppsToDo=\"Mail\" Index=\"2\" Dests=\"\"/>"
                                   "<Profile nom=\"P\"/></Brivel-Profiles>";
        writeFile(profilesFile(), content);
        StartedApp started;
        class F_Princ window;
        QCOMPARE(SaveNames, QStringList{"P"});
        QVERIFY(!started.app.AppToDo.contains(true));
        QCOMPARE(window.Index(), 0);
        QCOMPARE(readFile(profilesFile()), content);
    }

    void aCorruptFileIsSetAsideOnce()
    {
        TestHome home;
        // Profile P is complete before the cut, but must not reach the lists.
        const QByteArray content = "<Brivel-Profiles><Profile nom=\"P\"/><Prof";
        writeFile(profilesFile(), content);
        StartedApp started;
        class F_Princ window;
        QVERIFY(SaveNames.isEmpty());
        QCOMPARE(readFile(profilesFile() + QStringLiteral(".bad")), content);
        QVERIFY(!QFile::exists(profilesFile()));
        const QStringList messages = loggedMessages(started.app);
        // Counts the messages instead of searching for one, so a second report of the same file
        // fails the test.
        QCOMPARE(std::count_if(messages.begin(), messages.end(),
                               [](const QString &m) { return m.startsWith(QStringLiteral("Profiles.xml unreadable")); }),
                 1);
    }

    void nothingIsSavedBeforeTheProfilesAreRead()
    {
        TestHome home;
        const QByteArray content = "<Brivel-Profiles><Profile nom=\"Kept\"/></Brivel-Profiles>";
        writeFile(profilesFile(), content);
        // A plain App without a window has not read the profiles. Its lists are empty, and saving
        // them now would wipe out the profile "Kept".
        App app;
        app.registerInstance();
        app.SaveProfiles();
        QCOMPARE(readFile(profilesFile()), content);
    }

    // The bad entry leaves both the name list and the path list, so Mail and Safari keep their own
    // paths. The folder "/" goes too, but the profile stays, with empty folder fields.
    void pathsOutsideTheHomeAreDropped()
    {
        TestHome home;
        setSaveState(home, false);
        writeFile(profilesFile(),
                  "<Brivel-Profiles><Profile nom=\"P\" AppsToDo=\"Mail\\Evil\\Safari\" "
                  "AppsPath=\"Library/Mail\\../../etc\\Library/Safari\" FoldersToDo=\"Root\" "
                  "FoldersPath=\"/\"/></Brivel-Profiles>");
        StartedApp started;
        class F_Princ window;
        QCOMPARE(SaveAppsToDo, QStringList{"Mail\\Safari"});
        QCOMPARE(SaveAppsPath, QStringList{"Library/Mail\\Library/Safari"});
        QCOMPARE(SaveFoldersToDo, QStringList{""});
        QCOMPARE(SaveFoldersPath, QStringList{""});
        QVERIFY(loggedMessages(started.app).contains(QStringLiteral(
            "Profiles.xml: dropped the path \"../../etc\" of the profile \"P\", it is not below the home folder")));
    }
};

// Starts a GUI application, not the guiless one, because the tests build real windows.
QTEST_MAIN(TestProfilesFile)
#include "tst_profilesfile.moc"
