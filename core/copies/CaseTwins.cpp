#include "CaseTwins.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

void collect(const QString &root, const QString &relative, qsizetype limit,
             QList<std::pair<QString, QString>> &twins)
{
    const QDir folder(relative.isEmpty() ? root : root + QLatin1Char('/') + relative);
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    const QString prefix = relative.isEmpty() ? QString() : relative + QLatin1Char('/');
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
            if (twins.size() >= limit)
                return;
        }
    }
}

} // namespace

namespace CaseTwins {

QList<std::pair<QString, QString>> below(const QString &root, qsizetype limit)
{
    QList<std::pair<QString, QString>> twins;
    if (QFileInfo(root).isDir() && limit > 0)
        collect(root, QString(), limit, twins);
    return twins;
}

} // namespace CaseTwins
