#include "ProfileNames.h"

#include "ListedName.h"
#include "ProfilesTable.h"

namespace ProfileNames {

bool taken(const QString &name, qsizetype except)
{
    return ListedName::taken(StandartMethods::SaveNames, name, except);
}

QString firstFree(const QString &base)
{
    QString name = base;
    for (int n = 1; taken(name); ++n)
        name = base + QLatin1Char(' ') + QString::number(n);
    return name;
}

} // namespace ProfileNames
