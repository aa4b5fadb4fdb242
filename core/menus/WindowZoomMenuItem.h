#pragma once

#include "MacWindowActionMenuItem.h"

// Zoom: the front window fills the screen, or goes back to the size and place it
// had before; enabled when that window has a maximise button.
class WindowZoomMenuItem : public MacWindowActionMenuItem
{
    Q_OBJECT

public:
    WindowZoomMenuItem(const OpenWindows &windows, QObject *parent);

    void EnableMenu() override;

protected:
    void SendCommand() override;
};
