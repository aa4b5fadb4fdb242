#include "App.h"
#include "ApplicationInfo.h"
#include "LogValue.h"

#include "TestFiles.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringEncoder>
#include <QtTest>

#include <malloc.h>
#include <memory>

namespace {

const QDateTime launch(QDate(2026, 12, 19), QTime(10, 15, 30));

// An App whose clock reads `*clock`, so tests can move time on.
struct LoggingApp
{
    explicit LoggingApp(QDateTime *clock)
    {
        app.now = [clock] { return *clock; };
    }
    App app;
};

QByteArray expectedHeader()
{
    const QLocale locale = QLocale::system();
    return (QStringLiteral("Opened : ") + locale.toString(launch.date(), QLocale::LongFormat)
            + QLatin1Char(' ') + locale.toString(launch.time(), QLocale::LongFormat)
            + QStringLiteral("\rVersion: ") + ApplicationInfo::longVersion() + QLatin1Char('\r'))
        .toUtf8();
}

// Bytes that the heap has handed out and not taken back.
qint64 heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
}

} // namespace

class TestDailyLog : public QObject
{
    Q_OBJECT

private slots:
    void firstLaunchOfTheDay()
    {
        TestHome home;
        QDateTime clock = launch;
        LoggingApp logging(&clock);
        App &app = logging.app;
        app.InitLog();

        QCOMPARE(app.OpenedDate, QStringLiteral("2026-12-19"));
        QCOMPARE(app.LogFile, home.logs() + QStringLiteral("/Brivel/2026-12-19"));
        app.WriteToLog(QString());
        app.WriteToLog(QStringLiteral("Closed\r"));
        app.WriteToLog(QStringLiteral("two\nlines é"));

        const QByteArray expected = expectedHeader() + "2026-12-19 10:15:30: \r"
            + "2026-12-19 10:15:30: Closed\r\r" + "2026-12-19 10:15:30: two\nlines \xc3\xa9\r";
        QCOMPARE(readFile(app.LogFile), expected);
    }

    // A message of any length and any characters reaches the file as UTF-8,
    // also where a character of two UTF-16 units is cut by a long message.
    void aMessageIsWrittenInUtf8_data()
    {
        QTest::addColumn<QString>("message");
        const QString smiley = QString::fromUtf8("\xf0\x9f\x98\x80");
        QTest::newRow("accents") << QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac");
        QTest::newRow("a pair of units") << smiley;
        QTest::newRow("a pair across a long message")
            << QString(16383, QLatin1Char('a')) + smiley + QString(40000, QLatin1Char('b'));
        QTest::newRow("a unit without its pair") << QString(QChar(0xd83d)) + QStringLiteral("x");
        QTest::newRow("a long output") << QStringLiteral("file \u00e9\r\n").repeated(100000);
    }

    void aMessageIsWrittenInUtf8()
    {
        QFETCH(QString, message);
        TestHome home;
        QDateTime clock = launch;
        LoggingApp logging(&clock);
        logging.app.InitLog();
        logging.app.WriteToLog(message);
        // A unit without its pair becomes U+FFFD.
        const QByteArray utf8 = QStringEncoder(QStringEncoder::Utf8).encode(message);
        QCOMPARE(readFile(logging.app.LogFile), expectedHeader() + "2026-12-19 10:15:30: " + utf8 + "\r");
    }

    void secondLaunchKeepsTheFirstRun()
    {
        TestHome home;
        QDateTime clock = launch;
        QByteArray firstRun;
        {
            LoggingApp logging(&clock);
            logging.app.InitLog();
            logging.app.WriteToLog(QStringLiteral("first"));
            firstRun = readFile(logging.app.LogFile);
        }
        LoggingApp logging(&clock);
        logging.app.InitLog();
        logging.app.WriteToLog(QStringLiteral("second"));
        QCOMPARE(readFile(logging.app.LogFile),
                 firstRun + "\r" + expectedHeader() + "2026-12-19 10:15:30: second\r");
    }

