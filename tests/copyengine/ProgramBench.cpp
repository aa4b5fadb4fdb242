/*
 * Measures this process and a freshly started program through the /proc files of Linux. A start
 * first writes settings, destinations and an earlier log into a temporary home, then launches the
 * program there and polls its processor time and its log until the window is open and the time
 * stands still. The temporary home must exist before any App object saves into it, and the log's
 * size is taken before the launch, so that only new lines count.
 */
#include "ProgramBench.h"

#include "App.h"
#include "AppSupFold.h"
#include "ApplicationInfo.h"
#include "FolderReference.h"
#include "StandartMethods.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <unistd.h>

namespace {

// A "Name:  value kB" line of a /proc status file, in MB; 0 when missing.
double statusMb(const QString &statusFile, QLatin1String name)
{
    QFile status(statusFile);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The figure is in kB and is divided by 1024: "VmRSS:   20480 kB" gives 20.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(name.data(), name.size())))
            return line.mid(name.size()).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

// User and system time of a process, its threads included, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which ends with the last ")": state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // The list begins with field 3, so field 14 is at index 11 and field 15 at index 12. A missing
    // field counts as 0.
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// The settings and files of a start: the remembered selection shows the
// destination page of folders, which lists `rows` folders; no update check.
void prepareHome(const TestHome &home, const ProgramStart &start)
{
    App app;
    app.SaveState = true;
    app.CheckUpdatesOnStartup = false;
    app.SavePrefs();
    for (int row = 0; row < start.destinationRows; ++row) {
        const QString folder = home.home() + QStringLiteral("/Volumes/Disk %1").arg(row);
        app.DestFoldersNames.append(QStringLiteral("Disk %1").arg(row));
        app.DestFoldersPaths.append(StandartMethods::Code(FolderReference::save(folder)));
    }
    // Written to disk here, because the program reads its destinations as a separate process.
    app.WriteDests();
    writeFile(AppSupFold() + QStringLiteral("/Profiles.xml"),
              "<Brivel-Profiles><Remember AppsToDo=\"\" FoldersToDo=\"\" Index=\"1\" Dests=\"\"/></Brivel-Profiles>");
    if (start.earlierLogBytes > 0) {
        // The stamp takes 21 bytes, the text 78 and the CR 1, so a line is 100 bytes and 20000000
        // bytes make 200000 lines.
        const QByteArray line = "2026-12-19 10:15:30: " + QByteArray(78, 'x') + '\r';
        writeFile(home.logs() + QStringLiteral("/Brivel/") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")),
                  line.repeated(start.earlierLogBytes / line.size()));
    }
}

} // namespace

double residentMb()
{
    return statusMb(QStringLiteral("/proc/self/status"), QLatin1String("VmRSS:"));
}

double peakResidentMb()
{
    return statusMb(QStringLiteral("/proc/self/status"), QLatin1String("VmHWM:"));
}

bool resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 there sets the peak back to the present resident size. Without it a later peak
    // would include what earlier work of the process had used.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

StartFigures startProgram(const ProgramStart &start)
{
    StartFigures figures;
    TestHome home;
    prepareHome(home, start);
    const QString logFile =
        home.logs() + QStringLiteral("/Brivel/") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // The earlier lines may hold an opening message of their own kind, so the search below starts
    // behind them. The size is 0 when the day has no file yet.
    const qint64 logBefore = QFileInfo(logFile).size();

    const QString runtime = home.home() + QStringLiteral("/run");
    QDir().mkpath(runtime);
    // A runtime folder has to belong to its user alone, so the rights of group and others are
    // taken away.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // No desktop services: neither notifications nor service discovery.
    const QString noBus = QStringLiteral("unix:path=") + runtime + QStringLiteral("/no-bus");
    // No socket exists at this path, so a connection to either bus fails instead of reaching the
    // desktop of whoever runs the benchmark.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), noBus);
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), noBus);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer wall;
    // The clock starts before the launch, so making the process is part of the figure.
    wall.start();
    program.start(QDir(ApplicationInfo::resourcesFolder()).filePath(QStringLiteral("../bin/Brivel")), {});
    if (!program.waitForStarted()) {
        figures.failure = program.errorString();
        return figures;
    }

    // Idle: the window has opened and no processor time has been spent for half a second.
    const qint64 pid = program.processId();
    const double tick = 1.0 / double(sysconf(_SC_CLK_TCK));
    qint64 ticks = 0;
    qint64 lastChange = 0;
    bool opened = false;
    while (wall.elapsed() < 60000 && program.state() == QProcess::Running) {
        QThread::msleep(5);
        const qint64 now = cpuTicks(pid);
        if (now != ticks) {
            ticks = now;
            // Keeps the moment of the last change, so the half second of waiting is not counted:
            // time last spent at 1.20 s is found idle after 1.70 s and reported as 1.20 s.
            lastChange = wall.nsecsElapsed();
        }
        if (!opened) {
            QFile log(logFile);
            // The log is read again at each poll until the line appears, and not after that.
            opened = log.open(QIODevice::ReadOnly) && log.seek(logBefore)
                && log.readAll().contains("F_Princ opened");
        } else if (wall.nsecsElapsed() - lastChange > 500000000) {
            figures.started = true;
            figures.cpuSeconds = double(ticks) * tick;
            figures.wallSeconds = double(lastChange) / 1e9;
            figures.residentMb = statusMb(QStringLiteral("/proc/%1/status").arg(pid), QLatin1String("VmRSS:"));
            break;
        }
    }
    if (!figures.started)
        figures.failure = QStringLiteral("the program did not open its window and go idle");
    program.terminate();
    // The program gets five seconds to end by itself and is then killed, since its home folder is
    // removed when this function returns.
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished();
    }
    return figures;
}

double residentGrowthForLogLines(int megabytes)
{
    TestHome home;
    App app;
    app.InitLog();
    const QString message(100 - 22, QLatin1Char('x')); // with the time stamp and the CR, 100 bytes
    const double before = residentMb();
    // A megabyte here is 10000 lines of 100 bytes, so 20 gives 200000 lines, while the growth is
    // told in units of 1024 kB.
    for (int line = 0; line < megabytes * 10000; ++line)
        app.WriteToLog(message);
    return residentMb() - before;
}
