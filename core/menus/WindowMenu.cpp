/*
 * Brings the Window menu into step with the open windows, on showing and on a change of active
 * window. Each update first settles items given from outside, then deletes items whose window is
 * gone, inserts items for new windows and finally sets enabled states and marks. Dead items must
 * go before the marks are set, because updateItems() uses an item's window without testing it for
 * null.
 */
#include "WindowMenu.h"

#include "SeparatorMenuItem.h"
#include "WindowBringAllToFrontMenuItem.h"
#include "WindowMenuItem.h"
#include "WindowMenuWindow.h"
#include "WindowMinimizeMenuItem.h"
#include "WindowZoomMenuItem.h"

#include <QSet>

namespace {

bool isOwnItem(const QAction *action)
{
    return action->isSeparator() || qobject_cast<const MacWindowActionMenuItem *>(action)
        || qobject_cast<const WindowMenuItem *>(action);
}

// A window whose class decides is listed while it says so, whatever its
// kind; any other window when it is a document window.
bool isListed(QWidget *window)
{
    if (const auto *listing = dynamic_cast<const WindowMenuWindow *>(window))
        return listing->ShowInMenu();
    return isDocumentWindow(*window);
}

} // namespace

WindowMenu::WindowMenu(QWidget *parent)
    : QMenu(parent)
{
    // The order of these items matters: RelocateApplicationSpecificMenuItems() counts on the first
    // separator being third.
    addAction(new WindowMinimizeMenuItem(m_windows, this));
    addAction(new WindowZoomMenuItem(m_windows, this));
    addAction(new SeparatorMenuItem(this));
    addAction(new WindowBringAllToFrontMenuItem(m_windows, this));
    addAction(new SeparatorMenuItem(this));

    connect(this, &QMenu::aboutToShow, this, &WindowMenu::Event_EnableMenu);
    connect(&m_windows, &OpenWindows::changed, this, &WindowMenu::Event_EnableMenu);
}

void WindowMenu::Event_EnableMenu()
{
    RelocateApplicationSpecificMenuItems();
    RemoveDeadWindowMenuItems();
    AddNewWindows();
    updateItems();
}

void WindowMenu::RelocateApplicationSpecificMenuItems()
{
    if (m_relocated)
        return;
    // Set even when no item was given, so items added after the first update stay where they are.
    m_relocated = true;

    QList<QAction *> given;
    for (QAction *action : actions())
        if (!isOwnItem(action))
            given.append(action);
    if (given.isEmpty())
        return;

    // Minimize, Zoom and the separator hold places 0 to 2. With X and Y given, the new separator
    // goes to place 3, then X is put before it at 3 and Y at 4.
    const int firstPlace = 3;
    insertAction(actions().at(firstPlace), new SeparatorMenuItem(this));
    for (int k = 0; k < given.size(); ++k) {
        removeAction(given[k]);
        insertAction(actions().at(firstPlace + k), given[k]);
    }
}

void WindowMenu::RemoveDeadWindowMenuItems()
{
    // actions() returns a copy of the list, so deleting an item, which also takes it out of the
    // menu, does not disturb the loop.
    for (QAction *action : actions()) {
        auto *item = qobject_cast<WindowMenuItem *>(action);
        if (item && !item->Window())
            delete item;
    }
}

void WindowMenu::AddNewWindows()
{
    QSet<QWidget *> listed;
    // Counts the items that are not window items; as these stand first, the count is the place of
    // the first window item, 5 with only the menu's own items.
    qsizetype insertAt = 0;
    for (QAction *action : actions()) {
        if (auto *item = qobject_cast<WindowMenuItem *>(action))
            listed.insert(item->Window());
        else
            ++insertAt;
    }

    // Each new window goes to the top of the window items.
    for (QWidget *window : m_windows.list()) {
        if (!isListed(window) || listed.contains(window))
            continue;
        // With no window item yet, value() gives null and insertAction() appends. If A and B are
        // both new and A is in front, A goes in first and B then lands above it.
        insertAction(actions().value(insertAt), new WindowMenuItem(*window, this));
        listed.insert(window);
    }
}

void WindowMenu::updateItems()
{
    const QWidget *front = m_windows.frontNonFloatingWindow();
    for (QAction *action : actions()) {
        if (auto *command = qobject_cast<MacWindowActionMenuItem *>(action)) {
            command->EnableMenu();
        } else if (auto *item = qobject_cast<WindowMenuItem *>(action)) {
            item->EnableMenu();
            const QWidget *window = item->Window();
            // The front window is never a minimised one, so the check and the diamond cannot both
            // apply.
            if (window == front)
                item->setMark(WindowMenuItem::Mark::Check);
            else if (window->isMinimized())
                item->setMark(WindowMenuItem::Mark::Diamond);
            else
                item->setMark(WindowMenuItem::Mark::None);
        }
    }
}
