/*
 * Toggles the front non-floating window between maximised and normal, with canZoom guarding both
 * the enabled state and the command.
 */
#include "WindowZoomMenuItem.h"

#include "OpenWindows.h"

namespace {

bool canZoom(const QWidget *window)
{
    // Equal minimum and maximum sizes mean a fixed-size window, which has no room to grow even if
    // it has the button.
    return window && window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)
        && window->minimumSize() != window->maximumSize();
}

} // namespace

WindowZoomMenuItem::WindowZoomMenuItem(const OpenWindows &windows, QObject *parent)
    : MacWindowActionMenuItem(QStringLiteral("Zoom"), windows, parent)
{
}

void WindowZoomMenuItem::EnableMenu()
{
    setEnabled(canZoom(m_windows.frontNonFloatingWindow()));
}

void WindowZoomMenuItem::SendCommand()
{
    // Qt keeps the bounds of the window before it was maximised and restores them.
    QWidget *front = m_windows.frontNonFloatingWindow();
    if (!canZoom(front))
        return;
    if (front->isMaximized())
        front->showNormal();
    else
        front->showMaximized();
}
