/*
 * Gathers a profile's destination and its apps and folders from tables that share the profile's
 * index, and lets CopyOverlap judge them. The names and the paths travel as two lists matched by
 * position, so both must keep the same order and length.
 */
#include "ProfileOverlap.h"

#include "CopyOverlap.h"
#include "DestKind.h"
#include "ProfileDestination.h"
#include "ProfilesTable.h"
#include "SpecialFolders.h"

#include <QStringList>

using namespace StandartMethods;

namespace {

QStringList listOf(const QString &joined)
{
    return joined.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// The names of a list of paths, a name the profile lacks shown by its path.
QStringList namesOf(const QString &joinedNames, const QStringList &paths)
{
    // Surplus names are cut and missing ones filled in: three paths with one name give that name,
    // then the second and third paths.
    QStringList names = listOf(joinedNames).mid(0, paths.size());
    for (qsizetype k = names.size(); k < paths.size(); ++k)
        names.append(paths[k]);
    return names;
}

} // namespace

namespace ProfileOverlap {

QString reason(qint32 profile)
{
    const ProfileDestination destination = ProfileDestination::of(profile);
    if (!destination.destination || destination.destination->kind == DestKindComputer)
        return {};
    const bool folder = destination.destination->kind == DestKindFolder;
    const QString destText = SaveDest.value(profile);
    const QStringList apps = listOf(SaveAppsPath.value(profile));
    const QStringList folders = listOf(SaveFoldersPath.value(profile));
    // Each half is evened out before joining, so a missing app name cannot shift the folder names.
    const QStringList names = namesOf(SaveAppsToDo.value(profile), apps) + namesOf(SaveFoldersToDo.value(profile), folders);
    return CopyOverlap::reason(CopyOverlap::onDisk(SpecialFolders::home(), destination.destination->destinationRoot,
                                                   folder ? destText.section(QLatin1Char('\\'), 0, 0) : destText,
                                                   folder, names, apps + folders));
}

} // namespace ProfileOverlap
