// The reconciliation after a start: the installed agents, scripts and units
// brought in line with the profiles, whatever an earlier run left behind (a
// regeneration cut short, agents written while no user service manager
// answered).

#include "AgentRegeneration.h"

#include "App.h"
#include "Launchctl.h"
#include "LogValue.h"
#include "ProfileDestination.h"
#include "ProfileOverlap.h"
#include "ProfilesTable.h"
#include "ScheduleCheck.h"
#include "ScheduledCopyAgent.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>

using namespace StandartMethods;

namespace {

// A missing or unreadable file reads as empty, so it differs from any text wanted and is written
// again.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void AgentRegeneration::reconcile()
{
    const Launchctl launchctl;

    // What the profiles want, by path, and what they keep as it is.
    QMap<QString, QByteArray> agents;
    // Filled before the agents for each profile, so no agent is wanted without its script.
    QMap<QString, QByteArray> scripts;
    QSet<QString> kept;
    for (qint32 profile = 0; profile < SaveNames.size(); ++profile) {
        const std::optional<QString> stem = ScheduleCheck::stemOf(profile);
        if (AutoSyncMode[profile] == 0 || !stem)
            continue;
        const QString agentFile = agentFileOf(*stem);
        const QString script = scriptFileOf(*stem);
        const ProfileDestination destination = ProfileDestination::of(profile);
        // Both paths are kept whether or not the files exist. They are neither deleted nor
        // compared, because the destination may come back and the text for it cannot be made now.
        if (destination.missingFolder || destination.unannounced) {
            kept << agentFile << script;
            continue;
        }
        // Nothing is wanted or kept for an overlapping profile, so files it has from earlier are
        // removed below.
        if (!ProfileOverlap::reason(profile).isEmpty())
            continue;
        scripts.insert(script, scriptText(profile, destination));
        if (ScheduleCheck::whyNot(profile).isEmpty())
            agents.insert(agentFile, agentText(profile, script));
    }

    QStringList removed;
    QStringList written;
    // Deletes the files that are neither wanted nor kept. A failure is logged and the rest go on.
    const auto removeUnwanted = [&](const QStringList &files, const QMap<QString, QByteArray> &wanted) {
        for (const QString &file : files) {
            if (wanted.contains(file) || kept.contains(file))
                continue;
            if (QFile::remove(file))
                removed.append(file);
            else
                log(QStringLiteral("cannot delete %1").arg(logValue(file)));
        }
    };
    removeUnwanted(ownAgentsIn(LaunchAgents()), agents);
    removeUnwanted(filesIn(ShScripts()), scripts);
    // The folders are made only for what goes into them.
    if (!scripts.isEmpty())
        QDir().mkpath(ShScripts());
    if (!agents.isEmpty())
        QDir().mkpath(LaunchAgents());
    // Compares whole contents, so an unchanged script is not rewritten and one edited by hand is
    // put back.
    for (auto script = scripts.cbegin(); script != scripts.cend(); ++script) {
        if (contentOf(script.key()) == script.value())
            continue;
        if (writeScript(script.key(), script.value()))
            written.append(script.key());
        else
            log(QStringLiteral("cannot write the script %1").arg(logValue(script.key())));
    }
    // The agents whose units should exist: unchanged ones count as well as new ones, but one that
    // could not be written is left out.
    QStringList installed;
    for (auto agent = agents.cbegin(); agent != agents.cend(); ++agent) {
        if (contentOf(agent.key()) != agent.value()) {
            if (!writeAgent(agent.key(), agent.value()))
                continue;
            written.append(agent.key());
        }
        installed.append(agent.key());
    }
    // The kept set mixes agents and scripts, so the suffix picks the agents. One that was never
    // written is not listed, as there is no file to install from.
    for (const QString &agentFile : std::as_const(kept)) {
        if (agentFile.endsWith(QLatin1String(".plist")) && QFile::exists(agentFile))
            installed.append(agentFile);
    }
    for (const QString &file : std::as_const(removed))
        log(QStringLiteral("removed %1, which no profile has").arg(logValue(file)));
    for (const QString &file : std::as_const(written))
        log(QStringLiteral("wrote %1, which was missing or out of date").arg(logValue(file)));

    // The log stays quiet when no agent is wanted, since nothing is then missing without a
    // session.
    if (!launchctl.userManagerReachable() && !installed.isEmpty())
        log(QStringLiteral("no systemd user session answers, so no schedule is installed"));
    // Comes last, when the files on disk are final. The prefix goes along with the list so that
    // the program's own units can be told from others.
    const QString problem = launchctl.reconcile(installed, ScheduledCopyAgent::AgentLabelPrefix);
    if (!problem.isEmpty())
        log(QStringLiteral("cannot bring the timers in line with the profiles: ") + logValue(problem));
}
