#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The shell script of one scheduled profile: it runs the profile's copy
// commands one after the other, then appends a block with the start time,
// their outputs and the finishing time to the day's log, and may post a
// desktop notification.
namespace ScheduledCopyScript {

// `commands` holds one command line per entry, empty for an entry that has
// none. The day's log is the file named by the date in `logFolder`.
// `notification` is the text of the notification; none posts nothing.
QByteArray text(const QStringList &commands, const QString &logFolder, const std::optional<QString> &notification);
// The script of a profile whose copies cannot run: it adds a block with
// `problem` as its one output to the day's log, posts `notification` if any,
// and fails.
QByteArray failing(const QString &problem, const QString &logFolder, const std::optional<QString> &notification);

} // namespace ScheduledCopyScript
