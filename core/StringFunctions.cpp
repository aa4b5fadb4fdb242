#include "StringFunctions.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace StringFunctions {

QFont fontNamed(const QString &name, int pixelSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (name != QLatin1String("Lucida Grande") && name != QLatin1String("System"))
        font.setFamily(name);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

QString TruncString(const QString &s, int limit, bool middle, const TextWidth &width)
{
    if (width(s) <= limit)
        return s;
    const QString ellipsis = QStringLiteral("...");
    const qsizetype n = s.size();
    for (qsizetype k = 2; k <= n; ++k) {
        const qsizetype kept = n - k;
        const QString candidate = middle ? s.left(kept / 2) + ellipsis + s.right(kept / 2) : s.left(kept) + ellipsis;
        if (width(candidate) < limit)
            return candidate;
    }
    return QString();
}

QString TruncString(const QString &s, int limit, bool middle, const QString &fontName, int fontSize)
{
    const QFontMetricsF metrics(fontNamed(fontName, fontSize));
    return TruncString(s, limit, middle, [&metrics](const QString &text) { return metrics.horizontalAdvance(text); });
}

} // namespace StringFunctions
