#pragma once

#include "ScheduledRsync.h"

#include <QString>

#include <optional>

// Where a scheduled profile's copies go, worked out from the profile when
// its script is written: its folder, its typed address or its discovered
// computer's address now, or its user account.
struct ProfileDestination
{
    std::optional<ScheduledRsync::Destination> destination;
    // When the profile's destination folder no longer exists: its display name.
    std::optional<QString> missingFolder;
    // Why there is no destination, for the log.
    QString whyNone;

    static ProfileDestination of(qint32 profile);
};
