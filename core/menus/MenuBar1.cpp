/*
 * Builds the four menus and finds their items by object name. The constructor runs the builders in
 * turn, and that order in m_menus is also the order in an installed bar. A chosen File item passes
 * its name to runMenuCommand(), except Quit, which has a handler of its own; an Edit item sends a
 * key to the focused widget. The menus belong to this object: a window's QMenuBar only shows them.
 */
#include "MenuBar1.h"

#include "Exceptions.h"
#include "MenuCommandBindings.h"
#include "Quitting.h"
#include "SeparatorMenuItem.h"
#include "StandardEditing.h"
#include "WindowMenu.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

struct FileItem
{
    // Serves both as the object name that item() finds and as the key that runMenuCommand() looks
    // up, so a new name must also go into the bindings table and TranslateMenus().
    const char *name;
    const char *text; // UTF-8; "-" makes a separator
    const char *shortcut;
    QAction::MenuRole role;
};

// About, Preferences and Quit carry their roles so that a platform with an
// application menu moves them there; report-a-bug and check-for-updates go
// with them.
const FileItem fileItems[] = {
    {"FichierShowlog", "Show log", "Ctrl+L", QAction::NoRole},
    {"UntitledSeparator2", "-", "", QAction::NoRole},
    {"FileFermer", "Fermer", "Ctrl+W", QAction::NoRole},
    {"FileAbout", "À propos de Brivel", "", QAction::AboutRole},
    {"FichierSignalerunbogueàlauteur", "Signaler un bug à l'auteur...", "", QAction::ApplicationSpecificRole},
    {"FichierCheckForUpdates", "Check For Updates", "", QAction::ApplicationSpecificRole},
    {"UntitledSeparator", "-", "", QAction::NoRole},
    {"FichierPreferences", "Préférences...", "Ctrl+,", QAction::PreferencesRole},
    {"FileQuit", "Quitter", "Ctrl+Q", QAction::QuitRole},
};

struct EditItem
{
    const char *name;
    const char *text;
    const char *shortcut;
    QKeySequence::StandardKey command;
};

// The shortcut only triggers the item; what the focused widget receives is the standard key in the
// last column. Delete has no shortcut here, yet choosing it still sends its key.
const EditItem editItems[] = {
    {"EditUndo", "&Undo", "Ctrl+Z", QKeySequence::Undo},
    {"UntitledSeparator0", "-", "", QKeySequence::UnknownKey},
    {"EditCut", "Cu&t", "Ctrl+X", QKeySequence::Cut},
    {"EditCopy", "&Copy", "Ctrl+C", QKeySequence::Copy},
    {"EditPaste", "&Paste", "Ctrl+V", QKeySequence::Paste},
    {"EditDelete", "&Delete", "", QKeySequence::Delete},
    {"UntitledSeparator1", "-", "", QKeySequence::UnknownKey},
    {"EditSelectAll", "Select &All", "Ctrl+A", QKeySequence::SelectAll},
};

// A separator or an item with its name, text and shortcut, appended to `menu`.
QAction *appendItem(QMenu *menu, const char *name, const char *text, const char *shortcut)
{
    const QString title = QString::fromUtf8(text);
    QAction *item = title == QLatin1String("-") ? new SeparatorMenuItem(menu) : new QAction(title, menu);
    item->setObjectName(QString::fromUtf8(name));
    if (!item->isSeparator()) {
        // An empty string gives an empty sequence, which leaves the item without a shortcut.
        item->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        // The one menu bar serves every window, also those that do not show it.
        item->setShortcutContext(Qt::ApplicationShortcut);
        // A new QAction lets Qt guess a role from its text, which could move an item into the
        // macOS application menu. NoRole stops the guess; the File menu sets its own roles
        // afterwards.
        item->setMenuRole(QAction::NoRole);
    }
    menu->addAction(item);
    return item;
}

// Searches depth first, the menu's own action before its items, so menus and submenus are found by
// name too. The first match wins; null means there is none.
QAction *findIn(const QMenu &menu, const QString &name)
{
    if (menu.menuAction()->objectName() == name)
        return menu.menuAction();
    for (QAction *action : menu.actions()) {
        if (action->objectName() == name)
            return action;
        if (action->menu())
            if (QAction *found = findIn(*action->menu(), name))
                return found;
    }
    return nullptr;
}

} // namespace

