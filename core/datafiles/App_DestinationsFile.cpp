// "Destinations.xml": the destination folders and the typed-in computer addresses.

#include "App.h"

#include "AppSupFold.h"
#include "ApplicationInfo.h"
#include "DataFile.h"
#include "FolderReference.h"
#include "LeftOutRows.h"
#include "ListedName.h"
#include "LogValue.h"
#include "StandartMethods.h"
#include "XmlTree.h"

#include <QDir>
#include <QXmlStreamWriter>

namespace {

QString destinationsPath()
{
    return AppSupFold() + QStringLiteral("/Destinations.xml");
}

// The selection lists and the profiles name a folder by its name: one that
// they cannot carry gives way to the folder's own name, and the row goes
// when that cannot be either.
std::optional<QString> folderNameToKeep(const QString &name, const QString &reference, LeftOutRows &changes)
{
    const std::optional<QString> refusal = ListedName::refusal(name);
    if (!refusal)
        return name;
    // The fallback name comes from the folder that the reference leads to. An empty result gives
    // no such name, and the row is then dropped.
    const QString folder = FolderReference::resolve(StandartMethods::Decode(reference));
    const QString own = folder.isEmpty() ? QString() : ListedName::folderName(folder);
    if (own.isEmpty() || ListedName::refusal(own)) {
        changes.report(QStringLiteral("left out the destination folder \"%1\", its name %2").arg(logValue(name), *refusal));
        return std::nullopt;
    }
    changes.report(QStringLiteral("renamed the destination folder \"%1\" to \"%2\", its name %3")
                       .arg(logValue(name), logValue(own), *refusal));
    return own;
}

} // namespace

// Appends the rows of Destinations.xml to DestFoldersNames, DestFoldersPaths and IPs without
// clearing them first, so a second call would add the rows again. When readDataFile returns
// nothing, the lists stay as they were.
void App::ReadDests()
{
    QDir().mkpath(AppSupFold());
    const std::optional<XmlElement> root = readDataFile(destinationsPath(), u"Brivel-Destinations");
    if (!root)
        return;

    LeftOutRows changed(*this, QStringLiteral("Destinations.xml"));
    for (const XmlElement row : root->children()) {
        if (row.is(u"Folder")) {
            // A folder row needs both its name and its reference, so the two
            // columns stay of equal length.
            const std::optional<XmlElement> name = row.child(u"DestFoldersNames");
            const std::optional<XmlElement> reference = row.child(u"DestFoldersPaths");
            if (!name || !reference) {
                // A row that is not loaded would be gone after the next WriteDests. Marking the
                // file makes writeDataFile copy it aside before replacing it.
                keepBeforeReplacing(destinationsPath());
                continue;
            }
            const std::optional<QString> kept = folderNameToKeep(name->text(), reference->text(), changed);
            // Leaving before either append keeps the name and the reference of each folder at the
            // same index.
            if (!kept)
                continue;
            DestFoldersNames.append(*kept);
            DestFoldersPaths.append(reference->text());
        } else if (row.is(u"IP")) {
            // One IP element may hold several addresses here, though WriteDests gives each address
            // an element of its own.
            for (const XmlElement address : row.children()) {
                if (address.is(u"Address"))
                    IPs.append(address.text());
            }
        }
    }
    changed.finish();
    // After a rename or a dropped row the lists no longer match the file, so its old content is
    // kept before the next write.
    if (changed.count() > 0)
        keepBeforeReplacing(destinationsPath());
}

// Rewrites the whole file from the lists. The id is the place in the list and ReadDests does not
// read it: if the second of three folders is empty, the ids 0 and 2 are written, and the two rows
// come back at 0 and 1.
void App::WriteDests()
{
    writeDataFile(destinationsPath(), [this](QXmlStreamWriter &xml) {
        xml.writeStartElement(QStringLiteral("Brivel-Destinations"));
        xml.writeAttribute(QStringLiteral("version"), ApplicationInfo::longVersion());
        for (qsizetype i = 0; i < DestFoldersNames.size(); ++i) {
            // value(i) gives an empty string when the list of paths is shorter, so such a row is
            // skipped before DestFoldersPaths[i] could reach past the end.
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
