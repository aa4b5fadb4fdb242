// What the user changes in the destination list: a folder's name, a typed
// address, and the removal of either.

#include "F_Princ.h"

#include "App.h"
#include "ComputerAddress.h"
#include "DestinationList.h"
#include "ListedName.h"
#include "Prompt.h"
#include "Strings.h"

#include <QTimer>

namespace {

// An address as a message shows it: a long one is cut short.
QString shownAddress(const QString &address)
{
    constexpr int longest = 60;
    return address.size() <= longest ? address : address.left(longest) + QChar(0x2026);
}

} // namespace

bool F_Princ::isAddedAddressRow(int row) const
{
    return m_index == DestKindComputer && row == m_bonjourList->ListCount() + app().IPs.size()
        && row < m_listbox2->ListCount();
}

// A folder takes the name typed for it, unless it is empty or holds a
// character that the lists, the profiles or "Destinations.xml" cannot keep
// (ListedName): then the row shows its old name. A typed address is kept
// without its surrounding blanks, in all three cells of its row, so that a
// copy goes to what the row shows; the row the add button made becomes an
// address only then. An address that can never be
// used is refused: the user learns why once the editor has closed, the added
// row goes and an edited one shows its old address again.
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
    } else if (m_index == DestKindComputer && row >= discovered && row - discovered <= application.IPs.size()) {
        const qsizetype entry = row - discovered;
        const bool added = entry == application.IPs.size();
        const QString address = list.Cell(row, 0).trimmed();
        if (const QString why = ComputerAddress::refusal(address); !why.isEmpty()) {
            if (!added)
                list.setRow(row, DestListRow::typedAddress(application.IPs[entry]));
            const QString text = Strings::AddressRefusedStr().arg(shownAddress(address), why);
            QTimer::singleShot(0, this, [this, row, added, text] {
                if (added && isAddedAddressRow(row))
                    Listbox2().RemoveRow(row);
                prompt().message(text);
            });
            return;
        }
        if (added)
            application.IPs.append(address);
        else
            application.IPs[entry] = address;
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
        if (selected < discovered || selected - discovered >= application.IPs.size())
            return;
        application.IPs.removeAt(selected - discovered);
    }
    list.RemoveRow(selected);
    application.WriteDests();
    CheckPB1Enabling();
}

// The row the add button made goes when its editing is given up.
void F_Princ::Listbox2_EditCanceled(int row)
{
    if (isAddedAddressRow(row))
        Listbox2().RemoveRow(row);
}
