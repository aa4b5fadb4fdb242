#pragma once

#include <QByteArray>
#include <QString>

// A saved reference of a folder: something that finds the folder again later.
// Here it is the UTF-8 bytes of the folder's absolute path.
namespace FolderReference {

QByteArray save(const QString &folderPath);
// The folder the reference was made from, or an empty text when it is gone.
QString resolve(const QByteArray &reference);

} // namespace FolderReference
