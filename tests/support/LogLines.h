#pragma once

#include "App.h"

#include <QFile>
#include <QStringList>

// The text of the application's day's file, as it stands now; empty before
// the log is opened.
inline QString logText(const App &app)
{
    QFile file(app.LogFile);
    if (app.LogFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The messages of a log's text, without their time stamps.
inline QStringList messagesOf(const QString &log)
{
    QStringList messages;
    for (const QString &line : log.split(QLatin1Char('\r'), Qt::SkipEmptyParts)) {
        // "YYYY-MM-DD HH:MM:SS: " is 21 characters.
        if (line.size() >= 21 && line[4] == QLatin1Char('-') && line.mid(19, 2) == QLatin1String(": "))
            messages.append(line.mid(21));
    }
    return messages;
}

// The messages of the day's file after its first `from` characters, without
// their time stamps.
inline QStringList loggedMessages(const App &app, qsizetype from = 0)
{
    return messagesOf(logText(app).mid(from));
}

// True when `expected` appears in `messages` in this order, each as the start
// of a message; otherwise `missing` is the first one that does not.
inline bool inOrder(const QStringList &messages, const QStringList &expected, QString *missing)
{
    qsizetype next = 0;
    for (const QString &message : messages) {
        if (next < expected.size() && message.startsWith(expected[next]))
            ++next;
    }
    if (next < expected.size())
        *missing = expected[next];
    return next == expected.size();
}
