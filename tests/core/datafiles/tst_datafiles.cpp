// Hostile and foreign data files: what cannot be read is set aside and the
// start goes on, reading costs a small multiple of a file's size, and nothing
// of the user's is replaced without a copy of its bytes.
#include "App.h"
#include "AppSupFold.h"
#include "ProfilesTable.h"
#include "XmlTree.h"

#include "InertMainWindow.h"
#include "LogLines.h"
#include "RecordingPrompt.h"
#include "StartedApp.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QDir>
#include <QtTest>

#include <malloc.h>

namespace {

// Picks the file path, the root name and the save method in the switches below, and serves as a
// column in the test tables. A new value needs a case in pathOf, rootOf and save.
enum class Kind { Preferences, Sources, Destinations, Profiles };

// The path is worked out afresh at each call from the environment and AppSupFold(), so call this
// only once the test's TestHome exists, and do not carry a result over to another test.
QString pathOf(Kind kind)
{
    switch (kind) {
    case Kind::Preferences:
        return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/com.pertwick.brivel.plist");
    case Kind::Sources:
        return AppSupFold() + QStringLiteral("/Sources.xml");
    case Kind::Destinations:
        return AppSupFold() + QStringLiteral("/Destinations.xml");
    case Kind::Profiles:
        return AppSupFold() + QStringLiteral("/Profiles.xml");
    }
    // Reached only by a value outside the enumeration. With no default case above, the compiler
    // can warn when a new kind has no path.
    return {};
}

QByteArray rootOf(Kind kind)
{
    switch (kind) {
    case Kind::Preferences:
        return "com.pertwick.brivel.plist";
    case Kind::Sources:
        return "Brivel-Sources";
    case Kind::Destinations:
        return "Brivel-Destinations";
    case Kind::Profiles:
        return "Brivel-Profiles";
    }
    return {};
}

// A well-formed file of that kind whose root holds `levels` nested elements.
QByteArray nested(Kind kind, int levels)
{
    // The root counts as a level of its own: nested(kind, 2) gives `<root><a><a></a></a></root>`,
    // three levels deep.
    return "<" + rootOf(kind) + ">" + QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels)
        + "</" + rootOf(kind) + ">";
}

// `pattern` repeated with %1 from 1 to `count`.
QByteArray numbered(const char *pattern, int count)
{
    QByteArray repeated;
    // The pattern is copied anew each round because replace() changes the array in place. With "
    // a%1='='" and a count of 2 the result is " a1='=' a2='='"; the numbers keep attribute names
    // distinct, as XML allows a name only once per element.
    for (int n = 1; n <= count; ++n)
        repeated += QByteArray(pattern).replace("%1", QByteArray::number(n));
    return repeated;
}

