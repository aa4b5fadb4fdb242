// "Sources.xml": the catalogue applications and the added folders.

#include "App.h"

#include "AppSupFold.h"
#include "ApplicationInfo.h"
#include "DataFile.h"
#include "HomeRelativePath.h"
#include "LeftOutRows.h"
#include "ListedName.h"
#include "LogValue.h"
#include "XmlTree.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamWriter>

namespace {

QString sourcesPath()
{
    return AppSupFold() + QStringLiteral("/Sources.xml");
}

// A missing child and an empty one both give an empty text, so the callers need only one test.
QString childText(const XmlElement &element, QStringView name)
{
    const std::optional<XmlElement> child = element.child(name);
    return child ? child->text() : QString();
}

// The selection lists name a folder by its name: one that a list cannot carry
// gives way to the folder's own name, and one that an earlier folder bears
// gets the first free number after it.
QString folderNameToKeep(const QStringList &earlier, const QString &name, const QString &folder, LeftOutRows &changes)
{
    // Holds the reason that goes into the report, and stays unset while the name can be kept.
    std::optional<QString> refusal = name.isEmpty() ? QStringLiteral("is empty") : ListedName::refusal(name);
    QString kept = refusal ? QFileInfo(folder).fileName() : name;
    // The replacement taken from the path is checked as well, since it may also clash with an
    // earlier folder. A first reason is not overwritten: an empty name that then clashes is still
    // reported as empty.
    if (ListedName::taken(earlier, kept)) {
        kept = ListedName::firstFree(earlier, kept);
        if (!refusal)
            refusal = QStringLiteral("is another folder's");
    }
    if (refusal)
        changes.report(QStringLiteral("renamed the folder \"%1\" of \"%2\" to \"%3\", its name %4")
                           .arg(logValue(name), logValue(folder), logValue(kept), *refusal));
    return kept;
}

} // namespace

// Appends to the lists without clearing them, so a second call would add the rows again. The
// entries 0 to NbDefaultMods must already be in place: WriteExternalApps starts after them, and
// rows loaded earlier would fall into the range it leaves out.
void App::ReadExternalApps()
{
    QDir().mkpath(AppSupFold());
    const std::optional<XmlElement> root = readDataFile(sourcesPath(), u"Brivel-Sources");
    if (!root)
        return;

    // Paths below the home folder drive copies that delete at the target, so a
    // row whose path could reach elsewhere is left out.
    LeftOutRows leftOut(*this, QStringLiteral("Sources.xml"));
    // Returns true when the path may be used, and otherwise reports the row, so the callers only
    // have to skip it.
    const auto belowHome = [&leftOut](const char *kind, const QString &name, const QString &folder) {
        const std::optional<QString> refusal = HomeRelativePath::refusal(folder);
        if (refusal)
            leftOut.report(QStringLiteral("left out the %1 \"%2\", its path \"%3\" %4")
                               .arg(QLatin1String(kind), logValue(name), logValue(folder), *refusal));
        return !refusal;
    };
    for (const XmlElement row : root->children()) {
        if (row.is(u"App")) {
            const QString key = childText(row, u"DefaultName");
            const QString name = childText(row, u"Nom");
            const QString folder = childText(row, u"FinPath");
            // The selection lists name an application by its key name.
            if (const std::optional<QString> refusal = ListedName::refusal(key)) {
                leftOut.report(QStringLiteral("left out the application \"%1\", its name %2")
                                   .arg(logValue(key), *refusal));
                continue;
            }
            // Both checks come before the first append, so a refused row leaves DefaultName, Noms,
            // FinPath and AppToDo at equal length.
            if (!belowHome("application", key, folder))
                continue;
            DefaultName.append(key);
            // The shown name may be missing; the key, which has passed its check, then stands in
            // for it.
            Noms.append(name.isEmpty() ? key : name);
            FinPath.append(folder);
            AppToDo.append(false);
        } else if (row.is(u"Folder")) {
            const QString name = childText(row, u"FolderName");
            const QString folder = childText(row, u"FolderFinPath");
            // Checked before the name, so a row that is left out takes no name away from a later
            // folder.
            if (!belowHome("folder", name, folder))
                continue;
            // FolderName holds just the folders accepted so far, so the first bearer of a name
            // keeps it and later ones are renamed.
            FolderName.append(folderNameToKeep(FolderName, name, folder, leftOut));
            FolderFinPath.append(folder);
            FolderToDo.append(false);
        }
    }
    leftOut.finish();
    // Renamed rows count here as well as dropped ones: in both cases the next write would lose
    // what the file says now.
    if (leftOut.count() > 0)
        keepBeforeReplacing(sourcesPath());
}

// Rewrites the whole file from the lists, applications first and then folders. Rows lacking a name
// or a path are skipped, and the ids then have gaps, which does not matter to ReadExternalApps
// because it does not read them.
void App::WriteExternalApps()
{
    writeDataFile(sourcesPath(), [this](QXmlStreamWriter &xml) {
        xml.writeStartElement(QStringLiteral("Brivel-Sources"));
        xml.writeAttribute(QStringLiteral("version"), ApplicationInfo::longVersion());
        // The entries up to and including NbDefaultMods stay out of the file. If it were 10, index
        // 11 would be the first one written, with the id 0, and index 12 would get the id 1.
        for (qsizetype i = NbDefaultMods + 1; i < DefaultName.size(); ++i) {
            // value(i) gives an empty text when FinPath is shorter, so the row is skipped before
            // FinPath[i] is used below.
            if (DefaultName[i].isEmpty() || FinPath.value(i).isEmpty())
                continue;
            xml.writeStartElement(QStringLiteral("App"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(i - NbDefaultMods - 1));
            DataFile::writeText(xml, QStringLiteral("DefaultName"), DefaultName[i]);
            // An empty text written here is read back as the key name.
            DataFile::writeText(xml, QStringLiteral("Nom"), Noms.value(i));
            DataFile::writeText(xml, QStringLiteral("FinPath"), FinPath[i]);
            xml.writeEndElement();
        }
        // The folders have no built-in entries to pass over, so the loop starts at 0 and the id is
        // the index itself.
        for (qsizetype i = 0; i < FolderName.size(); ++i) {
            if (FolderName[i].isEmpty() || FolderFinPath.value(i).isEmpty())
                continue;
            xml.writeStartElement(QStringLiteral("Folder"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(i));
            DataFile::writeText(xml, QStringLiteral("FolderName"), FolderName[i]);
            DataFile::writeText(xml, QStringLiteral("FolderFinPath"), FolderFinPath[i]);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
}
