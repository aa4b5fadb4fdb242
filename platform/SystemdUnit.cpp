#include "SystemdUnit.h"

#include <QCryptographicHash>

namespace {

bool keptInName(char byte, bool leading)
{
    if (byte == '.')
        return !leading;
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')
        || byte == ':' || byte == '_';
}

QString escapedByte(char byte, bool leading)
{
    if (byte == '/')
        return QStringLiteral("-");
    if (keptInName(byte, leading))
        return QString(QLatin1Char(byte));
    return QStringLiteral("\\x%1").arg(quint8(byte), 2, 16, QLatin1Char('0'));
}

// The longest unit name before its suffix, ".service" being the longer one.
constexpr qsizetype longestName = 255 - 8;
// "_" and the hash that ends a shortened name.
constexpr qsizetype hashPart = 1 + 16;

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

// What an interval agent's service does first: records the start of the run
// in the timer's drop-in folder (%E/systemd/user/<name>.timer.d, where the
// manager reads the units) and writes there the next run's time, one
// interval later, for the next load of the timer. A failure does not keep
// the run from running ("-"). "$$" and "%%" are systemd's escapes.
QByteArray runRecorder(qint64 seconds)
{
    // $1 the drop-in folder, $2 the interval in seconds.
    QByteArray script = "t=$(date +%s) && mkdir -p \"$1\" && touch -d \"@$t\" \"$1/" + QByteArray(SystemdUnit::lastRunFile)
        + "\" && { echo \"[Timer]\"; "
          "echo \"OnCalendar=$(date -u -d \"@$((t + $2))\" \"+%Y-%m-%d %H:%M:%S UTC\")\"; } >\"$1/"
        + QByteArray(SystemdUnit::nextRunFile) + "\"";
    script.replace('$', "$$").replace('%', "%%");
    return "ExecStartPre=-/bin/sh -c '" + script + "' sh \"%E/systemd/user/%N.timer.d\" " + QByteArray::number(seconds)
        + "\n";
}

} // namespace

namespace SystemdUnit {

QString unitName(const QString &label)
{
    const QByteArray bytes = label.toUtf8();
    QString name;
    // The length of the longest start that leaves room for the hash; an
    // escaped byte is never cut.
    qsizetype shortened = -1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const QString piece = escapedByte(bytes[i], i == 0);
        if (shortened < 0 && name.size() + piece.size() > longestName - hashPart)
            shortened = name.size();
        name += piece;
    }
    if (name.size() <= longestName)
        return name;
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(hashPart - 1);
    return name.left(shortened) + QLatin1Char('_') + QString::fromLatin1(hash);
}

std::optional<QByteArray> serviceText(const LaunchAgent &agent)
{
    if (agent.programArguments.size() != 1)
        return std::nullopt;
    const std::optional<QString> program = commandProgram(agent.programArguments.first());
    if (!program)
        return std::nullopt;
    const QByteArray recorder = agent.startInterval && *agent.startInterval > 0 ? runRecorder(*agent.startInterval)
                                                                                : QByteArray();
    return "[Service]\nType=oneshot\n" + recorder + "ExecStart=" + program->toUtf8() + "\n";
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
        // From the last run while the manager runs; from the next-run drop-in
        // when the manager loads the timer, and at once if that time passed
        // while it did not run (Persistent=).
        return "[Timer]\nOnUnitActiveSec=" + seconds + "\nAccuracySec=1s\nPersistent=true\n" + installSection;
    }
    if (agent.startCalendarInterval) {
        if (const std::optional<QString> calendar = onCalendar(*agent.startCalendarInterval))
            // systemd's default accuracy of a minute would start the copy up to a minute late.
            return "[Timer]\nOnCalendar=" + calendar->toUtf8() + "\nAccuracySec=1s\nPersistent=true\n" + installSection;
    }
    return std::nullopt;
}

QByteArray nextRunText(const QDateTime &due)
{
    return "[Timer]\nOnCalendar=" + due.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8() + " UTC\n";
}

} // namespace SystemdUnit
