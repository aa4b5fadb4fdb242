/*
 * Quotes words for a POSIX shell: it's becomes 'it'\''s', and an empty word becomes '' and so
 * still counts as an argument.
 */
#include "ShellWords.h"

namespace ShellWords {

QString quoted(const QString &word)
{
    QString text = word;
    text.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString joined(const QStringList &words)
{
    QStringList quotedWords;
    for (const QString &word : words)
        quotedWords.append(quoted(word));
    return quotedWords.join(QLatin1Char(' '));
}

} // namespace ShellWords
