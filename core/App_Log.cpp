// The daily log: one file per launch day, one time-stamped line per message,
// each line ending in CR.

#include "App.h"

#include "ApplicationInfo.h"
#include "LogFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

namespace {

const QChar CR = QLatin1Char('\r');

// Log lines end in CR; on a terminal each should stand on its own line.
void toStandardError(QString text)
{
    text.replace(CR, QLatin1Char('\n'));
    std::fputs(text.trimmed().toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

QString posixPath(const QString &item)
{
    return QDir::cleanPath(QFileInfo(item).absoluteFilePath());
}

} // namespace

void App::InitLog()
{
    const QDateTime started = now();
    OpenedDate = started.date().toString(QStringLiteral("yyyy-MM-dd"));

    const QString folder = LogFolder();
    QDir().mkpath(folder);
    LogFile = folder + QLatin1Char('/') + OpenedDate;
    m_unwrittenLog.clear();

    // An earlier run of the same day is kept, separated by one CR.
    QString header;
    QFile earlier(LogFile);
    if (earlier.exists()) {
        if (earlier.open(QIODevice::ReadOnly))
            TheLog = QString::fromUtf8(earlier.readAll());
        else
            toStandardError(QStringLiteral("Cannot read the log %1").arg(LogFile));
        TheLog += CR;
        header = CR;
    }

    const QLocale locale = QLocale::system();
    const QString opening = QStringLiteral("Opened : ")
        + locale.toString(started.date(), QLocale::LongFormat) + QLatin1Char(' ')
        + locale.toString(started.time(), QLocale::LongFormat) + CR
        + QStringLiteral("Version: ") + ApplicationInfo::longVersion() + CR;
    TheLog += opening;
    appendToLogFile(header + opening);
}

void App::WriteToLog(const QString &message)
{
    const QString line =
        now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(": ") + message + CR;
    if (LogFile.isEmpty()) {
        toStandardError(line);
        return;
    }
    TheLog += line;
    appendToLogFile(line);
}

// Lines are appended, so lines that a scheduled script adds meanwhile stay in
// place. What a write could not put in the file is kept for the next one, and
// reported on standard error.
void App::appendToLogFile(const QString &text)
{
    m_unwrittenLog += text.toUtf8();
    QFile file(LogFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        const qint64 written = file.write(m_unwrittenLog);
        if (written > 0)
            m_unwrittenLog.remove(0, written);
    }
    if (!m_unwrittenLog.isEmpty())
        toStandardError(QStringLiteral("Cannot write the log %1: %2").arg(LogFile, text));
}

void App::CheckParentsExistence(const QString &folder)
{
    WriteToLog(QStringLiteral("Starts CheckParentsExistence"));
    QString current = posixPath(folder);
    if (QFileInfo::exists(current)) {
        WriteToLog(current + QStringLiteral(" exists"));
        return;
    }
    for (;;) {
        current = posixPath(QFileInfo(current).path());
        if (QFileInfo::exists(current)) {
            WriteToLog(current + QStringLiteral(" exists"));
            return;
        }
        WriteToLog(current + QStringLiteral("doesn't exists"));
    }
}
