/*
 * Replaces XML files whole and sets aside those that must be kept. writeXml() hands its caller's
 * `body` a stream writer over a QSaveFile, and writeText() and writeAttribute() put text into that
 * writer with unfit characters replaced. canHold() applies the same character test without
 * writing, and moveAside() and copyAside() share one search for a free name.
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
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString xmlSafe(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    // toUcs4() joins a surrogate pair into one value, so a character above U+FFFF is tested whole
    // instead of being replaced by halves.
    for (const char32_t c : text.toUcs4())
        safe += isXmlCharacter(c) ? QString::fromUcs4(&c, 1) : QString(QChar::ReplacementCharacter);
    return safe;
}

// The first of "<path>.bad", "<path>.bad.2", ... that names nothing yet. Qt's
// rename and copy never replace what a name holds, so an earlier copy stays.
QString freeAsideName(const QString &path)
{
    QString aside = path + QStringLiteral(".bad");
    // exists() follows a link and reports a dangling one as missing; isSymLink() catches it, since
    // the name is taken all the same.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".bad.") + QString::number(n);
    return aside;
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
    // "a", CR, "b" is written as "a", a reference to character 13, and "b"; text without a CR
    // stays one piece.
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

std::optional<QString> writeXml(const QString &path, const std::function<void(QXmlStreamWriter &)> &body)
{
    // QSaveFile creates no folders, so a missing one has to be made before open().
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    body(writer);
    writer.writeEndDocument();
    // An unfinished file is never committed: the old one stays.
    if (writer.hasError() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

QString moveAside(const QString &path)
{
    const QString aside = freeAsideName(path);
    return QFile::rename(path, aside) ? aside : QString();
}

QString copyAside(const QString &path)
{
    const QString aside = freeAsideName(path);
    return QFile::copy(path, aside) ? aside : QString();
}

} // namespace DataFile
