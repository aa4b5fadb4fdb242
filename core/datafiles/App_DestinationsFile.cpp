// "Destinations.xml": the destination folders and the typed-in computer addresses.

#include "App.h"

#include "AppSupFold.h"
#include "ApplicationInfo.h"
#include "DataFile.h"
#include "XmlTree.h"

#include <QDir>
#include <QXmlStreamWriter>

namespace {

QString destinationsPath()
{
    return AppSupFold() + QStringLiteral("/Destinations.xml");
}

} // namespace

void App::ReadDests()
{
    QDir().mkpath(AppSupFold());
    const std::optional<XmlElement> root = readDataFile(destinationsPath(), u"Brivel-Destinations");
    if (!root)
        return;

    for (const XmlElement row : root->children()) {
        if (row.is(u"Folder")) {
            // A folder row needs both its name and its reference, so the two
            // columns stay of equal length.
            const std::optional<XmlElement> name = row.child(u"DestFoldersNames");
            const std::optional<XmlElement> reference = row.child(u"DestFoldersPaths");
            if (!name || !reference) {
                keepBeforeReplacing(destinationsPath());
                continue;
            }
            DestFoldersNames.append(name->text());
            DestFoldersPaths.append(reference->text());
        } else if (row.is(u"IP")) {
            for (const XmlElement address : row.children()) {
                if (address.is(u"Address"))
                    IPs.append(address.text());
            }
        }
    }
}

void App::WriteDests()
{
    writeDataFile(destinationsPath(), [this](QXmlStreamWriter &xml) {
        xml.writeStartElement(QStringLiteral("Brivel-Destinations"));
        xml.writeAttribute(QStringLiteral("version"), ApplicationInfo::longVersion());
        for (qsizetype i = 0; i < DestFoldersNames.size(); ++i) {
            if (DestFoldersNames[i].isEmpty() || DestFoldersPaths.value(i).isEmpty())
                continue;
            xml.writeStartElement(QStringLiteral("Folder"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(i));
            DataFile::writeText(xml, QStringLiteral("DestFoldersNames"), DestFoldersNames[i]);
            DataFile::writeText(xml, QStringLiteral("DestFoldersPaths"), DestFoldersPaths[i]);
            xml.writeEndElement();
        }
        for (qsizetype i = 0; i < IPs.size(); ++i) {
            if (IPs[i].isEmpty())
                continue;
            xml.writeStartElement(QStringLiteral("IP"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(i));
            DataFile::writeText(xml, QStringLiteral("Address"), IPs[i]);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
}
