/*
 * Builds the item disabled until EnableMenu() says otherwise, and passes its triggered signal to
 * the subclass's SendCommand().
 */
#include "MacWindowActionMenuItem.h"

MacWindowActionMenuItem::MacWindowActionMenuItem(const QString &title, const OpenWindows &windows,
                                                 QObject *parent)
    : QAction(title, parent)
    , m_windows(windows)
{
    setEnabled(false);
    connect(this, &QAction::triggered, this, [this] { SendCommand(); });
}
