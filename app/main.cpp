// The process start-up: the application object, its log and preferences, and
// the event loop.

#include "App.h"
#include "Translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brivel"));
    installTranslations();

    App app;
    app.registerInstance();
    app.InitLog();
    app.LoadPrefs();

    return QApplication::exec();
}
