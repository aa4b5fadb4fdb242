#include "ScheduledCopyScript.h"

#include "ApplicationInfo.h"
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
QString failedEntry(const QString &variable, const QString &failure)
{
    return variable + QLatin1Char('=') + ShellQuote::quoted(failure) + QStringLiteral("; failed=1");
}

// Runs the entry's command into `variable` once its guards hold, its error
// output with its output; a guard that fails or a failing exit status marks
// the run as failed.
QString entryLine(const QString &variable, const ScheduledCopyScript::Entry &entry)
{
    if (entry.command.isEmpty())
        return variable + QStringLiteral("=$()\n");
    // 24: files that vanished while rsync ran, as for interactive copies.
    const QString run =
        variable + QStringLiteral("=$(") + entry.command + QStringLiteral(" 2>&1) || [ $? -eq 24 ] || failed=1");
    QString line;
    for (const ScheduledCopyScript::Guard &guard : entry.guards) {
        line += (line.isEmpty() ? QStringLiteral("if ! ") : QStringLiteral("; elif ! ")) + guard.test
            + QStringLiteral("; then ") + failedEntry(variable, guard.failure);
    }
    if (line.isEmpty())
        return run + QLatin1Char('\n');
    return line + QStringLiteral("; else ") + run + QStringLiteral("; fi\n");
}

} // namespace

namespace ScheduledCopyScript {

QByteArray text(const QList<Entry> &entries, const QString &logFolder, const std::optional<Notification> &notification)
{
    QString script = head + QStringLiteral("failed=\n");
    for (qsizetype n = 0; n < entries.size(); ++n)
        script += entryLine(QStringLiteral("cmd") + QString::number(n), entries[n]);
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
