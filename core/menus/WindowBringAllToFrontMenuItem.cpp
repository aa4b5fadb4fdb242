/*
 * Raises the windows that are not minimised and then activates the front one.
 */
#include "WindowBringAllToFrontMenuItem.h"

#include "OpenWindows.h"

#include <algorithm>

WindowBringAllToFrontMenuItem::WindowBringAllToFrontMenuItem(const OpenWindows &windows, QObject *parent)
    : MacWindowActionMenuItem(QStringLiteral("Bring All to Front"), windows, parent)
{
}

void WindowBringAllToFrontMenuItem::EnableMenu()
{
    setEnabled(m_windows.frontNonFloatingWindow() != nullptr);
}

void WindowBringAllToFrontMenuItem::SendCommand()
{
    // Sought again, because the windows may have changed since EnableMenu() ran.
    QWidget *front = m_windows.frontNonFloatingWindow();
    if (!front)
        return;
    // Back to front, so the windows keep their order above other programs' windows.
    QList<QWidget *> windows = m_windows.list();
    // With A in front of B and C, the raises go C, B, A, so A ends on top.
    std::reverse(windows.begin(), windows.end());
    for (QWidget *window : windows)
        if (!window->isMinimized())
            window->raise();
    front->activateWindow();
}
