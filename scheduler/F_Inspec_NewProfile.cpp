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
    SaveNames.append(ProfileNames::firstFree(Strings::ProfileStr()));
    SaveAppsToDo.append(GenStrToSaveFromLB3Apps());
    SaveFoldersToDo.append(GenStrToSaveFromLB3Folders());
    SaveAppsPath.append(GenStrToSaveFromLB3AppsPath());
    SaveFoldersPath.append(GenStrToSaveFromLB3FoldersPath());
    SaveIndex.append(window.Index());
    SaveDest.append(DestText(window, DestTextForm::Profile));
    // The schedule is off: no agent to write.
    AutoSyncMode.append(0);
    EveryHours.append(0);
    EveryDay.append(QStringLiteral("0-0"));

    ListBox1->AddRow(SaveNames.last());
    UpdateBDD();
    ListBox1->ListIndex = ListBox1->LastIndex();
    ListBox1->update();
    SetEnablings();
    // The name is ready to be typed over.
    NameField->setFocus(Qt::OtherFocusReason);
    NameField->selectAll();
}
