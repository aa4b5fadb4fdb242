/*
 * Turns a profile's stored destination kind and text into the settings of an rsync run that
 * reaches it, or into a reason why there is none. ProfileDestination::of chooses the resolver by
 * the kind, and each resolver builds its run only after its checks. The result holds for the
 * moment of the call, as folders, announced computers and accounts are looked up then.
 */
#include "ProfileDestination.h"

#include "ComputerAddress.h"
#include "DestKind.h"
#include "DestinationDisks.h"
#include "FolderReference.h"
#include "KnownComputers.h"
#include "LogValue.h"
#include "MainWindowServices.h"
#include "ProfilesTable.h"
#include "SelectionTexts.h"
#include "StandartMethods.h"
#include "TBAppel.h"
#include "UserAccounts.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

using namespace StandartMethods;

namespace {

ProfileDestination none(const QString &why)
{
    return {std::nullopt, std::nullopt, why};
}

ProfileDestination reached(const RsyncRun &run)
{
    return {run, std::nullopt, {}};
}

ProfileDestination folder(const QString &destText)
{
    // The text has the form "name\reference": the last part, decoded, finds the folder, and the
    // first only names it in a failure. Without a backslash both parts are the whole text.
    const QString path = FolderReference::resolve(Decode(destText.section(QLatin1Char('\\'), -1)));
    if (path.isEmpty()) {
        const QString name = destText.section(QLatin1Char('\\'), 0, 0);
        // This failure alone fills the second member, which sets a vanished folder apart from the
        // other reasons.
        return {std::nullopt, name, QStringLiteral("the folder \"%1\" no longer exists").arg(logValue(name))};
    }
    RsyncRun run;
    run.kind = DestKindFolder;
    run.destinationRoot = path;
    const std::optional<DestinationDisks::Disk> disk = DestinationDisks::rememberedOrNow(path);
    // Without a known disk the run keeps its default mode and time settings, and folderDisk is not
    // filled.
    if (!disk)
        return reached(run);
    run.keepsModes = disk->habits.keepsModes;
    run.coarseTimes = disk->habits.coarseTimes;
    ProfileDestination destination = reached(run);
    destination.folderDisk = disk;
    return destination;
}

// The address of the discovered computer of that service name, as the main
// window lists it now; empty when it is not announced.
QString discoveredAddress(const QString &serviceName)
{
    const ListBoxServices &computers = F_Princ().BonjourList();
    for (int row = 0; row < computers.ListCount(); ++row) {
        if (computers.Cell(row, 1).compare(serviceName, Qt::CaseInsensitive) == 0)
            return computers.Cell(row, 2);
    }
    return {};
}

ProfileDestination computer(const QString &destText)
{
    QString address = destText;
    // Without a service name the text is itself the address. With one, the current announcement
    // comes before the remembered address, which may be outdated.
    if (const std::optional<QString> serviceName = discoveredServiceName(destText)) {
        // Away now: where it was last announced.
        address = discoveredAddress(*serviceName);
        if (address.isEmpty())
            address = KnownComputers::lastAddress(*serviceName);
        if (address.isEmpty()) {
            ProfileDestination unknown = none(
                QStringLiteral("no address is known for the computer \"%1\"").arg(logValue(*serviceName)));
            unknown.unannounced = true;
            return unknown;
        }
    }
    if (!ComputerAddress::isValid(address))
        return none(QStringLiteral("\"%1\" is not a computer address").arg(logValue(address)));
    RsyncRun run;
    run.kind = DestKindComputer;
    run.remoteUser = TBAppel::UserName(true);
    run.remoteAddress = address;
    run.remoteShell = RsyncCommand::scheduledSsh(QProcessEnvironment::systemEnvironment());
    return reached(run);
}

ProfileDestination account(const QString &name)
{
    // The first character can't be "-" or ".", so that the name is not read as an option in the
    // sudo command: "-u" fails, "guest.2" passes.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9._-]*$"));
    const QString home = UserAccounts::homeOf(name);
    if (!plainName.match(name).hasMatch() || !UserAccounts::others().contains(name) || home.isEmpty())
        return none(QStringLiteral("\"%1\" is not another user account of this computer").arg(logValue(name)));
    RsyncRun run;
    run.kind = DestKindUserAccount;
    run.destinationRoot = home;
    run.remoteShell = RsyncCommand::scheduledSudo(name);
    return reached(run);
}

} // namespace

ProfileDestination ProfileDestination::of(qint32 profile)
{
    // For a profile outside the table value() gives an empty text, and 0 as the kind below,
    // instead of failing.
    const QString destText = SaveDest.value(profile);
    switch (SaveIndex.value(profile)) {
    case DestKindFolder:
        return folder(destText);
    case DestKindComputer:
        return computer(destText);
    case DestKindUserAccount:
        return account(destText);
    default:
        return none(QStringLiteral("it has no destination"));
    }
}
