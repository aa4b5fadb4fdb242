#pragma once

#include <QString>

#include <optional>

// A folder as the file system knows it, whatever path reaches it: its device
// and inode. Two paths that show the same folder (a link, a bind mount) have
// the same identity.
struct FolderIdentity
{
    quint64 device = 0;
    quint64 inode = 0;

    friend bool operator==(const FolderIdentity &, const FolderIdentity &) = default;

    // The identity of what `path` leads to, links followed; none when it does
    // not exist or cannot be reached.
    static std::optional<FolderIdentity> of(const QString &path);
};
