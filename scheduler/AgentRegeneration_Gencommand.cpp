/*
 * Builds the shell command line that copies one entry of a profile. Gencommand() looks the
 * destination up itself, while scriptText() looks it up once and calls commandOf() for each entry.
 */
#include "AgentRegeneration.h"

#include "App.h"
#include "Exceptions.h"
#include "ProfileDestination.h"
#include "RsyncCommand.h"
#include "ShellQuote.h"
#include "SpecialFolders.h"

QString AgentRegeneration::Gencommand(qint32 profile, const QString &entry) const
{
    const ProfileDestination destination = ProfileDestination::of(profile);
    return destination.destination ? commandOf(*destination.destination, entry) : QString();
}

QString AgentRegeneration::commandOf(const RsyncRun &destination, const QString &entry) const
{
    if (m_app.MyResourcesFolder.isEmpty())
        throw NilObjectException("no resources folder");
    // The destination is shared by the profile's entries, so the home and the item path are set on
    // a copy.
    RsyncRun run = destination;
    run.home = SpecialFolders::home();
    run.itemPath = entry;
    return ShellQuote::quotedWords(QStringList{m_app.MyResourcesFolder + QStringLiteral("/rsync")}
                                   + RsyncCommand::arguments(run));
}
