#pragma once

#include <QString>

#include <optional>

// The file system a folder lies on, as it stays from one mount to the next:
// the UUID of its device, or the device (or image) it is mounted from where it
// has none, or else its type, source and mount point (a FUSE or memory file
// system). An unmounted disk leaves its mount-point folder on another one.
struct DiskIdentity
{
    QString identity;
    QString name;   // for the user: the disk's label, or its mount point's name

    // The identity of the file system holding `folder`; none when it cannot
    // be told (the folder is not there).
    static std::optional<DiskIdentity> of(const QString &folder);

    // The shell function "brivel_disk FOLDER" that prints the identity and the
    // name of FOLDER's file system on two lines, and fails when it cannot;
    // of() runs it too, so that a scheduled script tells disks apart as the
    // program does.
    static QString shellFunction();
};
