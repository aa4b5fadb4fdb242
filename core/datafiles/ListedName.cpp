/*
 * Decides which texts can serve as names and finds names that do not clash, with firstFree()
 * trying candidates against taken() until one is free.
 */
#include "ListedName.h"

#include "DataFile.h"

#include <QDir>
#include <QFileInfo>

namespace ListedName {

std::optional<QString> refusal(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            return QStringLiteral("holds a \"\\\"");
        // Tabs and line breaks are refused here, since canHold() below would let them through.
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("holds a control character");
    }
    // Written to a data file, such a character would come back as another.
    if (!DataFile::canHold(text))
        return QStringLiteral("holds a character that a data file cannot keep");
    return std::nullopt;
}

QString folderName(const QString &path)
{
    // Cleaning drops a trailing "/", after which fileName() would be empty: "/a/b/" gives "b", and
    // "/" stays "/".
    const QString clean = QDir::cleanPath(path);
    const QString name = QFileInfo(clean).fileName();
    return name.isEmpty() ? clean : name;
}

bool taken(const QStringList &names, const QString &name, qsizetype except)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i != except && names[i].compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString firstFree(const QStringList &names, const QString &base)
{
    QString name = base;
    // With "Mail" and "mail 2" in the list, the base "Mail" gives "Mail 3".
    for (int n = 2; taken(names, name); ++n)
        name = base + QLatin1Char(' ') + QString::number(n);
    return name;
}

} // namespace ListedName
