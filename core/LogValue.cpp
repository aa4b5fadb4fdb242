/*
 * Builds the shown text one UTF-16 unit at a time, copying or escaping each.
 */
#include "LogValue.h"

QString logValue(const QString &value)
{
    QString shown;
    shown.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\r':
            shown += QLatin1String("\\r");
            break;
        case '\n':
            shown += QLatin1String("\\n");
            break;
        case '\t':
            shown += QLatin1String("\\t");
            break;
        default:
            // The two Unicode separators are not control characters and need their own test. Two
            // digits are a minimum: 0x1B gives "\x1b", U+2028 gives "\x2028".
            if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator)
                shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                shown += c;
        }
    }
    return shown;
}
