/*
 * Checks the source lists that App offers for syncing and their file, Sources.xml. MakeLists()
 * puts five built-in applications at indexes 0 to 4 and then adds the rows of the file;
 * WriteExternalApps() writes the added ones back. DefaultName, Noms, FinPath and AppToDo are
 * parallel, and so are FolderName, FolderFinPath and FolderToDo. Each App goes through openLog()
 * before MakeLists(), as the log is compared and the resources folder is needed. Added
 * applications are therefore looked for from index 5 on.
 */
#include "App.h"
#include "AppSupFold.h"
#include "ApplicationInfo.h"
#include "Prompt.h"
#include "SystemScripts.h"

#include "LogLines.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QtTest>

namespace {

// Collects the messages where a test can compare them, so an unexpected warning appears as an
// entry in the list.
class CountingPrompt : public Prompt
{
public:
    void message(const QString &text) override { messages.append(text); }
    QStringList messages;
};

QString sourcesFile()
{
    return AppSupFold() + QStringLiteral("/Sources.xml");
}

// An application whose log is open and whose resources folder is `resources`.
void openLog(App &app, const QString &resources)
{
    app.InitLog();
    // An empty folder name is a case of its own: MakeLists() then stops early.
    app.MyResourcesFolder = resources;
}

QString version()
{
    return ApplicationInfo::longVersion();
}

// The system's name as its os-release file gives it.
QString osReleaseName()
{
    QFile file(QStringLiteral("/etc/os-release"));
    // Without the file the expected log line is just its label, with an empty name after it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // MultilineOption lets "^" and "$" match at each line of the file, not only at its two ends.
    // The quotes are optional and stay out of the capture, so PRETTY_NAME="Some System 1" and the
    // same line without quotes both give Some System 1.
    const QRegularExpression pretty(QStringLiteral("^PRETTY_NAME=\"?([^\"]*)\"?$"),
                                    QRegularExpression::MultilineOption);
    // captured(1) is an empty string when no line matches.
    return pretty.match(QString::fromUtf8(file.readAll())).captured(1);
}

} // namespace

