// Times archives to a folder through the copy engine, a first copy and a
// re-run with nothing changed, against the same dry and real rsync runs
// started directly and against one plain rsync of the same items, on the same
// files, in a temporary home; reports the ratios of wall times, the engine's
// own CPU time and peak memory, the longest pause of the event loop during
// the engine's copies, how the output readers and the log scale with the size
// of the output, the memory that log lines take, and the program's start-up
// with many destinations and after a long log. Run by scripts/bench.
#include "CopyFixture.h"
#include "OutputRecords.h"
#include "ProgramBench.h"
#include "RsyncOutput.h"
#include "RunCost.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

struct Settings
{
    int smallFiles = 10000;
    int largeFiles = 3;
    int largeMegabytes = 64;
    int rounds = 3;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

void makeSources(CopyFixture &copy, const Settings &settings)
{
    QRandomGenerator random(14);
    for (int i = 0; i < settings.smallFiles; ++i) {
        QByteArray content(int(random.bounded(100, 4000)), Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
        writeFile(copy.inHome(QStringLiteral("Documents/Small/%1/file %2.txt").arg(i / 100).arg(i)), content);
    }
    for (int i = 0; i < settings.largeFiles; ++i) {
        QByteArray content(settings.largeMegabytes << 20, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
        writeFile(copy.inHome(QStringLiteral("Pictures/Large/large %1.bin").arg(i)), content);
    }
    copy.addFolder(QStringLiteral("Small"), QStringLiteral("Documents/Small"));
    copy.addFolder(QStringLiteral("Large"), QStringLiteral("Pictures/Large"));
}

struct EngineRun : RunCost::Figures
{
    double peakMb = 0; // resident memory of this process at its peak during the copy
    bool completed = false;
};

// One archive through the engine into the destination folder `name`, made
// when missing: a first copy into a new folder, a re-run into one it filled.
EngineRun archiveThroughEngine(CopyFixture &copy, const QString &name)
{
    copy.addDestination(name);
    EngineRun run;
    resetPeakResident();
    RunCost cost;
    run.completed = copy.copy(false, 600000) && copy.engine.StatusValue == QLatin1String("Copy Completed");
    static_cast<RunCost::Figures &>(run) = cost.stop();
    run.peakMb = peakResidentMb();
    return run;
}

QStringList rsyncOptions()
{
    return {QStringLiteral("--delete-delay"), QStringLiteral("-Hauv"), QStringLiteral("--force"), QStringLiteral("--progress")};
}

// The same runs as the engine's, started directly: every dry run, then every real run.
QList<QStringList> sameRuns(CopyFixture &copy, const QString &destination)
{
    QList<QStringList> runs;
    for (const bool dryRun : {true, false}) {
        for (const QString &folder : copy.app.FolderFinPath) {
            QStringList arguments = rsyncOptions();
            arguments << QStringLiteral("--mkpath") << copy.inHome(folder) + QLatin1Char('/')
                      << destination + QLatin1Char('/') + folder.section(QLatin1Char('/'), -1) + QLatin1Char('/');
            if (dryRun)
                arguments << QStringLiteral("--stats") << QStringLiteral("--dry-run");
            runs.append(arguments);
        }
    }
    return runs;
}

// One rsync of every item, as a user types it at a terminal: each item lands
// in the destination under its own name, as the engine puts it there.
QList<QStringList> plainRun(CopyFixture &copy, const QString &destination)
{
    QStringList arguments = rsyncOptions();
    for (const QString &folder : copy.app.FolderFinPath)
        arguments << copy.inHome(folder);
    arguments << destination + QLatin1Char('/');
    return {arguments};
}

// rsync as a user runs it at a terminal: on a pseudo-terminal whose output is
// read as it comes (rsync then writes line by line).
double archiveOnTerminal(const QString &rsync, const QList<QStringList> &runs)
{
    PtySession terminal;
    qsizetype next = 0;
    bool done = false;
    const auto startNext = [&] {
        if (next == runs.size())
            done = true;
        else
            terminal.Execute(rsync, runs[next++], QProcessEnvironment::systemEnvironment());
    };
    QObject::connect(&terminal, &PtySession::DataAvailable, [&] { terminal.ReadAll(); });
    QObject::connect(&terminal, &PtySession::Completed, [&] { startNext(); });
    QElapsedTimer wall;
    wall.start();
    startNext();
    if (!QTest::qWaitFor([&] { return done; }, 600000))
        qFatal("rsync at a terminal did not end");
    return wall.nsecsElapsed() / 1e9;
}

// The figures of one kind of copy (first copies, or re-runs) over the rounds.
struct CopyFigures
{
    QList<double> toSameRuns, toPlain, engineCpus, engineWalls, sameWalls, plainWalls;
    qint64 longestPause = 0;
    double peakMb = 0;

    void add(const EngineRun &engine, double same, double plain)
    {
        toSameRuns << engine.wall / same;
        toPlain << engine.wall / plain;
        engineCpus << engine.cpu;
        engineWalls << engine.wall;
        sameWalls << same;
        plainWalls << plain;
        longestPause = std::max(longestPause, engine.longestPauseMs);
        peakMb = std::max(peakMb, engine.peakMb);
    }
    void print(const char *kind) const
    {
        std::printf("%s: engine %.3f s, the same dry and real runs %.3f s, one plain rsync %.3f s (medians)\n", kind,
                    median(engineWalls), median(sameWalls), median(plainWalls));
        std::printf("%s: engine / the same dry and real runs %.3f, engine / one plain rsync %.3f (median ratios)\n",
                    kind, median(toSameRuns), median(toPlain));
        std::printf("%s: engine's own CPU %.3f s, longest pause of the event loop %lld ms, peak resident memory "
                    "%.1f MB\n",
                    kind, median(engineCpus), static_cast<long long>(longestPause), peakMb);
    }
};

// Nanoseconds per byte for the readers over rsync output of `files` transferred files.
double readerCost(int files)
{
    QString output = QStringLiteral("sending incremental file list\r\n");
    for (int i = 0; i < files; ++i)
        output += QStringLiteral("Documents/Small/%1/file %2.txt\r\n\r          1,234  50%    0.00kB/s    0:00:00  "
                                 "\r          2,468 100%    1.18MB/s    0:00:00 (xfr#%2, to-chk=%3/%4)\r\n")
                      .arg(i / 100).arg(i).arg(files - i).arg(files + 1);
    QElapsedTimer timer;
    timer.start();
    OutputRecords records;
    qint64 transferred = 0;
    int logins = 0;
    for (qsizetype at = 0; at < output.size(); at += 4096) {
        for (const QString &record : records.add(output.mid(at, 4096))) {
            if (const std::optional<qint64> bytes = RsyncOutput::transferredBytes(record))
                transferred += *bytes;
            else
                logins += RsyncOutput::isLogin(record);
        }
    }
    const bool judged = RsyncOutput::verdict(output, 0) == RsyncOutput::RunVerdict::Succeeded;
    const double cost = double(timer.nsecsElapsed()) / double(output.size());
    if (transferred != qint64(files) * 2468 || logins != 1 || !judged)
        qFatal("the readers misread the benchmark's output");
    return cost;
}

// Nanoseconds per byte for logging `pieces` pieces of output of `size` characters.
double logCost(CopyFixture &copy, int pieces, int size = 4096)
{
    const QString piece(size, QLatin1Char('x'));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < pieces; ++i)
        copy.app.WriteToLog(piece);
    return double(timer.nsecsElapsed()) / (double(pieces) * piece.size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Settings settings;
    const QStringList arguments = application.arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        const int value = arguments[i + 1].toInt();
        if (arguments[i] == QLatin1String("--files"))
            settings.smallFiles = value;
        else if (arguments[i] == QLatin1String("--rounds"))
            settings.rounds = value;
        else if (arguments[i] == QLatin1String("--large-mb"))
            settings.largeMegabytes = value;
    }

    {
        CopyFixture copy;
        copy.app.GrowlEnabled = false;
        makeSources(copy, settings);
        const QString rsync = copy.app.MyResourcesFolder + QStringLiteral("/rsync");
        std::printf("%d small files and %d files of %d MB in two folders, %d rounds\n", settings.smallFiles,
                    settings.largeFiles, settings.largeMegabytes, settings.rounds);
        archiveOnTerminal(rsync, sameRuns(copy, copy.addDestination(QStringLiteral("Warm-up")))); // fills the page cache
        const double startMb = residentMb();

        CopyFigures first, rerun;
        for (int round = 1; round <= settings.rounds; ++round) {
            const QString engineFolder = QStringLiteral("Engine %1").arg(round);
            const QString sameFolder = copy.addDestination(QStringLiteral("Same runs %1").arg(round));
            const QString plainFolder = copy.addDestination(QStringLiteral("Plain %1").arg(round));
            // A first copy into new folders, then a re-run with nothing changed;
            // each goes first in turn, so that none always meets a warmer cache.
            for (CopyFigures *figures : {&first, &rerun}) {
                EngineRun engine;
                double same = 0;
                double plain = 0;
                for (int turn = 0; turn < 3; ++turn) {
                    switch ((round + turn) % 3) {
                    case 0:
                        engine = archiveThroughEngine(copy, engineFolder);
                        break;
                    case 1:
                        same = archiveOnTerminal(rsync, sameRuns(copy, sameFolder));
                        break;
                    default:
                        plain = archiveOnTerminal(rsync, plainRun(copy, plainFolder));
                        break;
                    }
                }
                if (!engine.completed) {
                    std::printf("round %d: the engine's copy did not complete: %s\n", round,
                                qPrintable(copy.engine.StatusValue));
                    return 1;
                }
                std::printf("round %d, %s: engine %.3f s (own CPU %.3f s, peak %.1f MB), the same runs %.3f s, "
                            "one plain rsync %.3f s\n",
                            round, figures == &first ? "first copy" : "re-run", engine.wall, engine.cpu, engine.peakMb,
                            same, plain);
                figures->add(engine, same, plain);
            }
        }
        first.print("first copy");
        rerun.print("re-run with nothing changed");
        std::printf("resident memory of this process before the copies: %.1f MB\n", startMb);
        std::printf("output readers: %.2f ns per byte for %d files, %.2f ns per byte for %d files\n",
                    readerCost(settings.smallFiles), settings.smallFiles, readerCost(4 * settings.smallFiles),
                    4 * settings.smallFiles);
        std::printf("log: %.2f ns per byte for 250 pieces of 4 KB, %.2f ns per byte for 1000 more\n",
                    logCost(copy, 250), logCost(copy, 1000));
        // The size of rsync's line for one small file.
        std::printf("log: %.2f us per line for 10000 lines of 100 characters\n",
                    logCost(copy, 10000, 100) * 100 / 1000);
        // The size of the whole output of a run over 10 000 small files, logged when it ends.
        std::printf("log: %.2f ms per line for 20 lines of 1.5 million characters\n",
                    logCost(copy, 20, 1500000) * 1500000 / 1e6);
    }

    std::printf("log: resident memory grows by %.1f MB while 20 MB of log lines are written\n",
                residentGrowthForLogLines(20));
    const auto starts = [](const ProgramStart &start, const char *what) {
        QList<double> cpus, walls, residents;
        for (int run = 0; run < 3; ++run) {
            const StartFigures figures = startProgram(start);
            if (!figures.started) {
                std::printf("start-up %s: %s\n", what, qPrintable(figures.failure));
                return;
            }
            cpus << figures.cpuSeconds;
            walls << figures.wallSeconds;
            residents << figures.residentMb;
        }
        std::printf("start-up %s: CPU %.2f s, idle after %.2f s, resident memory %.1f MB (medians of 3)\n", what,
                    median(cpus), median(walls), median(residents));
    };
    starts({.destinationRows = 1000}, "with 1000 destination rows, an empty log");
    starts({.destinationRows = 1000, .earlierLogBytes = 20000000},
           "with 1000 destination rows, again the same day after 20 MB of log lines");
    starts({.destinationRows = 8000}, "with 8000 destination rows, an empty log");
    return 0;
}
