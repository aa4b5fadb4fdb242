/*
 * Runs a profile through checks that each return an empty string when satisfied, and passes on the
 * first complaint. The file name stem is worked out from the profile table at each call, so
 * renaming or scheduling an earlier profile can change the answer for a later one.
 */
#include "ScheduleCheck.h"

#include "AgentFileName.h"
#include "ProfileDestination.h"
#include "ProfileOverlap.h"
#include "ProfilesTable.h"

using namespace StandartMethods;

namespace {

QString namedFiles(qint32 profile)
{
    // Tested apart because stemOf gives nullopt both for an empty name and for a clash.
    if (SaveNames.value(profile).isEmpty())
        return QStringLiteral("the profile has no name");
    if (!ScheduleCheck::stemOf(profile))
        return QStringLiteral("an earlier profile's name gives the same file names");
    return {};
}

QString destination(qint32 profile)
{
    const ProfileDestination destination = ProfileDestination::of(profile);
    return destination.destination ? QString() : destination.whyNone;
}

QString interval(qint32 profile)
{
    if (AutoSyncMode.value(profile) == 1 && EveryHours.value(profile) < 1)
        return QStringLiteral("its interval is less than one hour");
    return {};
}

} // namespace

namespace ScheduleCheck {

std::optional<QString> stemOf(qint32 profile)
{
    const QString name = SaveNames.value(profile);
    if (name.isEmpty())
        return std::nullopt;
    const QString stem = AgentFileName::stem(name);
    // Only earlier scheduled profiles count, so of several with one stem the lowest index keeps
    // it.
    for (qint32 earlier = 0; earlier < profile; ++earlier) {
        if (AutoSyncMode.value(earlier) != 0 && !SaveNames[earlier].isEmpty()
            && AgentFileName::stem(SaveNames[earlier]) == stem)
            return std::nullopt;
    }
    return stem;
}

QString whyNot(qint32 profile)
{
    // The destination check precedes the overlap check, which stays silent when there is no
    // destination.
    for (QString (*check)(qint32) : {namedFiles, destination, ProfileOverlap::reason, interval}) {
        const QString why = check(profile);
        if (!why.isEmpty())
            return why;
    }
    return {};
}

} // namespace ScheduleCheck
