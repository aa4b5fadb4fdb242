#include "ProfileDestination.h"

#include "ComputerAddress.h"
#include "FolderReference.h"
#include "LogValue.h"
#include "MainWindowServices.h"
#include "ProfilesTable.h"
#include "StandartMethods.h"
#include "TBAppel.h"
#include "UserAccounts.h"

#include <QRegularExpression>

using namespace StandartMethods;

namespace {

ProfileDestination none(const QString &why)
{
    return {std::nullopt, std::nullopt, why};
}

ProfileDestination folder(const QString &destText)
{
    const QString path = FolderReference::resolve(Decode(destText.section(QLatin1Char('\\'), -1)));
    if (path.isEmpty()) {
        const QString name = destText.section(QLatin1Char('\\'), 0, 0);
        return {std::nullopt, name, QStringLiteral("the folder \"%1\" no longer exists").arg(logValue(name))};
    }
    return {ScheduledRsync::Folder{path}, std::nullopt, {}};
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
    const QString bonjourSuffix = QStringLiteral("\\Bonjour");
    QString address = destText;
    if (destText.endsWith(bonjourSuffix, Qt::CaseInsensitive)) {
        const QString serviceName = destText.chopped(bonjourSuffix.size());
        address = discoveredAddress(serviceName);
        if (address.isEmpty())
            return none(QStringLiteral("no address is known for the computer \"%1\"").arg(logValue(serviceName)));
    }
    if (!ComputerAddress::isValid(address))
        return none(QStringLiteral("\"%1\" is not a computer address").arg(logValue(address)));
    const QString shell = qEnvironmentVariable("RSYNC_RSH").trimmed();
    return {ScheduledRsync::Computer{TBAppel::UserName(true), address,
                                     shell.isEmpty() ? QStringLiteral("ssh") : shell},
            std::nullopt, {}};
}

ProfileDestination account(const QString &name)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9._-]*$"));
    const QString home = UserAccounts::homeOf(name);
    if (!plainName.match(name).hasMatch() || !UserAccounts::others().contains(name) || home.isEmpty())
        return none(QStringLiteral("\"%1\" is not another user account of this computer").arg(logValue(name)));
    return {ScheduledRsync::Account{name, home}, std::nullopt, {}};
}

} // namespace

ProfileDestination ProfileDestination::of(qint32 profile)
{
    const QString destText = SaveDest.value(profile);
    switch (SaveIndex.value(profile)) {
    case 1:
        return folder(destText);
    case 2:
        return computer(destText);
    case 3:
        return account(destText);
    default:
        return none(QStringLiteral("it has no destination"));
    }
}
