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
    // timer. Nothing is installed when no user service manager answers or the
    // agent has no schedule. Returns what went wrong; empty when the agent is
    // loaded.
    QString load(const QString &agentFile) const;
    // Disables and stops the timer of the agent, removes both units and
    // reloads; without a user service manager the timer is disabled in the
    // unit folder alone. The label is read from the agent's file, which must
    // still exist. Returns what went wrong; empty when nothing of the agent
    // is left installed.
    QString unload(const QString &agentFile) const;

    // Where the units are written.
    static QString unitFolder();

private:
    // Runs `systemctl --user` with `arguments`; what it said when it failed.
    static QString systemctl(const QStringList &arguments);

    bool m_reachable = false;
};
