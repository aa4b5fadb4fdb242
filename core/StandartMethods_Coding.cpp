/*
 * Turns bytes into text as unsigned decimal numbers, each followed by a blank, and back again.
 * Decode gives up on the whole text at the first departure from that form.
 */
#include "StandartMethods.h"

namespace StandartMethods {

QString Code(const QByteArray &reference)
{
    QString coded;
    // Three digits and a blank are the most a byte can take.
    coded.reserve(reference.size() * 4);
    for (const char byte : reference) {
        coded += QString::number(quint8(byte));
        coded += QLatin1Char(' ');
    }
    return coded;
}

QByteArray Decode(const QString &coded)
{
    QByteArray reference;
    int value = 0;
    int digits = 0;
    for (const QChar c : coded) {
        if (c == QLatin1Char(' ')) {
            if (digits == 0)
                return {};
            reference.append(char(value));
            value = 0;
            digits = 0;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits < 3) {
            value = value * 10 + (c.unicode() - '0');
            ++digits;
        } else {
            return {};
        }
        // Three digits reach 999, so "256 " is refused here before the narrowing to char could
        // turn it into 0.
        if (value > 255)
            return {};
    }
    if (digits != 0)
        return {}; // no final blank
    return reference;
}

QString MakeBoolStr(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool MakeStrBool(const QString &text)
{
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

} // namespace StandartMethods
