#include "AgentFileName.h"

#include <QCryptographicHash>

namespace {

bool encoded(QChar c, bool leading)
{
    if (leading && (c == QLatin1Char('.') || c == QLatin1Char('-')))
        return true;
    // Quotes and backslashes: systemd runs no program whose path holds them.
    return c == QLatin1Char('%') || c == QLatin1Char('/') || c == QLatin1Char('"') || c == QLatin1Char('\'')
        || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
}

// One character of the name, or both halves of a surrogate pair, in the stem.
QString piece(QStringView character, bool leading)
{
    if (character.size() == 1 && encoded(character[0], leading)) {
        QString escaped;
        for (const char byte : character.toUtf8())
            escaped += QLatin1Char('%') + QStringLiteral("%1").arg(quint8(byte), 2, 16, QLatin1Char('0')).toUpper();
        return escaped;
    }
    return character.toString();
}

// "_" and the hash that ends a shortened stem.
constexpr qsizetype hashPart = 1 + 16;

} // namespace

namespace AgentFileName {

QString stem(const QString &profileName)
{
    QString stem;
    qsizetype bytes = 0;
    // The length of the longest start that leaves room for the hash; a
    // character, or its escape, is never cut.
    qsizetype shortened = -1;
    for (qsizetype i = 0; i < profileName.size();) {
        const qsizetype length = profileName[i].isHighSurrogate() && i + 1 < profileName.size() ? 2 : 1;
        const QString next = piece(QStringView(profileName).mid(i, length), i == 0);
        const qsizetype nextBytes = next.toUtf8().size();
        if (shortened < 0 && bytes + nextBytes > longestStem - hashPart)
            shortened = stem.size();
        stem += next;
        bytes += nextBytes;
        i += length;
    }
    if (bytes <= longestStem)
        return stem;
    const QByteArray hash =
        QCryptographicHash::hash(profileName.toUtf8(), QCryptographicHash::Sha256).toHex().left(hashPart - 1);
    return stem.left(shortened) + QLatin1Char('_') + QString::fromLatin1(hash);
}

} // namespace AgentFileName
