#include "DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace DataFile {

bool writeXml(const QString &path, const std::function<void(QXmlStreamWriter &)> &body)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    body(writer);
    writer.writeEndDocument();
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
        log(QStringLiteral("Cannot read ") + path);
        return std::nullopt;
    case XmlDocument::Status::Malformed:
        log(QFileInfo(path).fileName() + QStringLiteral(" unreadable, moved to ") + moveAside(path));
        return std::nullopt;
    case XmlDocument::Status::Parsed:
        break;
    }
    if (!document.root || !document.root->is(rootName))
        return std::nullopt;
    return std::move(document.root);
}

QString moveAside(const QString &path)
{
    const QString aside = path + QStringLiteral(".bad");
    QFile::remove(aside);
    QFile::rename(path, aside);
    return aside;
}

} // namespace DataFile
