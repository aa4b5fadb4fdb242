/*
 * Walks folder trees and pairs up names that become equal once their case is folded. One walk
 * compares the entries of each folder among themselves, the other compares a copy's entries with
 * those of its source. Both finish a folder before going down into its subfolders and append to
 * one list handed through the recursion, whose size also tells them when to stop.
 */
#include "CaseTwins.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

QFileInfoList entriesOf(const QString &folder)
{
    // System adds broken links and special files to the listing, which occupy a name like any
    // other entry.
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                      QDir::Name);
}

QString pathBelow(const QString &root, const QString &relative)
{
    return relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
}

void collect(const QString &root, const QString &relative, qsizetype limit,
             QList<std::pair<QString, QString>> &twins)
{
    const QFileInfoList entries = entriesOf(pathBelow(root, relative));
    const QString prefix = relative.isEmpty() ? QString() : relative + QLatin1Char('/');
    // Keeps the first name seen for each folded form, and later ones pair with that one: three
    // names listed as AB, Ab, ab give (AB, Ab) and (AB, ab), but not (Ab, ab).
    QHash<QString, QString> nameOfFolded;
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        const QString folded = name.toCaseFolded();
        const auto earlier = nameOfFolded.constFind(folded);
        if (earlier != nameOfFolded.cend()) {
            twins.append({prefix + *earlier, prefix + name});
            if (twins.size() >= limit)
                return;
        } else {
            nameOfFolded.insert(folded, name);
        }
    }
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            collect(root, prefix + entry.fileName(), limit, twins);
            // The recursion returns nothing, so the full list is what makes each level above stop
            // as well.
            if (twins.size() >= limit)
                return;
        }
    }
}

void collectRenamed(const QString &source, const QString &copy, const QString &relative, qsizetype limit,
                    QList<std::pair<QString, QString>> &renamed)
{
    const QFileInfoList entries = entriesOf(pathBelow(source, relative));
    const QString prefix = relative.isEmpty() ? QString() : relative + QLatin1Char('/');
    QSet<QString> inSource;
    QHash<QString, QString> nameOfFolded;
    for (const QFileInfo &entry : entries) {
        inSource.insert(entry.fileName());
        // If the source itself holds twins, the one listed later replaces the earlier here, so a
        // renamed entry is reported beside the later one.
        nameOfFolded.insert(entry.fileName().toCaseFolded(), entry.fileName());
    }
    QSet<QString> inCopy;
    for (const QFileInfo &entry : entriesOf(pathBelow(copy, relative))) {
        const QString name = entry.fileName();
        inCopy.insert(name);
        const auto twin = nameOfFolded.constFind(name.toCaseFolded());
        // A name that the source holds exactly is not renamed, even if it has a twin there: with
        // "a" and "A" in the source and "a" in the copy, nothing is reported.
        if (!inSource.contains(name) && twin != nameOfFolded.cend()) {
            renamed.append({prefix + *twin, prefix + name});
            if (renamed.size() >= limit)
                return;
        }
    }
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink() && inCopy.contains(entry.fileName())) {
            collectRenamed(source, copy, prefix + entry.fileName(), limit, renamed);
            if (renamed.size() >= limit)
                return;
        }
    }
}

} // namespace

namespace CaseTwins {

QList<std::pair<QString, QString>> below(const QString &root, qsizetype limit)
{
    QList<std::pair<QString, QString>> twins;
    // The walk compares the size with the limit only after appending, so a limit of zero has to be
    // turned away here or one pair would still get in.
    if (QFileInfo(root).isDir() && limit > 0)
        collect(root, QString(), limit, twins);
    return twins;
}

QList<std::pair<QString, QString>> renamed(const QString &source, const QString &copy, qsizetype limit)
{
    QList<std::pair<QString, QString>> pairs;
    if (QFileInfo(source).isDir() && QFileInfo(copy).isDir() && limit > 0)
        collectRenamed(source, copy, QString(), limit, pairs);
    return pairs;
}

} // namespace CaseTwins
