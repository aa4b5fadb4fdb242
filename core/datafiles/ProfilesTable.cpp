/*
 * Holds the profile columns and the two operations that must touch all of them alike. A profile is
 * one index across the ten lists, so a column added later has to be cleared and shortened here
 * too, or its rows would slip against the others.
 */
#include "ProfilesTable.h"

namespace StandartMethods {

QStringList SaveNames;
QStringList SaveAppsToDo;
QStringList SaveFoldersToDo;
QStringList SaveAppsPath;
QStringList SaveFoldersPath;
QList<qint32> SaveIndex;
QStringList SaveDest;
QList<qint32> AutoSyncMode;
QList<qint32> EveryHours;
QStringList EveryDay;

void clearProfiles()
{
    SaveNames.clear();
    SaveAppsToDo.clear();
    SaveFoldersToDo.clear();
    SaveAppsPath.clear();
    SaveFoldersPath.clear();
    SaveIndex.clear();
    SaveDest.clear();
    AutoSyncMode.clear();
    EveryHours.clear();
    EveryDay.clear();
}

void removeProfile(qsizetype index)
{
    // `index` must be an existing row, as removeAt() requires; later profiles move down by one.
    SaveNames.removeAt(index);
    SaveAppsToDo.removeAt(index);
    SaveFoldersToDo.removeAt(index);
    SaveAppsPath.removeAt(index);
    SaveFoldersPath.removeAt(index);
    SaveIndex.removeAt(index);
    SaveDest.removeAt(index);
    AutoSyncMode.removeAt(index);
    EveryHours.removeAt(index);
    EveryDay.removeAt(index);
}

} // namespace StandartMethods
