// The computers that announce a secure-shell service on the local network:
// the hidden table of discovered computers and the refills it sets off.

#include "F_Princ.h"

#include "App.h"
#include "Bonjour.h"
#include "DestinationList.h"
#include "DiscoveredComputer.h"
#include "KnownComputers.h"
#include "LogValue.h"
#include "SelectionTexts.h"
#include "Strings.h"

void F_Princ::Bonjour1_Browsing_Resolved(int i)
{
    QStringList addresses;
    for (int k = 0; k < Bonjour1->Browsing_CountAddresses(i); ++k)
        addresses.append(Bonjour1->Browsing_Addresses(i, k));
    const App &application = app();
    const ThisComputer self{application.LocalIP, application.AllLocalIPs, Strings::ThisComputerStr};
    const std::optional<QStringList> row = discoveredComputerRow(Bonjour1->Browsing_Name(i), addresses, BonjourList(), self);
    if (!row)
        return;
    const ChosenDestination chosen = chosenDestination();
    BonjourList().AddRow(*row);
    KnownComputers::instance().remember(row->value(1), row->value(2));
    refillAfterDiscovery(chosen);
}

void F_Princ::Bonjour1_Browsing_Removed(int i)
{
    const QString name = Bonjour1->Browsing_Name(i);
    const ChosenDestination chosen = chosenDestination();
    ListBox &table = BonjourList();
    for (int row = table.ListCount() - 1; row >= 0; --row) {
        if (table.Cell(row, 1).compare(name, Qt::CaseInsensitive) == 0)
            table.RemoveRow(row);
    }
    refillAfterDiscovery(chosen);
}

void F_Princ::Bonjour1_Unavailable(const QString &reason)
{
    app().WriteToLog(logValue(reason));
    m_discoveryOff = true;
    if (m_index == DestKindComputer) {
        Listbox2().setToolTip(Strings::HelpTagDiscoveryOffStr());
        refreshStatusStrip();
    }
}

F_Princ::ChosenDestination F_Princ::chosenDestination()
{
    const DestinationList &list = Listbox2();
    return {list.cells(list.ListIndex()), DestText(*this, DestTextForm::Remember)};
}

// The list rebuilt after a computer came or went keeps the chosen row while
// that destination is listed; a chosen computer that has gone is waited for,
// to be chosen again when it comes back.
void F_Princ::refillAfterDiscovery(const ChosenDestination &chosen)
{
    fillRows();
    DestinationList &list = Listbox2();
    if (!chosen.cells.isEmpty()) {
        for (int row = 0; row < list.ListCount() && list.ListIndex() < 0; ++row) {
            if (list.cells(row) == chosen.cells)
                list.setListIndex(row);
        }
        if (list.ListIndex() < 0 && mayBeListedLater(m_index, chosen.destText))
            setPendingDestination(m_index, chosen.destText);
    }
    selectPending();
    CheckPB1Enabling();
}
