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

// A check made before an entry's command runs: a shell test that must
// succeed, and the log's line in place of the output when it does not.
struct Guard
{
    QString test;
    QString failure;
    // A shell variable that the test sets to what it found, and the text that
    // follows it: the log's line is then `failure`, its value and `after`.
    QString found = {};
    QString after = {};
    // A shell function that the test calls, defined once before the entries.
    QString function = {};
};

// One entry of the profile. Its guards are checked in turn; the first that
// fails skips the entry and fails the run. Otherwise the command runs, its
// output and its error output logged together; an exit status other than 0
// or 24 (files that vanished meanwhile) fails the run.
struct Entry
{
    QString command;
    QList<Guard> guards;
};

// The guard of an entry's source: a folder must hold a file at some depth
// (only empty folders count as empty), a single file must not be empty.
Guard sourceHoldsSomething(const QString &source, bool singleFile, const QString &failure);
// The guard of the folder the copy goes into: it must exist, as the copy
// never makes it (an unmounted disk's mount point would get the backup).
Guard folderExists(const QString &folder, const QString &failure);

// The notification's texts: the copy completed, or an entry failed.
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
