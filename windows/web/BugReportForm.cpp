#include "BugReportForm.h"

#include <QList>

namespace {

// HTML form encoding of a field's bytes: letters, digits and "*-._" as they
// are, a blank as "+", every other byte as "%XX". QUrlQuery would force UTF-8.
QByteArray formEncoded(const QByteArray &bytes)
{
    QByteArray encoded = bytes.toPercentEncoding(QByteArrayLiteral(" *"), QByteArrayLiteral("~"));
    encoded.replace(' ', '+');
    return encoded;
}

// ISO-8859-1 bytes of the text, "?" for each character it lacks.
QByteArray latin1(const QString &text)
{
    QByteArray bytes;
    for (const char32_t c : text.toUcs4())
        bytes.append(c <= 0xFF ? char(c) : '?');
    return bytes;
}

} // namespace

QByteArray BugReportForm::encoded() const
{
    return QByteArrayLiteral("mail=") + formEncoded(mail.toUtf8()) + QByteArrayLiteral("&subject=")
        + formEncoded(subject.toUtf8()) + QByteArrayLiteral("&content=") + formEncoded(latin1(content));
}
