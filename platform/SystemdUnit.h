#pragma once

#include "LaunchAgent.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The systemd user units that stand for a launch agent: a one-shot service
// that runs the agent's program, and a timer that starts it on the agent's
// schedule. Both are named after the agent's label.
namespace SystemdUnit {

// The name of the units of `label`, without their suffix: the label as
// systemd-escape writes it ("/" becomes "-", and every byte other than an
// ASCII letter, a digit, ":", "_" or a "." that does not lead becomes
// "\xNN"). Where that is too long for systemd, which takes unit names of up to
// 255 characters, the name is the longest start of it that fits, "_" and 16
// hexadecimal digits of a hash of the whole label.
QString unitName(const QString &label);

// The text of the service unit; none unless the agent's program arguments
// are one program, without arguments, whose path systemd accepts (no quote,
// backslash or control character). For an interval, the service first
// records its run in the timer's drop-in folder (<name>.timer.d beside the
// units): the start in `lastRunFile`, whose time is the run's, and the time
// one interval later as the drop-in `nextRunFile`.
std::optional<QByteArray> serviceText(const LaunchAgent &agent);
// The text of the timer unit; none when the agent has no schedule that a
// timer can keep (no interval above 0, no valid calendar time). An interval
// counts from the last run, also across reloads and restarts of the
// manager, which read the next run's time from the drop-in.
std::optional<QByteArray> timerText(const LaunchAgent &agent);

// The files of an interval timer's drop-in folder.
inline constexpr char lastRunFile[] = "last-run";
inline constexpr char nextRunFile[] = "next-run.conf";
// The text of the next-run drop-in: the timer's run at `due`.
QByteArray nextRunText(const QDateTime &due);
// The OnCalendar expression of a calendar time; none when a value is out of range.
std::optional<QString> onCalendar(const LaunchAgent::CalendarInterval &interval);

} // namespace SystemdUnit
