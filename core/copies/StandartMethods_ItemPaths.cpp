/*
 * Places an item's path under a base folder, either whole or by its last name alone, for a path
 * handed in or looked up by its index in F_Princ().TmpPath().
 */
#include "StandartMethods.h"

#include "MainWindowServices.h"

#include <stdexcept>

namespace {

QString mirrored(const QString &base, const QString &path)
{
    QString item = base;
    for (const QString &name : path.split(QLatin1Char('/')))
        item += QLatin1Char('/') + name;
    return item;
}

// With the base "/Volumes/Disk", "Library/Mail" gives "/Volumes/Disk/Mail".
QString flat(const QString &base, const QString &path)
{
    return base + QLatin1Char('/') + path.section(QLatin1Char('/'), -1);
}

QString workListEntry(qint32 index)
{
    const QStringList paths = F_Princ().TmpPath();
    // at() requires an index within the list, so one outside it has to throw here first.
    if (index < 0 || index >= paths.size())
        throw std::out_of_range("copy work list index");
    return paths.at(index);
}

} // namespace

namespace StandartMethods {

QString AddFinFile(const QString &base, qint32 index, bool)
{
    return mirrored(base, workListEntry(index));
}

QString AddFinFileLocal(const QString &base, qint32 index, bool)
{
    return flat(base, workListEntry(index));
}

QString AddFinFileAutoSave(const QString &base, const QString &path, bool isFlat)
{
    return isFlat ? flat(base, path) : mirrored(base, path);
}

} // namespace StandartMethods
