#pragma once

#include "DiskIdentity.h"
#include "FileSystemHabits.h"

#include <QString>

#include <optional>

// "DestinationDisks.xml", beside the other data files: for each destination
// folder, the disk it lay on at its last successful copy and what that disk
// keeps, so that a copy can tell when the disk is not there and its empty
// mount-point folder stands in its place.
namespace DestinationDisks {

struct Disk
{
    DiskIdentity disk;
    FileSystemHabits habits;
};

// The disk remembered for `folder` (an absolute path); none before its first copy.
std::optional<Disk> of(const QString &folder);
// The disk remembered for `folder`, or else the one it is on now, not
// remembered; none when neither can be told.
std::optional<Disk> rememberedOrNow(const QString &folder);
// Remembers `disk` for `folder`; the reason when the file could not be written.
std::optional<QString> remember(const QString &folder, const Disk &disk);

} // namespace DestinationDisks
