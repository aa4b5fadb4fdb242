#include "SystemdUnit.h"

namespace {

bool keptInName(char byte, bool leading)
{
    if (byte == '.')
        return !leading;
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')
        || byte == ':' || byte == '_';
}

QString hexByte(char byte)
{
    return QStringLiteral("\\x%1").arg(quint8(byte), 2, 16, QLatin1Char('0'));
}

// The program of a unit's command line: systemd takes no escape there, only
// specifiers, so "%" is doubled; it refuses quotes, backslashes and control
// characters.
std::optional<QString> commandProgram(const QString &program)
{
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('\\')
            || c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    QString quoted = program;
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A calendar field: "*" for a missing value, the value in two digits when it
// lies within [0, last].
std::optional<QString> calendarField(const std::optional<qint64> &value, qint64 last)
{
    if (!value)
        return QStringLiteral("*");
    if (*value < 0 || *value > last)
        return std::nullopt;
    return QStringLiteral("%1").arg(*value, 2, 10, QLatin1Char('0'));
}

const QByteArray installSection = "\n[Install]\nWantedBy=timers.target\n";

} // namespace

namespace SystemdUnit {

QString escapedName(const QString &text)
{
    QString name;
    const QByteArray bytes = text.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '/')
            name += QLatin1Char('-');
        else if (keptInName(byte, i == 0))
            name += QLatin1Char(byte);
        else
            name += hexByte(byte);
    }
    return name;
}

std::optional<QByteArray> serviceText(const LaunchAgent &agent)
{
    if (agent.programArguments.size() != 1)
        return std::nullopt;
    const std::optional<QString> program = commandProgram(agent.programArguments.first());
    if (!program)
        return std::nullopt;
    return "[Service]\nType=oneshot\nExecStart=" + program->toUtf8() + "\n";
}

std::optional<QString> onCalendar(const LaunchAgent::CalendarInterval &interval)
{
    static const char *const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QString day;
    if (interval.weekday) {
        if (*interval.weekday < 0 || *interval.weekday > 7)
            return std::nullopt;
        day = QLatin1String(days[*interval.weekday]) + QLatin1Char(' ');
    }
    const std::optional<QString> hour = calendarField(interval.hour, 23);
    const std::optional<QString> minute = calendarField(interval.minute, 59);
    if (!hour || !minute)
        return std::nullopt;
    return day + QStringLiteral("*-*-* ") + *hour + QLatin1Char(':') + *minute + QStringLiteral(":00");
}

std::optional<QByteArray> timerText(const LaunchAgent &agent)
{
    if (agent.startInterval && *agent.startInterval > 0) {
        const QByteArray seconds = QByteArray::number(*agent.startInterval);
        return "[Timer]\nOnActiveSec=" + seconds + "\nOnUnitActiveSec=" + seconds + "\n" + installSection;
    }
    if (agent.startCalendarInterval) {
        if (const std::optional<QString> calendar = onCalendar(*agent.startCalendarInterval))
            return "[Timer]\nOnCalendar=" + calendar->toUtf8() + "\nPersistent=true\n" + installSection;
    }
    return std::nullopt;
}

} // namespace SystemdUnit
