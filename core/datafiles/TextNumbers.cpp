#include "TextNumbers.h"

#include <limits>

qint32 leadingInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // The magnitude of the lowest 32-bit value, 2147483648, one more than the highest.
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 value = 0;
    // Clamping at each digit keeps `value` far inside 64 bits however long the text: "99999999999"
    // ends at the limit and returns 2147483647, with "-" in front -2147483648.
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = qMin(limit, value * 10 + (text[i].unicode() - '0'));
    if (negative)
        return qint32(-value);
    return qint32(qMin<qint64>(value, std::numeric_limits<qint32>::max()));
}
