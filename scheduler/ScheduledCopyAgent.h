#pragma once

#include <QByteArray>
#include <QString>

// The launch agent of one scheduled profile: a property list that runs the
// profile's script on its schedule.
namespace ScheduledCopyAgent {

// Begins the label and the file name of every agent the program writes.
inline const QString AgentLabelPrefix = QStringLiteral("com.brivel.");

// The property list, lines ending in CR except the last. `mode` 1 runs the
// script every `everyHours` hours, 2 at the day and time of `everyDay`
// ("day-minutes", day 0 every day, 1 Monday to 7 Sunday); any other mode
// gives no schedule.
QByteArray text(const QString &label, const QString &scriptPath, qint32 mode, qint32 everyHours,
                const QString &everyDay);

} // namespace ScheduledCopyAgent