class TestSourceLists : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, also when a failed check has left it early.
    // systemVersions() installs the address of a local prompt, which no longer exists by then, so
    // it must be taken back before the next test runs.
    void cleanup()
    {
        installSystemScript(ScriptNumber::SystemVersion, {});
        setPrompt(nullptr);
    }

    // The system version decides no folder and warns of nothing: the log
    // names the system as /etc/os-release does.
    void systemVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<qint32>("sysNumber");
        QTest::addColumn<QString>("bundlesLine");
        const QString tigerBundles = QStringLiteral("DefaultBundlesFolder exists"); // the test makes PluginsTiger only
        const QString otherBundles = QStringLiteral("DefaultBundlesFolder doesn't exist");
        // SysNumber is the middle part of the version, 4 for "10.4.11", and an empty version gives
        // 0.
        QTest::newRow("10.4.11") << "10.4.11" << 4 << tigerBundles;
        // The one row that expects the bundles folder to be missing. The others, with the empty
        // version among them, expect PluginsTiger to be found.
        QTest::newRow("10.5.8") << "10.5.8" << 5 << otherBundles;
        QTest::newRow("10.6.8") << "10.6.8" << 6 << tigerBundles;
        QTest::newRow("empty") << "" << 0 << tigerBundles;
    }

    // Puts a fixed version in place of the system's answer and checks that the lists stay the same
    // and that nothing is shown to the user.
    void systemVersions()
    {
        // This local variable hides the function version() for the rest of the test.
        QFETCH(QString, version);
        QFETCH(qint32, sysNumber);
        QFETCH(QString, bundlesLine);

        TestHome home;
        // mkpath() creates Resources along with PluginsTiger, so the resources folder given to
        // openLog() exists too.
        QVERIFY(QDir().mkpath(home.home() + QStringLiteral("/Resources/PluginsTiger")));
        // The lambda holds its own copy of the version and ignores the parameters.
        installSystemScript(ScriptNumber::SystemVersion,
                            [version](const QList<ScriptParameter> &) { return version; });
        CountingPrompt prompt;
        setPrompt(&prompt);

        App app;
        openLog(app, home.home() + QStringLiteral("/Resources"));
        app.MakeLists();

        QCOMPARE(app.SysNumber, sysNumber);
        QCOMPARE(prompt.messages, QStringList());
        // Index 1 is the iCal row; its folder is the same whatever the version.
        QCOMPARE(app.FinPath.value(1), QStringLiteral(".local/share/evolution/calendar"));
        // Compares the whole log in order, so one extra line, such as a warning about the version,
        // would fail. The support folder is reported as missing because nothing has been written
        // in this home yet.
        QCOMPARE(loggedMessages(app),
                 (QStringList{QStringLiteral("Starting charging modules"),
                              QStringLiteral("Operating system: ") + osReleaseName(),
                              QStringLiteral("AppSupFold doesn't exist"), bundlesLine,
                              QStringLiteral("Modules charged : Address Book iCal Keychain Access Mail Safari")}));
    }

    // The three text lists match by index: row 3 is "Mail", shown as "Thunderbird", with the
    // folder ".thunderbird".
    void builtInRowsWithoutSourcesFile()
    {
        TestHome home;
        App app;
        openLog(app, home.home());
        app.MakeLists();
        QCOMPARE(app.DefaultName, (QStringList{"Address Book", "iCal", "Keychain Access", "Mail", "Safari"}));
        QCOMPARE(app.Noms, (QStringList{"Contacts", "Calendars", "Keyrings", "Thunderbird", "Firefox"}));
        QCOMPARE(app.FinPath, (QStringList{".local/share/evolution/addressbook", ".local/share/evolution/calendar",
                                           ".local/share/keyrings", ".thunderbird", ".mozilla/firefox"}));
        QCOMPARE(app.AppToDo, QList<bool>(5, false));
        // The index of the last built-in row, not the number of rows, which is five.
        QCOMPARE(app.NbDefaultMods, 4);
        QVERIFY(app.FolderName.isEmpty());

        // Built-in rows are not written, so a root without children is expected.
        app.WriteExternalApps();
        QCOMPARE(readFile(sourcesFile()), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Brivel-Sources version=\""
                                              + version().toUtf8() + "\"/>\n");

        // The write above created the support folder, so this second App logs that it exists.
        App second;
        openLog(second, home.home());
        second.MakeLists();
        QVERIFY(loggedMessages(second).contains(QStringLiteral("AppSupFold exists")));
    }

    // With an empty resources folder MakeLists() ends by logging an exception before any row is
    // added. Even the built-in applications are missing, and the closing "Modules charged" line is
    // never logged.
    void aMissingResourcesFolderEndsTheLists()
    {
        TestHome home;
        App app;
        openLog(app, QString());
        app.MakeLists();
        QVERIFY(app.DefaultName.isEmpty());
        QCOMPARE(app.NbDefaultMods, 0);
        const QStringList messages = loggedMessages(app);
        QCOMPARE(messages.last(), QStringLiteral("NilObjectException in App.MakeLists"));
        QVERIFY(!messages.join(QLatin1Char('\n')).contains(QStringLiteral("Modules charged")));
    }

    void writtenFile()
    {
        TestHome home;
        App app;
        openLog(app, home.home());
        // Must come before the rows are added: it fills indexes 0 to 4, and what follows counts as
        // external.
        app.MakeLists();
        // Appends to all four application lists, which must stay equally long.
        const auto addApp = [&app](const char *key, const char *name, const char *folder) {
            app.DefaultName.append(QString::fromUtf8(key));
            app.Noms.append(QString::fromUtf8(name));
            app.FinPath.append(QString::fromUtf8(folder));
            // The tick is not part of the file: the rows are written from ticked entries and come
            // back unticked.
            app.AppToDo.append(true);
        };
        // The id is the index less five: Skype is 0, Broken 1 and Adium 2. Broken has no folder
        // and is skipped, leaving a gap in the ids. Adium only lacks a display name, so it is
        // written with an empty Nom.
        addApp("Skype", "Skype & Co", "Library/Application Support/Skype");
        addApp("Broken", "Broken", "");
        addApp("Adium", "", "Library/Application Support/Adium 2.0");
        // "Empty" is skipped for its missing path. The spaces around the third name must come back
        // unchanged, and its angle brackets check the escaping.
        app.FolderName = {"Work", "Empty", "  Spaced <name>  "};
        app.FolderFinPath = {"Documents/Work", "", "Documents/Spaced"};
        app.FolderToDo = {true, false, true};
        app.WriteExternalApps();

        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<Brivel-Sources version=\"" + version().toUtf8() + "\">\n"
                                    "    <App id=\"0\">\n"
                                    "        <DefaultName>Skype</DefaultName>\n"
                                    "        <Nom>Skype &amp; Co</Nom>\n"
                                    "        <FinPath>Library/Application Support/Skype</FinPath>\n"
                                    "    </App>\n"
                                    "    <App id=\"2\">\n"
                                    "        <DefaultName>Adium</DefaultName>\n"
                                    "        <Nom></Nom>\n"
                                    "        <FinPath>Library/Application Support/Adium 2.0</FinPath>\n"
                                    "    </App>\n"
                                    "    <Folder id=\"0\">\n"
                                    "        <FolderName>Work</FolderName>\n"
                                    "        <FolderFinPath>Documents/Work</FolderFinPath>\n"
                                    "    </Folder>\n"
                                    "    <Folder id=\"2\">\n"
                                    "        <FolderName>  Spaced &lt;name&gt;  </FolderName>\n"
                                    "        <FolderFinPath>Documents/Spaced</FolderFinPath>\n"
                                    "    </Folder>\n"
                                    "</Brivel-Sources>\n";
        QCOMPARE(readFile(sourcesFile()), expected);

        // Read back: the rows in order, unticked, the empty name shown as the key name.
        App reloaded;
        openLog(reloaded, home.home());
        reloaded.MakeLists();
        // mid(5) leaves out the built-in rows. Adium is now at index 6, since Broken never reached
        // the file.
        QCOMPARE(reloaded.DefaultName.mid(5), (QStringList{"Skype", "Adium"}));
        QCOMPARE(reloaded.Noms.mid(5), (QStringList{"Skype & Co", "Adium"}));
        QCOMPARE(reloaded.AppToDo, QList<bool>(7, false));
        QCOMPARE(reloaded.NbDefaultMods, 4);
        QCOMPARE(reloaded.FolderName, (QStringList{"Work", "  Spaced <name>  "}));
        QCOMPARE(reloaded.FolderToDo, QList<bool>(2, false));
        QVERIFY(loggedMessages(reloaded).contains(QStringLiteral(
            "Modules charged : Address Book iCal Keychain Access Mail Safari Skype Adium")));

        // The same tables give the same bytes, but the empty name now holds the key.
        reloaded.Noms[6] = QString();
        reloaded.WriteExternalApps();
        QByteArray renumbered = expected;
        // Replaces every match, so Adium and the spaced folder are both renumbered.
        renumbered.replace("id=\"2\"", "id=\"1\""); // the skipped rows are gone
        QCOMPARE(readFile(sourcesFile()), renumbered);
    }

    // Each row gives the content of a Sources.xml and what must be left of it in the lists, on
    // disk and in the log.
    void readSources_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("apps");    // catalogue rows read: "key|name|path"
        QTest::addColumn<QStringList>("folders"); // "name|path"
        QTest::addColumn<bool>("setAside");
        QTest::addColumn<QString>("logged");      // a message the reader must log, or empty

        QTest::newRow("foreign root")
            << QByteArray("<plist><App><DefaultName>A</DefaultName><FinPath>Library/A</FinPath></App></plist>")
            << QStringList() << QStringList() << false << QString();
        // A comment ahead of the right root is treated like a foreign root: nothing is read and
        // the file stays. An XML declaration in that place is accepted, as the letter case row
        // shows.
        QTest::newRow("comment before the root")
            << QByteArray("<?xml version=\"1.0\"?><!-- x --><Brivel-Sources><App><DefaultName>A</DefaultName>"
                          "<FinPath>Library/A</FinPath></App></Brivel-Sources>")
            << QStringList() << QStringList() << false << QString();
        // Application A was complete, but a file that breaks off gives no rows. The message quotes
        // the XML parser's own error text, so this expectation depends on its wording.
        QTest::newRow("cut off")
            << QByteArray("<Brivel-Sources><App><DefaultName>A</DefaultName><FinPath>Library/A</FinPath></App><Fol")
            << QStringList() << QStringList() << true << QStringLiteral("Sources.xml unreadable (Premature end of document.), moved to ");
        // Children may come in any order and the id is ignored: the folder with id 9 becomes the
        // first. Application C has no Nom and shows its key instead. Other is skipped with
        // everything in it.
        QTest::newRow("declaration, letter case, order, other elements")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<brivel-sources>\n"
                          " <folder id=\"9\"><FolderFinPath>Music</FolderFinPath><foldername>Tunes</foldername></folder>\n"
                          " <APP><nom>Bee</nom><Extra/><defaultname>B</defaultname><finpath>Library/B</finpath></APP>\n"
                          " <Other><DefaultName>X</DefaultName></Other>\n"
                          " <App><DefaultName>C</DefaultName><FinPath>Library/C</FinPath></App>\n"
                          "</brivel-sources>")
            << QStringList{"B|Bee|Library/B", "C|C|Library/C"} << QStringList{"Tunes|Music"} << false
            << QString();
        // Both "../../etc" and "/etc" are refused, and so is the folder without a path. The good
        // application among them must still be read.
        QTest::newRow("paths that leave the home folder")
            << QByteArray("<Brivel-Sources>"
                          "<App><DefaultName>Up</DefaultName><Nom>Up</Nom><FinPath>../../etc</FinPath></App>"
                          "<App><DefaultName>Ok</DefaultName><Nom>Ok</Nom><FinPath>Library/Ok</FinPath></App>"
                          "<Folder><FolderName>Root</FolderName><FolderFinPath>/etc</FolderFinPath></Folder>"
                          "<Folder><FolderName>None</FolderName></Folder>"
                          "</Brivel-Sources>")
            << QStringList{"Ok|Ok|Library/Ok"} << QStringList() << false
            << QStringLiteral("Sources.xml: left out the application \"Up\", its path \"../../etc\" is not below "
                              "the home folder");
        // A number is added until the name is free, comparing without letter case. The third
        // folder, "work", cannot become "work 2" because "Work 2" is taken, so it becomes "work 3"
        // and keeps its own small letter.
        QTest::newRow("folders named alike, letter case aside: the later ones numbered")
            << QByteArray("<Brivel-Sources>"
                          "<Folder><FolderName>Work</FolderName><FolderFinPath>Documents/Work</FolderFinPath></Folder>"
                          "<Folder><FolderName>Work</FolderName><FolderFinPath>Projects/Work</FolderFinPath></Folder>"
                          "<Folder><FolderName>work</FolderName><FolderFinPath>Old/work</FolderFinPath></Folder>"
                          "</Brivel-Sources>")
            << QStringList() << QStringList{"Work|Documents/Work", "Work 2|Projects/Work", "work 3|Old/work"} << false
            << QStringLiteral("Sources.xml: renamed the folder \"Work\" of \"Projects/Work\" to \"Work 2\", its "
                              "name is another folder's");
        // Applications and folders differ here. An application with a backslash or control
        // character in its key is left out, while a folder takes the last part of its path as its
        // name. "A\B" in Pictures/Photos becomes Photos, which is taken, and so ends as "Photos
        // 2". A folder with no name is named from its path in the same way.
        QTest::newRow("names the lists cannot carry")
            << QByteArray("<Brivel-Sources>"
                          "<App><DefaultName>Back\\slash</DefaultName><FinPath>Library/Back</FinPath></App>"
                          "<App><DefaultName>Tab&#9;Name</DefaultName><FinPath>Library/Tab</FinPath></App>"
                          "<App><DefaultName>Ok</DefaultName><Nom>Ok</Nom><FinPath>Library/Ok</FinPath></App>"
                          "<Folder><FolderName>Photos</FolderName><FolderFinPath>Documents/Photos</FolderFinPath></Folder>"
                          "<Folder><FolderName>A\\B</FolderName><FolderFinPath>Pictures/Photos</FolderFinPath></Folder>"
                          "<Folder><FolderName>Tab&#9;Name</FolderName><FolderFinPath>Music</FolderFinPath></Folder>"
                          "<Folder><FolderFinPath>Documents/Unnamed</FolderFinPath></Folder>"
                          "</Brivel-Sources>")
            << QStringList{"Ok|Ok|Library/Ok"}
            << QStringList{"Photos|Documents/Photos", "Photos 2|Pictures/Photos", "Music|Music", "Unnamed|Documents/Unnamed"}
            << false
            << QStringLiteral("Sources.xml: left out the application \"Back\\slash\", its name holds a \"\\\"");
    }

    void readSources()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, apps);
        QFETCH(QStringList, folders);
        QFETCH(bool, setAside);
        QFETCH(QString, logged);

        TestHome home;
        writeFile(sourcesFile(), content);
        App app;
        openLog(app, home.home());
        app.MakeLists();

        QStringList readApps;
        // Starts after the five built-in rows, so only what came from the file is compared.
        for (qsizetype i = 5; i < app.DefaultName.size(); ++i)
            readApps.append(app.DefaultName[i] + '|' + app.Noms[i] + '|' + app.FinPath[i]);
        QStringList readFolders;
        for (qsizetype i = 0; i < app.FolderName.size(); ++i)
            readFolders.append(app.FolderName[i] + '|' + app.FolderFinPath[i]);
        QCOMPARE(readApps, apps);
        QCOMPARE(readFolders, folders);
        // The tick lists are not in the joined rows, so their length is checked apart: a row that
        // was refused must not leave a tick behind.
        QCOMPARE(app.AppToDo.size(), app.DefaultName.size());
        QCOMPARE(app.FolderToDo.size(), app.FolderName.size());

        // The file is under exactly one of the two names afterwards.
        QCOMPARE(QFile::exists(sourcesFile()), !setAside);
        QCOMPARE(QFile::exists(sourcesFile() + QStringLiteral(".bad")), setAside);
        if (!logged.isEmpty()) {
            const QStringList messages = loggedMessages(app);
            // Matches the start of a message only, as the text after "moved to " is not given in
            // the row. On failure the whole log is printed.
            QVERIFY2(std::any_of(messages.begin(), messages.end(),
                                 [&logged](const QString &m) { return m.startsWith(logged); }),
                     qPrintable(messages.join(QLatin1Char('\n'))));
        }
    }

    // The log separates its entries with a carriage return. A name that holds one could start an
    // entry of its own, with a made-up time, if it were logged as it stands.
    void namesCannotForgeLogLines()
    {
        TestHome home;
        // Character references are used because an XML parser turns a bare carriage return into a
        // line feed; written as &#13; it reaches the name.
        writeFile(sourcesFile(),
                  "<Brivel-Sources>"
                  "<App><DefaultName>Evil&#13;2026-01-01 00:00:00: forged</DefaultName><FinPath>Library/Evil</FinPath></App>"
                  "<Folder><FolderName>Bad&#10;name</FolderName><FolderFinPath>/etc&#13;x</FolderFinPath></Folder>"
                  "<Folder><FolderName>Bad&#13;2026-01-01 00:00:00: forged</FolderName>"
                  "<FolderFinPath>Documents/Good</FolderFinPath></Folder>"
                  "</Brivel-Sources>");
        App app;
        openLog(app, home.home());
        app.MakeLists();

        // Evil was left out, so the last built-in row is still the last.
        QCOMPARE(app.DefaultName.constLast(), QStringLiteral("Safari"));
        // The first folder goes because of its path. The second has a good path, Documents/Good,
        // and takes its name from there.
        QCOMPARE(app.FolderName, QStringList{QStringLiteral("Good")});
        // Reads the raw log instead of the parsed messages, since the separators themselves are
        // being tested.
        const QList<QByteArray> lines = readFile(app.LogFile).split('\r');
        QVERIFY(std::none_of(lines.begin(), lines.end(), [](const QByteArray &line) {
            return line.startsWith("2026-01-01") || line.contains('\n');
        }));
        const QStringList messages = loggedMessages(app);
        // The log shows the control character as a backslash and a letter: the doubled backslash
        // here is a single one in the file.
        QVERIFY(messages.contains(QStringLiteral(
            "Sources.xml: left out the application \"Evil\\r2026-01-01 00:00:00: forged\", its name holds a control "
            "character")));
        // Both the name and the path hold a control character; the path is the reason given, and
        // both are shown escaped.
        QVERIFY(messages.contains(QStringLiteral(
            "Sources.xml: left out the folder \"Bad\\nname\", its path \"/etc\\rx\" holds a control character")));
        QVERIFY(messages.contains(QStringLiteral(
            "Sources.xml: renamed the folder \"Bad\\r2026-01-01 00:00:00: forged\" of \"Documents/Good\" to "
            "\"Good\", its name holds a control character")));
    }
};

// No window is opened, so an application without a GUI is enough. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestSourceLists)
#include "tst_sourcelists.moc"
