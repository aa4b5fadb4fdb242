#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the launch-agent loader reads of an agent's property list: its label,
// the program it runs and when it runs it.
struct LaunchAgent
{
    // A calendar time; a key that is missing matches every value, as launchd
    // counts. Weekday 0 and 7 are Sunday.
    struct CalendarInterval
    {
        std::optional<qint64> hour;
        std::optional<qint64> minute;
        std::optional<qint64> weekday;
    };

    QString label;
    QStringList programArguments;
    // Seconds between two runs.
    std::optional<qint64> startInterval;
    std::optional<CalendarInterval> startCalendarInterval;

    // The agent in the property list at `path`; none when the file cannot be
    // read or is not a property list with a label.
    static std::optional<LaunchAgent> read(const QString &path);
};
