// The application's Open and Close events: the start-up sequence that fills
// the shared data, and the last log line of the run.

#include "App.h"

#include "ApplicationInfo.h"
#include "AuxiliaryWindows.h"
#include "Exceptions.h"
#include "LogValue.h"
#include "MenuBar1.h"
#include "Notifier.h"
#include "Strings.h"
#include "SystemScripts.h"

#include <QAction>

void App::Event_Open()
{
    try {
        LocalIP = returnIP({});
        AllLocalIPs = listIPs({}).split(QLatin1Char('\r'));
        // LoadPrefs and the steps after it write to the log, so the log file is set up first;
        // while LogFile is empty, WriteToLog prints to standard error instead.
        InitLog();
        LoadPrefs();
        Strings::ThisComputerStr = sysCompName({});
        MenuBar1().item(QStringLiteral("FileAbout")).setEnabled(true);
        MenuBar1().item(QStringLiteral("FichierSignalerunbogueàlauteur")).setEnabled(true);
        TranslateMenus();
        WriteToLog(QStringLiteral("Menus initialized"));
        if (CheckUpdatesOnStartup) {
            F_NewVersion().CheckForUpdatesNow(false);
            WriteToLog(QStringLiteral("Checking version"));
        }
        const QString resources = ApplicationInfo::resourcesFolder();
        CheckParentsExistence(resources);
        // MakeLists gives up before it fills the source tables when this is empty, so it has to be
        // set first.
        MyResourcesFolder = resources;
        WriteToLog(QStringLiteral("MyResourcesFolder path is ") + logValue(MyResourcesFolder));
        MakeLists();
        ReadDests();
    } catch (const NilObjectException &) {
        WriteToLog(QStringLiteral("NilObject in App.Open"));
    }
    // Reached after a caught NilObjectException too, so opened() is still emitted when part of the
    // start-up was skipped.
    CheckGrowlExistence();
    m_opened = true;
    emit opened();
}

void App::Event_Close()
{
    // WriteToLog adds its own CR, so the one in the text leaves an empty line after the run.
    WriteToLog(QStringLiteral("Closed\r"));
}

void App::CheckGrowlExistence()
{
    GrowlInstalled = Notifier::isPresent();
}
