// The destination list: its rows for the kind shown, the destination that a
// loaded selection waits for, and what a click or a new selection sets off.

#include "F_Princ.h"

#include "App.h"
#include "DestinationList.h"
#include "SelectionTexts.h"
#include "Strings.h"
#include "UserAccounts.h"

void F_Princ::FillListBox()
{
    fillRows();
    selectPending();
    // The header names the kind shown; a repaint of the window leaves its
    // opaque controls as they are.
    Canvas1->update();
    CheckPB1Enabling();
}

// The rows of the kind shown, none selected. The help tag is the kind's; a
// kind outside 1 to 3 empties the list and leaves the tag as it was.
void F_Princ::fillRows()
{
    const App &application = app();
    DestinationList &list = Listbox2();
    list.DeleteAllRows();
    switch (m_index) {
    case DestKindFolder:
        for (qsizetype i = 0; i < application.DestFoldersNames.size(); ++i)
            list.AddRow(DestListRow::folder(application.DestFoldersNames[i], application.DestFoldersPaths.value(i)));
        list.setToolTip(Strings::HelpTagIndex1Str());
        break;
    case DestKindComputer: {
        const ListBox &computers = BonjourList();
        for (int row = 0; row < computers.ListCount(); ++row)
            list.AddRow(DestListRow::computer({computers.Cell(row, 0), computers.Cell(row, 1), computers.Cell(row, 2)}));
        for (const QString &address : application.IPs)
            list.AddRow(DestListRow::typedAddress(address));
        list.setToolTip(m_discoveryOff ? Strings::HelpTagDiscoveryOffStr() : Strings::HelpTagIndex2Str());
        break;
    }
    case DestKindUserAccount:
        for (const QString &account : UserAccounts::others())
            list.AddRow(DestListRow::account(account));
        list.setToolTip(Strings::HelpTagIndex3Str());
        break;
    default:
        break;
    }
}

void F_Princ::setPendingDestination(qint32 index, const QString &dests)
{
    if (index == m_index)
        m_pending = {index, dests};
}

QString F_Princ::pendingDestination() const
{
    return m_pending.kind == m_index ? m_pending.dests : QString();
}

// The waited-for destination is chosen once listed; another kind ends the wait.
void F_Princ::selectPending()
{
    if (m_pending.kind != m_index) {
        m_pending = {};
        return;
    }
    if (m_pending.dests.isEmpty())
        return;
    const int row = rowOfDestText(*this, m_index, m_pending.dests);
    if (row >= 0)
        Listbox2().setListIndex(row);
}

// Any chosen row ends the wait for a destination not listed yet.
void F_Princ::Listbox2_Change()
{
    if (Listbox2().ListIndex() >= 0)
        m_pending = {};
    CheckPB1Enabling();
}

void F_Princ::Listbox2_CellClick(int, int, int, int)
{
    CheckPB1Enabling();
}
