#pragma once

#include "MacWindowActionMenuItem.h"

// Bring All to Front: raises every open window of the program that is not
// minimised, keeping the front one in front; enabled when there is a front window.
class WindowBringAllToFrontMenuItem : public MacWindowActionMenuItem
{
    Q_OBJECT

public:
    WindowBringAllToFrontMenuItem(const OpenWindows &windows, QObject *parent);

    void EnableMenu() override;

protected:
    void SendCommand() override;
};
