#pragma once

#include <QString>

#include <functional>
#include <optional>

class QXmlStreamWriter;

// The program's XML data files: written whole and replaced atomically, and
// kept aside under a name of their own when the program cannot keep them.
namespace DataFile {

// Writes the document that `body` produces (declaration included) to `path`
// through an atomic replace; the reason when the file could not be written.
std::optional<QString> writeXml(const QString &path, const std::function<void(QXmlStreamWriter &)> &body);

// Writes an element holding `text`, or an attribute, so that the text reads
// back unchanged: a CR in element text is written as a character reference,
// and a character that XML cannot hold becomes U+FFFD.
void writeText(QXmlStreamWriter &xml, const QString &element, const QString &text);
void writeAttribute(QXmlStreamWriter &xml, const QString &name, const QString &value);
// Whether XML can hold every character of `text`, so that it reads back unchanged.
bool canHold(const QString &text);

// Keeps the file at `path` beside it under the first free name of
// "<path>.bad", "<path>.bad.2", "<path>.bad.3", ...: moveAside() renames it,
// copyAside() copies it. Each gives the name used, or an empty text when the
// file could not be kept.
QString moveAside(const QString &path);
QString copyAside(const QString &path);

} // namespace DataFile
