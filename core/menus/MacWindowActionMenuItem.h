#pragma once

#include <QAction>

class OpenWindows;

// A Window-menu command that acts on the program's windows: Minimize, Zoom or
// Bring All to Front. It is enabled only when EnableMenu() finds it can act.
class MacWindowActionMenuItem : public QAction
{
    Q_OBJECT

public:
    // Enables or disables the item for the windows open now.
    virtual void EnableMenu() = 0;

protected:
    MacWindowActionMenuItem(const QString &title, const OpenWindows &windows, QObject *parent);

    // Carries out the command; the item was chosen.
    virtual void SendCommand() = 0;

    const OpenWindows &m_windows;
};
