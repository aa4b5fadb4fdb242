/*
 * Checks how App reads and writes its preferences. load() runs once for each row of load_data():
 * it puts the content on disk, gives the four positions known values, calls LoadPrefs() and
 * compares the fields, the file's bytes and the .bad copy. The rows separate a usable file, which
 * is left as it is, from a missing or unusable one, which is replaced by written defaults. The
 * saving test goes the other way, from fields through SavePrefs() to the parsed elements and into
 * a second App.
 */
#include "App.h"
#include "ApplicationInfo.h"

#include "LogLines.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// A snapshot of the App fields under test, so that they can be compared as plain values.
struct Prefs
{
    bool checkUpdates, growl, saveState, savePositions;
    QList<qint32> positions; // FPrincTop, FPrincLeft, FInspecTop, FInspecLeft
};

// The braces fill Prefs by position, so this order must follow the struct's. Two swapped booleans
// would still compile.
Prefs prefsOf(const App &app)
{
    return {app.CheckUpdatesOnStartup, app.GrowlEnabled, app.SaveState, app.SavePositions,
            {app.FPrincTop, app.FPrincLeft, app.FInspecTop, app.FInspecLeft}};
}

QString prefsFile(const TestHome &home)
{
    return home.preferences() + QStringLiteral("/com.pertwick.brivel.plist");
}

// The elements under the root of a written file, with their attributes in order.
QStringList writtenElements(const QString &path)
{
    QFile file(path);
    // An empty list makes the caller's comparison fail when nothing was written.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList elements;
    // atEnd() is also true after a parse error, so a damaged file gives the elements before the
    // damage and the loop still ends.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        QString line = xml.name().toString();
        // The two-argument arg() replaces both markers in one pass, so a "%2" inside an attribute
        // name would not be taken for a marker.
        for (const QXmlStreamAttribute &attribute : xml.attributes())
            line += QStringLiteral(" %1=%2").arg(attribute.name(), attribute.value());
        elements.append(line);
    }
    return elements;
}

// Mixes "False", "false" and "TRUE" because letter case must not matter, and has negative
// positions. The "cut off" row depends on SaveState coming third.
const QByteArray ownFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<com.pertwick.brivel.plist version="0.9">
  <CheckUpdatesOnStartup Value="False"/>
  <GrowlEnabled Value="True"/>
  <SaveState Value="false"/>
  <SavePositions Value="TRUE" FPrincTop="40" FPrincLeft="-1200" FInspecTop="7" FInspecLeft="-3"/>
