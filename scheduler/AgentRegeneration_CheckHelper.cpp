// The regeneration's work on each item: an old agent removed, a scheduled
// profile's script and agent written and the agent loaded.

#include "AgentRegeneration.h"

#include "AgentFileName.h"
#include "App.h"
#include "Launchctl.h"
#include "LogValue.h"
#include "ProfileOverlap.h"
#include "ProfilesTable.h"
#include "ScheduledCopyAgent.h"

#include <QFile>
#include <QSaveFile>

using namespace StandartMethods;

void AgentRegeneration::removeAgent(const QString &agentFile)
{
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
    const QString name = SaveNames.value(profile);
    if (name.isEmpty()) {
        log(QStringLiteral("profile number %1 has no name, so it gets no launch agent").arg(profile + 1));
        return;
    }
    const QString stem = AgentFileName::stem(name);
    if (m_stems.contains(stem)) {
        log(QStringLiteral("the profile \"%1\" would have the files of an earlier profile, so it gets no launch agent")
                .arg(logValue(name)));
        return;
    }
    m_stems.insert(stem);

    // Unattended, nobody would see a copy refused.
    if (const QString overlap = ProfileOverlap::reason(profile); !overlap.isEmpty()) {
        log(QStringLiteral("the profile \"%1\" gets no launch agent: %2").arg(logValue(name), overlap));
        return;
    }
    const QString script = ShScripts() + QLatin1Char('/') + stem + QStringLiteral(".sh");
    if (GenerateShFile(profile, script))
        installAgent(profile, stem, script);
}

void AgentRegeneration::installAgent(qint32 profile, const QString &stem, const QString &scriptPath)
{
    const QString agentFile = LaunchAgents() + QLatin1Char('/') + ScheduledCopyAgent::AgentLabelPrefix + stem
        + QStringLiteral(".plist");
    const QByteArray text =
        ScheduledCopyAgent::text(ScheduledCopyAgent::AgentLabelPrefix + SaveNames.value(profile), scriptPath,
                                 AutoSyncMode.value(profile), EveryHours.value(profile), EveryDay.value(profile));
    QSaveFile file(agentFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        log(QStringLiteral("cannot write the launch agent %1").arg(logValue(agentFile)));
        return;
    }
    if (!m_launchctl->userManagerReachable())
        return; // said once for the whole run
    const QString problem = m_launchctl->load(agentFile);
    if (!problem.isEmpty())
        log(QStringLiteral("cannot load the launch agent %1: %2").arg(logValue(agentFile), logValue(problem)));
}
