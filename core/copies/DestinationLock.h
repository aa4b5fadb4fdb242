#pragma once

#include "RsyncCommand.h"

#include <QString>

// One copy at a time per destination. A copy holds a lock (flock) on a file
// of the user's runtime folder named after its destination: a folder, an
// account at a computer's address, or another account of this computer. The
// window's copies take it here; the scheduled scripts take the same file with
// flock(1).
class DestinationLock
{
public:
    DestinationLock() = default;
    ~DestinationLock();
    DestinationLock(const DestinationLock &) = delete;
    DestinationLock &operator=(const DestinationLock &) = delete;

    // The destination of `run` as the lock knows it.
    static QString keyOf(const RsyncRun &run);
    // The name of the lock file of `key`, in the folder of the locks, and its path.
    static QString fileName(const QString &key);
    static QString filePath(const QString &key);
    // The folder of the locks, as a shell word that the scheduled script's
    // shell reads: below $XDG_RUNTIME_DIR, or the same stand-in as here.
    static QString shellFolder();

    // Takes the lock of `key` without waiting; false when another copy holds
    // it (or it cannot be taken). A lock already held is given up first.
    bool tryLock(const QString &key);
    bool isLocked() const { return m_file >= 0; }
    void unlock();

private:
    int m_file = -1;
};
