/*
 * Converts schedule times between text and numbers: a day and minutes joined by "-", and a time of
 * day with ":" as minutes since midnight.
 */
#include "DayMinutes.h"

#include "TextNumbers.h"

#include <QStringList>

DayMinutes DayMinutes::parse(const QString &text)
{
    return {leadingInteger(text.section(QLatin1Char('-'), 0, 0)), leadingInteger(text.section(QLatin1Char('-'), 1, 1))};
}

QString DayMinutes::text() const
{
    return QString::number(day) + QLatin1Char('-') + QString::number(minutes);
}

namespace TimeText {

namespace {

// Pads to two digits but never cuts, so 100 stays "100".
QString twoDigits(qint32 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The part before the ":" and the part after it.
QStringList parts(const QString &text)
{
    return {text.section(QLatin1Char(':'), 0, 0), text.section(QLatin1Char(':'), 1)};
}

// A part within range is returned as it was typed, so "7" does not become "07".
QString bounded(const QString &part, qint32 highest)
{
    return leadingInteger(part) > highest ? QString::number(highest) : part;
}

} // namespace

// For 605 minutes, 605 / 60 is 10 and the remainder 5, giving "10:05".
QString of(qint32 minutes)
{
    return twoDigits(minutes / 60) + QLatin1Char(':') + twoDigits(minutes % 60);
}

qint32 minutes(const QString &text)
{
    const QStringList hoursAndMinutes = parts(text);
    return 60 * leadingInteger(hoursAndMinutes[0]) + leadingInteger(hoursAndMinutes[1]);
}

// "25:7" becomes "23:7". Text without a colon gains one, with nothing after it.
QString clamped(const QString &text)
{
    const QStringList hoursAndMinutes = parts(text);
    return bounded(hoursAndMinutes[0], 23) + QLatin1Char(':') + bounded(hoursAndMinutes[1], 59);
}

} // namespace TimeText
