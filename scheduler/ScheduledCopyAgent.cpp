/*
 * Builds a launchd property list as lines of text: a fixed head with the label and the script,
 * then the schedule keys the mode asks for, then the closing tags. The helpers return whole lines,
 * and nothing is written to disk here.
 */
#include "ScheduledCopyAgent.h"

#include "DayMinutes.h"

#include <QStringList>

namespace {

QString xmlText(const QString &text)
{
    QString escaped = text;
    // The ampersand goes first; replaced later, it would escape the entities made for the angle
    // brackets again.
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return escaped;
}

QString integerLine(qint64 value)
{
    return QStringLiteral("<integer>%1</integer>").arg(value);
}

QStringList intervalLines(qint32 everyHours)
{
    // launchd counts this interval in seconds, so 6 hours give 21600. Widening before the
    // multiplication keeps large hour counts from overflowing 32 bits.
    return {QStringLiteral("<key>StartInterval</key>"), integerLine(qint64(everyHours) * 3600)};
}

QStringList calendarLines(const QString &everyDay)
{
    const auto [day, minutes] = DayMinutes::parse(everyDay);
    // Minutes count from midnight: 810 gives hour 13 and minute 30. The hour is capped at 23, the
    // last one a calendar entry can hold.
    QStringList lines = {QStringLiteral("<key>StartCalendarInterval</key>"), QStringLiteral("<dict>"),
                         QStringLiteral("<key>Hour</key>"), integerLine(qMin(minutes / 60, 23)),
                         QStringLiteral("<key>Minute</key>"), integerLine(minutes % 60)};
    // launchd takes a missing Weekday as every day, so day 0 writes no key; Sunday, 7 here, is
    // written as 0.
    if (day != 0)
        lines << QStringLiteral("<key>Weekday</key>") << integerLine(day == 7 ? 0 : day);
    lines << QStringLiteral("</dict>");
    return lines;
}

} // namespace

namespace ScheduledCopyAgent {

QByteArray text(const QString &label, const QString &scriptPath, qint32 mode, qint32 everyHours,
                const QString &everyDay)
{
    QStringList lines = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"),
        QStringLiteral("<plist version=\"1.0\">"),
        QStringLiteral("<dict>"),
        QStringLiteral("<key>Label</key>"),
        QStringLiteral("<string>") + xmlText(label) + QStringLiteral("</string>"),
        QStringLiteral("<key>ProgramArguments</key>"),
        QStringLiteral("<array>"),
        QStringLiteral("<string>") + xmlText(scriptPath) + QStringLiteral("</string>"),
        QStringLiteral("</array>"),
    };
    if (mode == 1)
        lines << intervalLines(everyHours);
    else if (mode == 2)
        lines << calendarLines(everyDay);
    lines << QStringLiteral("</dict>") << QStringLiteral("</plist>");
    return lines.join(QLatin1Char('\r')).toUtf8();
}

} // namespace ScheduledCopyAgent
