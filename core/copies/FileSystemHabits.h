#pragma once

#include <QString>

// What the file system holding a folder keeps of what rsync copies, found by
// trying it there: a disk formatted for other systems may fold the letter
// case of names, keep no modes or owners, or keep times to 2 seconds only.
struct FileSystemHabits
{
    bool foldsCase = false;    // "Report.txt" and "report.txt" are one name
    bool keepsModes = true;    // a chmod sticks
    bool coarseTimes = false;  // an odd second reads back otherwise

    friend bool operator==(const FileSystemHabits &, const FileSystemHabits &) = default;

    // Tries a small file of its own in `folder` and removes it. A folder that
    // cannot take the file keeps no modes as far as a copy knows, so that a
    // copy from it leaves the modes here alone.
    static FileSystemHabits probe(const QString &folder);
};
