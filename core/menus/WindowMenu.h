#pragma once

#include "OpenWindows.h"

#include <QMenu>

// The Window menu: Minimize, Zoom, a separator, Bring All to Front, a
// separator, then one item per open document window. The front window's
// item carries a check mark, a minimised window's item a diamond. A window
// whose class implements WindowMenuWindow is listed exactly while its
// ShowInMenu() answers true, whatever its kind (a floating panel may ask to
// be); other dialogs and tool windows are not document windows and are not
// listed.
//
// The menu brings itself up to date each time it is about to show and each
// time another window becomes active, so the shortcuts of its commands follow
// the front window too.
class WindowMenu : public QMenu
{
    Q_OBJECT

public:
    explicit WindowMenu(QWidget *parent = nullptr);

    // Updates the commands' enabled state and the window items, with their
    // titles and marks. A window opened since the last update gets its item at
    // the top of the window items; a window closed since then loses its item.
    void Event_EnableMenu();

private:
    // Items given to the menu besides its own go, once, right after the first
    // separator, followed by a separator of their own.
    void RelocateApplicationSpecificMenuItems();
    void RemoveDeadWindowMenuItems();
    void AddNewWindows();
    void updateItems();

    OpenWindows m_windows;
    bool m_relocated = false;
};
