/*
 * Puts the current texts on the items of the shared menu bar. Items are looked up by object name,
 * so the names here must match those MenuBar1 gives; an unknown name makes item() throw, and the
 * lines after it do not run. The items keep a copy of each text, so a change of language shows
 * only after another call.
 */
#include "App.h"

#include "ApplicationInfo.h"
#include "MenuBar1.h"
#include "StdMenuStrings.h"
#include "Strings.h"

#include <QAction>

void App::TranslateMenus()
{
    // The Window menu keeps its own title.
    const class MenuBar1 &bar = MenuBar1();
    // Added to the texts here, so the translations must come without dots of their own.
    const QString ellipsis = QStringLiteral("...");
    const QString programName = ApplicationInfo::displayName();

    bar.item(QStringLiteral("FileQuit")).setText(Strings::QuitStr());
    bar.item(QStringLiteral("FileFermer")).setText(Strings::CloseStr());
    bar.item(QStringLiteral("FichierSignalerunbogueàlauteur")).setText(StdMenuStrings::ReportABugStr() + ellipsis);
    bar.item(QStringLiteral("FileAbout"))
        .setText(StdMenuStrings::AboutStr() + QLatin1Char(' ') + programName + ellipsis);
    // For a menu, the name finds its menuAction(), whose text is the menu's title.
    bar.item(QStringLiteral("FileMenu")).setText(Strings::FileStr());
    bar.item(QStringLiteral("FichierPreferences")).setText(StdMenuStrings::PreferencesStr() + ellipsis);
    bar.item(QStringLiteral("EditMenu")).setText(StdMenuStrings::EditStr());
    bar.item(QStringLiteral("EditCopy")).setText(StdMenuStrings::CopyStr());
    bar.item(QStringLiteral("EditPaste")).setText(StdMenuStrings::PasteStr());
    bar.item(QStringLiteral("EditSelectAll")).setText(StdMenuStrings::SelectAllStr());
    bar.item(QStringLiteral("EditDelete")).setText(StdMenuStrings::DeleteMenuStr());
    bar.item(QStringLiteral("EditCut")).setText(StdMenuStrings::CutStr());
    bar.item(QStringLiteral("EditUndo")).setText(StdMenuStrings::UndoStr());
    bar.item(QStringLiteral("FichierCheckForUpdates")).setText(StdMenuStrings::CheckUpdatesStr() + ellipsis);
    bar.item(QStringLiteral("FichierShowlog")).setText(StdMenuStrings::ShowLogStr());
    bar.item(QStringLiteral("HelpMenu")).setText(StdMenuStrings::HelpStr());
    bar.item(QStringLiteral("AideAfficherlaide")).setText(StdMenuStrings::HelpItemStr());
}
