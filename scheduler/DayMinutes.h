#pragma once

#include <QString>

// The day and time of a weekly or daily scheduled copy, stored as
// "day-minutes": the day (0 every day, 1 Monday ... 7 Sunday), "-", then the
// minutes since midnight.
struct DayMinutes
{
    qint32 day = 0;
    qint32 minutes = 0;

    // A missing or non-numeric field counts as 0; anything after a second
    // "-" is ignored. Neither field can be negative, "-" being the separator.
    static DayMinutes parse(const QString &text);
    QString text() const;
};

// The time field's text, "HH:MM".
namespace TimeText {

// The minutes since midnight (0 or more) as "HH:MM", each part two digits at
// least; the hours have no upper bound.
QString of(qint32 minutes);
// 60 times the hours before the ":" plus the minutes after it; a part
// without a number counts as 0.
qint32 minutes(const QString &text);
// The text with hours above 23 made 23 and minutes above 59 made 59; an
// empty part, or one within bounds, stays as it is.
QString clamped(const QString &text);

} // namespace TimeText
