#pragma once

#include <QList>
#include <QStringList>

// The saved profiles: ten parallel columns, one index per profile, in
// creation order. They live for the whole run and are shared with the
// profile inspector, which appends, edits and removes rows.
namespace StandartMethods {

extern QStringList SaveNames;       // the profile's name
extern QStringList SaveAppsToDo;    // key names of the ticked applications, joined by "\"
extern QStringList SaveFoldersToDo; // display names of the ticked folders, joined by "\"
extern QStringList SaveAppsPath;    // their data folders below the home folder, joined by "\"
extern QStringList SaveFoldersPath; // the folders' paths below the home folder, joined by "\"
extern QList<qint32> SaveIndex;     // destination kind
extern QStringList SaveDest;        // the destination row's text
extern QList<qint32> AutoSyncMode;  // 0 off, 1 every EveryHours hours, 2 at EveryDay
extern QList<qint32> EveryHours;
extern QStringList EveryDay;        // "day-minutes": day 0 every day, 1 Monday ... 7 Sunday

// Empties every column.
void clearProfiles();
// Removes profile `index` from every column.
void removeProfile(qsizetype index);

} // namespace StandartMethods
