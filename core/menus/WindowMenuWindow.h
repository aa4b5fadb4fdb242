#pragma once

// Implemented by a window class that decides whether its windows appear in
// the Window menu: a window is listed only while ShowInMenu() answers true,
// also a dialog or a tool window.
class WindowMenuWindow
{
public:
    virtual ~WindowMenuWindow() = default;

    virtual bool ShowInMenu() const = 0;
    virtual void setShowInMenu(bool show) = 0;
};
