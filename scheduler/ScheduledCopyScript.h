#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The shell script of one scheduled profile: it runs the profile's copy
// commands one after the other, then appends a block with the start time,
// their outputs and the finishing time to the day's log, and may post a
// desktop notification.
namespace ScheduledCopyScript {

// One entry of the profile.
struct Entry
{
    QString command;         // empty for an entry that has none
    // What the command copies from, checked before it runs: a folder must
    // hold something, a single file must not be empty. Empty, or with no
    // command: not checked.
    QString source;
    bool singleFile = false;
    QString skipped;         // the log's line in place of the output when the check fails
    // A folder destination and the identity of the disk it must be on
    // (DiskIdentity), checked first; empty: not checked.
    QString folder = {};
    QString disk = {};
    QString notOnDisk = {};  // the log's line in place of the output when it is not
    // On a disk that folds case: the log's line, before and after the names,
    // when the source holds names that differ only in case.
    std::optional<std::pair<QString, QString>> caseTwins = std::nullopt;
};

// The notification's texts: the copy completed, or an entry was skipped.
struct Notification
{
    QString completed;
    QString failed;
};

// The lock of the profile's destination (DestinationLock), which the entries
// run under: while another copy holds it the script waits for it, at most
// `waitSeconds`, then copies nothing, logs `busy` and fails as when an entry
// is skipped.
struct Lock
{
    QString fileName;
    QString busy;
    int waitSeconds = 0;
};

// The day's log is the file named by the date in `logFolder`. No
// notification posts nothing.
QByteArray text(const QList<Entry> &entries, const QString &logFolder, const std::optional<Notification> &notification,
                const Lock &lock);
// The script of a profile whose copies cannot run: it adds a block with
// `problem` as its one output to the day's log, posts `notification` if any,
// and fails.
QByteArray failing(const QString &problem, const QString &logFolder, const std::optional<QString> &notification);

} // namespace ScheduledCopyScript
