#pragma once

#include "DestinationDisks.h"
#include "ScheduledCopyScript.h"

#include <QList>
#include <QString>

// The checks of a scheduled copy to a folder that its disk asks for: the
// folder must be on the disk of its last copy, and on a disk that folds case
// the source must hold no names that differ only in case.
namespace ScheduledDiskChecks {

// Fills the checks of `entry` (the item `itemPath`) for the folder `folder`,
// shown as `folderName`, on `disk`.
void describe(ScheduledCopyScript::Entry &entry, const DestinationDisks::Disk &disk, const QString &folder,
              const QString &folderName, const QString &itemPath);

// The shell functions the checks of `entries` call; empty when none is checked.
QString shellFunctions(const QList<ScheduledCopyScript::Entry> &entries);

// The entry's script line `line` (ending in a line feed), run only when its
// checks pass; otherwise its output `variable` says why, nothing is copied,
// and the run is marked as failed.
QString guarded(const QString &variable, const ScheduledCopyScript::Entry &entry, const QString &line);

} // namespace ScheduledDiskChecks
