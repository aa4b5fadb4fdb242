#pragma once

#include "App.h"

#include <QStringList>

// The messages the application logged after the first `from` characters of
// its log, without their time stamps.
inline QStringList loggedMessages(const App &app, qsizetype from = 0)
{
    QStringList messages;
    for (const QString &line : app.TheLog.mid(from).split(QLatin1Char('\r'), Qt::SkipEmptyParts)) {
        // "YYYY-MM-DD HH:MM:SS: " is 21 characters.
        if (line.size() >= 21 && line[4] == QLatin1Char('-') && line.mid(19, 2) == QLatin1String(": "))
            messages.append(line.mid(21));
    }
    return messages;
}
