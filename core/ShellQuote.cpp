/*
 * Quotes a word only when needed and joins quoted words with blanks into a command line.
 */
#include "ShellQuote.h"

#include <algorithm>

namespace {

// ASCII only: an accented letter merely causes quoting.
bool isPlain(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringView(u"_@%+=:,./-").contains(c);
}

} // namespace

namespace ShellQuote {

QString word(const QString &text)
{
    // Empty text must become '' or the shell would drop the argument.
    if (!text.isEmpty() && std::all_of(text.begin(), text.end(), isPlain))
        return text;
    QString quoted = text;
    // A single-quoted string cannot contain a quote, so it is closed, an escaped quote added and
    // reopened: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString commandLine(const QString &program, const QStringList &arguments)
{
    QString line = word(program);
    for (const QString &argument : arguments)
        line += QLatin1Char(' ') + word(argument);
    return line;
}

} // namespace ShellQuote
