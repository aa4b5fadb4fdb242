#include "ScheduledCopyScript.h"

#include "ApplicationInfo.h"
#include "DestinationLock.h"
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

// The one place where an entry fails: its log line, and the run's mark.
QString failedEntry(const QString &variable, const ScheduledCopyScript::Guard &guard)
{
    QString line = ShellQuote::quoted(guard.failure);
    if (!guard.found.isEmpty())
        line += QStringLiteral("\"$") + guard.found + QStringLiteral("\"") + ShellQuote::quoted(guard.after);
    return variable + QLatin1Char('=') + line + QStringLiteral("; failed=1");
}

// Runs the entry's command into `variable` once its guards hold, its error
// output with its output; a guard that fails or a failing exit status marks
// the run as failed.
QString entryLine(const QString &variable, const ScheduledCopyScript::Entry &entry)
{
    // 24: files that vanished while rsync ran, as for interactive copies. The
    // command does not inherit the lock's descriptor, which a process it
    // leaves behind (a shared ssh connection) would go on holding.
    const QString run = variable + QStringLiteral("=$(") + entry.command
        + QStringLiteral(" 2>&1 9>&-) || [ $? -eq 24 ] || failed=1");
    QString line;
    for (const ScheduledCopyScript::Guard &guard : entry.guards) {
        line += (line.isEmpty() ? QStringLiteral("if ! ") : QStringLiteral("; elif ! ")) + guard.test
            + QStringLiteral("; then ") + failedEntry(variable, guard);
    }
    if (line.isEmpty())
        return run + QLatin1Char('\n');
    return line + QStringLiteral("; else ") + run + QStringLiteral("; fi\n");
}

// The entries' lines, run while the script holds the destination's lock: its
// file stays open on descriptor 9 for them, and flock(1) waits on it.
QString underLock(const QString &entryLines, const ScheduledCopyScript::Lock &lock)
{
    const QString folder = DestinationLock::shellFolder();
    // The folder and any it is made in are private, as the window makes them.
    return QStringLiteral("locked=\n(umask 077 && mkdir -p ") + folder + QStringLiteral(") 2>/dev/null\n{ if flock -w ")
        + QString::number(lock.waitSeconds) + QStringLiteral(" 9; then locked=1\n") + entryLines
        + QStringLiteral("fi; } 9>>") + folder + QLatin1Char('/') + ShellQuote::quoted(lock.fileName)
        + QStringLiteral("\nif [ -z \"$locked\" ]; then ") + failedEntry(QStringLiteral("cmd0"), {QString(), lock.busy})
        + QStringLiteral("; fi\n");
}

} // namespace

namespace ScheduledCopyScript {

QByteArray text(const QList<Entry> &entries, const QString &logFolder, const std::optional<Notification> &notification,
                const Lock &lock)
{
    QString script = head + QStringLiteral("failed=\n");
    QStringList functions;
    for (const Entry &entry : entries) {
        for (const Guard &guard : entry.guards) {
            if (!guard.function.isEmpty() && !functions.contains(guard.function))
                functions.append(guard.function);
        }
    }
    script += functions.join(QString());
    QString entryLines;
    for (qsizetype n = 0; n < entries.size(); ++n)
        entryLines += entryLine(QStringLiteral("cmd") + QString::number(n), entries[n]);
    script += underLock(entryLines, lock);
    script += finishingText;
    script += logLine(entries.size(), logFolder);
    if (notification) {
        script += QStringLiteral("if [ -n \"$failed\" ]; then ") + notificationLine(notification->failed)
            + QStringLiteral("; else ") + notificationLine(notification->completed) + QStringLiteral("; fi\n");
    }
    // A failed entry fails the run, for the service manager too.
    script += QStringLiteral("[ -z \"$failed\" ]\n");
    return script.toUtf8();
}

Guard sourceHoldsSomething(const QString &source, bool singleFile, const QString &failure)
{
    const QString quoted = ShellQuote::quoted(source);
    if (singleFile)
        return {QStringLiteral("[ -s ") + quoted + QStringLiteral(" ]"), failure};
    return {QStringLiteral("[ -n \"$(find -H ") + quoted
                + QStringLiteral(" -mindepth 1 ! -type d -print -quit 2>/dev/null)\" ]"),
            failure};
}

Guard folderExists(const QString &folder, const QString &failure)
{
    return {QStringLiteral("[ -d ") + ShellQuote::quoted(folder) + QStringLiteral(" ]"), failure};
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
