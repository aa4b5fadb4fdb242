#include "AgentRegeneration.h"

#include "App.h"
#include "Exceptions.h"
#include "ProfileDestination.h"
#include "ScheduledRsync.h"
#include "ShellWords.h"
#include "SpecialFolders.h"

QString AgentRegeneration::Gencommand(qint32 profile, const QString &entry) const
{
    const ProfileDestination destination = ProfileDestination::of(profile);
    if (!destination.destination)
        return {};
    if (m_app.MyResourcesFolder.isEmpty())
        throw NilObjectException("no resources folder");
    return ShellWords::joined(QStringList{m_app.MyResourcesFolder + QStringLiteral("/rsync")}
                              + ScheduledRsync::arguments(SpecialFolders::home(), entry, *destination.destination));
}
