// "Profiles.xml": the profile table, and the main window's selection as the
// Remember element.

#include "App.h"

#include "AppSupFold.h"
#include "ApplicationInfo.h"
#include "DataFile.h"
#include "HomeRelativePath.h"
#include "MainWindowServices.h"
#include "ProfilesTable.h"
#include "SelectionTexts.h"
#include "StandartMethods.h"
#include "TextNumbers.h"

#include <QDir>
#include <QXmlStreamWriter>

using namespace StandartMethods;

namespace {

QString profilesPath()
{
    return AppSupFold() + QStringLiteral("/Profiles.xml");
}

QString attribute(const XmlElement &element, const char *name)
{
    return element.attributes.value(QLatin1String(name)).toString();
}

struct Remembered
{
    QString apps, folders, dests;
    qint32 index;
};

// Saved source paths drive copies that delete at the target: a path that is
// not below the home folder is dropped together with its name, which stands at
// the same place of the name list.
void dropUnsafePaths(QString &names, QString &paths, const QString &profile, App &app)
{
    // split() would make one empty item of an empty text, and that item would be checked as a
    // path.
    if (paths.isEmpty())
        return;
    // Item i of one list belongs to item i of the other: with the names A, B, C and a bad second
    // path, i = 1 takes out that path and B, leaving A and C.
    QStringList nameItems = names.split(QLatin1Char('\\'));
    QStringList pathItems = paths.split(QLatin1Char('\\'));
    // Going from the end, a removal does not shift the items still to be checked.
    for (qsizetype i = pathItems.size() - 1; i >= 0; --i) {
        if (HomeRelativePath::isValid(pathItems[i]))
            continue;
        app.WriteToLog(QStringLiteral("Profiles.xml: dropped the path \"%1\" of the profile \"%2\", "
                                      "it is not below the home folder").arg(pathItems[i], profile));
        pathItems.removeAt(i);
        // The name list may be the shorter one; then only the path goes.
        if (i < nameItems.size())
            nameItems.removeAt(i);
    }
    names = BackslashList(nameItems);
    paths = BackslashList(pathItems);
}

} // namespace

void App::SaveProfiles()
{
    // Until ChargeProfiles has run, the tables do not hold the file's profiles, and writing them
    // out would lose those.
    if (!m_profilesCharged)
        return;
    MainWindowServices &window = F_Princ();
    const bool written = DataFile::writeXml(profilesPath(), [&window](QXmlStreamWriter &xml) {
        xml.writeStartElement(QStringLiteral("Brivel-Profiles"));
        xml.writeAttribute(QStringLiteral("version"), ApplicationInfo::longVersion());

        // The selection is taken from the window at the time of saving, whatever SaveState says;
        // that flag decides only whether ChargeProfiles puts it back.
        xml.writeEmptyElement(QStringLiteral("Remember"));
        xml.writeAttribute(QStringLiteral("AppsToDo"), GenStrToSaveFromLB3Apps());
        xml.writeAttribute(QStringLiteral("FoldersToDo"), GenStrToSaveFromLB3Folders());
        xml.writeAttribute(QStringLiteral("Index"), QString::number(window.Index()));
        xml.writeAttribute(QStringLiteral("Dests"), DestText(window, DestTextForm::Remember));

        for (qsizetype i = 0; i < SaveNames.size(); ++i) {
            // A row without a name is left out, but id still counts it: rows A, empty, C are
            // written with the ids 0 and 2. ChargeProfiles does not read id, so C comes back as
            // row 1.
            if (SaveNames[i].isEmpty())
                continue;
            xml.writeEmptyElement(QStringLiteral("Profile"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(i));
            xml.writeAttribute(QStringLiteral("nom"), SaveNames[i]);
            // SaveNames sets the number of rows; value() gives an empty text or 0 where another
            // list is shorter.
            xml.writeAttribute(QStringLiteral("AppsToDo"), SaveAppsToDo.value(i));
            xml.writeAttribute(QStringLiteral("FoldersToDo"), SaveFoldersToDo.value(i));
            xml.writeAttribute(QStringLiteral("AppsPath"), SaveAppsPath.value(i));
            xml.writeAttribute(QStringLiteral("FoldersPath"), SaveFoldersPath.value(i));
            xml.writeAttribute(QStringLiteral("Index"), QString::number(SaveIndex.value(i)));
            xml.writeAttribute(QStringLiteral("Dests"), SaveDest.value(i));
            xml.writeAttribute(QStringLiteral("autosyncmode"), QString::number(AutoSyncMode.value(i)));
            xml.writeAttribute(QStringLiteral("everyhours"), QString::number(EveryHours.value(i)));
            xml.writeAttribute(QStringLiteral("everyday"), EveryDay.value(i));
        }
        xml.writeEndElement();
    });
    if (!written)
        WriteToLog(QStringLiteral("Cannot write ") + profilesPath());
}

// Refills the profile tables from the file. They are parallel lists in which one index means the
// same profile, so each Profile element must append to all of them. LoadPrefs has to come earlier,
// since SaveState decides whether the selection goes back into the window.
void App::ChargeProfiles()
{
    clearProfiles();
    QDir().mkpath(AppSupFold());
    const std::optional<XmlElement> root =
        DataFile::readRoot(profilesPath(), u"Brivel-Profiles", [this](const QString &line) { WriteToLog(line); });

    QList<Remembered> remembered;
    if (root) {
        for (const XmlElement &node : root->children) {
            if (node.is(u"Profile")) {
                const QString name = attribute(node, "nom");
                QString apps = attribute(node, "AppsToDo");
                QString appsPath = attribute(node, "AppsPath");
                QString folders = attribute(node, "FoldersToDo");
                QString foldersPath = attribute(node, "FoldersPath");
                // Both calls change their texts in place, so they come before the appends that
                // store them.
                dropUnsafePaths(apps, appsPath, name, *this);
                dropUnsafePaths(folders, foldersPath, name, *this);
                SaveNames.append(name);
                SaveAppsToDo.append(apps);
                SaveFoldersToDo.append(folders);
                SaveAppsPath.append(appsPath);
                SaveFoldersPath.append(foldersPath);
                SaveIndex.append(leadingInteger(attribute(node, "Index")));
                SaveDest.append(attribute(node, "Dests"));
                AutoSyncMode.append(leadingInteger(attribute(node, "autosyncmode")));
                EveryHours.append(leadingInteger(attribute(node, "everyhours")));
                EveryDay.append(attribute(node, "everyday"));
            } else if (node.is(u"Remember")) {
                // Kept until the loop ends, so that the selection is applied with the whole table
                // loaded, wherever the element stands in the file.
                remembered.append({attribute(node, "AppsToDo"), attribute(node, "FoldersToDo"),
                                   attribute(node, "Dests"), leadingInteger(attribute(node, "Index"))});
            }
        }
    }

    // Set without a root as well, or a first run could not save its profiles.
    m_profilesCharged = true;
    if (!SaveState)
        return;
    for (const Remembered &selection : std::as_const(remembered))
        LoadProfileInWindow(selection.apps, selection.folders, selection.index, selection.dests);
}
