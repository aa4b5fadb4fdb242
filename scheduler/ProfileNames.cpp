#include "ProfileNames.h"

#include "ProfilesTable.h"

#include <QSet>

namespace ProfileNames {

bool taken(const QString &name, qsizetype except)
{
    for (qsizetype profile = 0; profile < StandartMethods::SaveNames.size(); ++profile) {
        if (profile != except && StandartMethods::SaveNames[profile].compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString firstFree(const QString &base)
{
    QSet<QString> names;
    for (const QString &name : std::as_const(StandartMethods::SaveNames))
        names.insert(name.toCaseFolded());
    QString name = base;
    for (int n = 1; names.contains(name.toCaseFolded()); ++n)
        name = base + QLatin1Char(' ') + QString::number(n);
    return name;
}

} // namespace ProfileNames
