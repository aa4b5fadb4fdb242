/*
 * Drives the destination lists of App through Destinations.xml, both by writing and rereading them
 * and by handing the reader prepared files. A test sets up a TestHome first, then an App whose
 * lists it fills for WriteDests() or has filled by ReadDests(), and compares bytes, lists or log
 * messages. DestFoldersNames and DestFoldersPaths are parallel, so a folder is one index in both,
 * while IPs stands alone. Where a test looks at the log, InitLog() comes before ReadDests().
 */
#include "App.h"
#include "AppSupFold.h"
#include "ApplicationInfo.h"

#include "FolderReference.h"
#include "LogLines.h"
#include "StandartMethods.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QtTest>

namespace {

// Asks AppSupFold() at each call instead of keeping the path; the tests call it once their
// TestHome exists.
QString destinationsFile()
{
    return AppSupFold() + QStringLiteral("/Destinations.xml");
}

// Stops before the root tag is closed, so a caller adds "/>" for a root without children or ">"
// for one with rows.
QByteArray header()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Brivel-Destinations version=\""
        + ApplicationInfo::longVersion().toUtf8() + "\"";
}

} // namespace

class TestDestinations : public QObject
{
    Q_OBJECT

private slots:
    void emptyTablesWriteTheRootAlone()
    {
        TestHome home;
        App app;
        app.WriteDests();
        QCOMPARE(readFile(destinationsFile()), header() + "/>\n");
    }

    // A row with an empty field is not written, but the ids keep the list index, so the file has
    // ids 0 and 2. Reading packs the rows together again, to indexes 0 and 1.
    void writtenFileAndReadBack()
    {
        TestHome home;
        App app;
        // The empty name drops its whole row, path "47 99 " included. The other names check UTF-8
        // and the escaping of "&".
        app.DestFoldersNames = {"Backup", "", "Clé USB & co"};
        // The trailing space is part of each value and has to survive the file.
        app.DestFoldersPaths = {"47 98 ", "47 99 ", "47 100 "};
        app.IPs = {"192.168.1.2", "", "Enter an IP address"};
        app.WriteDests();

        // The accented letter is spelled as its two UTF-8 bytes. A hex escape takes in as many hex
        // digits as follow, and here the space after \xa9 ends it.
        const QByteArray expected = header() + ">\n"
            "    <Folder id=\"0\">\n"
            "        <DestFoldersNames>Backup</DestFoldersNames>\n"
            "        <DestFoldersPaths>47 98 </DestFoldersPaths>\n"
            "    </Folder>\n"
            "    <Folder id=\"2\">\n"
            "        <DestFoldersNames>Cl\xc3\xa9 USB &amp; co</DestFoldersNames>\n"
            "        <DestFoldersPaths>47 100 </DestFoldersPaths>\n"
            "    </Folder>\n"
            "    <IP id=\"0\">\n"
            "        <Address>192.168.1.2</Address>\n"
            "    </IP>\n"
            "    <IP id=\"2\">\n"
            "        <Address>Enter an IP address</Address>\n"
            "    </IP>\n"
            "</Brivel-Destinations>\n";
        QCOMPARE(readFile(destinationsFile()), expected);

        // A second App does the reading, so the comparison cannot be met by the lists filled
        // above.
        App reloaded;
        reloaded.ReadDests();
        QCOMPARE(reloaded.DestFoldersNames, (QStringList{"Backup", "Clé USB & co"}));
        QCOMPARE(reloaded.DestFoldersPaths, (QStringList{"47 98 ", "47 100 "}));
        QCOMPARE(reloaded.IPs, (QStringList{"192.168.1.2", "Enter an IP address"}));
    }

    void anyNameComesBackOrTheFileIsStillSaved()
    {
        TestHome home;
        App app;
        // Carriage return, line feed and tab are legal in XML and come back as control characters,
        // so the first name is replaced. The bell is not legal in XML 1.0; it comes back as the
        // replacement character, which is no control character, and that name stays.
        app.DestFoldersNames = {"two\rlines\nand a\ttab", QStringLiteral("bell\x07")};
        // Both rows point to the same folder, and both are kept.
        app.DestFoldersPaths = {"47 ", "47 "};
        app.WriteDests();
        App reloaded;
        reloaded.ReadDests();
        // A name with control characters gives way to the folder's own, here the root's.
        QCOMPARE(reloaded.DestFoldersNames, (QStringList{"/", QStringLiteral("bell") + QChar::ReplacementCharacter}));
    }

