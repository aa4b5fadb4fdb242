/*
 * Saves a folder as its cleaned absolute path in UTF-8 and gives that path back only while a
 * folder stands there.
 */
#include "FolderReference.h"

#include <QDir>
#include <QFileInfo>

namespace FolderReference {

QByteArray save(const QString &folderPath)
{
    return QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath()).toUtf8();
}

QString resolve(const QByteArray &reference)
{
    if (reference.isEmpty())
        return {};
    const QString path = QString::fromUtf8(reference);
    if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isDir())
        return {};
    return path;
}

} // namespace FolderReference