</com.pertwick.brivel.plist>
)";

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void load_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<bool>("checkUpdates");
        QTest::addColumn<bool>("growl");
        QTest::addColumn<bool>("saveState");
        QTest::addColumn<bool>("savePositions");
        QTest::addColumn<QList<qint32>>("positions");
        QTest::addColumn<bool>("rewritten"); // the defaults were written anew
        QTest::addColumn<bool>("setAside");  // the old file's bytes were kept as .bad

        // Must equal the values load() sets before LoadPrefs(). A row that expects them says that
        // loading left the positions alone.
        const QList<qint32> start{11, 22, 33, 44}; // positions held before loading
        // These are the defaults: all on but savePositions. With no old file there is nothing to
        // keep as .bad.
        QTest::newRow("no file") << QByteArray() << true << true << true << false << start
                                 << true << false;
        QTest::newRow("own file") << ownFile << false << true << false << true
                                  << QList<qint32>{40, -1200, 7, -3} << false << false;
        QTest::newRow("foreign root")
            << QByteArray(R"(<?xml version="1.0"?><plist version="1.0"><dict/></plist>)")
            << true << true << true << false << start << true << true;
        // The root is the right one, but a comment ahead of it is enough for the file to be set
        // aside.
        QTest::newRow("comment before the root")
            << QByteArray("<!-- hi --><com.pertwick.brivel.plist/>") << true << true << true
            << false << start << true << true;
        // CheckUpdatesOnStartup was read as "False" before the cut, yet true is expected: a broken
        // file gives the defaults and none of its own values.
        QTest::newRow("cut off") << ownFile.left(ownFile.indexOf("<SaveState")) << true << true
                                 << true << false << start << true << true;
        // In a usable file a missing element means false, not the default, so growl is false here
        // but true without a file. Missing positions keep their old values.
        QTest::newRow("only one element")
            << QByteArray(R"(<com.pertwick.brivel.plist><CheckUpdatesOnStartup Value="False"/></com.pertwick.brivel.plist>)")
            << false << false << false << false << start << false << false;
        // "6x" gives 6, the empty FInspecTop gives 0, and the absent FInspecLeft gives 0 as well,
        // not the earlier 44. For growl, "yes" is overruled by the later "true".
        QTest::newRow("positions read when not remembered, later element wins, other names")
            << QByteArray(R"(<COM.PERTWICK.BRIVEL.PLIST>
                 text <savepositions Value="False" FPrincTop="5" FPrincLeft="6x" FInspecTop="" />
                 <Other Value="True"/><growlenabled Value="yes"/><GrowlEnabled Value="true"/>
               </COM.PERTWICK.BRIVEL.PLIST>)")
            << false << true << false << false << QList<qint32>{5, 6, 0, 0} << false << false;
    }

    void load()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, checkUpdates);
        QFETCH(bool, growl);
        QFETCH(bool, saveState);
        QFETCH(bool, savePositions);
        QFETCH(QList<qint32>, positions);
        QFETCH(bool, rewritten);
        QFETCH(bool, setAside);

        TestHome home;
        // Empty content stands for no file at all, not for an empty one.
        if (!content.isEmpty())
            writeFile(prefsFile(home), content);
        App app;
        app.InitLog();
        app.FPrincTop = 11, app.FPrincLeft = 22, app.FInspecTop = 33, app.FInspecLeft = 44;
        app.LoadPrefs();

        const Prefs loaded = prefsOf(app);
        QCOMPARE(loaded.checkUpdates, checkUpdates);
        QCOMPARE(loaded.growl, growl);
        QCOMPARE(loaded.saveState, saveState);
        QCOMPARE(loaded.savePositions, savePositions);
        QCOMPARE(loaded.positions, positions);

        const QByteArray now = readFile(prefsFile(home));
        // With no file, content is empty, so the written defaults make the bytes differ here as
        // well.
        QCOMPARE(now != content, rewritten);
        QCOMPARE(QFile::exists(prefsFile(home) + QStringLiteral(".bad")), setAside);
        if (setAside) {
            QCOMPARE(readFile(prefsFile(home) + QStringLiteral(".bad")), content);
            QVERIFY(logText(app).contains(QStringLiteral("com.pertwick.brivel.plist.bad")));
        }
    }

    // GrowlEnabled and SaveState are not set here and are expected as False, the values of an App
    // that has not loaded its preferences.
    void savedFileHoldsEveryValue()
    {
        TestHome home;
        App app;
        app.CheckUpdatesOnStartup = true;
        app.SavePositions = true;
        // Four different values, with both signs and zero, so that a swapped or lost position is
        // noticed.
        app.FPrincTop = -20, app.FPrincLeft = 0, app.FInspecTop = 300, app.FInspecLeft = -7;
        app.SavePrefs();

        // The list comparison also fixes the order of the elements and of their attributes.
        QCOMPARE(writtenElements(prefsFile(home)),
                 (QStringList{
                     QStringLiteral("com.pertwick.brivel.plist version=") + ApplicationInfo::longVersion(),
                     QStringLiteral("CheckUpdatesOnStartup Value=True"),
                     QStringLiteral("GrowlEnabled Value=False"),
                     QStringLiteral("SaveState Value=False"),
                     QStringLiteral("SavePositions Value=True FPrincTop=-20 FPrincLeft=0 "
                                    "FInspecTop=300 FInspecLeft=-7"),
                 }));

        App reloaded;
        reloaded.LoadPrefs();
        QCOMPARE(prefsOf(reloaded).positions, (QList<qint32>{-20, 0, 300, -7}));
        QCOMPARE(reloaded.SavePositions, true);
    }
};

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
