#pragma once

#include "ListBoxServices.h"

#include <QStringList>

#include <functional>

class QWidget;

// What the core needs of the main window. The main window implements it.
class MainWindowServices
{
public:
    // The first main window made is the one F_Princ() gives.
    MainWindowServices();
    virtual ~MainWindowServices();

    // Makes the window visible and brings it to the front.
    virtual void Show() = 0;
    // The window itself, for the sheets that stand over it.
    virtual QWidget &widget() = 0;

    // The destination kind shown: 0 none, 1 folder, 2 computer, 3 user account.
    virtual qint32 Index() const = 0;
    // Switches to `kind` without a click; between kinds 1 and 3 it passes
    // through kind 2. A change of kind refills the destination list.
    virtual void TopBarGoesToIndex(qint32 kind) = 0;
    // Saves the profiles, then works out again whether a copy can start.
    virtual void CheckPB1Enabling() = 0;
    // The profile inspector tells when it opens and when it closes.
    virtual void setProfilesOpen(bool open) = 0;

    // The destination list: in kind 2 the discovered computers come first.
    virtual ListBoxServices &Listbox2() = 0;
    // A stored destination of kind `index` that is not listed yet (a computer
    // that has not answered yet): while that kind is shown and no other row
    // is chosen, the window keeps it as its remembered destination and
    // selects it as soon as it is listed.
    virtual void setPendingDestination(qint32 index, const QString &dests) = 0;
    // That destination as a DestText; empty when the window waits for none.
    virtual QString pendingDestination() const = 0;
    // The discovered computers: column 0 "service name - first address".
    virtual const ListBoxServices &BonjourList() const = 0;
    // The source tree: the applications header, the applications, the folders
    // header, the folders; column 0 holds each row's check box.
    virtual ListBoxServices &ListBox3() = 0;

    // The copy's work list: the home-relative path of each item of the current copy.
    virtual QStringList TmpPath() const = 0;
};

// The main window, created through the installed factory on first use.
// Without a factory there is no main window: a missing object.
MainWindowServices &F_Princ();
void setMainWindowFactory(std::function<MainWindowServices *()> factory);
