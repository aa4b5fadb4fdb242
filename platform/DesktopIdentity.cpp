/*
 * Names the desktop entry, then picks the window icon, with ApplicationIcon.png as fallback when
 * the theme has none.
 */
#include "DesktopIdentity.h"

#include "ApplicationInfo.h"

#include <QGuiApplication>
#include <QIcon>

void installDesktopIdentity()
{
    const QString entry = ApplicationInfo::desktopEntry();
    QGuiApplication::setDesktopFileName(entry);
    const QIcon own(ApplicationInfo::resourcesFolder() + QStringLiteral("/ApplicationIcon.png"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(entry, own));
}