    void linesAfterMidnightStayInTheLaunchDaysFile()
    {
        TestHome home;
        QDateTime clock = launch;
        LoggingApp logging(&clock);
        logging.app.InitLog();
        clock = QDateTime(QDate(2026, 12, 20), QTime(0, 0, 5));
        logging.app.WriteToLog(QStringLiteral("late"));
        QVERIFY(readFile(logging.app.LogFile).endsWith("2026-12-20 00:00:05: late\r"));
        QVERIFY(!QFile::exists(home.logs() + QStringLiteral("/Brivel/2026-12-20")));
    }

    void linesOfAnotherWriterAreKept()
    {
        TestHome home;
        QDateTime clock = launch;
        LoggingApp logging(&clock);
        logging.app.InitLog();
        logging.app.WriteToLog(QStringLiteral("before"));
        {
            QFile script(logging.app.LogFile);
            QVERIFY(script.open(QIODevice::Append));
            script.write("scheduled copy block\r");
        }
        logging.app.WriteToLog(QStringLiteral("after"));
        QVERIFY(readFile(logging.app.LogFile)
                    .endsWith("before\rscheduled copy block\r2026-12-19 10:15:30: after\r"));
    }

    // Many lines, some of several lines, a scheduled copy's block in the
    // middle of a run and one between the runs: the file holds each once, in
    // the order written.
    void theDaysFileStaysWholeAcrossARestart()
    {
        TestHome home;
        QDateTime clock = launch;
        QByteArray expected;
        const auto appendBlock = [](const QString &file, const QByteArray &block) {
            QFile script(file);
            QVERIFY(script.open(QIODevice::Append));
            QCOMPARE(script.write(block), block.size());
        };
        const auto writeLines = [&expected](App &app, int first, int count) {
            for (int n = first; n < first + count; ++n) {
                const QString message = n % 7 == 0 ? QStringLiteral("output %1\r\nfile \u00e9\r\n").arg(n)
                                                    : QStringLiteral("line %1").arg(n);
                app.WriteToLog(message);
                expected += "2026-12-19 10:15:30: " + message.toUtf8() + "\r";
            }
        };
        QString logFile;
        {
            LoggingApp logging(&clock);
            logging.app.InitLog();
            logFile = logging.app.LogFile;
            expected = expectedHeader();
            writeLines(logging.app, 0, 20000);
            appendBlock(logFile, "scheduled copy during the run\r");
            expected += "scheduled copy during the run\r";
            writeLines(logging.app, 20000, 20000);
        }
        appendBlock(logFile, "scheduled copy between the runs\r");
        expected += "scheduled copy between the runs\r";

        LoggingApp logging(&clock);
        logging.app.InitLog();
        expected += "\r" + expectedHeader();
        writeLines(logging.app, 40000, 20000);
        QCOMPARE(readFile(logFile), expected);
    }

    // Neither the day's earlier text nor the lines written stay in memory.
    void theDaysTextIsNotKeptInMemory()
    {
        TestHome home;
        QDateTime clock = launch;
        const QString logFile = home.logs() + QStringLiteral("/Brivel/2026-12-19");
        const QByteArray line = QByteArray(99, 'x') + '\r';
        writeFile(logFile, line.repeated(200000)); // 20 MB from an earlier run
        const QString message(99, QLatin1Char('y'));

        const qint64 before = heapInUse();
        LoggingApp logging(&clock);
        logging.app.InitLog();
        const qint64 opened = heapInUse();
        for (int n = 0; n < 200000; ++n)
            logging.app.WriteToLog(message);
        const qint64 written = heapInUse();
        QVERIFY2(opened - before < 1024 * 1024, qPrintable(QString::number(opened - before)));
        QVERIFY2(written - opened < 1024 * 1024, qPrintable(QString::number(written - opened)));
        QCOMPARE(QFileInfo(logFile).size(), 20000000 + 1 + qint64(expectedHeader().size()) + 200000 * 121);
    }

