#pragma once

#include "DestinationDisks.h"
#include "ScheduledCopyScript.h"

#include <QList>
#include <QString>

// The checks of a scheduled copy to a folder that its disk asks for: the
// folder must be on the disk of its last copy, and on a disk that folds case
// the source must hold no names that differ only in case, nor the copy there
// names that differ only in case from the source's.
namespace ScheduledDiskChecks {

// The guards of the entry that copies the item `itemPath` from `source` (a
// single file when `singleFile`) to the folder `folder`, shown as
// `folderName`, on `disk`.
QList<ScheduledCopyScript::Guard> guards(const DestinationDisks::Disk &disk, const QString &folder,
                                         const QString &folderName, const QString &itemPath, const QString &source,
                                         bool singleFile);

} // namespace ScheduledDiskChecks
