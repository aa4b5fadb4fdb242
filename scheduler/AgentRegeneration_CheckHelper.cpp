// The regeneration's work on each item: an old agent removed, a scheduled
// profile's script and agent written and the agent loaded.

#include "AgentRegeneration.h"

#include "App.h"
#include "Launchctl.h"
#include "LogValue.h"
#include "ProfileOverlap.h"
#include "ProfilesTable.h"
#include "ScheduleCheck.h"
#include "ScheduledCopyAgent.h"

#include <QFile>
#include <QSaveFile>

using namespace StandartMethods;

void AgentRegeneration::removeAgent(const QString &agentFile)
{
    // The agent is unloaded while its file still exists, since the file's path is what unload() is
    // given. A failed unload is logged and the file is deleted all the same.
    const QString problem = m_launchctl->unload(agentFile);
    if (!problem.isEmpty())
        log(QStringLiteral("cannot unload the launch agent %1: %2").arg(logValue(agentFile), logValue(problem)));
    if (!QFile::remove(agentFile))
        log(QStringLiteral("cannot delete the launch agent %1").arg(logValue(agentFile)));
}

void AgentRegeneration::writeProfile(qint32 profile)
{
    if (AutoSyncMode.value(profile) == 0)
        return;
    // The stem names both files, so without one there is nothing to write.
    const std::optional<QString> stem = ScheduleCheck::stemOf(profile);
    if (!stem) {
        logNotScheduled(profile, ScheduleCheck::whyNot(profile));
        return;
    }
    // Unattended, nobody would see the copy refused: no script either.
    if (const QString overlap = ProfileOverlap::reason(profile); !overlap.isEmpty()) {
        logNotScheduled(profile, overlap);
        return;
    }
    const QString script = scriptFileOf(*stem);
    if (!GenerateShFile(profile, script))
        return;
    // Asked only after the script is written: a profile refused here keeps its script but gets no
    // agent. reconcile() sorts such profiles the same way.
    const QString why = ScheduleCheck::whyNot(profile);
    if (!why.isEmpty()) {
        logNotScheduled(profile, why);
        return;
    }
    installAgent(profile, *stem, script);
}

// Profiles count from 0 in the table and from 1 in the log, so a nameless profile 0 is reported as
// "profile number 1".
void AgentRegeneration::logNotScheduled(qint32 profile, const QString &why)
{
    const QString name = SaveNames.value(profile);
    const QString profileText = name.isEmpty() ? QStringLiteral("profile number %1").arg(profile + 1)
                                               : QStringLiteral("the profile \"%1\"").arg(logValue(name));
    log(profileText + QStringLiteral(" gets no launch agent: ") + why);
}

QString AgentRegeneration::agentFileOf(const QString &stem)
{
    return LaunchAgents() + QLatin1Char('/') + ScheduledCopyAgent::AgentLabelPrefix + stem + QStringLiteral(".plist");
}

QString AgentRegeneration::scriptFileOf(const QString &stem)
{
    return ShScripts() + QLatin1Char('/') + stem + QStringLiteral(".sh");
}

// The label carries the profile's name as it is, while the file names carry the stem: for "a/b"
// the label ends in "a/b" and the agent file in "a%2Fb.plist".
QByteArray AgentRegeneration::agentText(qint32 profile, const QString &scriptPath)
{
    return ScheduledCopyAgent::text(ScheduledCopyAgent::AgentLabelPrefix + SaveNames.value(profile), scriptPath,
                                    AutoSyncMode.value(profile), EveryHours.value(profile), EveryDay.value(profile));
}

bool AgentRegeneration::writeAgent(const QString &agentFile, const QByteArray &text)
{
    // QSaveFile writes to a temporary file and puts it in place at commit(). After a failed or
    // short write commit() is not reached or fails, and an earlier agent file stays whole.
    QSaveFile file(agentFile);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    log(QStringLiteral("cannot write the launch agent %1").arg(logValue(agentFile)));
    return false;
}

void AgentRegeneration::installAgent(qint32 profile, const QString &stem, const QString &scriptPath)
{
    const QString agentFile = agentFileOf(stem);
    if (!writeAgent(agentFile, agentText(profile, scriptPath)))
        return;
    // The agent file stays on disk without being loaded, so that a later reconcile() can install
    // it.
    if (!m_launchctl->userManagerReachable())
        return; // said once for the whole run
    const QString problem = m_launchctl->load(agentFile);
    if (!problem.isEmpty())
        log(QStringLiteral("cannot load the launch agent %1: %2").arg(logValue(agentFile), logValue(problem)));
}
