#pragma once

#include <QList>
#include <QString>

// Whether the folders of a copy overlap, so that a mirror would delete or nest
// what it copies. The interactive copies and the scheduled ones ask the same rule.
namespace CopyOverlap {

struct Item
{
    QString name;   // as the user knows it
    QString source; // absolute paths
    QString target;
};

struct Copy
{
    QString home;            // this user's home folder
    QString destination;     // the destination folder, or the other account's home
    QString destinationName; // as the destination list shows it
    QList<Item> items;
};

// Why `copy` cannot run, one sentence per problem, naming the items: the
// destination is the home folder or a folder above it; the destination lies
// inside a source; an item's source and target are the same folder or one
// lies inside the other. Empty when none. Works on the paths alone, compared
// as they are written ("/" between names, no "." or "..").
QString reason(const Copy &copy);

// The copy of the work list `names` and `paths` (display names, paths below
// the home folder) from `home` to `destination`: each target is the item's
// last name directly in the destination when `flat`, its whole path below the
// destination otherwise. The paths are those the file system reaches, symbolic
// links resolved as far as they exist.
Copy onDisk(const QString &home, const QString &destination, const QString &destinationName, bool flat,
            const QStringList &names, const QStringList &paths);

} // namespace CopyOverlap
