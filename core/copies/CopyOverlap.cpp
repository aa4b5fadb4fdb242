#include "CopyOverlap.h"

#include "StandartMethods.h"
#include "Strings.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// `path` is `folder` or lies inside it.
bool within(const QString &path, const QString &folder)
{
    if (folder == QLatin1String("/"))
        return true;
    return path == folder || (path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/'));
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

} // namespace

namespace CopyOverlap {

QString reason(const Copy &copy)
{
    if (within(copy.home, copy.destination))
        return Strings::DestinationHoldsHomeStr().arg(copy.destinationName);
    QStringList sentences;
    for (const Item &item : copy.items) {
        if (within(copy.destination, item.source))
            sentences.append(Strings::DestinationInSourceStr().arg(copy.destinationName, item.name));
        else if (within(item.source, item.target) || within(item.target, item.source))
            sentences.append(Strings::SourceIsItsCopyStr().arg(item.name));
    }
    return sentences.join(QLatin1Char(' '));
}

Copy onDisk(const QString &home, const QString &destination, const QString &destinationName, bool flat,
            const QStringList &names, const QStringList &paths)
{
    Copy copy{resolved(home), resolved(destination), destinationName, {}};
    for (qsizetype k = 0; k < paths.size(); ++k) {
        copy.items.append({names.value(k), resolved(StandartMethods::AddFinFileAutoSave(home, paths[k], false)),
                           resolved(StandartMethods::AddFinFileAutoSave(destination, paths[k], flat))});
    }
    return copy;
}

} // namespace CopyOverlap
