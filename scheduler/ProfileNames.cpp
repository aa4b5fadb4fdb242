#include "ProfileNames.h"

#include "ProfilesTable.h"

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
    QString name = base;
    for (int n = 1; taken(name); ++n)
        name = base + QLatin1Char(' ') + QString::number(n);
    return name;
}

} // namespace ProfileNames