    void aFailedWriteReachesTheFileWithTheNextOne()
    {
        TestHome home;
        QDateTime clock = launch;
        LoggingApp logging(&clock);
        logging.app.InitLog();
        const QByteArray header = readFile(logging.app.LogFile);

        // A folder in the file's place makes the write fail, whoever runs the test.
        QVERIFY(QFile::rename(logging.app.LogFile, logging.app.LogFile + QStringLiteral(".moved")));
        QVERIFY(QDir().mkdir(logging.app.LogFile));
        logging.app.WriteToLog(QStringLiteral("lost for now"));
        QVERIFY(QDir().rmdir(logging.app.LogFile));
        QVERIFY(QFile::rename(logging.app.LogFile + QStringLiteral(".moved"), logging.app.LogFile));

        logging.app.WriteToLog(QStringLiteral("next"));
        QCOMPARE(readFile(logging.app.LogFile),
                 header + "2026-12-19 10:15:30: lost for now\r2026-12-19 10:15:30: next\r");
    }

    // The file may go while the program runs. Its path is looked at again a
    // second after the last look, or on a new day: the next line then goes
    // to the file that the path names, made anew when there is none; sooner,
    // it goes on to the file held.
    void aLogRemovedOrReplacedIsFollowed_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("before"); // what the path's file holds before the next line
        QTest::addColumn<QTime>("lastLook");    // the time of the last look, and of the first line
        QTest::addColumn<int>("laterMs");       // the next line comes so much later
        QTest::addColumn<bool>("followed");

