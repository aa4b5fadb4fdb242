/*
 * Writes words for a POSIX shell: quoted() and quotedWords() put single quotes round any text,
 * while word() and commandLine() leave harmless words bare.
 */
#include "ShellQuote.h"

#include <algorithm>

namespace {

bool isPlain(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringView(u"_@%+=:,./-").contains(c);
}

} // namespace

namespace ShellQuote {

QString quoted(const QString &text)
{
    QString inside = text;
    // Nothing can be escaped inside single quotes, so each quote closes the quoting, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    inside.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + inside + QLatin1Char('\'');
}

QString quotedWords(const QStringList &words)
{
    QStringList line;
    for (const QString &word : words)
        line.append(quoted(word));
    return line.join(QLatin1Char(' '));
}

QString word(const QString &text)
{
    // An empty word needs the quotes, as it would vanish from the line without them.
    if (!text.isEmpty() && std::all_of(text.begin(), text.end(), isPlain))
        return text;
    return quoted(text);
}

QString commandLine(const QString &program, const QStringList &arguments)
{
    QString line = word(program);
    for (const QString &argument : arguments)
        line += QLatin1Char(' ') + word(argument);
    return line;
}

} // namespace ShellQuote
