#include "CopyOverlap.h"

#include "StandartMethods.h"
#include "Strings.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

using CopyOverlap::Lineage;

// A path with its lineage.
struct Place
{
    const QString &path;
    const Lineage &lineage;
};

// `path` is `folder` or lies inside it, by their paths.
bool withinPath(const QString &path, const QString &folder)
{
    if (folder == QLatin1String("/"))
        return true;
    return path == folder || (path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/'));
}

// `place` is `folder` or lies inside it, by path or by identity.
bool within(const Place &place, const Place &folder)
{
    return withinPath(place.path, folder.path)
        || (folder.lineage.exists && place.lineage.identities.contains(folder.lineage.identities.first()));
}

bool overlap(const Place &a, const Place &b)
{
    return within(a, b) || within(b, a);
}

// The path as the file system reaches it: its longest existing start with
// its symbolic links resolved, then the names below that do not exist yet.
QString resolved(const QString &path)
{
    QString existing = QDir::cleanPath(path);
    QStringList missing;
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
        missing.prepend(QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    QString real = QFileInfo(existing).canonicalFilePath();
    for (const QString &name : missing)
        real += (real.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + name;
    return real;
}

Lineage lineageOf(const QString &path)
{
    Lineage lineage;
    for (QString folder = path;; folder = QFileInfo(folder).path()) {
        if (const std::optional<FolderIdentity> identity = FolderIdentity::of(folder)) {
            lineage.exists = lineage.exists || (lineage.identities.isEmpty() && folder == path);
            lineage.identities.append(*identity);
        }
        if (folder == QLatin1String("/") || folder.isEmpty() || folder == QLatin1String("."))
            return lineage;
    }
}

// Why `item` cannot be copied with the others of `copy`; empty when it can.
QString trouble(const CopyOverlap::Copy &copy, qsizetype k)
{
    const CopyOverlap::Item &item = copy.items[k];
    const Place destination{copy.destination, copy.destinationLineage};
    const Place source{item.source, item.sourceLineage};
    const Place target{item.target, item.targetLineage};
    if (within(destination, source))
        return Strings::DestinationInSourceStr().arg(copy.destinationName, item.name);
    if (overlap(source, target))
        return Strings::SourceIsItsCopyStr().arg(item.name);
    if (copy.folder && within(source, destination))
        return Strings::SourceInDestinationStr().arg(item.name, copy.destinationName);
    for (const CopyOverlap::Item &other : copy.items) {
        if (&other != &item && overlap(source, Place{other.target, other.targetLineage}))
            return Strings::SourceInCopyStr().arg(item.name, other.name);
    }
    // A link on the way leads the mirror to another folder.
    if (!withinPath(item.target, copy.destination))
        return Strings::CopyLeadsOutsideStr().arg(item.name, copy.destinationName);
    return {};
}

} // namespace

namespace CopyOverlap {

QString reason(const Copy &copy)
{
    if (within(Place{copy.home, copy.homeLineage}, Place{copy.destination, copy.destinationLineage}))
        return Strings::DestinationHoldsHomeStr().arg(copy.destinationName);
    QStringList sentences;
    for (qsizetype k = 0; k < copy.items.size(); ++k) {
        if (const QString sentence = trouble(copy, k); !sentence.isEmpty())
            sentences.append(sentence);
    }
    return sentences.join(QLatin1Char(' '));
}

Copy onDisk(const QString &home, const QString &destination, const QString &destinationName, bool flat,
            const QStringList &names, const QStringList &paths)
{
    Copy copy{resolved(home), resolved(destination), destinationName, {}, flat};
    copy.homeLineage = lineageOf(copy.home);
    copy.destinationLineage = lineageOf(copy.destination);
    for (qsizetype k = 0; k < paths.size(); ++k) {
        Item item{names.value(k), resolved(StandartMethods::AddFinFileAutoSave(home, paths[k], false)),
                  resolved(StandartMethods::AddFinFileAutoSave(destination, paths[k], flat))};
        item.sourceLineage = lineageOf(item.source);
        item.targetLineage = lineageOf(item.target);
        copy.items.append(item);
    }
    return copy;
}

} // namespace CopyOverlap