QByteArray utf16(const QString &text)
{
    // size() counts 16-bit units, hence the doubling. The bytes come in the host's order and
    // without a byte order mark, which the caller adds. On a little-endian host U+2200 becomes the
    // bytes 00 22, and a scan going byte by byte would take the second for a double quote.
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// A start with one data file in place, as far as the main window's loading of
// the profiles.
struct StartWithFile
{
    StartWithFile(Kind kind, const QByteArray &content)
        : path(placed(kind, content))
    {
        started.app.ChargeProfiles(); // as the main window's Open event does
    }
    // Writes the file and returns its path, so that the writing happens while `path` is
    // initialised. It is static because the object is still under construction at that point.
    static QString placed(Kind kind, const QByteArray &content)
    {
        writeFile(pathOf(kind), content);
        return pathOf(kind);
    }

    // The order of these four members matters, as they are built from top to bottom: the home must
    // exist before the path is worked out, and the file must be written before the app starts.
    // They are destroyed in reverse, so the app is gone before its home.
    TestHome home;
    RecordingPrompt prompt;
    const QString path;
    StartedApp started;
};

// Writes the file of that kind from the tables, as a change would.
void save(App &app, Kind kind)
{
    switch (kind) {
    case Kind::Preferences:
        app.SavePrefs();
        break;
    case Kind::Sources:
        app.WriteExternalApps();
        break;
    case Kind::Destinations:
        app.WriteDests();
        break;
    case Kind::Profiles:
        app.SaveProfiles();
        break;
    }
}

// Bytes that malloc hands out at this moment.
qint64 allocated()
{
    // Large blocks are mapped separately by glibc and appear only in hblkhd, so uordblks alone
    // would miss a buffer of several megabytes. The result is signed because callers subtract two
    // readings.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

} // namespace

// Lets Kind travel through the QVariant-like columns of Qt Test. It specialises a Qt template, so
// it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class TestDataFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the factory is set by the time an app is
    // started.
    void initTestCase()
    {
        setMainWindowFactory([] { return new InertMainWindow; });
    }

    // Runs before every test and every data row. The call needs no App object, so the profiles are
    // not tied to one app and could otherwise carry over from the row before.
    void init() { StandartMethods::clearProfiles(); }

    void unreadableFilesAreSetAsideAndTheStartGoesOn_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");

        // The 16 is written out here while the contents use XmlDocument::maximumDepth, so a change
        // of the limit has to be made in this text too. The same goes for the byte count in the
        // last row.
        const QString tooDeep = QStringLiteral("nested more than 16 levels deep");
        // A reader that called itself once per level would need 100000 stack frames here. The file
        // is only about 700 KB, so the size limit cannot be what stops it.
        QTest::newRow("preferences nested 100000 deep") << Kind::Preferences << nested(Kind::Preferences, 100000) << tooDeep;
        QTest::newRow("sources nested 100000 deep") << Kind::Sources << nested(Kind::Sources, 100000) << tooDeep;
        QTest::newRow("destinations nested 100000 deep")
            << Kind::Destinations << nested(Kind::Destinations, 100000) << tooDeep;
        QTest::newRow("profiles nested 100000 deep") << Kind::Profiles << nested(Kind::Profiles, 100000) << tooDeep;
        // The root plus maximumDepth elements inside it make 17 levels where 16 are allowed. The
        // deepest file still accepted is a row of filesWithinTheLimitsAreRead.
        QTest::newRow("one level too deep") << Kind::Sources << nested(Kind::Sources, XmlDocument::maximumDepth) << tooDeep;
        // Declarations of a document type make reading cost without bound: a
        // few kilobytes whose entities make gigabytes, attribute defaults
        // whose reading takes time that grows with the square of their number.
        const QString declarations = QStringLiteral("its document type holds declarations");
        // One entity of 4000 bytes used 1000 times would give 4000000 bytes of text from a file of
        // about 7 KB.
        QTest::newRow("destinations whose entities expand")
            << Kind::Destinations
            << "<!DOCTYPE Brivel-Destinations [<!ENTITY e \"" + QByteArray(4000, 'x')
                   + "\">]><Brivel-Destinations><IP><Address>" + QByteArray("&e;").repeated(1000)
                   + "</Address></IP></Brivel-Destinations>"
            << declarations;
        // These 200000 declarations take about 3.5 MB, below the size limit, so the reason
        // reported must be the declarations.
        QTest::newRow("profiles with many attribute defaults")
            << Kind::Profiles << "<!DOCTYPE Brivel-Profiles [<!ATTLIST Profile" + numbered(" a%1 CDATA \"x\"", 200000)
                   + ">]><Brivel-Profiles><Profile/></Brivel-Profiles>"
            << declarations;
        // So do many attributes of one element.
        const QString attributes = QStringLiteral("an element holds more than %1 attributes").arg(XmlDocument::maximumAttributes);
        // About 2 MB of attributes on the root itself, again below the size limit.
        QTest::newRow("sources with an element of many attributes")
            << Kind::Sources << "<Brivel-Sources" + numbered(" a%1=\"\"", 200000) + "/>" << attributes;
        // The attributes sit on an inner element, so the limit is checked beyond the root. Each
        // value is itself an equals sign.
        QTest::newRow("one attribute too many")
            << Kind::Sources << "<Brivel-Sources><App" + numbered(" a%1='='", XmlDocument::maximumAttributes + 1)
                   + "/></Brivel-Sources>"
            << attributes;
        // Markup counted byte by byte holds no zero byte: UTF-16 could hide it.
        QTest::newRow("preferences in UTF-16")
            << Kind::Preferences
            << "\xff\xfe" + utf16(QStringLiteral("<com.pertwick.brivel.plist><a b=\"\u2200\" c=\"\"/></com.pertwick.brivel.plist>"))
            << QStringLiteral("it holds a zero byte");
        // Well-formed, and one byte above the limit.
        const QByteArray start = "<" + rootOf(Kind::Preferences) + ">";
        const QByteArray end = "</" + rootOf(Kind::Preferences) + ">";
        // The tags take 27 and 28 bytes, so 8388609 - 55 = 8388554 spaces bring the file to one
        // byte above the limit.
        QTest::newRow("preferences just too large")
            << Kind::Preferences
            << start + QByteArray(XmlDocument::maximumSize + 1 - start.size() - end.size(), ' ') + end
            << QStringLiteral("larger than 8388608 bytes");
    }

    // Each row must leave the same traces: an exact copy under .bad, a log line with the reason, a
    // start that completes and one message to the user.
    void unreadableFilesAreSetAsideAndTheStartGoesOn()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);

        const StartWithFile start(kind, content);
        const QString &path = start.path;
        QCOMPARE(readFile(path + QStringLiteral(".bad")), content);
        // The log line gives the file by its bare name but the copy by its full path, so both
        // forms are needed.
        const QString file = QFileInfo(path).fileName();
        const QStringList messages = loggedMessages(start.started.app);
        QVERIFY2(messages.contains(QStringLiteral("%1 unreadable (%2), moved to %3.bad").arg(file, reason, path)),
                 qPrintable(messages.join(QLatin1Char('\n'))));
        // The start went on to its end.
        QVERIFY(messages.contains(QStringLiteral("Modules charged : Address Book iCal Keychain Access Mail Safari")));
        QVERIFY(start.started.app.hasOpened());
        // The user is told, once the event loop is back, naming the file and its copy.
        QTRY_COMPARE(start.prompt.messages.size(), 1);
        // %1 occurs twice in the text and both places receive the path.
        QCOMPARE(start.prompt.messages.first(),
                 QStringLiteral("%1 cannot be read (%2). It was set aside as %1.bad, and Brivel goes on without "
                                "what it holds.")
                     .arg(path, reason));
    }

    void filesWithinTheLimitsAreRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        // With the root this makes exactly maximumDepth levels, one fewer than the row that is
        // refused.
        QTest::newRow("the deepest") << nested(Kind::Sources, XmlDocument::maximumDepth - 1);
        // The root holds exactly maximumAttributes, so marks wrongly counted from values, comment,
        // processing instruction or CDATA would pass the limit. The lone apostrophes in the
        // comment and the instruction would also mislead a scan that took them for opening quotes.
        QTest::newRow("the most attributes, and marks like them elsewhere")
            << "<?xml version=\"1.0\"?><Brivel-Sources" + numbered(" a%1='>=\"'", XmlDocument::maximumAttributes)
                   + "><!-- = [ ' --><?a b='?><![CDATA[" + QByteArray("<a b=>").repeated(100) + "]]>=[</Brivel-Sources>";
        // The quoted identifier contains [ and >, which outside quotes would open a block of
        // declarations or end the document type. Neither may count here.
        QTest::newRow("a document type without declarations")
            << QByteArray("<!DOCTYPE Brivel-Sources PUBLIC \"-//Example//DTD 1.0//EN\" \"http://example.com/a[1]>.dtd\">"
                          "<Brivel-Sources/>");
    }

    // Calls the reader directly, without an app, since only the verdict on the limits matters.
    void filesWithinTheLimitsAreRead()
    {
        QFETCH(QByteArray, content);
        TestHome home;
        writeFile(pathOf(Kind::Sources), content);
        const XmlDocument document = XmlDocument::read(pathOf(Kind::Sources));
        QCOMPARE(document.status, XmlDocument::Status::Parsed);
        QVERIFY(document.root);
    }

    void readingCostsASmallMultipleOfTheFile_data()
    {
        QTest::addColumn<QByteArray>("item"); // repeated under the root up to the size limit

        // The shortest element gives the most nodes per byte: (8388608 - 100) / 4 = 2097127 of
        // them.
        QTest::newRow("empty elements") << QByteArray("<a/>");
        // Four attributes on each of 349521 elements: well over a million in the file, yet few on
        // any one element, which is what the limit counts.
        QTest::newRow("attributes") << QByteArray("<a b=\"\" c=\"\" d=\"\" e=\"\"/>");
        QTest::newRow("profiles") << QByteArray("<Profile nom=\"P\" Index=\"2\"/>");
        QTest::newRow("text") << QByteArray("<FolderName>Documents de travail</FolderName>");
    }

    void readingCostsASmallMultipleOfTheFile()
    {
        QFETCH(QByteArray, item);

        TestHome home;
        const QString path = home.home() + QStringLiteral("/large.xml");
        // The 100 bytes held back leave room for the root's tags, which take 7, so the file stays
        // within the size limit.
        const qsizetype items = (XmlDocument::maximumSize - 100) / item.size();
        const QByteArray content = "<r>" + item.repeated(items) + "</r>";
        writeFile(path, content);

        // Taken after the content is built and written, so that the test's own buffer is not
        // counted as a cost of reading.
        const qint64 before = allocated();
        const XmlDocument document = XmlDocument::read(path);
        // Measured while the document is alive: this is what it keeps, not the peak during
        // reading, as memory already freed does not show.
        const qint64 kept = allocated() - before;
        QCOMPARE(document.status, XmlDocument::Status::Parsed);
        qsizetype children = 0;
        // Counting comes after the measurement, so walking the children cannot add to it. The
        // count shows that no element was dropped to save memory.
        for ([[maybe_unused]] const XmlElement child : document.root->children())
            ++children;
        QCOMPARE(children, items);
        // For the row of four-byte elements the bound leaves about 40 bytes per element. Enlarging
        // the nodes of the tree can break it.
        QVERIFY2(kept <= 10 * content.size(), qPrintable(QStringLiteral("%1 bytes kept for a file of %2").arg(kept).arg(content.size())));
    }

    // Each bad file must get a free name, .bad, then .bad.2, then .bad.3, without overwriting an
    // earlier copy.
    void aSecondBadFileKeepsTheFirstCopy()
    {
        TestHome home;
        const QString path = pathOf(Kind::Sources);
        // None of these closes its root, so none is well-formed, and all differ, so that each copy
        // can be traced to its round.
        const QList<QByteArray> contents{"<Brivel-Sources><App>", "<Brivel-Sources><Folder>", "<Brivel-Sources>"};
        for (const QByteArray &content : contents) {
            writeFile(path, content);
            // A new App each round, so the next free name has to come from the files present and
            // not from a count kept in the object.
            App app;
            app.InitLog();
            app.ReadExternalApps();
        }
        QCOMPARE(readFile(path + QStringLiteral(".bad")), contents[0]);
        QCOMPARE(readFile(path + QStringLiteral(".bad.2")), contents[1]);
        QCOMPARE(readFile(path + QStringLiteral(".bad.3")), contents[2]);
        // The file was moved, not copied: nothing may remain under the original name.
        QVERIFY(!QFile::exists(path));
    }

    // These contents are all well-formed, unlike the unreadable ones above. keptAside tells
    // whether saving from the tables would lose something of the file, in which case a copy is
    // due.
    void bytesNotKeptAreKeptOnceBeforeTheFileIsReplaced_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("keptAside");

        QTest::newRow("preferences of another root")
            << Kind::Preferences << QByteArray("<plist version=\"1.0\"><dict><key>a</key></dict></plist>") << true;
        QTest::newRow("sources of another root")
            << Kind::Sources << QByteArray("<Brivel-Destinations><IP><Address>a</Address></IP></Brivel-Destinations>")
            << true;
        // One folder lies outside the home and the other is ordinary: a single entry not taken
        // over is enough to require the copy.
        QTest::newRow("sources with a path outside the home")
            << Kind::Sources
            << QByteArray("<Brivel-Sources><Folder><FolderName>Etc</FolderName><FolderFinPath>/etc</FolderFinPath>"
                          "</Folder><Folder><FolderName>Music</FolderName><FolderFinPath>Music</FolderFinPath>"
                          "</Folder></Brivel-Sources>")
            << true;
        // The two folders share a name but have different paths.
        QTest::newRow("sources with folders named alike")
            << Kind::Sources
            << QByteArray("<Brivel-Sources><Folder><FolderName>Work</FolderName><FolderFinPath>Documents/Work"
                          "</FolderFinPath></Folder><Folder><FolderName>Work</FolderName><FolderFinPath>Projects/Work"
                          "</FolderFinPath></Folder></Brivel-Sources>")
            << true;
        // The name in the file is A\B. The profile rows below use the backslash between the
        // entries of a list, where this name would read as two.
        QTest::newRow("sources with a name the lists cannot carry")
            << Kind::Sources
            << QByteArray("<Brivel-Sources><Folder><FolderName>A\\B</FolderName><FolderFinPath>Documents/A"
                          "</FolderFinPath></Folder></Brivel-Sources>")
            << true;
        // The folder has a name but no path.
        QTest::newRow("destinations with half a folder")
            << Kind::Destinations
            << QByteArray("<Brivel-Destinations><Folder><DestFoldersNames>Half</DestFoldersNames></Folder>"
                          "</Brivel-Destinations>")
            << true;
        // The profile itself is ordinary; what a save would lose is the comment in front of the
        // root.
        QTest::newRow("profiles behind a comment")
            << Kind::Profiles << QByteArray("<!-- mine --><Brivel-Profiles><Profile nom=\"P\"/></Brivel-Profiles>")
            << true;
        // Names and paths pair up by position: Mail goes with Library/Mail, Evil with ../../etc,
        // which climbs out of the home.
        QTest::newRow("profiles with a dropped path")
            << Kind::Profiles
            << QByteArray("<Brivel-Profiles><Profile nom=\"P\" AppsToDo=\"Mail\\Evil\" "
                          "AppsPath=\"Library/Mail\\../../etc\"/></Brivel-Profiles>")
            << true;
        // The counterpart to the other rows: nothing is lost, so replacing the file must leave no
        // copy and no log line.
        QTest::newRow("profiles read whole")
            << Kind::Profiles << QByteArray("<Brivel-Profiles><Profile nom=\"P\" AppsToDo=\"Mail\" "
                                            "AppsPath=\"Library/Mail\"/></Brivel-Profiles>")
            << false;
    }

    void bytesNotKeptAreKeptOnceBeforeTheFileIsReplaced()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, keptAside);

        StartWithFile start(kind, content);
        const QString &path = start.path;
        App &app = start.started.app;
        // Two saves: only the first keeps a copy.
        save(app, kind);
        save(app, kind);

        // Shows that the save really replaced the file; without this, the row that expects no copy
        // could pass with nothing written.
        QVERIFY(readFile(path) != content);
        // Where no copy is due, the missing file is expected to read as an empty array.
        QCOMPARE(readFile(path + QStringLiteral(".bad")), keptAside ? content : QByteArray());
        QVERIFY(!QFile::exists(path + QStringLiteral(".bad.2")));
        const QStringList messages = loggedMessages(app);
        const QString kept = QStringLiteral("%1 kept as %2.bad before it is replaced").arg(QFileInfo(path).fileName(), path);
        // Counts the line instead of looking for it, so that a second copy announced by the second
        // save would fail.
        QCOMPARE(messages.count(kept), keptAside ? 1 : 0);
    }

    void aFileThatCannotBeWrittenIsToldOnce_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("preferences") << Kind::Preferences;
        QTest::newRow("sources") << Kind::Sources;
        QTest::newRow("destinations") << Kind::Destinations;
        QTest::newRow("profiles") << Kind::Profiles;
    }

    // The user hears of the first failed write of each file, with its path
    // and the reason, once the event loop is back; the later ones are logged.
    void aFileThatCannotBeWrittenIsToldOnce()
    {
        QFETCH(Kind, kind);
        TestHome home;
        StartedApp started;
        App &app = started.app;
        app.ChargeProfiles();
        // Created once the start is over, so the counts below concern the failed writes.
        RecordingPrompt prompt;
        // A folder in the file's place: no account, root included, can write it.
        const QString path = pathOf(kind);
        // Clears the way for mkpath, which fails where a plain file stands. The file may not exist
        // yet, so the result is not checked.
        QFile::remove(path);
        QVERIFY(QDir().mkpath(path));
        // Marks where the log ends now, so that only lines written by the saves below are counted.
        const qsizetype logStart = logText(app).size();

        save(app, kind);
        save(app, kind);
        // Must come before the event loop runs again: it shows that a save only queues the message
        // and does not stop to show it.
        QVERIFY(prompt.messages.isEmpty());
        QTRY_COMPARE(prompt.messages.size(), 1);
        // A reference into the list, so do not use it once another message may have been added.
        const QString &told = prompt.messages.first();
        QVERIFY2(told.contains(path) && told.contains(QStringLiteral("directory"), Qt::CaseInsensitive),
                 qPrintable(told));
        const QStringList cannot = loggedMessages(app, logStart).filter(QStringLiteral("Cannot write ") + path);
        // Both failed saves are logged, though the user was told once.
        QCOMPARE(cannot.size(), 2);

        // Another file that fails is told of too.
        const Kind other = kind == Kind::Sources ? Kind::Destinations : Kind::Sources;
        QFile::remove(pathOf(other));
        QVERIFY(QDir().mkpath(pathOf(other)));
        save(app, other);
        QTRY_COMPARE(prompt.messages.size(), 2);
        QVERIFY(prompt.messages.last().contains(pathOf(other)));
        // QTRY_COMPARE returns as soon as the count is 2, so this pause gives a surplus third
        // message time to arrive.
        QTest::qWait(50);
        QCOMPARE(prompt.messages.size(), 2);
    }

    // A file not read whole is copied aside before it is replaced; when
    // that cannot be done, it is not replaced, and the user hears of it.
    void aFileThatCannotBeKeptAsideIsTold()
    {
        // The path /etc is not taken over, so the file counts as not read whole and a save must
        // first copy it aside.
        StartWithFile start(Kind::Sources, "<Brivel-Sources><Folder><FolderName>Etc</FolderName>"
                                           "<FolderFinPath>/etc</FolderFinPath></Folder></Brivel-Sources>");
        // A second recorder beside the one inside `start`; the message about the failed copy is
        // expected in this one.
        RecordingPrompt prompt;
        // A folder now stands in the file's place, and a folder is not copied.
        QVERIFY(QFile::remove(start.path));
        // The inner folder keeps the outer one from being empty, so a plain directory removal
        // could not clear it, and it serves as the witness checked at the end.
        QVERIFY(QDir().mkpath(start.path + QStringLiteral("/kept")));

        start.started.app.WriteExternalApps();
        QTRY_COMPARE(prompt.messages.size(), 1);
        QVERIFY2(prompt.messages.first().contains(start.path + QStringLiteral(" (it was not read whole and cannot be "
                                                                                "copied aside)")),
                 qPrintable(prompt.messages.first()));
        QVERIFY(QFileInfo::exists(start.path + QStringLiteral("/kept")));
    }
};

// The application object made here supplies the event loop that QTRY_COMPARE and qWait run. The
// moc include must follow because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
