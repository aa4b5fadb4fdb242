// The launch agent of a scheduled profile: its bytes for each kind of
// schedule, the file stem made from the profile's name, and what the loader
// reads back from it.

#include "AgentFileName.h"
#include "LaunchAgent.h"
#include "ScheduledCopyAgent.h"

#include "TestFiles.h"

#include <QTemporaryDir>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The expected bytes up to the end of the program arguments. Lines end in a bare carriage return,
// and since the tests compare whole byte arrays, a line feed here would fail them. Both arguments
// go in unescaped, so a caller whose names hold & or < passes them already escaped.
QByteArray head(const QByteArray &label, const QByteArray &script)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\r"
           "<plist version=\"1.0\">\r<dict>\r<key>Label</key>\r<string>"
        + label + "</string>\r<key>ProgramArguments</key>\r<array>\r<string>" + script + "</string>\r</array>\r";
}

// No carriage return follows the closing plist tag.
const QByteArray tail = "</dict>\r</plist>";

// The expected calendar block, with its keys in the fixed order hour, minute, weekday. Without a
// weekday the key is left out altogether, which launchd takes as every day; a 0 would mean Sunday.
QByteArray calendar(int hour, int minute, std::optional<int> weekday = std::nullopt)
{
    QByteArray lines = "<key>StartCalendarInterval</key>\r<dict>\r<key>Hour</key>\r<integer>"
        + QByteArray::number(hour) + "</integer>\r<key>Minute</key>\r<integer>" + QByteArray::number(minute)
        + "</integer>\r";
    if (weekday)
        lines += "<key>Weekday</key>\r<integer>" + QByteArray::number(*weekday) + "</integer>\r";
    return lines + "</dict>\r";
}

} // namespace

class TestLaunchAgent : public QObject
{
    Q_OBJECT

private slots:
    // Mode 1 reads only the hours and mode 2 only the day text, "weekday-minutes since midnight".
    // Some rows fill the argument their mode ignores, such as "3-510" beside 48 hours, to show
    // that it leaves no trace.
    void agentText_data()
    {
        QTest::addColumn<qint32>("mode");
        QTest::addColumn<qint32>("hours");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QByteArray>("schedule");

        QTest::newRow("every hour") << 1 << 1 << "0-0" << QByteArray("<key>StartInterval</key>\r<integer>3600</integer>\r");
        // An interval of zero is written out as it stands; the text function does not refuse it.
        QTest::newRow("every 0 hours") << 1 << 0 << "0-0" << QByteArray("<key>StartInterval</key>\r<integer>0</integer>\r");
        QTest::newRow("every 48 hours") << 1 << 48 << "3-510"
                                        << QByteArray("<key>StartInterval</key>\r<integer>172800</integer>\r");
        QTest::newRow("every day at midnight") << 2 << 0 << "0-0" << calendar(0, 0);
        // 510 minutes are 8 * 60 + 30, hence 08:30; the 5 hours are ignored.
        QTest::newRow("Wednesday 08:30") << 2 << 5 << "3-510" << calendar(8, 30, 3);
        // Day 7 is Sunday and is written as 0, while day 0 in the stored text means every day and
        // writes no weekday.
        QTest::newRow("Sunday 00:59") << 2 << 0 << "7-59" << calendar(0, 59, 0);
        QTest::newRow("Monday 23:59") << 2 << 0 << "1-1439" << calendar(23, 59, 1);
        // 1500 minutes would be 25:00. The hour stops at 23 and the minute is 0; the time does not
        // wrap round to 01:00.
        QTest::newRow("more than a day of minutes") << 2 << 0 << "6-1500" << calendar(23, 0, 6);
        QTest::newRow("no minutes") << 2 << 0 << "2" << calendar(0, 0, 2);
        // Parts that are not numbers count as 0: midnight, every day.
        QTest::newRow("no numbers") << 2 << 0 << "x-y" << calendar(0, 0);
        // An unknown mode gives a complete plist with no schedule key, so the head is followed
        // directly by the tail.
        QTest::newRow("unknown mode") << 5 << 1 << "3-510" << QByteArray();
    }

    void agentText()
    {
        QFETCH(qint32, mode);
        QFETCH(qint32, hours);
        QFETCH(QString, day);
        QFETCH(QByteArray, schedule);
        QCOMPARE(ScheduledCopyAgent::text(QStringLiteral("com.brivel.Mail"), QStringLiteral("/s/Mail.sh"), mode,
                                          hours, day),
                 head("com.brivel.Mail", "/s/Mail.sh") + schedule + tail);
    }

    void namesAreCharacterData()
    {
        const QString label = QStringLiteral("com.brivel.Tom & Jerry <home>");
        const QString script = QStringLiteral("/data/ShScripts/Tom & Jerry <home>.sh");
        const QByteArray text = ScheduledCopyAgent::text(label, script, 1, 2, QStringLiteral("0-0"));
        // The escapes belong to the XML alone: & < and > are replaced in both the label and the
        // script path. Two hours give 2 * 3600 = 7200 seconds.
        QCOMPARE(text, head("com.brivel.Tom &amp; Jerry &lt;home&gt;", "/data/ShScripts/Tom &amp; Jerry &lt;home&gt;.sh")
                     + "<key>StartInterval</key>\r<integer>7200</integer>\r" + tail);

        // The loader reads the names back as they were.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("agent.plist"));
        writeFile(path, text);
        const std::optional<LaunchAgent> agent = LaunchAgent::read(path);
        // A failed check leaves the test function here, so the lines below never dereference an
        // empty result.
        QVERIFY(agent);
        QCOMPARE(agent->label, label);
        QCOMPARE(agent->programArguments, QStringList{script});
        QCOMPARE(agent->startInterval, std::optional<qint64>(7200));
        QVERIFY(!agent->startCalendarInterval);
    }

