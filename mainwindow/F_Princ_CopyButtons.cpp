// Whether a copy can start from the action bar.

#include "F_Princ.h"

#include "App.h"
#include "DestinationList.h"

// Saves the profiles with the current selection, then enables the copy
// buttons when a source is ticked and a destination a copy can go to is
// selected. While a copy runs they stay disabled: the action bar shows its
// Stop button then. The end of a copy comes here too: a press held on Stop
// is let go, since the two copy buttons now stand under the pointer.
void F_Princ::CheckPB1Enabling()
{
    App &application = app();
    application.SaveProfiles();
    STChecked = application.AppToDo.contains(true) || application.FolderToDo.contains(true);
    const int selected = m_listbox2->ListIndex();
    GoDisabled = m_engine.Copying
        || !(STChecked && m_index > DestKindNone && selected >= 0 && m_listbox2->isDestination(selected));
    BottombarButtons.follow(m_engine.Copying);
    refreshWindow();
}