        const QTime launchTime = launch.time();
        QTest::newRow("removed") << "remove" << QByteArray() << launchTime << 1000 << true;
        QTest::newRow("replaced") << "replace" << QByteArray("another file\r") << launchTime << 1000 << true;
        QTest::newRow("moved away") << "move" << QByteArray() << launchTime << 1000 << true;
        QTest::newRow("removed, a new day") << "remove" << QByteArray() << QTime(23, 59, 59, 800) << 300 << true;
        QTest::newRow("removed, within the second") << "remove" << QByteArray() << launchTime << 999 << false;
        QTest::newRow("replaced, within the second")
            << "replace" << QByteArray("another file\r") << launchTime << 500 << false;
        QTest::newRow("moved away, within the second") << "move" << QByteArray() << launchTime << 500 << false;
    }

    void aLogRemovedOrReplacedIsFollowed()
    {
        QFETCH(QString, change);
        QFETCH(QByteArray, before);
        QFETCH(QTime, lastLook);
        QFETCH(int, laterMs);
        QFETCH(bool, followed);

        TestHome home;
        QDateTime clock = launch;
        LoggingApp logging(&clock);
        App &app = logging.app;
        app.InitLog();
        clock.setTime(lastLook);
        clock = clock.addMSecs(-1000); // so that the first line looks at the path
        app.WriteToLog(QStringLiteral("opened"));
        clock = clock.addMSecs(1000);
        app.WriteToLog(QStringLiteral("first"));
        const QByteArray firstFile = readFile(app.LogFile);
        const QString aside = app.LogFile + QStringLiteral(".aside");
        if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(app.LogFile));
        } else if (change == QLatin1String("replace")) {
            QSaveFile replacement(app.LogFile); // a new file put in its place at once
            QVERIFY(replacement.open(QIODevice::WriteOnly));
            replacement.write(before);
            QVERIFY(replacement.commit());
        } else {
            QVERIFY(QFile::rename(app.LogFile, aside));
        }

        clock = clock.addMSecs(laterMs);
        const QByteArray next = clock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8() + ": next\r";
        app.WriteToLog(QStringLiteral("next"));
        if (!followed) {
            QCOMPARE(readFile(app.LogFile), before);
            if (change == QLatin1String("move"))
                QCOMPARE(readFile(aside), firstFile + next);
            return;
        }
        QCOMPARE(readFile(app.LogFile), before + next);
        if (change == QLatin1String("move"))
            QCOMPARE(readFile(aside), firstFile);
        app.WriteToLog(QStringLiteral("last"));
        QCOMPARE(readFile(app.LogFile), before + next + next.chopped(7) + ": last\r");
    }

    // A write that fails gives the file up: the next line looks for the file
    // at the path again, also within the same second.
    void aFailedWriteLooksAtThePathAgain()
    {
        TestHome home;
        QDateTime clock = launch;
        LoggingApp logging(&clock);
        App &app = logging.app;
        app.InitLog();
        const QString logFile = app.LogFile;
        const QByteArray header = readFile(logFile);
        QVERIFY(QFile::rename(logFile, logFile + QStringLiteral(".kept")));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), logFile)); // no space left on this one
        clock = clock.addMSecs(1000);
        app.WriteToLog(QStringLiteral("lost for now"));
        QVERIFY(QFile::remove(logFile));
        QVERIFY(QFile::rename(logFile + QStringLiteral(".kept"), logFile));
        clock = clock.addMSecs(100);
        app.WriteToLog(QStringLiteral("next"));
        QCOMPARE(readFile(logFile), header + "2026-12-19 10:15:31: lost for now\r2026-12-19 10:15:31: next\r");
    }

    // A line of many pieces, such as a run's whole output, reaches the file
    // as if written whole; a long one goes out over the next turns of the
    // event loop with the lines logged after it in their order, and whatever
    // is left when the program ends is written then.
    void aLongLineGoesOutSliceBySlice_data()
    {
        QTest::addColumn<int>("blocks");  // of 64 KB
        QTest::addColumn<bool>("running"); // the event loop runs on; otherwise the program ends
        QTest::newRow("short") << 3 << true;
        QTest::newRow("long") << 50 << true;
        QTest::newRow("long, the program ends") << 50 << false;
    }

    void aLongLineGoesOutSliceBySlice()
    {
        QFETCH(int, blocks);
        QFETCH(bool, running);
        TestHome home;
        QDateTime clock = launch;
        auto logging = std::make_unique<LoggingApp>(&clock);
        App &app = logging->app;
        app.InitLog();
        const QString logFile = app.LogFile;
        QList<QByteArray> message;
        for (int n = 0; n < blocks; ++n)
            message.append(QByteArray(64 * 1024, char('a' + n % 26)));
        const QByteArray whole = readFile(logFile) + "2026-12-19 10:15:30: " + message.join() + "\r"
            + "2026-12-19 10:15:30: after\r";
        app.WriteUtf8ToLog(message);
        app.WriteToLog(QStringLiteral("after"));
        const bool sliced = qsizetype(blocks) * 64 * 1024 > App::logSliceBytes;
        const QByteArray early = readFile(logFile);
        QCOMPARE(early.size() < whole.size(), sliced);
        QVERIFY(whole.startsWith(early));
        if (running) {
            QTRY_COMPARE(readFile(logFile), whole);
        } else {
            logging.reset();
            QCOMPARE(readFile(logFile), whole);
        }
    }

    // A file that opens but takes nothing: the line waits all the same.
    void aLineThatCannotBeWrittenWaits()
    {
        TestHome home;
        QDateTime clock = launch;
        LoggingApp logging(&clock);
        App &app = logging.app;
        app.InitLog();
        const QString logFile = app.LogFile;
        const QByteArray header = readFile(logFile);
        app.LogFile = QStringLiteral("/dev/full"); // every write fails: no space left
        app.WriteToLog(QStringLiteral("lost for now"));
        app.LogFile = logFile;
        app.WriteToLog(QStringLiteral("next"));
        QCOMPARE(readFile(logFile), header + "2026-12-19 10:15:30: lost for now\r2026-12-19 10:15:30: next\r");
    }

    void linesWaitingForAnUnwritableLogAreBounded_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("size");    // of each message
        QTest::addColumn<int>("dropped"); // oldest lines that never reach the file

        const int lineBytes = int(QByteArrayLiteral("2026-12-19 10:15:30: \r").size());
        QTest::newRow("within the bounds") << 100 << 10 << 0;
        // The next line, written once the file is back, is one more waiting line.
        QTest::newRow("too many lines") << int(App::maximumWaitingLogLines) + 5 << 10 << 6;
        // Eight lines fill the bytes that may wait.
        QTest::newRow("too many bytes") << 12 << int(App::maximumWaitingLogBytes / 8) - lineBytes << 12 - 8 + 1;
    }

    void linesWaitingForAnUnwritableLogAreBounded()
    {
        QFETCH(int, lines);
        QFETCH(int, size);
        QFETCH(int, dropped);

        TestHome home;
        QDateTime clock = launch;
        LoggingApp logging(&clock);
        App &app = logging.app;
        app.InitLog();
        const QByteArray header = readFile(app.LogFile);
        QVERIFY(QFile::rename(app.LogFile, app.LogFile + QStringLiteral(".moved")));
        QVERIFY(QDir().mkdir(app.LogFile));
        clock = clock.addSecs(1); // the path is looked at again
        QList<QByteArray> written;
        for (int n = 0; n < lines; ++n) {
            const QByteArray message = QByteArray::number(n).leftJustified(size, '.');
            app.WriteToLog(QString::fromLatin1(message));
            written.append("2026-12-19 10:15:31: " + message + "\r");
        }
        QVERIFY(QDir().rmdir(app.LogFile));
        QVERIFY(QFile::rename(app.LogFile + QStringLiteral(".moved"), app.LogFile));
        app.WriteToLog(QStringLiteral("next"));
        written.append("2026-12-19 10:15:31: next\r");

        QByteArray expected = header;
        if (dropped > 0)
            expected += "2026-12-19 10:15:31: " + QByteArray::number(dropped) + " earlier lines could not be written to the log\r";
        for (qsizetype n = dropped; n < written.size(); ++n)
            expected += written[n];
        QCOMPARE(readFile(app.LogFile), expected);
    }

    void anUnwritableLogFolderDoesNotStopTheProgram()
    {
        TestHome home;
        QVERIFY(QDir().mkpath(home.logs()));
        QFile blocker(home.logs() + QStringLiteral("/Brivel"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        QDateTime clock = launch;
        LoggingApp logging(&clock);
        logging.app.InitLog();
        logging.app.WriteToLog(QStringLiteral("still running"));
        QCOMPARE(QFileInfo(blocker.fileName()).isFile(), true);
    }

    void nothingIsWrittenBeforeTheLogIsOpened()
    {
        TestHome home;
        App app;
        app.WriteToLog(QStringLiteral("too early"));
        QVERIFY(app.LogFile.isEmpty());
        QVERIFY(!QDir(home.logs() + QStringLiteral("/Brivel")).exists());
    }

    void checkParentsExistence_data()
    {
        QTest::addColumn<QString>("below");       // folder to check, below the temporary root
        QTest::addColumn<QStringList>("lines");   // messages, with ROOT for the root's path
        QTest::newRow("existing") << "present" << QStringList{"ROOT/present exists"};
        QTest::newRow("missing, parent exists") << "present/missing"
                                                << QStringList{"ROOT/present exists"};
        QTest::newRow("two levels missing")
            << "present/gone/missing"
            << QStringList{"ROOT/present/gonedoesn't exists", "ROOT/present exists"};
    }

    void checkParentsExistence()
    {
        QFETCH(QString, below);
        QFETCH(QStringList, lines);
        TestHome home;
        const QString root = home.home();
        QVERIFY(QDir(root).mkdir(QStringLiteral("present")));
        QDateTime clock = launch;
        LoggingApp logging(&clock);
        logging.app.InitLog();
        const qsizetype start = readFile(logging.app.LogFile).size();
        logging.app.CheckParentsExistence(root + QLatin1Char('/') + below);

        QStringList expected{QStringLiteral("Starts CheckParentsExistence")};
        for (const QString &line : lines)
            expected.append(QString(line).replace(QStringLiteral("ROOT"), root));
        const QString text = QString::fromUtf8(readFile(logging.app.LogFile).mid(start));
        QStringList written = text.split(QLatin1Char('\r'), Qt::SkipEmptyParts);
        for (QString &line : written)
            line = line.mid(QStringLiteral("2026-12-19 10:15:30: ").size());
        QCOMPARE(written, expected);
    }

    void valuesShowTheirControlCharactersEscaped_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Mes Documents été" << "Mes Documents été";
        QTest::newRow("line breaks") << "a\rb\nc" << "a\\rb\\nc";
        QTest::newRow("tab and bell") << "a\tb\a" << "a\\tb\\x07";
        QTest::newRow("delete and C1") << QString::fromUtf8("a\x7f\u0085") << "a\\x7f\\x85";
        QTest::newRow("line separator") << QString(QChar::LineSeparator) << "\\x2028";
        QTest::newRow("backslash kept") << "Work\\Bonjour" << "Work\\Bonjour";
    }

    void valuesShowTheirControlCharactersEscaped()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(logValue(value), shown);
    }
};

QTEST_GUILESS_MAIN(TestDailyLog)
#include "tst_dailylog.moc"
