/*
 * Turns a profile into its script. GenerateShFile() looks up the destination and decides between
 * three outcomes: a missing folder switches the schedule off and writes nothing, no destination
 * gives a script that only fails, and a destination gives the real copy script. scriptText()
 * builds the text without touching the disk's scripts, which lets the reconciliation compare it
 * with an installed file, and writeScript() puts it in place. The return value tells
 * writeProfile() whether to go on to the agent.
 */
#include "AgentRegeneration.h"

#include "App.h"
#include "DestinationLock.h"
#include "LogFolder.h"
#include "LogValue.h"
#include "ProfileDestination.h"
#include "ProfilesTable.h"
#include "Prompt.h"
#include "RsyncCommand.h"
#include "ScheduledCopyScript.h"
#include "ScheduledDiskChecks.h"
#include "SpecialFolders.h"
#include "StandartMethods.h"
#include "Strings.h"

#include <QFile>
#include <QSaveFile>

using namespace StandartMethods;

namespace {

// How long a scheduled run waits for another copy to the same destination.
constexpr int destinationWait = 15 * 60;

// Backslashes separate the entries, applications before folders. Empty parts are skipped, so a
// trailing backslash adds no entry.
QStringList entriesOf(qint32 profile)
{
    return SaveAppsPath.value(profile).split(QLatin1Char('\\'), Qt::SkipEmptyParts)
        + SaveFoldersPath.value(profile).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// "The file "xxx" doesn't seem to exist." naming the folder.
QString folderMissingText(const QString &folderName)
{
    QString text = Strings::TheFileDoesntSeemsToExistStr();
    const qsizetype placeholder = text.indexOf(QLatin1String("xxx"));
    if (placeholder >= 0)
        text.replace(placeholder, 3, folderName);
    return text;
}

} // namespace

bool AgentRegeneration::writeScript(const QString &path, const QByteArray &text)
{
    // The text replaces the old script only at commit(). The permissions, 0755, are set afterwards
    // on the final path; if that fails the result is false although the new text is already in
    // place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

bool AgentRegeneration::GenerateShFile(qint32 profile, const QString &scriptPath)
{
    const QString name = SaveNames.value(profile);
    const ProfileDestination destination = ProfileDestination::of(profile);
    if (destination.missingFolder) {
        log(QStringLiteral("the profile \"%1\" gets no launch agent and its schedule is switched off: %2")
                .arg(logValue(name), destination.whyNone));
        prompt().message(folderMissingText(*destination.missingFolder));
        // The table is changed and saved before the signal, so its receivers find the schedule
        // already off.
        AutoSyncMode[profile] = 0;
        m_app.SaveProfiles();
        emit scheduleSwitchedOff(profile);
        return false;
    }
    // There is no return here: the failing script is still written below, and the last line then
    // reports that no agent is wanted.
    if (!destination.destination)
        logNotScheduled(profile, destination.whyNone);
    if (!writeScript(scriptPath, scriptText(profile, destination))) {
        log(QStringLiteral("cannot write the script %1").arg(logValue(scriptPath)));
        return false;
    }
    return destination.destination.has_value();
}

// With no destination the script only says so when it is run, and fails.
// A scheduled copy sends: each entry's source is here.
QByteArray AgentRegeneration::scriptText(qint32 profile, const ProfileDestination &destination) const
{
    const QString failure = Strings::SomeErrorsOccuredStr() + QLatin1Char(' ') + Strings::PleaseCheckLogFileStr();
    if (!destination.destination) {
        const QString problem = QStringLiteral("Cannot copy the profile \"%1\": %2")
                                    .arg(logValue(SaveNames.value(profile)), destination.whyNone);
        const std::optional<QString> notification = m_app.GrowlInstalled ? std::optional<QString>(failure) : std::nullopt;
        return ScheduledCopyScript::failing(problem, LogFolder(), notification);
    }
    const QString home = SpecialFolders::home();
    // Only the part before the first backslash names the destination in messages.
    const QString destinationName = SaveDest.value(profile).section(QLatin1Char('\\'), 0, 0);
    QList<ScheduledCopyScript::Entry> entries;
    for (const QString &entry : entriesOf(profile)) {
        const QString source = StandartMethods::AddFinFileAutoSave(home, entry, false);
        // The last part of the path stands for the entry in messages: "Documents/Notes" gives
        // "Notes".
        const QString name = entry.section(QLatin1Char('/'), -1);
        const bool singleFile = RsyncCommand::isSingleFile(entry);
        // Each entry has its own guards. The one on its source is there for every destination;
        // those on the destination folder and its disk are added only where they apply.
        QList<ScheduledCopyScript::Guard> guards{ScheduledCopyScript::sourceHoldsSomething(
            source, singleFile, Strings::SourceMissingOrEmptyStr().arg(name, source))};
        // A folder or an account's home the copy goes into; a computer's is
        // its login's home, reached or not.
        if (const QString &root = destination.destination->destinationRoot; !root.isEmpty())
            guards.append(ScheduledCopyScript::folderExists(root, Strings::DestinationMissingStr().arg(name, root)));
        if (destination.folderDisk) {
            guards += ScheduledDiskChecks::guards(*destination.folderDisk, destination.destination->destinationRoot,
                                                  destinationName, entry, source, singleFile);
        }
        entries.append({commandOf(*destination.destination, entry), guards});
    }
    std::optional<ScheduledCopyScript::Notification> notification;
    if (m_app.GrowlInstalled)
        notification = {Strings::CopyCompletedStr(), failure};
    // The lock's name comes from the destination, not the profile, so profiles with the same
    // destination key wait for each other.
    const QString lockFile = DestinationLock::fileName(DestinationLock::keyOf(*destination.destination));
    // The wait is kept in seconds and shown in minutes: 900 / 60 gives 15.
    const QString busy = Strings::ScheduledDestinationBusyStr().arg(destinationName, QString::number(destinationWait / 60));
    return ScheduledCopyScript::text(entries, LogFolder(), notification, {lockFile, busy, destinationWait});
}
