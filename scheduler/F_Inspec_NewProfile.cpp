// The add button: a new profile made of the main window's selection.

#include "F_Inspec.h"

#include "MainWindowServices.h"
#include "ProfileNames.h"
#include "ProfilesTable.h"
#include "SelectionTexts.h"
#include "Strings.h"
#include "TransparentListbox.h"

#include <QLineEdit>

using namespace StandartMethods;

void F_Inspec::AddButton_Action()
{
    AddFav();
}

void F_Inspec::AddFav()
{
    MainWindowServices &window = F_Princ();
    const QString name = ProfileNames::firstFree(Strings::ProfileStr());
    // Every value is worked out before the first column grows.
    const QString apps = GenStrToSaveFromLB3Apps();
    const QString folders = GenStrToSaveFromLB3Folders();
    const QString appsPath = GenStrToSaveFromLB3AppsPath();
    const QString foldersPath = GenStrToSaveFromLB3FoldersPath();
    const qint32 kind = window.Index();
    const QString dest = DestText(window, DestTextForm::Profile);

    SaveNames.append(name);
    SaveAppsToDo.append(apps);
    SaveFoldersToDo.append(folders);
    SaveAppsPath.append(appsPath);
    SaveFoldersPath.append(foldersPath);
    SaveIndex.append(kind);
    SaveDest.append(dest);
    AutoSyncMode.append(0);
    EveryHours.append(0);
    EveryDay.append(QStringLiteral("0-0"));

    ListBox1->AddRow(name);
    UpdateBDD();
    ListBox1->ListIndex = ListBox1->LastIndex();
    ListBox1->update();
    SetEnablings();
    // The name is ready to be typed over.
    NameField->setFocus(Qt::OtherFocusReason);
    NameField->selectAll();
}
