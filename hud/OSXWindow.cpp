/*
 * Passes window attributes on to Qt where it has a counterpart and otherwise just remembers or
 * ignores them. Each kept value lives in its own field, apart from the widget's real state, and
 * changes of window flags share one helper that restores visibility.
 */
#include "OSXWindow.h"

#include <QApplication>

OSXWindow::OSXWindow(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

void OSXWindow::changeFlag(Qt::WindowType flag, bool on)
{
    // Qt hides a window whose flags change.
    const bool shown = isVisible();
    setWindowFlag(flag, on);
    if (shown)
        show();
    LastErrorCode = 0;
}

void OSXWindow::setTransparency(float alpha)
{
    setWindowOpacity(alpha);
    LastErrorCode = 0;
    mTransparency = alpha;
}

void OSXWindow::setHideTitleBar(bool hide)
{
    // Despite its name the field holds the request to hide: true means no title bar.
    mHasTitleBar = hide;
    changeFlag(Qt::FramelessWindowHint, hide);
}

void OSXWindow::setIsMetalWindow(bool metal)
{
    mIsMetalWindow = metal;
    LastErrorCode = 0;
}

void OSXWindow::setIsUnified(bool unified)
{
    misUnified = unified;
    LastErrorCode = 0;
}

void OSXWindow::setHasShadow(bool shadow)
{
    mHasShadow = shadow;
    // The Qt flag is a negative one, hence the inversion.
    changeFlag(Qt::NoDropShadowWindowHint, !shadow);
}

void OSXWindow::setIncludeInWindowMenu(bool include)
{
    mIncludeInWindowMenu = include;
    LastErrorCode = 0;
}

void OSXWindow::setAlternateTitle(const QString &)
{
    LastErrorCode = 0;
}

void OSXWindow::DisableScreenUpdates()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->setUpdatesEnabled(false);
    LastErrorCode = 0;
}

void OSXWindow::EnableScreenUpdates()
{
    // Calls do not nest: one call resumes painting however often it was stopped before.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->setUpdatesEnabled(true);
    LastErrorCode = 0;
}

void OSXWindow::InvalidateShadow()
{
    LastErrorCode = 0;
}

void OSXWindow::ReshapeCustomWindow()
{
    LastErrorCode = 0;
}
