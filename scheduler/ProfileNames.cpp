/*
 * Both functions only read the shared SaveNames list and reserve nothing, so a name found free is
 * taken only once the caller stores it.
 */
#include "ProfileNames.h"

#include "ListedName.h"
#include "ProfilesTable.h"

#include <QSet>

namespace ProfileNames {

bool taken(const QString &name, qsizetype except)
{
    return ListedName::taken(StandartMethods::SaveNames, name, except);
}

QString firstFree(const QString &base)
{
    QSet<QString> names;
    for (const QString &name : std::as_const(StandartMethods::SaveNames))
        names.insert(name.toCaseFolded());
    QString name = base;
    // With "Mail" and "mail 1" in the list, "Mail" becomes "Mail 2".
    for (int n = 1; names.contains(name.toCaseFolded()); ++n)
        name = base + QLatin1Char(' ') + QString::number(n);
    return name;
}

} // namespace ProfileNames
