#pragma once

#include "ListBox.h"
#include "MainWindowServices.h"

#include <QStringList>
#include <QWidget>

// The main window. It opens once the application's Open event has ended, and
// closing it quits the application.
class F_Princ : public QWidget, public MainWindowServices
{
    Q_OBJECT

public:
    F_Princ();

    void Show() override;
    QWidget &widget() override { return *this; }
    qint32 Index() const override { return m_index; }
    void TopBarGoesToIndex(qint32 kind) override;
    void CheckPB1Enabling() override;
    ListBoxServices &Listbox2() override { return m_listbox2; }
    const ListBoxServices &BonjourList() const override { return BonjourTable; }
    ListBoxServices &ListBox3() override { return m_listBox3; }
    QStringList TmpPath() const override { return m_tmpPath; }

    // Switches to `kind`; a direct move between kinds 1 and 3 is refused.
    // Any other call than one for the kind shown refills the destination list.
    void GoToIndex(qint32 kind);
    // Refills the destination list for the kind shown; no row stays selected.
    void FillListBox();

    // The copy buttons are disabled.
    bool GoDisabled = true;
    // The computers found by service discovery: column 0 "name - address",
    // column 1 the service name, column 2 the first address.
    ListBox BonjourTable;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Event_Open();
    void fillSourceTree();
    // A move between the folder and the user-account kinds, made only through kind 2.
    bool isFolderAccountMove(qint32 kind) const;

    qint32 m_index = 0;
    ListBox m_listbox2;
    ListBox m_listBox3;
    QStringList m_tmpPath;
};
