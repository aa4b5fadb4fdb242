/*
 * Runs a minimise command on the front non-floating window, with canMinimize as the one test
 * behind both the enabled state and the action. SendCommand looks the window up again, since the
 * front one may have changed since EnableMenu.
 */
#include "WindowMinimizeMenuItem.h"

#include "OpenWindows.h"

namespace {

bool canMinimize(const QWidget *window)
{
    return window && window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
}

} // namespace

WindowMinimizeMenuItem::WindowMinimizeMenuItem(const OpenWindows &windows, QObject *parent)
    : MacWindowActionMenuItem(QStringLiteral("Minimize"), windows, parent)
{
    setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    setShortcutContext(Qt::ApplicationShortcut);
}

void WindowMinimizeMenuItem::EnableMenu()
{
    setEnabled(canMinimize(m_windows.frontNonFloatingWindow()));
}

void WindowMinimizeMenuItem::SendCommand()
{
    QWidget *front = m_windows.frontNonFloatingWindow();
    if (canMinimize(front))
        front->showMinimized();
}
