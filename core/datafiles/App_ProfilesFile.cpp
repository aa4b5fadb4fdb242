// "Profiles.xml": the profile table, and the main window's selection as the
// Remember element.

#include "App.h"

#include "AppSupFold.h"
#include "ApplicationInfo.h"
#include "DataFile.h"
#include "HomeRelativePath.h"
#include "LeftOutRows.h"
#include "LogValue.h"
#include "MainWindowServices.h"
#include "ProfilesTable.h"
#include "SelectionTexts.h"
#include "StandartMethods.h"
#include "TextNumbers.h"
#include "XmlTree.h"

#include <QDir>
#include <QXmlStreamWriter>

using namespace StandartMethods;

namespace {

QString profilesPath()
{
    return AppSupFold() + QStringLiteral("/Profiles.xml");
}

// One Remember element, held until the profile table is read. ChargeProfiles fills it by position,
// so the order of the fields must match the braces there; LoadProfileInWindow takes the index
// before the destinations.
struct Remembered
{
    QString apps, folders, dests;
    qint32 index;
};

// Saved source paths drive copies that delete at the target: a path that is
// not below the home folder is dropped together with its name, which stands at
// the same place of the name list. Lists that do not pair up (a name holding
// "\") are dropped whole when one of their paths is unsafe.
void dropUnsafePaths(QString &names, QString &paths, const QString &profile, LeftOutRows &leftOut)
{
    // Without paths there is nothing to check, and the names stay as they are.
    if (paths.isEmpty())
        return;
    QStringList nameItems = names.split(QLatin1Char('\\'));
    QStringList pathItems = paths.split(QLatin1Char('\\'));
    // Decided before anything is removed; from then on paired lists shrink together and stay
    // paired.
    const bool paired = nameItems.size() == pathItems.size();
    // Runs from the end so that a removal does not shift the places still to be checked. With the
    // names "A\B\C" and the paths "p\q\r", where only q is refused, index 1 leaves both lists, and
    // "A\C" and "p\r" remain.
    for (qsizetype i = pathItems.size() - 1; i >= 0; --i) {
        if (HomeRelativePath::isValid(pathItems[i]))
            continue;
        leftOut.report(QStringLiteral("dropped the path \"%1\" of the profile \"%2\", it is not below the home folder")
                           .arg(logValue(pathItems[i]), logValue(profile)));
        // The name that belongs to the refused path cannot be told here, so both lists are
        // emptied. The paths before it are then neither checked nor reported.
        if (!paired) {
            names.clear();
            paths.clear();
            return;
        }
        pathItems.removeAt(i);
        nameItems.removeAt(i);
    }
    names = BackslashList(nameItems);
    paths = BackslashList(pathItems);
}

} // namespace

