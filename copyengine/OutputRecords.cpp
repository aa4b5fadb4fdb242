/*
 * Completes records across pieces: with "ab" kept, "c\rd\re" gives "abc" and "d", and "e" waits
 * for more.
 */
#include "OutputRecords.h"

QStringList OutputRecords::add(const QString &piece)
{
    const QChar CR = QLatin1Char('\r');
    const qsizetype lastEnd = piece.lastIndexOf(CR);
    if (lastEnd < 0) {
        m_tail += piece;
        return {};
    }
    m_tail.append(QStringView(piece).left(lastEnd));
    QStringList records = m_tail.split(CR);
    m_tail = piece.mid(lastEnd + 1);
    return records;
}