MenuBar1::MenuBar1()
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

MenuBar1::~MenuBar1()
{
    // The menus are made without a parent and QMenuBar does not take them over, so they are
    // deleted here. Their items are their children and go with them.
    qDeleteAll(m_menus);
}

void MenuBar1::Untitled0()
{
    QMenu *menu = addMenu(new QMenu, QStringLiteral("FileMenu"), QStringLiteral("Fichier"));
    for (const FileItem &entry : fileItems) {
        QAction *item = appendItem(menu, entry.name, entry.text, entry.shortcut);
        if (item->isSeparator())
            continue;
        // Must follow appendItem(), which has just set NoRole: About, for example, goes from
        // NoRole to AboutRole here.
        item->setMenuRole(entry.role);
        if (entry.role == QAction::QuitRole) {
            // Quitting closes the windows first, so that each sees its close.
            QObject::connect(item, &QAction::triggered, qApp, [] {
                Quitting::closeAllWindows();
                QCoreApplication::quit();
            });
        } else {
            // The command is looked up when the item is chosen, not now, so the menus can be built
            // before registerMenuCommands() has run.
            const QString name = item->objectName();
            QObject::connect(item, &QAction::triggered, item, [name] { runMenuCommand(name); });
        }
    }
}

void MenuBar1::Untitled1()
{
    QMenu *menu = addMenu(new QMenu, QStringLiteral("EditMenu"), QStringLiteral("Edit"));
    for (const EditItem &entry : editItems) {
        QAction *item = appendItem(menu, entry.name, entry.text, entry.shortcut);
        if (!item->isSeparator()) {
            // The lambda runs long after the loop has ended, so it holds its own copy of the key.
            const QKeySequence::StandardKey command = entry.command;
            QObject::connect(item, &QAction::triggered, item, [command] { sendStandardKey(command); });
        }
    }
}

void MenuBar1::Untitled2()
{
    addMenu(new WindowMenu, QStringLiteral("WindowMenu"), QStringLiteral("Window"));
}

void MenuBar1::Untitled3()
{
    QMenu *menu = addMenu(new QMenu, QStringLiteral("HelpMenu"), QStringLiteral("Help"));
    QAction *item = appendItem(menu, "AideAfficherlaide", "Brivel Help", "F1");
    QObject::connect(item, &QAction::triggered, item, [] { runMenuCommand(QStringLiteral("AideAfficherlaide")); });
}

QMenu *MenuBar1::addMenu(QMenu *menu, const QString &name, const QString &text)
{
    menu->setObjectName(name);
    // findIn() compares the names of actions, so without this line item() would not find the menu
    // itself.
    menu->menuAction()->setObjectName(name);
    menu->setTitle(text);
    m_menus.append(menu);
    return menu;
}

QAction &MenuBar1::item(const QString &name) const
{
    // The Window menu's own actions have no name: an empty name finds nothing.
    if (!name.isEmpty()) {
        for (const QMenu *menu : m_menus) {
            if (QAction *found = findIn(*menu, name))
                return *found;
        }
    }
    throw NilObjectException("no menu item of that name");
}

QMenuBar *MenuBar1::install(QWidget &window) const
{
    auto *bar = new QMenuBar(&window);
    for (QMenu *menu : m_menus)
        bar->addMenu(menu);
    // Tested before the layout, because a QMainWindow has a layout of its own too.
    if (auto *mainWindow = qobject_cast<QMainWindow *>(&window))
        mainWindow->setMenuBar(bar);
    else if (window.layout())
        window.layout()->setMenuBar(bar);
    return bar;
}

// The word `class` tells the type from this function of the same name. The first call makes
// widgets, so the QApplication must exist by then.
class MenuBar1 &MenuBar1()
{
    // Made once and kept for the life of the process: windows hold its menus.
    static class MenuBar1 *const instance = new class MenuBar1;
    return *instance;
}