// Rewrites the whole file from the profile table and from what the window shows at this moment.
// Rows without a name are skipped, which leaves gaps in the ids; ChargeProfiles ignores the ids
// and goes by the order of the rows.
void App::SaveProfiles()
{
    // Until ChargeProfiles has run, the table does not yet hold what the file does, and saving
    // would replace the stored profiles with that incomplete table.
    if (!m_profilesCharged)
        return;
    MainWindowServices &window = F_Princ();
    writeDataFile(profilesPath(), [&window](QXmlStreamWriter &xml) {
        xml.writeStartElement(QStringLiteral("Brivel-Profiles"));
        xml.writeAttribute(QStringLiteral("version"), ApplicationInfo::longVersion());

        // Written whatever SaveState says; the setting counts only when the file is loaded.
        xml.writeEmptyElement(QStringLiteral("Remember"));
        DataFile::writeAttribute(xml, QStringLiteral("AppsToDo"), GenStrToSaveFromLB3Apps());
        DataFile::writeAttribute(xml, QStringLiteral("FoldersToDo"), GenStrToSaveFromLB3Folders());
        xml.writeAttribute(QStringLiteral("Index"), QString::number(window.Index()));
        DataFile::writeAttribute(xml, QStringLiteral("Dests"), DestText(window, DestTextForm::Remember));

        for (qsizetype i = 0; i < SaveNames.size(); ++i) {
            if (SaveNames[i].isEmpty())
                continue;
            xml.writeEmptyElement(QStringLiteral("Profile"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(i));
            DataFile::writeAttribute(xml, QStringLiteral("nom"), SaveNames[i]);
            // value(i) gives an empty text or 0 where a list is shorter than SaveNames, so the row
            // is still written.
            DataFile::writeAttribute(xml, QStringLiteral("AppsToDo"), SaveAppsToDo.value(i));
            DataFile::writeAttribute(xml, QStringLiteral("FoldersToDo"), SaveFoldersToDo.value(i));
            DataFile::writeAttribute(xml, QStringLiteral("AppsPath"), SaveAppsPath.value(i));
            DataFile::writeAttribute(xml, QStringLiteral("FoldersPath"), SaveFoldersPath.value(i));
            xml.writeAttribute(QStringLiteral("Index"), QString::number(SaveIndex.value(i)));
            DataFile::writeAttribute(xml, QStringLiteral("Dests"), SaveDest.value(i));
            xml.writeAttribute(QStringLiteral("autosyncmode"), QString::number(AutoSyncMode.value(i)));
            xml.writeAttribute(QStringLiteral("everyhours"), QString::number(EveryHours.value(i)));
            DataFile::writeAttribute(xml, QStringLiteral("everyday"), EveryDay.value(i));
        }
        xml.writeEndElement();
    });
}

// Replaces the table with the rows of the file, then hands the remembered selection to the window
// if SaveState is set. LoadPrefs must have set SaveState by then.
void App::ChargeProfiles()
{
    clearProfiles();
    QDir().mkpath(AppSupFold());
    const std::optional<XmlElement> root = readDataFile(profilesPath(), u"Brivel-Profiles");

    QList<Remembered> remembered;
    LeftOutRows leftOut(*this, QStringLiteral("Profiles.xml"));
    if (root) {
        for (const XmlElement node : root->children()) {
            if (node.is(u"Profile")) {
                const QString name = node.attribute(u"nom");
                QString apps = node.attribute(u"AppsToDo");
                QString appsPath = node.attribute(u"AppsPath");
                QString folders = node.attribute(u"FoldersToDo");
                QString foldersPath = node.attribute(u"FoldersPath");
                // Both calls change the texts in place, so they have to come before the appends
                // below: the table then receives only the checked paths.
                dropUnsafePaths(apps, appsPath, name, leftOut);
                dropUnsafePaths(folders, foldersPath, name, leftOut);
                // Each Profile row adds one entry to all ten lists, even where an attribute is
                // missing, so that one index means the same profile in each of them.
                SaveNames.append(name);
                SaveAppsToDo.append(apps);
                SaveFoldersToDo.append(folders);
                SaveAppsPath.append(appsPath);
                SaveFoldersPath.append(foldersPath);
                SaveIndex.append(leadingInteger(node.attribute(u"Index")));
                SaveDest.append(node.attribute(u"Dests"));
                AutoSyncMode.append(leadingInteger(node.attribute(u"autosyncmode")));
                EveryHours.append(leadingInteger(node.attribute(u"everyhours")));
                EveryDay.append(node.attribute(u"everyday"));
            } else if (node.is(u"Remember")) {
                remembered.append({node.attribute(u"AppsToDo"), node.attribute(u"FoldersToDo"),
                                   node.attribute(u"Dests"), leadingInteger(node.attribute(u"Index"))});
            }
        }
    }

    leftOut.finish();
    // The table now lacks something the file still holds, so the next SaveProfiles must copy the
    // file aside before replacing it.
    if (leftOut.count() > 0)
        keepBeforeReplacing(profilesPath());
    // Set even when there was no file to read, since new profiles must be savable too, and ahead
    // of the SaveState check, so that saving does not depend on that setting.
    m_profilesCharged = true;
    if (!SaveState)
        return;
    // Done after the loop because SaveProfiles writes Remember ahead of the profiles: the table is
    // complete when the window gets its selection.
    for (const Remembered &selection : std::as_const(remembered))
        LoadProfileInWindow(selection.apps, selection.folders, selection.index, selection.dests);
}
