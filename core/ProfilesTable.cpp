/*
 * Holds the profile data as separate global lists, which clearProfiles empties together. A list
 * added here must be cleared there too, or its old entries outlive the rest.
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

} // namespace StandartMethods
