#pragma once

#include "FolderIdentity.h"

#include <QList>
#include <QString>

// Whether the folders of a copy overlap, so that a mirror would delete or nest
// what it copies. The interactive copies and the scheduled ones ask the same rule.
namespace CopyOverlap {

// The identities of a folder and of each folder above it, as far as they
// exist, the nearest first: the first is the folder's own when `exists`. Two
// paths that show one folder (a link, a bind mount) have the same lineage.
struct Lineage
{
    bool exists = false;
    QList<FolderIdentity> identities;
};

struct Item
{
    QString name;   // as the user knows it
    QString source; // absolute paths
    QString target;
    Lineage sourceLineage = {};
    Lineage targetLineage = {};
};

struct Copy
{
    QString home;            // this user's home folder
    QString destination;     // the destination folder, or the other account's home
    QString destinationName; // as the destination list shows it
    QList<Item> items;
    bool folder = false;     // the destination is a folder (not an account's home)
    Lineage homeLineage = {};
    Lineage destinationLineage = {};
};

// Why `copy` cannot run, one sentence per item in trouble, naming the items:
// the destination is the home folder or a folder above it; the destination
// lies inside a source; an item's source and target are the same folder or
// one lies inside the other; a source lies inside a destination folder, or
// inside another item's target, or that target inside it; a target leads
// outside the destination. Empty when none. A folder lies inside another when
// its path does ("/" between names, no "." or "..") or when the other's
// identity is in its lineage.
QString reason(const Copy &copy);

// The copy of the work list `names` and `paths` (display names, paths below
// the home folder) from `home` to `destination`: each target is the item's
// last name directly in the destination when `flat` (a destination folder),
// its whole path below the destination otherwise. The paths are those the
// file system reaches, symbolic links resolved as far as they exist, with
// their lineages.
Copy onDisk(const QString &home, const QString &destination, const QString &destinationName, bool flat,
            const QStringList &names, const QStringList &paths);

} // namespace CopyOverlap