    void theLoaderReadsTheCalendar()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("agent.plist"));
        // 605 minutes are 10 * 60 + 5, and day 7 has to come back as weekday 0.
        writeFile(path, ScheduledCopyAgent::text(QStringLiteral("com.brivel.A"), QStringLiteral("/a.sh"), 2, 0,
                                                 QStringLiteral("7-605")));
        const std::optional<LaunchAgent> agent = LaunchAgent::read(path);
        QVERIFY(agent && agent->startCalendarInterval);
        QVERIFY(!agent->startInterval);
        QCOMPARE(agent->startCalendarInterval->hour, std::optional<qint64>(10));
        QCOMPARE(agent->startCalendarInterval->minute, std::optional<qint64>(5));
        QCOMPARE(agent->startCalendarInterval->weekday, std::optional<qint64>(0));
    }

    void notAnAgent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not XML") << QByteArray("Label=com.brivel.A");
        // The first 150 bytes end inside the opening plist tag, before any key.
        QTest::newRow("cut short") << head("com.brivel.A", "/a.sh").left(150);
        QTest::newRow("no label") << QByteArray("<plist><dict><key>ProgramArguments</key><array><string>/a.sh</string>"
                                                "</array></dict></plist>");
        // The label is there, but the root is a dict with no plist element around it.
        QTest::newRow("another root") << QByteArray("<dict><key>Label</key><string>com.brivel.A</string></dict>");
    }

    void notAnAgent()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("agent.plist"));
        writeFile(path, bytes);
        QVERIFY(!LaunchAgent::read(path));
        QVERIFY(!LaunchAgent::read(folder.filePath(QStringLiteral("missing.plist"))));
    }

    // Escapes are a percent sign and two hex digits for each UTF-8 byte. Blanks and accented
    // letters stay as they are.
    void fileStems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stem");
        QTest::newRow("plain") << "Mail" << "Mail";
        QTest::newRow("blanks and signs kept") << "Tom & Jerry <home>" << "Tom & Jerry <home>";
        QTest::newRow("letters kept") << "Sauvegarde été" << "Sauvegarde été";
        QTest::newRow("slash") << "a/b" << "a%2Fb";
        QTest::newRow("percent") << "100%" << "100%25";
        // The percent sign is itself escaped, so this name cannot end up with the stem of "a/b",
        // which is "a%2Fb".
        QTest::newRow("an encoded name stays apart") << "a%2Fb" << "a%252Fb";
        // Only a dot or dash in first place is escaped; the second dot stays.
        QTest::newRow("leading dot") << ".." << "%2E.";
        QTest::newRow("leading dash") << "-rf" << "%2Drf";
        QTest::newRow("dash inside kept") << "a-b.c" << "a-b.c";
        QTest::newRow("quotes and a backslash") << "Bob's \"x\\y\"" << "Bob%27s %22x%5Cy%22";
        QTest::newRow("line feed") << "a\nb" << "a%0Ab";
        // U+0085 takes two bytes in UTF-8, so one character gives two escapes.
        QTest::newRow("C1 control") << QString::fromUtf8("a\u0085b") << "a%C2%85b";
        QTest::newRow("the longest kept") << QString(231, 'a') << QString(231, 'a');
    }

    // A stem that would make too long a file name keeps the start that fits,
    // whole characters and whole escapes, and a hash of the name; each name
    // keeps a stem of its own.
    void longStemsAreShortened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("start");
        // A shortened stem ends in an underscore and 16 hex digits, 17 bytes. That leaves 231 - 17
        // = 214 bytes for the start.
        QTest::newRow("one byte over") << QString(232, 'a') << QString(214, 'a');
        // 71 letters take 213 bytes; a 72nd would need 216.
        QTest::newRow("three-byte letters") << QString(100, QChar(0x6BCE)) << QString(71, QChar(0x6BCE));
        // After 213 letters one byte is left, too little for the three of "%25", so the escape is
        // dropped whole.
        QTest::newRow("an escape at the cut") << QString(213, 'a') + QString(30, '%') << QString(213, 'a');
        // 53 characters take 212 bytes, and a 54th would pass 214.
        QTest::newRow("four-byte letters")
            << QString::fromUtf8("\U0001F600").repeated(70) << QString::fromUtf8("\U0001F600").repeated(53);
    }

    void longStemsAreShortened()
    {
        QFETCH(QString, name);
        QFETCH(QString, start);
        const QString stem = AgentFileName::stem(name);
        // The limit counts UTF-8 bytes, not characters.
        QVERIFY2(stem.toUtf8().size() <= AgentFileName::longestStem, qPrintable(stem));
        QCOMPARE(stem.chopped(17), start);
        QVERIFY(stem.contains(QRegularExpression(QStringLiteral("_[0-9a-f]{16}$"))));
        // The added character lies beyond the cut, so both stems start alike and only the hash
        // tells them apart.
        QVERIFY(AgentFileName::stem(name + QLatin1Char('1')) != stem);
        // The same name gives the same stem on a second call.
        QCOMPARE(AgentFileName::stem(name), stem);
    }

    void fileStems()
    {
        QFETCH(QString, name);
        QFETCH(QString, stem);
        QCOMPARE(AgentFileName::stem(name), stem);
    }
};

QTEST_GUILESS_MAIN(TestLaunchAgent)
#include "tst_launchagent.moc"
