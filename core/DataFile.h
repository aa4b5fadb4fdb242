#pragma once

#include "XmlTree.h"

#include <QString>

#include <functional>
#include <optional>

class QXmlStreamWriter;

// The program's XML data files: written whole and replaced atomically, and set
// aside when they fail to parse.
namespace DataFile {

// Writes the document that `body` produces (declaration included) to `path`
// through an atomic replace; false when the file could not be written.
bool writeXml(const QString &path, const std::function<void(QXmlStreamWriter &)> &body);

// The root element of the data file at `path` when the file's first node is
// an element named `rootName` (letter case ignored); none otherwise. A file
// that fails to parse is moved aside; that, and a file that cannot be read,
// is reported through `log`.
std::optional<XmlElement> readRoot(const QString &path, QStringView rootName,
                                   const std::function<void(const QString &)> &log);

// Renames `path` to "<path>.bad", replacing an older one; gives the new name.
QString moveAside(const QString &path);

} // namespace DataFile
