/*
 * Turns names into NUL-ended rsync filter rules and stores them in a temporary file for rsync to
 * read.
 */
#include "DeletionRules.h"

#include <QFile>
#include <QTemporaryFile>

#include <algorithm>

namespace {

bool isWildcard(QChar c)
{
    return c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[');
}

} // namespace

namespace DeletionRules {

QString pattern(const QString &name)
{
    // rsync reads a backslash as an escape only in a pattern with a wildcard.
    if (std::none_of(name.cbegin(), name.cend(), isWildcard))
        return QLatin1Char('/') + name;
    QString escaped = QStringLiteral("/");
    escaped.reserve(2 * name.size() + 1);
    for (const QChar c : name) {
        // With a wildcard present, a*b\c becomes /a\*b\\c; b\c has none and was already returned
        // as /b\c.
        if (isWildcard(c) || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

QByteArray text(const QStringList &names)
{
    QByteArray rules;
    for (const QString &name : names)
        rules += "risk " + QFile::encodeName(pattern(name)) + '\0';
    // rsync acts on the first rule that matches, so the catch-all must come after the listed
    // names.
    return rules + "protect *" + '\0';
}

bool write(QTemporaryFile &file, const QStringList &names)
{
    const QByteArray rules = text(names);
    // Without the flush, buffered rules might not be in the file yet when rsync opens it by name.
    return file.open() && file.write(rules) == rules.size() && file.flush();
}

} // namespace DeletionRules
