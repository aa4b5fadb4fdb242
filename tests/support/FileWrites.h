#pragma once

#include <QString>

// Counts, through inotify, the times files of one folder are written in place
// or replaced by another file (as a save through a temporary file does) while
// the object lives: the kernel records each, whatever the machine's speed.
class FileWrites
{
public:
    explicit FileWrites(const QString &folder);
    ~FileWrites();

    FileWrites(const FileWrites &) = delete;
    FileWrites &operator=(const FileWrites &) = delete;

    // How many times the file `name` of the folder was written or replaced
    // since the last call; -1 when the folder cannot be watched or more
    // happened than the kernel keeps.
    int count(const QString &name);

private:
    int m_fd = -1;
};
