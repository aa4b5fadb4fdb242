#include "AgentFileName.h"

namespace {

bool encoded(QChar c, bool leading)
{
    if (leading && (c == QLatin1Char('.') || c == QLatin1Char('-')))
        return true;
    // Quotes and backslashes: systemd runs no program whose path holds them.
    return c == QLatin1Char('%') || c == QLatin1Char('/') || c == QLatin1Char('"') || c == QLatin1Char('\'')
        || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
}

} // namespace

namespace AgentFileName {

QString stem(const QString &profileName)
{
    QString stem;
    for (qsizetype i = 0; i < profileName.size(); ++i) {
        const QChar c = profileName[i];
        if (!encoded(c, i == 0)) {
            stem += c;
            continue;
        }
        for (const char byte : QString(c).toUtf8())
            stem += QLatin1Char('%') + QStringLiteral("%1").arg(quint8(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    return stem;
}

} // namespace AgentFileName
