// The source tables: the five built-in applications, then what "Sources.xml" adds.

#include "App.h"

#include "AppSupFold.h"
#include "Exceptions.h"
#include "LogValue.h"
#include "Strings.h"
#include "SystemScripts.h"

#include <QDir>
#include <QSysInfo>

void App::MakeLists()
{
    try {
        AppToDo.clear();
        FinPath.clear();
        DefaultName.clear();
        Noms.clear();
        WriteToLog(QStringLiteral("Starting charging modules"));

        // The minor version is the fourth character of "10.x[.y]". On Linux it
        // decides no folder and warns of nothing: the log names the system as
        // its os-release file does.
        const QString version = sysvers({});
        const QString digit = version.left(4).right(1);
        SysNumber = digit.size() == 1 && digit[0].isDigit() ? digit[0].digitValue() : 0;
        const QString systemName = digit == QLatin1String("5") ? QStringLiteral("Leopard") : QStringLiteral("Tiger");
        WriteToLog(QStringLiteral("Operating system: ") + QSysInfo::prettyProductName());

        const QString supportFolder = AppSupFold();
        if (QDir(supportFolder).exists()) {
            WriteToLog(QStringLiteral("AppSupFold exists"));
        } else {
            WriteToLog(QStringLiteral("AppSupFold doesn't exist"));
            QDir().mkpath(supportFolder);
        }

        if (MyResourcesFolder.isEmpty())
            throw NilObjectException("no resources folder");
        const bool bundlesFolder =
            QDir(MyResourcesFolder + QStringLiteral("/Plugins") + systemName).exists();
        WriteToLog(bundlesFolder ? QStringLiteral("DefaultBundlesFolder exists")
                                 : QStringLiteral("DefaultBundlesFolder doesn't exist"));

        IncorporatedApps();
        NbDefaultMods = qint32(FinPath.size()) - 1;
        ReadExternalApps();

        QString charged = QStringLiteral("Modules charged :");
        for (const QString &name : std::as_const(DefaultName))
            charged += QLatin1Char(' ') + logValue(name);
        WriteToLog(charged);
    } catch (const NilObjectException &) {
        WriteToLog(QStringLiteral("NilObjectException in App.MakeLists"));
    }
}

void App::IncorporatedApps()
{
    struct BuiltIn
    {
        QString key, name, folder;
    };
    // The key names stay those that profiles and the remembered selection
    // store; each row holds the data of the desktop's own counterpart.
    const BuiltIn builtIns[] = {
        {QStringLiteral("Address Book"), Strings::AddressBookStr(),
         QStringLiteral(".local/share/evolution/addressbook")},
        {QStringLiteral("iCal"), Strings::CalendarsStr(), QStringLiteral(".local/share/evolution/calendar")},
        {QStringLiteral("Keychain Access"), Strings::KeychainStr(), QStringLiteral(".local/share/keyrings")},
        {QStringLiteral("Mail"), QStringLiteral("Thunderbird"), QStringLiteral(".thunderbird")},
        {QStringLiteral("Safari"), QStringLiteral("Firefox"), QStringLiteral(".mozilla/firefox")},
    };
    for (const BuiltIn &row : builtIns) {
        DefaultName.append(row.key);
        Noms.append(row.name);
        AppToDo.append(false);
        FinPath.append(row.folder);
    }
}
