/*
 * Keeps the disk of each destination folder in an XML file that is read again at each call, with
 * nothing held in memory in between. of() looks a folder up in the map that readAll() builds, and
 * rememberedOrNow() falls back to examining the folder itself. remember() changes one entry of
 * that map and writes the whole map back through DataFile::writeXml().
 */
#include "DestinationDisks.h"

#include "AppSupFold.h"
#include "DataFile.h"
#include "XmlTree.h"

#include <QMap>
#include <QXmlStreamWriter>

namespace {

QString disksPath()
{
    return AppSupFold() + QStringLiteral("/DestinationDisks.xml");
}

bool flag(const XmlElement &element, QStringView name)
{
    // A missing attribute reads as empty text and so counts as false, as does any value but "1",
    // "true" included.
    return element.attribute(name) == QLatin1String("1");
}

QString flagText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Every folder's disk; an unreadable file remembers nothing, and the next
// successful copy writes it anew.
QMap<QString, DestinationDisks::Disk> readAll()
{
    QMap<QString, DestinationDisks::Disk> disks;
    const XmlDocument document = XmlDocument::read(disksPath());
    // A parsed document can still lack a root: XmlDocument::read() sets none when a comment or
    // processing instruction comes before it.
    if (document.status != XmlDocument::Status::Parsed || !document.root
        || !document.root->is(u"Brivel-DestinationDisks"))
        return disks;
    for (const XmlElement row : document.root->children()) {
        if (!row.is(u"Disk") || row.attribute(u"folder").isEmpty() || row.attribute(u"identity").isEmpty())
            continue;
        // Of two rows for the same folder the later one wins, since insert() replaces the earlier.
        disks.insert(row.attribute(u"folder"),
                     {{row.attribute(u"identity"), row.attribute(u"name")},
                      {flag(row, u"foldsCase"), flag(row, u"keepsModes"), flag(row, u"coarseTimes")}});
    }
    return disks;
}

} // namespace

namespace DestinationDisks {

std::optional<Disk> of(const QString &folder)
{
    const QMap<QString, Disk> disks = readAll();
    const auto found = disks.constFind(folder);
    return found == disks.cend() ? std::nullopt : std::optional<Disk>(*found);
}

std::optional<Disk> rememberedOrNow(const QString &folder)
{
    if (std::optional<Disk> remembered = of(folder))
        return remembered;
    // Reached only when nothing is remembered. The result is not stored, so later calls examine
    // the folder again until remember() is called for it.
    const std::optional<DiskIdentity> now = DiskIdentity::of(folder);
    if (!now)
        return std::nullopt;
    return Disk{*now, FileSystemHabits::probe(folder)};
}

std::optional<QString> remember(const QString &folder, const Disk &disk)
{
    // The write below replaces the whole file, so the other folders' rows must be read first or
    // they would be lost.
    QMap<QString, Disk> disks = readAll();
    disks.insert(folder, disk);
    return DataFile::writeXml(disksPath(), [&disks](QXmlStreamWriter &xml) {
        xml.writeStartElement(QStringLiteral("Brivel-DestinationDisks"));
        for (auto row = disks.cbegin(); row != disks.cend(); ++row) {
            xml.writeStartElement(QStringLiteral("Disk"));
            DataFile::writeAttribute(xml, QStringLiteral("folder"), row.key());
            DataFile::writeAttribute(xml, QStringLiteral("identity"), row->disk.identity);
            DataFile::writeAttribute(xml, QStringLiteral("name"), row->disk.name);
            xml.writeAttribute(QStringLiteral("foldsCase"), flagText(row->habits.foldsCase));
            xml.writeAttribute(QStringLiteral("keepsModes"), flagText(row->habits.keepsModes));
            xml.writeAttribute(QStringLiteral("coarseTimes"), flagText(row->habits.coarseTimes));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
}

} // namespace DestinationDisks
