/*
 * Keeps computers' addresses in an XML file, which both remember() and lastAddress() read afresh.
 * Entries are found by case-folded name, while the name as it was given is stored beside the
 * address. The single instance serves as the sender of addressChanged().
 */
#include "KnownComputers.h"

#include "AppSupFold.h"
#include "DataFile.h"

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

namespace {

QString filePath()
{
    return AppSupFold() + QStringLiteral("/KnownComputers.xml");
}

// The addresses kept, by case-folded service name; a file that cannot be
// read keeps none.
QMap<QString, std::pair<QString, QString>> read()
{
    QMap<QString, std::pair<QString, QString>> computers;
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return computers;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        // Going on without skipping enters the root, so that the next start elements read are its
        // children.
        if (xml.name() == QLatin1String("KnownComputers"))
            continue;
        if (xml.name() == QLatin1String("Computer")) {
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            computers.insert(name.toCaseFolded(), {name, xml.attributes().value(QLatin1String("address")).toString()});
        }
        // Moves past this element's end tag; otherwise the next readNextStartElement() would stop
        // at that tag and end the loop after one computer.
        xml.skipCurrentElement();
    }
    return computers;
}

} // namespace

KnownComputers &KnownComputers::instance()
{
    static KnownComputers computers;
    return computers;
}

void KnownComputers::remember(const QString &serviceName, const QString &address)
{
    QMap<QString, std::pair<QString, QString>> computers = read();
    const QString key = serviceName.toCaseFolded();
    // Only the address is compared: the same address under another spelling of the name changes
    // nothing and emits nothing.
    if (computers.value(key).second == address)
        return;
    computers.insert(key, {serviceName, address});
    DataFile::writeXml(filePath(), [&computers](QXmlStreamWriter &xml) {
        xml.writeStartElement(QStringLiteral("KnownComputers"));
        // Iterating a QMap yields its values, so `name` is the spelling stored in the pair and not
        // the folded key.
        for (const auto &[name, kept] : std::as_const(computers)) {
            xml.writeStartElement(QStringLiteral("Computer"));
            DataFile::writeAttribute(xml, QStringLiteral("name"), name);
            DataFile::writeAttribute(xml, QStringLiteral("address"), kept);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
    // Emitted after the write because lastAddress() reads the file; a directly connected slot
    // would otherwise still see the former address.
    emit addressChanged(serviceName);
}

QString KnownComputers::lastAddress(const QString &serviceName)
{
    return read().value(serviceName.toCaseFolded()).second;
}
