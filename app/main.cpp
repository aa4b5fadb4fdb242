// The process start-up: the program's name and icon, one instance per user,
// the application object and its menu bar, the menu commands, the
// regeneration of the launch agents, the main window, the reconciliation of
// the installed schedules, then the event loop.

#include "AgentRegeneration.h"
#include "App.h"
#include "DesktopIdentity.h"
#include "F_About.h"
#include "F_Add.h"
#include "F_BugReport.h"
#include "F_Inspec.h"
#include "F_NewVersion.h"
#include "F_Princ.h"
#include "F_Prefs.h"
#include "MenuBar1.h"
#include "MenuCommandBindings.h"
#include "RunningInstance.h"
#include "Translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brivel"));
    installDesktopIdentity();
    // A second start brings the running instance to the front and touches nothing.
    RunningInstance instance(QStringLiteral("Brivel"));
    if (!instance.claim())
        return 0;
    installTranslations();

    App app;
    MenuBar1();
    app.registerInstance();
    app.scheduleOpenEvent();
    // The launch agents follow the profiles, also after the inspector closed;
    // at quit they are brought up to date before "Closed" is logged.
    AgentRegeneration regeneration(app);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &app, &App::Event_Close);
    registerMenuCommands(app);

    setAuxiliaryWindowFactories({
        .about = [] { return new class F_About; },
        .prefs = [] { return new class F_Prefs; },
        .bugReport = [] { return new class F_BugReport; },
        .newVersion = [] { return new class F_NewVersion; },
        .catalogue = [] { return new class F_Add; },
        .inspector = [&app, &regeneration] { return new class F_Inspec(app, regeneration); },
    });
    setMainWindowFactory([] { return new class F_Princ; });
    F_Princ();
    // After the main window has read the profiles.
    QObject::connect(&app, &App::opened, &regeneration, &AgentRegeneration::reconcileAfterStart,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QObject::connect(&instance, &RunningInstance::activationRequested, &app, [&app] {
        app.WriteToLog(QStringLiteral("Another start brings the main window to the front"));
        F_Princ().Show();
    });

    return QApplication::exec();
}
