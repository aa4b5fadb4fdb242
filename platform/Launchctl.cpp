/*
 * Turns launch agents into systemd user units and installs or removes them through systemctl.
 * unitsOf makes the unit texts in memory; load writes, reloads and enables one agent's units,
 * unload takes them away, and reconcile brings the unit folder in line with a list of agents. Unit
 * files are changed before the manager is told to reload, and timers are enabled after that.
 * Problems travel as text, where an empty string means success.
 */
#include "Launchctl.h"

#include "LaunchAgent.h"
#include "ShellRun.h"
#include "SpecialFolders.h"
#include "SystemdUnit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

#include <optional>

namespace {

bool writeUnit(const QString &path, const QByteArray &text)
{
    // QSaveFile writes a temporary file and renames it in commit(), so a failed write leaves the
    // earlier unit whole.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

QString unitPath(const QString &unitName)
{
    return Launchctl::unitFolder() + QLatin1Char('/') + unitName;
}

// The link that enabling a timer makes.
QString enabledLink(const QString &timer)
{
    return Launchctl::unitFolder() + QStringLiteral("/timers.target.wants/") + timer;
}

// A missing or unreadable file reads as empty and so differs from any non-empty unit text, which
// makes reconcile write it.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Either problem is set and the other fields are to be ignored, or it is empty and the texts are
// filled; an interval of 0 then means that the agent gave none.
Launchctl::Units Launchctl::unitsOf(const QString &agentFile)
{
    Units units;
    const std::optional<LaunchAgent> agent = LaunchAgent::read(agentFile);
    if (!agent) {
        units.problem = QStringLiteral("not a launch agent with a label");
        return units;
    }
    const std::optional<QByteArray> service = SystemdUnit::serviceText(*agent);
    if (!service) {
        units.problem = QStringLiteral("no program that systemd can run: one program without arguments, "
                                       "its path without quotes, backslashes or control characters");
        return units;
    }
    const std::optional<QByteArray> timer = SystemdUnit::timerText(*agent);
    if (!timer) {
        units.problem = QStringLiteral("no schedule that a timer can keep");
        return units;
    }
    units.name = SystemdUnit::unitName(agent->label);
    units.service = *service;
    units.timer = *timer;
    units.interval = agent->startInterval.value_or(0);
    return units;
}

// True when something in the timer's drop-in folder changed, which tells reconcile that a
// daemon-reload is due.
bool Launchctl::writeNextRun(const Units &units)
{
    const QString folder = unitPath(units.name + QStringLiteral(".timer.d"));
    // A calendar time keeps no next run of an earlier interval.
    if (units.interval <= 0)
        return QFileInfo::exists(folder) && QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString lastRun = folder + QLatin1Char('/') + QLatin1String(SystemdUnit::lastRunFile);
    // Only created when missing: its modification time counts as the last run, and rewriting it
    // would push the next run back.
    QFile stamp(lastRun);
    if (!stamp.exists() && stamp.open(QIODevice::WriteOnly))
        stamp.close();
    // A time already past runs soon: systemd would not catch it up for a
    // timer that starts for the first time.
    const QDateTime due = QFileInfo(lastRun).lastModified().addSecs(units.interval);
    // With an interval of 3600 and a last run at 10:00, the next is due at 11:00; asked at 10:20
    // that stands, asked at 12:00 it becomes 12:01.
    const QDateTime soon = QDateTime::currentDateTime().addSecs(60);
    const QByteArray text = SystemdUnit::nextRunText(due < soon ? soon : due);
    const QString nextRun = folder + QLatin1Char('/') + QLatin1String(SystemdUnit::nextRunFile);
    return contentOf(nextRun) != text && writeUnit(nextRun, text);
}

// Asks the user service manager for its version once; exit code 0 means it answers, and the other
// methods go by that result.
Launchctl::Launchctl()
    : m_reachable(ShellRun(QStringLiteral("systemctl"),
                           {QStringLiteral("--user"), QStringLiteral("show"),
                            QStringLiteral("--property=Version")})
                      .exitCode()
                  == 0)
{
}

QString Launchctl::unitFolder()
{
    return SpecialFolders::preferences() + QStringLiteral("/systemd/user");
}

// Gives an empty text on success, otherwise the command and what it said, such as "systemctl
// --user daemon-reload: cannot be started".
QString Launchctl::systemctl(const QStringList &arguments)
{
    const ShellRun run(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + arguments);
    if (run.exitCode() == 0)
        return {};
    const QString said = run.started() ? run.result().trimmed() : QStringLiteral("cannot be started");
    return QStringLiteral("systemctl --user ") + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") + said;
}

QString Launchctl::load(const QString &agentFile) const
{
    if (!m_reachable)
        return QStringLiteral("no user service manager answers");
    const Units units = unitsOf(agentFile);
    if (!units.problem.isEmpty())
        return units.problem;

    QDir().mkpath(unitFolder());
    if (!writeUnit(unitPath(units.name + QStringLiteral(".service")), units.service)
        || !writeUnit(unitPath(units.name + QStringLiteral(".timer")), units.timer))
        return QStringLiteral("cannot write its units in ") + unitFolder();
    writeNextRun(units);

    // The manager must read the new files before it can start the timer; an error here ends the
    // load with the units left in place.
    const QString reloaded = systemctl({QStringLiteral("daemon-reload")});
    if (!reloaded.isEmpty())
        return reloaded;
    return systemctl({QStringLiteral("enable"), QStringLiteral("--now"), units.name + QStringLiteral(".timer")});
}

QString Launchctl::unload(const QString &agentFile) const
{
    const std::optional<LaunchAgent> agent = LaunchAgent::read(agentFile);
    if (!agent)
        return {}; // nothing was loaded from it
    const QString name = SystemdUnit::unitName(agent->label);
    const QString timer = name + QStringLiteral(".timer");
    const QString service = name + QStringLiteral(".service");
    if (!QFile::exists(unitPath(timer)) && !QFile::exists(unitPath(service)))
        return {};

    QStringList problems;
    if (QFile::exists(unitPath(timer))) {
        // --now also stops the running timer and needs a manager. Disabling comes before the files
        // are deleted, while the unit can still be found by name.
        const QStringList disable = m_reachable
            ? QStringList{QStringLiteral("disable"), QStringLiteral("--now"), timer}
            : QStringList{QStringLiteral("disable"), timer};
        problems.append(systemctl(disable));
    }
    for (const QString &unit : {timer, service}) {
        if (QFile::exists(unitPath(unit)) && !QFile::remove(unitPath(unit)))
            problems.append(QStringLiteral("cannot remove ") + unitPath(unit));
    }
    if (m_reachable)
        problems.append(systemctl({QStringLiteral("daemon-reload")}));
    // Successful calls added empty texts, which would leave stray separators in the join.
    problems.removeAll(QString());
    return problems.join(QStringLiteral("; "));
}

QString Launchctl::reconcile(const QStringList &agentFiles, const QString &labelPrefix) const
{
    QStringList problems;
    // The units wanted, by file name, and their timers.
    QMap<QString, QByteArray> wanted;
    QStringList timers;
    bool changedNextRuns = false;
    for (const QString &agentFile : agentFiles) {
        const Units units = unitsOf(agentFile);
        if (!units.problem.isEmpty()) {
            // An agent with a problem is not added to wanted, so units left from it under the
            // prefix count as stale below.
            problems.append(agentFile + QStringLiteral(": ") + units.problem);
            continue;
        }
        wanted.insert(units.name + QStringLiteral(".service"), units.service);
        wanted.insert(units.name + QStringLiteral(".timer"), units.timer);
        timers.append(units.name + QStringLiteral(".timer"));
        if (m_reachable && writeNextRun(units))
            changedNextRuns = true;
    }

    const QString own = SystemdUnit::unitName(labelPrefix);
    QStringList stale;
    QStringList staleTimers;
    // If the agents want a.timer and the folder also holds c.timer under the same prefix, c.timer
    // is stale. QDir::Files leaves out folders such as the .timer.d ones, and units with another
    // prefix stay untouched.
    for (const QString &unit : QDir(unitFolder()).entryList(QDir::Files, QDir::Name)) {
        if (!unit.startsWith(own) || wanted.contains(unit)
            || !(unit.endsWith(QLatin1String(".service")) || unit.endsWith(QLatin1String(".timer"))))
            continue;
        stale.append(unit);
        if (unit.endsWith(QLatin1String(".timer")))
            staleTimers.append(unit);
    }

    // Stale timers are stopped before their units go; without a manager the
    // links alone are removed.
    if (!staleTimers.isEmpty()) {
        // --no-reload because one daemon-reload further down serves the removals and the new units
        // together.
        const QStringList disable = m_reachable
            ? QStringList{QStringLiteral("disable"), QStringLiteral("--now"), QStringLiteral("--no-reload")}
            : QStringList{QStringLiteral("disable"), QStringLiteral("--no-reload")};
        problems.append(systemctl(disable + staleTimers));
    }
    bool changed = changedNextRuns;
    for (const QString &unit : std::as_const(stale)) {
        if (QFile::remove(unitPath(unit)))
            changed = true;
        else
            problems.append(QStringLiteral("cannot remove ") + unitPath(unit));
    }
    // A timer of no agent keeps no last run.
    for (const QString &timer : std::as_const(staleTimers))
        QDir(unitPath(timer + QStringLiteral(".d"))).removeRecursively();

    QStringList toEnable;
    if (m_reachable) {
        for (auto unit = wanted.cbegin(); unit != wanted.cend(); ++unit) {
            // Equal files are left alone, so a second run with the same agents rewrites no unit.
            if (contentOf(unitPath(unit.key())) == unit.value())
                continue;
            QDir().mkpath(unitFolder());
            if (writeUnit(unitPath(unit.key()), unit.value()))
                changed = true;
            else
                problems.append(QStringLiteral("cannot write ") + unitPath(unit.key()));
        }
        for (const QString &timer : std::as_const(timers)) {
            // QFileInfo::exists follows the link, so a link whose target is gone counts as missing
            // and the timer is enabled again.
            if (!QFileInfo::exists(enabledLink(timer)))
                toEnable.append(timer);
        }
    }
    // Has to precede enabling: with --no-reload and --now, systemctl would otherwise start timers
    // from units the manager has not read.
    if (changed && m_reachable)
        problems.append(systemctl({QStringLiteral("daemon-reload")}));
    if (!toEnable.isEmpty())
        problems.append(systemctl(QStringList{QStringLiteral("enable"), QStringLiteral("--now"),
                                              QStringLiteral("--no-reload")}
                                  + toEnable));
    problems.removeAll(QString());
    return problems.join(QStringLiteral("; "));
}
