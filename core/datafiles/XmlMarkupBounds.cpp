#include "XmlMarkupBounds.h"

namespace {

// Past the first `end` from `from` on; the end of the bytes when there is none.
qsizetype past(QByteArrayView bytes, qsizetype from, QByteArrayView end)
{
    const qsizetype found = bytes.indexOf(end, from);
    return found < 0 ? bytes.size() : found + end.size();
}

} // namespace

QString markupBeyondBounds(QByteArrayView bytes, int maximumAttributes)
{
    // Markup is read byte by byte, which holds for the encodings that keep
    // ASCII as it is. In those XML never holds a zero byte; the others do.
    if (bytes.contains('\0'))
        return QStringLiteral("it holds a zero byte");
    for (qsizetype at = bytes.indexOf('<'); at >= 0; at = bytes.indexOf('<', at)) {
        const QByteArrayView markup = bytes.sliced(at);
        if (markup.startsWith("<!--")) {
            at = past(bytes, at + 4, "-->");
        } else if (markup.startsWith("<?")) {
            at = past(bytes, at + 2, "?>");
        } else if (markup.startsWith("<![CDATA[")) {
            at = past(bytes, at + 9, "]]>");
        } else {
            // A tag, or the document type, up to its ">" outside quoted
            // values: each "=" there begins an attribute's value, and a "["
            // of the document type its declarations.
            const bool documentType = markup.startsWith("<!");
            int attributes = 0;
            char quote = 0;
            for (++at; at < bytes.size(); ++at) {
                const char c = bytes[at];
                if (quote != 0) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                } else if (c == '=' && ++attributes > maximumAttributes) {
                    return QStringLiteral("an element holds more than %1 attributes").arg(maximumAttributes);
                } else if (c == '[' && documentType) {
                    return QStringLiteral("its document type holds declarations");
                }
            }
        }
    }
    return {};
}
