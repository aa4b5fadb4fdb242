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

// Writes an element holding `text`, or an attribute, so that the text reads
// back unchanged: a CR in element text is written as a character reference,
// and a character that XML cannot hold becomes U+FFFD.
void writeText(QXmlStreamWriter &xml, const QString &element, const QString &text);
void writeAttribute(QXmlStreamWriter &xml, const QString &name, const QString &value);
// Whether XML can hold every character of `text`, so that it reads back unchanged.
bool canHold(const QString &text);

// The root element of the data file at `path` when the file's first node is
// an element named `rootName` (letter case ignored); none otherwise. A file
// that cannot be read or fails to parse is moved aside and reported through
// `log`, so that the next save does not replace it.
std::optional<XmlElement> readRoot(const QString &path, QStringView rootName,
                                   const std::function<void(const QString &)> &log);

// Renames `path` to "<path>.bad", replacing an older one; gives the new name,
// or an empty text when the file could not be renamed.
QString moveAside(const QString &path);

} // namespace DataFile