    // Qt Test runs the function of the same name without "_data" once for each row. An empty list
    // in "names" means that the destination itself is dropped.
    void namesTheListsCannotCarry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder"); // below the home; the folder is gone when it starts with "-"
        QTest::addColumn<QStringList>("names");
        QTest::newRow("a backslash") << "Back\\up" << "Disks/Backup" << QStringList{"Backup"};
        QTest::newRow("a control character") << "Back\tup" << "Disks/Backup" << QStringList{"Backup"};
        // The fallback is no help here, as the folder's own name holds the backslash too.
        QTest::newRow("a backslash in the folder's own name too") << "Back\\up" << "Disks/Back\\up" << QStringList();
        // Same name and path as in the first row, but the folder is not on disk, so the row goes
        // instead of becoming "Backup".
        QTest::newRow("a backslash, the folder gone") << "Back\\up" << "-Disks/Backup" << QStringList();
        QTest::newRow("a plain name") << "My disk" << "Disks/Backup" << QStringList{"My disk"};
    }

    // The profiles name a folder destination by its name, joined to its
    // reference with "\\": a name that holds one, or a control character,
    // gives way to the folder's own name, or its row goes, and the log says so.
    void namesTheListsCannotCarry()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(QStringList, names);
        TestHome home;
        // "-Disks/Backup" sets gone, and mid(1) cuts the marker off, leaving "Disks/Backup" as a
        // path that is not created.
        const bool gone = folder.startsWith(QLatin1Char('-'));
        const QString path = home.home() + QLatin1Char('/') + folder.mid(gone ? 1 : 0);
        if (!gone)
            QVERIFY(QDir().mkpath(path));
        App app;
        app.InitLog();
        app.DestFoldersNames = {name};
        // The list holds an encoded reference, not the plain path: save() makes the reference and
        // Code() encodes it.
        app.DestFoldersPaths = {StandartMethods::Code(FolderReference::save(path))};
        app.WriteDests();
        App reloaded;
        reloaded.InitLog();
        reloaded.ReadDests();
        QCOMPARE(reloaded.DestFoldersNames, names);
        QCOMPARE(reloaded.DestFoldersPaths.size(), names.size());
        const bool told = loggedMessages(reloaded).join(QLatin1Char('\n')).contains(QLatin1String("Destinations.xml: "));
        // A message is due exactly when the name read differs from the name given, so "My disk"
        // must leave no such line.
        QCOMPARE(told, names != QStringList{name});
    }

    void anUnreadableFileIsSetAside()
    {
        TestHome home;
        QVERIFY(QDir().mkpath(destinationsFile())); // a folder cannot be read as the file
        App app;
        app.InitLog();
        app.ReadDests();
        QVERIFY(QFileInfo(destinationsFile() + QStringLiteral(".bad")).isDir());
        QVERIFY(!QFileInfo::exists(destinationsFile()));
        // Compared by its start only, as the text goes on after "moved to ".
        QVERIFY(loggedMessages(app).constLast().startsWith(QStringLiteral("Destinations.xml cannot be read (not a plain file), moved to ")));
    }

    void readDestinations_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("folders"); // "name|reference"
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<bool>("setAside");

        // Both addresses of the one IP element count, whatever their letter case. The address
        // inside Unknown is skipped, and the folder "Half" is dropped because it has no path.
        QTest::newRow("other order, letter case and names")
            << QByteArray("<?xml version=\"1.0\"?>\n<brivel-destinations>"
                          "<ip><address>host.local</address><Other>x</Other><Address>10.0.0.9</Address></ip>"
                          "<folder><DestFoldersPaths>49 </DestFoldersPaths><Note/>"
                          "<destfoldersnames>One</destfoldersnames></folder>"
                          "<Unknown><Address>skipped</Address></Unknown>"
                          "<Folder><DestFoldersNames>Half</DestFoldersNames></Folder>"
                          "</brivel-destinations>")
            << QStringList{"One|49 "} << QStringList{"host.local", "10.0.0.9"} << false;
        // Another root yields no rows, yet the file stays where it is: it is well formed, and only
        // the row with broken XML expects a move.
        QTest::newRow("foreign root") << QByteArray("<Brivel-Sources><IP><Address>a</Address></IP></Brivel-Sources>")
                                      << QStringList() << QStringList() << false;
        QTest::newRow("processing instruction before the root")
            << QByteArray("<?app x?><Brivel-Destinations><IP><Address>a</Address></IP></Brivel-Destinations>")
            << QStringList() << QStringList() << false;
        // The address "a" was complete before the cut, but nothing from a broken file is kept.
        QTest::newRow("cut off") << QByteArray("<Brivel-Destinations><IP><Address>a</Address></IP><Fo")
                                 << QStringList() << QStringList() << true;
    }

    void readDestinations()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, addresses);
        QFETCH(bool, setAside);

        TestHome home;
        writeFile(destinationsFile(), content);
        App app;
        app.InitLog();
        app.ReadDests();

        QStringList readFolders;
        // value(i) gives an empty string past the end, so a path list that is too short shows up
        // as a failed comparison, not as an index out of range.
        for (qsizetype i = 0; i < app.DestFoldersNames.size(); ++i)
            readFolders.append(app.DestFoldersNames[i] + '|' + app.DestFoldersPaths.value(i));
        QCOMPARE(readFolders, folders);
        QCOMPARE(app.DestFoldersPaths.size(), app.DestFoldersNames.size());
        QCOMPARE(app.IPs, addresses);
        // These two checks mirror each other: the content lies under one of the two names,
        // unchanged, and the other name reads as empty.
        QCOMPARE(readFile(destinationsFile()), setAside ? QByteArray() : content);
        QCOMPARE(readFile(destinationsFile() + QStringLiteral(".bad")), setAside ? content : QByteArray());
        if (setAside)
            QVERIFY(loggedMessages(app).constLast().startsWith(QStringLiteral("Destinations.xml unreadable")));
    }
};

QTEST_GUILESS_MAIN(TestDestinations)
#include "tst_destinations.moc"
