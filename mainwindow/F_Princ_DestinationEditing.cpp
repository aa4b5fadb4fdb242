// What the user changes in the destination list: a folder's name, a typed
// address, and the removal of either.

#include "F_Princ.h"

#include "App.h"
#include "DestinationList.h"
#include "ListedName.h"
#include "Prompt.h"
#include "Strings.h"

#include <QTimer>

// A folder takes the name typed for it, unless it is empty or holds a
// character that the lists, the profiles or "Destinations.xml" cannot keep
// (ListedName): then the row shows its old name. A typed address is kept without its surrounding blanks, in all three
// cells of its row, so that a copy goes to what the row shows.
void F_Princ::Listbox2_CellAction(int row, int)
{
    App &application = app();
    DestinationList &list = Listbox2();
    const int discovered = BonjourList().ListCount();
    if (m_index == DestKindFolder && row >= 0 && row < application.DestFoldersNames.size()) {
        const QString name = list.Cell(row, 0);
        if (name.isEmpty() || ListedName::refusal(name)) {
            list.setCell(row, 0, application.DestFoldersNames[row]);
            // Told once the editor has gone, whose focus a box would take.
            if (!name.isEmpty())
                QTimer::singleShot(0, this, [] { prompt().message(Strings::FolderNameCharactersStr()); });
        } else {
            application.DestFoldersNames[row] = name;
        }
    } else if (m_index == DestKindComputer && row >= discovered && row - discovered < application.IPs.size()) {
        const QString address = list.Cell(row, 0).trimmed();
        application.IPs[row - discovered] = address;
        list.setRow(row, DestListRow::typedAddress(address));
    }
    application.WriteDests();
    // The row may have become, or stopped being, a destination.
    CheckPB1Enabling();
}

// Backspace removes the selected folder or typed address; accounts and
// discovered computers stay.
void F_Princ::Listbox2_KeyDown(const QString &key)
{
    DestinationList &list = Listbox2();
    const int selected = list.ListIndex();
    if (selected < 0 || !key.startsWith(QChar(8)) || m_index == DestKindUserAccount)
        return;
    App &application = app();
    if (m_index == DestKindFolder && selected < application.DestFoldersNames.size()) {
        application.DestFoldersNames.removeAt(selected);
        application.DestFoldersPaths.removeAt(selected);
    } else if (m_index == DestKindComputer) {
        const int discovered = BonjourList().ListCount();
        if (selected < discovered)
            return;
        application.IPs.removeAt(selected - discovered);
    }
    list.RemoveRow(selected);
    application.WriteDests();
    CheckPB1Enabling();
}
