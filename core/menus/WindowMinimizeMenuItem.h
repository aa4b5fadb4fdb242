#pragma once

#include "MacWindowActionMenuItem.h"

// Minimize (Ctrl+M): minimises the front window; enabled when that window has a
// minimise button.
class WindowMinimizeMenuItem : public MacWindowActionMenuItem
{
    Q_OBJECT

public:
    WindowMinimizeMenuItem(const OpenWindows &windows, QObject *parent);

    void EnableMenu() override;

protected:
    void SendCommand() override;
};
