#include "ScheduledCopyScript.h"

#include "ApplicationInfo.h"
#include "DestinationLock.h"
#include "ScheduledDiskChecks.h"
#include "ShellQuote.h"

namespace {

// A string in the text form that gdbus reads its arguments in.
QString variantString(const QString &text)
{
    QString literal = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            literal += QLatin1Char('\\') + c;
        else if (c.category() == QChar::Other_Control)
            literal += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            literal += c;
    }
    return literal + QLatin1Char('"');
}

// Appends the block to the day's log: the start text and the finishing text
// with their "\n" turned into line feeds, the outputs as they are, one line
// feed between two of them, and a line feed at the end.
QString logLine(qsizetype entries, const QString &logFolder)
{
    QString format = QStringLiteral("%b");
    QString values = QStringLiteral(" \"$str\"");
    for (qsizetype n = 0; n < entries; ++n) {
        format += n == 0 ? QStringLiteral("%s") : QStringLiteral("\\n%s");
        values += QStringLiteral(" \"$cmd%1\"").arg(n);
    }
    format += QStringLiteral("%b\\n");
    values += QStringLiteral(" \"$str2\"");
    return QStringLiteral("printf ") + ShellQuote::quoted(format) + values + QStringLiteral(" >>")
        + ShellQuote::quoted(logFolder + QLatin1Char('/')) + QStringLiteral("\"$date\"\n");
}

QString notificationLine(const QString &text)
{
    const QString entry = ApplicationInfo::desktopEntry();
    return QStringLiteral("gdbus call --session --dest org.freedesktop.Notifications "
                          "--object-path /org/freedesktop/Notifications "
                          "--method org.freedesktop.Notifications.Notify -- ")
        + ShellQuote::quotedWords({variantString(QStringLiteral("Brivel")), QStringLiteral("0"), variantString(entry),
                                   variantString(QStringLiteral("Brivel")), variantString(text), QStringLiteral("[]"),
                                   QStringLiteral("{'desktop-entry': <") + variantString(entry) + QStringLiteral(">}"),
                                   QStringLiteral("-1")})
        + QStringLiteral(" >/dev/null");
}

const QString head = QStringLiteral("#!/bin/sh\n"
                                   "date=$(date +%F)\n"
                                   "str=\"\\n\\n\\nStarting scheduled copy :\"$(date)\"\\n\"\n");

const QString finishingText = QStringLiteral("str2=\"\\nScheduled copy finished :\"$(date)\n");

// Runs the entry's command into `variable`; when the entry's source is missing
// or empty (an unmounted disk), leaves its backup alone, logs why in place of
// the output, and marks the run as failed.
QString entryLine(const QString &variable, const ScheduledCopyScript::Entry &entry)
{
    const QString run = variable + QStringLiteral("=$(") + entry.command + QLatin1Char(')');
    if (entry.source.isEmpty() || entry.command.isEmpty())
        return run + QLatin1Char('\n');
    const QString source = ShellQuote::quoted(entry.source);
    const QString holds = entry.singleFile
        ? QStringLiteral("[ -s ") + source + QStringLiteral(" ]")
        : QStringLiteral("[ -n \"$(find -H ") + source + QStringLiteral(" -mindepth 1 -print -quit 2>/dev/null)\" ]");
    return QStringLiteral("if ") + holds + QStringLiteral("; then ") + run + QStringLiteral("; else ") + variable
        + QLatin1Char('=') + ShellQuote::quoted(entry.skipped) + QStringLiteral("; skipped=1; fi\n");
}

// The entries' lines, run while the script holds the destination's lock: its
// file stays open on descriptor 9 for them, and flock(1) waits on it.
QString underLock(const QString &entryLines, const ScheduledCopyScript::Lock &lock)
{
    const QString folder = DestinationLock::shellFolder();
    return QStringLiteral("locked=\nmkdir -p -m 700 ") + folder + QStringLiteral(" 2>/dev/null\n{ if flock -w ")
        + QString::number(lock.waitSeconds) + QStringLiteral(" 9; then locked=1\n") + entryLines
        + QStringLiteral("fi; } 9>>") + folder + QLatin1Char('/') + ShellQuote::quoted(lock.fileName)
        + QStringLiteral("\nif [ -z \"$locked\" ]; then cmd0=") + ShellQuote::quoted(lock.busy)
        + QStringLiteral("; skipped=1; fi\n");
}

} // namespace

namespace ScheduledCopyScript {

QByteArray text(const QList<Entry> &entries, const QString &logFolder, const std::optional<Notification> &notification,
                const Lock &lock)
{
    QString script = head + QStringLiteral("skipped=\n");
    script += ScheduledDiskChecks::shellFunctions(entries);
    QString entryLines;
    for (qsizetype n = 0; n < entries.size(); ++n) {
        const QString variable = QStringLiteral("cmd") + QString::number(n);
        entryLines += ScheduledDiskChecks::guarded(variable, entries[n], entryLine(variable, entries[n]));
    }
    script += underLock(entryLines, lock);
    script += finishingText;
    script += logLine(entries.size(), logFolder);
    if (notification) {
        script += QStringLiteral("if [ -n \"$skipped\" ]; then ") + notificationLine(notification->failed)
            + QStringLiteral("; else ") + notificationLine(notification->completed) + QStringLiteral("; fi\n");
    }
    // A skipped entry fails the run, for the service manager too.
    script += QStringLiteral("[ -z \"$skipped\" ]\n");
    return script.toUtf8();
}

QByteArray failing(const QString &problem, const QString &logFolder, const std::optional<QString> &notification)
{
    QString script = head + QStringLiteral("cmd0=") + ShellQuote::quoted(problem) + QLatin1Char('\n') + finishingText
        + logLine(1, logFolder);
    if (notification)
        script += notificationLine(*notification) + QLatin1Char('\n');
    return (script + QStringLiteral("exit 1\n")).toUtf8();
}

} // namespace ScheduledCopyScript
