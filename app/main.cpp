// The process start-up: the application object and its menu bar, the menu
// commands, the main window, then the event loop.

#include "App.h"
#include "F_Princ.h"
#include "MenuBar1.h"
#include "MenuCommandBindings.h"
#include "StandInWindows.h"
#include "Translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brivel"));
    installTranslations();

    App app;
    MenuBar1();
    app.registerInstance();
    app.scheduleOpenEvent();
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &app, &App::Event_Close);
    registerMenuCommands(app);

    installStandInWindows();
    setMainWindowFactory([] { return new class F_Princ; });
    F_Princ();

    return QApplication::exec();
}
