#pragma once

#include <QString>
#include <QStringList>

// Loads and unloads launch agents. A loaded agent is a systemd user service
// that runs the agent's program and a timer that starts it on the agent's
// schedule, both in $XDG_CONFIG_HOME/systemd/user and named after the agent's
// label; `systemctl --user` reloads them and starts or stops the timer.
class Launchctl
{
public:
    // Asks the user service manager once whether it answers.
    Launchctl();

    bool userManagerReachable() const { return m_reachable; }

    // Writes the agent's units, reloads them and enables and starts the
    // timer; an interval timer's next run comes one interval after its last
    // (SystemdUnit). Nothing is installed when no user service manager answers or the
    // agent has no schedule. Returns what went wrong; empty when the agent is
    // loaded.
    QString load(const QString &agentFile) const;
    // Disables and stops the timer of the agent, removes both units and
    // reloads; without a user service manager the timer is disabled in the
    // unit folder alone. An interval timer's last run is kept, for the timer
    // that a regeneration loads again. The label is read from the agent's file, which must
    // still exist. Returns what went wrong; empty when nothing of the agent
    // is left installed.
    QString unload(const QString &agentFile) const;

    // Brings the installed units of the agents whose labels begin with
    // `labelPrefix` in line with the agents in `agentFiles`: the units of no
    // such agent are stopped and removed (with an interval timer's last
    // run), those missing or changed written,
    // and timers not enabled yet enabled and started, with one reload of the
    // manager at most, and only when a unit file changed. Without a user
    // service manager, units are only removed. Returns what went wrong;
    // empty when all went well.
    QString reconcile(const QStringList &agentFiles, const QString &labelPrefix) const;

    // Where the units are written.
    static QString unitFolder();

private:
    // The units that stand for an agent, or what keeps it from having any.
    struct Units
    {
        QString name;
        QByteArray service;
        QByteArray timer;
        qint64 interval = 0; // seconds; 0 for a calendar time
        QString problem;
    };
    static Units unitsOf(const QString &agentFile);
    // Writes the next-run drop-in of an interval timer, one interval after
    // its last run, or in a minute when that time has passed; a timer that
    // never ran counts from now, which becomes its last run. Returns whether
    // the drop-in changed. A calendar time's timer has no drop-in folder.
    static bool writeNextRun(const Units &units);

    // Runs `systemctl --user` with `arguments`; what it said when it failed.
    static QString systemctl(const QStringList &arguments);

    bool m_reachable = false;
};
