/*
 * Shortens a text to a pixel width by dropping ever more characters until the version with an
 * ellipsis fits; the font overload only supplies the measuring function.
 */
#include "StringFunctions.h"

#include "Fonts.h"

#include <QFontMetricsF>

namespace StringFunctions {

QString TruncString(const QString &s, int limit, bool middle, const TextWidth &width)
{
    if (width(s) <= limit)
        return s;
    const QString ellipsis = QStringLiteral("...");
    const qsizetype n = s.size();
    for (qsizetype k = 2; k <= n; ++k) {
        const qsizetype kept = n - k;
        // Halving rounds down: for 10 characters and k = 3, kept is 7 and three stay at each end.
        const QString candidate = middle ? s.left(kept / 2) + ellipsis + s.right(kept / 2) : s.left(kept) + ellipsis;
        if (width(candidate) < limit)
            return candidate;
    }
    return QString();
}

QString TruncString(const QString &s, int limit, bool middle, const QString &fontName, int fontSize)
{
    const QFontMetricsF metrics(Fonts::named(fontName, fontSize));
    return TruncString(s, limit, middle, [&metrics](const QString &text) { return metrics.horizontalAdvance(text); });
}

} // namespace StringFunctions
