// The add-destination button under the destination list: a folder chosen in
// the folder chooser, or a new row for a typed address.

#include "F_Princ.h"

#include "App.h"
#include "BackgroundGeometry.h"
#include "DestinationKindChooser.h"
#include "DestinationList.h"
#include "FolderChooser.h"
#include "FolderReference.h"
#include "ListedName.h"
#include "Prompt.h"
#include "StandartMethods.h"
#include "Strings.h"
#include "WindowBackground.h"


namespace {

// Whether (x, y) lies inside `box`, its edges excluded.
bool strictlyInside(const QRect &box, int x, int y)
{
    return x > box.left() && x < box.left() + box.width() && y > box.top() && y < box.top() + box.height();
}

} // namespace

QRect F_Princ::addDestinationButton() const
{
    return BackgroundGeometry::layout(TopBar->geometry(), m_content->size(), Bottombar->height()).addButton;
}

// A press on the button holds it down, except in the user-account kind.
bool F_Princ::Event_MouseDown(int x, int y)
{
    if (m_index == DestKindUserAccount || !strictlyInside(addDestinationButton(), x, y))
        return false;
    AddDarkPushed = true;
    update();
    return true;
}

void F_Princ::Event_MouseDrag(int x, int y)
{
    AddDarkPushed = strictlyInside(addDestinationButton(), x, y);
    update();
}

// The button acts when released on it, and looks pressed while it acts.
void F_Princ::Event_MouseUp(int, int)
{
    if (AddDarkPushed)
        ButtonAddDark();
    AddDarkPushed = false;
    update();
}

void F_Princ::ButtonAddDark()
{
    App &application = app();
    if (m_index == DestKindFolder) {
        const std::optional<QString> chosen = folderChooser().chooseFolder();
        if (!chosen)
            return;
        // The selection lists and the profiles name the folder by this name.
        const QString name = ListedName::folderName(*chosen);
        if (ListedName::refusal(name)) {
            prompt().message(Strings::FolderNameCharactersStr());
            return;
        }
        application.DestFoldersNames.append(name);
        application.DestFoldersPaths.append(StandartMethods::Code(FolderReference::save(*chosen)));
        FillListBox();
        application.WriteDests();
    } else if (m_index == DestKindComputer) {
        // A row to type into, which becomes an address once one is typed.
        DestinationList &list = Listbox2();
        list.AddRow(DestListRow::typedAddress(Strings::EnterIPAddressStr()));
        list.EditCell(list.ListCount() - 1);
    }
}
