#pragma once

#include <QString>

#include <functional>

class QXmlStreamWriter;

// The program's XML data files: written whole and replaced atomically, and set
// aside when they fail to parse.
namespace DataFile {

// Writes the document that `body` produces (declaration included) to `path`
// through an atomic replace; false when the file could not be written.
bool writeXml(const QString &path, const std::function<void(QXmlStreamWriter &)> &body);

// Renames `path` to "<path>.bad", replacing an older one; gives the new name.
QString moveAside(const QString &path);

} // namespace DataFile
