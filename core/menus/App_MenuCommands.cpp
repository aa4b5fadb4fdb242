// The application's own menu commands. Each answers false: it has handled the
// choice, and nothing else acts on it.

#include "App.h"

#include "ApplicationInfo.h"
#include "AuxiliaryWindows.h"
#include "DefaultApplication.h"
#include "LocalizedText.h"
#include "LogFolder.h"
#include "MainWindowServices.h"
#include "Prompt.h"
#include "Strings.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

namespace {

QString helpPage(const QString &language)
{
    return ApplicationInfo::resourcesFolder() + QStringLiteral("/Help_") + language
        + QStringLiteral("/index.html");
}

} // namespace

bool App::_AideAfficherlaide_Action()
{
    ShowHelp();
    return false;
}

void App::ShowHelp()
{
    // The help exists in English; other languages show it until they have their own.
    QString page = helpPage(Strings::CurrentLangage());
    if (!QFileInfo::exists(page))
        page = helpPage(QStringLiteral("en"));
    // Without a browser, the user learns where the help is.
    openWithDefaultApplication(page, [page] {
        prompt().message(QString(localizedText("App.HelpNotOpenedStr",
                                               "The help could not be opened: no application here shows web "
                                               "pages. The help is in:\n%1"))
                             .arg(page));
    });
}

bool App::_FichierSignalerunbogueàlauteur_Action()
{
    // The main window comes forward first, so the report stands in front of it.
    F_Princ().Show();
    F_BugReport().Show();
    return false;
}

bool App::_FichierPreferences_Action()
{
    F_Prefs().Show();
    return false;
}

bool App::_FileAbout_Action()
{
    F_About().Show();
    return false;
}

bool App::_FileFermer_Action()
{
    // Closing the main window quits the program; with no window there is nothing to close.
    if (QWidget *front = QApplication::activeWindow())
        front->close();
    return false;
}

bool App::_FichierCheckForUpdates_Action()
{
    // Asked for by the user: the outcome is always told, also when there is nothing new.
    F_NewVersion().CheckForUpdatesNow(true);
    return false;
}

bool App::_FichierShowlog_Action()
{
    // The log folder, not the day's file: the file manager shows every day's log.
    // Without one, the user learns where the logs are.
    const QString folder = LogFolder();
    openWithDefaultApplication(folder, [folder] {
        prompt().message(QString(localizedText("App.LogFolderNotOpenedStr",
                                               "The log folder could not be opened. The logs are in:\n%1"))
                             .arg(folder));
    });
    return false;
}
