#pragma once

#include "DestinationDisks.h"
#include "RsyncCommand.h"

#include <QString>

#include <optional>

// Where a scheduled profile's copies go, worked out from the profile when
// its script is written: its folder, its typed address or its discovered
// computer's address now (or, while it is away, its last one), or its user
// account.
struct ProfileDestination
{
    // The destination part of the profile's runs: the kind, the folder or the
    // account's home, the login and address, and the unattended remote shell;
    // the home folder and the item are the caller's.
    std::optional<RsyncRun> destination;
    // When the profile's destination folder no longer exists: its display name.
    std::optional<QString> missingFolder;
    // Why there is no destination, for the log.
    QString whyNone;
    // The destination is a discovered computer whose address was never known.
    bool unannounced = false;
    // A folder's disk: the one of its last copy, or else the one it is on now.
    std::optional<DestinationDisks::Disk> folderDisk = std::nullopt;

    static ProfileDestination of(qint32 profile);
};
