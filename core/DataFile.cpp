/*
 * Reads and writes XML data files so that a failed save leaves the old file in place and an
 * unparsable one is kept. writeXml runs the caller's body over a temporary file, where writeText
 * and writeAttribute replace characters XML cannot hold. readRoot turns the parse status into a
 * root element or nothing, calling moveAside before it logs a bad file. canHold and the two text
 * writers share one character test, isXmlCharacter.
 */
#include "DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

bool isXmlCharacter(char32_t c)
{
    // The gaps are the other control characters, the surrogates D800 to DFFF, and FFFE and FFFF.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString xmlSafe(const QString &text)
{
    // Works on whole code points: U+1F600 is two surrogates in a QString, and tested one by one
    // both would be replaced.
    QString safe;
    safe.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        safe += isXmlCharacter(c) ? QString::fromUcs4(&c, 1) : QString(QChar::ReplacementCharacter);
    return safe;
}

} // namespace

namespace DataFile {

bool canHold(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), isXmlCharacter);
}

void writeText(QXmlStreamWriter &xml, const QString &element, const QString &text)
{
    xml.writeStartElement(element);
    // "a\r\nb" splits into "a" and "\nb", with one reference written between them; text without a
    // CR stays one piece.
    const QStringList lines = xmlSafe(text).split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            xml.writeEntityReference(QStringLiteral("#13")); // a raw CR would read back as LF
        xml.writeCharacters(lines[i]);
    }
    xml.writeEndElement();
}

void writeAttribute(QXmlStreamWriter &xml, const QString &name, const QString &value)
{
    xml.writeAttribute(name, xmlSafe(value));
}

bool writeXml(const QString &path, const std::function<void(QXmlStreamWriter &)> &body)
{
    // QSaveFile does not create folders, so a first save would fail at open without this.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    body(writer);
    writer.writeEndDocument();
    // When the writer has an error, commit is skipped and the temporary file is discarded with
    // `file`.
    return !writer.hasError() && file.commit();
}

std::optional<XmlElement> readRoot(const QString &path, QStringView rootName,
                                   const std::function<void(const QString &)> &log)
{
    XmlDocument document = readXmlDocument(path);
    switch (document.status) {
    case XmlDocument::Status::Missing:
        return std::nullopt;
    case XmlDocument::Status::Unreadable:
    case XmlDocument::Status::Malformed: {
        const QString aside = moveAside(path);
        const QString problem = document.status == XmlDocument::Status::Malformed
            ? QStringLiteral(" unreadable") : QStringLiteral(" cannot be read");
        log(QFileInfo(path).fileName() + problem
            + (aside.isEmpty() ? QStringLiteral(", and it could not be moved aside")
                               : QStringLiteral(", moved to ") + aside));
        return std::nullopt;
    }
    case XmlDocument::Status::Parsed:
        break;
    }
    // A well-formed file with another root is neither moved nor logged.
    if (!document.root || !document.root->is(rootName))
        return std::nullopt;
    return std::move(document.root);
}

QString moveAside(const QString &path)
{
    const QString aside = path + QStringLiteral(".bad");
    // QFile::rename refuses to overwrite, so an older ".bad" file has to go first.
    QFile::remove(aside);
    return QFile::rename(path, aside) ? aside : QString();
}

} // namespace DataFile
