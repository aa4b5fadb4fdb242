#pragma once

#include <QList>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The program's menu bar: the File, Edit, Window and Help menus.
//
// One instance serves every window that shows a menu bar. It owns the menus
// and their actions; install() gives a window a QMenuBar of its own that
// holds these same menus, so every window shows the same items, with the same
// texts, enabled states and shortcuts, and a change made through item() shows
// in all of them at once.
//
// Every item is found by its name, which is the action's objectName (for a
// menu, the objectName of its menuAction()). Choosing a File-menu item runs
// the menu command bound under its name (MenuCommandBindings.h); Quit quits;
// the Edit items act on the focused widget as its own editing keys do; the
// Help menu's item opens the help.
class MenuBar1
{
public:
    MenuBar1();
    ~MenuBar1();

    MenuBar1(const MenuBar1 &) = delete;
    MenuBar1 &operator=(const MenuBar1 &) = delete;

    // The item or menu of that name, in any menu of the bar; throws
    // NilObjectException when there is none.
    QAction &item(const QString &name) const;

    // Gives `window` a menu bar showing these menus: the menu bar of a
    // QMainWindow, else the menu bar of the window's layout, else a child
    // widget at the window's top. The window owns the returned QMenuBar.
    QMenuBar *install(QWidget &window) const;

private:
    // Build the File, Edit, Window and Help menus.
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();

    QMenu *addMenu(QMenu *menu, const QString &name, const QString &text);

    QList<QMenu *> m_menus;
};

// The program's single menu bar, made on the first call.
class MenuBar1 &MenuBar1();
