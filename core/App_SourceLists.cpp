// The source tables: the five built-in applications, then what "Sources.xml" adds.

#include "App.h"

#include "AppSupFold.h"
#include "Exceptions.h"
#include "LogValue.h"
#include "Prompt.h"
#include "Strings.h"
#include "SystemScripts.h"

#include <QDir>

void App::MakeLists()
{
    try {
        AppToDo.clear();
        FinPath.clear();
        DefaultName.clear();
        Noms.clear();
        WriteToLog(QStringLiteral("Starting charging modules"));

        // The minor version is the fourth character of "10.x[.y]".
        const QString version = sysvers({});
        const QString digit = version.left(4).right(1);
        SysNumber = digit.size() == 1 && digit[0].isDigit() ? digit[0].digitValue() : 0;
        QString systemName = QStringLiteral("Tiger");
        if (digit == QLatin1String("5"))
            systemName = QStringLiteral("Leopard");
        else if (digit != QLatin1String("4"))
            prompt().message(Strings::UnsupportedSystemStr());
        WriteToLog(QStringLiteral("Operating system: Mac OS X 10.") + digit);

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
    const QString iCalFolder = SysNumber == 5 ? QStringLiteral("Library/Calendars")
                                              : QStringLiteral("Library/Application Support/iCal");
    const BuiltIn builtIns[] = {
        {QStringLiteral("Address Book"), Strings::AddressBookStr(),
         QStringLiteral("Library/Application Support/AddressBook")},
        {QStringLiteral("iCal"), QStringLiteral("iCal"), iCalFolder},
        {QStringLiteral("Keychain Access"), Strings::KeychainStr(), QStringLiteral("Library/Keychains")},
        {QStringLiteral("Mail"), QStringLiteral("Mail"), QStringLiteral("Library/Mail")},
        {QStringLiteral("Safari"), QStringLiteral("Safari"), QStringLiteral("Library/Safari")},
    };
    for (const BuiltIn &row : builtIns) {
        DefaultName.append(row.key);
        Noms.append(row.name);
        AppToDo.append(false);
        FinPath.append(row.folder);
    }
}
