/*
 * Finds icons for applications through the icon theme and for files through the desktop's icon
 * provider. Both functions answer a null pixmap when they find nothing, which lets the caller fall
 * back on a picture of its own.
 */
#include "SourceIcons.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QIcon>

namespace {

// The icon-theme names of the desktop's counterparts of the built-in
// applications, the application's own first, then the freedesktop name of
// what it holds.
QStringList builtInThemeNames(const QString &keyName)
{
    static const QHash<QString, QStringList> names{
        {QStringLiteral("Address Book"), {QStringLiteral("x-office-address-book")}},
        {QStringLiteral("iCal"), {QStringLiteral("x-office-calendar")}},
        {QStringLiteral("Keychain Access"), {QStringLiteral("seahorse"), QStringLiteral("dialog-password")}},
        {QStringLiteral("Mail"), {QStringLiteral("thunderbird"), QStringLiteral("internet-mail"), QStringLiteral("mail-unread")}},
        {QStringLiteral("Safari"),
         {QStringLiteral("firefox-esr"), QStringLiteral("firefox"), QStringLiteral("web-browser")}},
    };
    return names.value(keyName);
}

} // namespace

namespace SourceIcons {

QPixmap application(const QString &keyName, int size)
{
    QStringList themeNames = builtInThemeNames(keyName);
    if (themeNames.isEmpty())
        themeNames.append(keyName.toLower().replace(QLatin1Char(' '), QLatin1Char('-')));
    // The order is the preference: for "Safari" the theme's "web-browser" is used only when it has
    // neither "firefox-esr" nor "firefox".
    for (const QString &name : std::as_const(themeNames)) {
        const QIcon icon = QIcon::fromTheme(name);
        if (!icon.isNull())
            return icon.pixmap(size);
    }
    return {};
}

QPixmap item(const QString &path, int size)
{
    const QFileInfo info(path);
    // Checked first, so that a path that is gone gives null and not some general file icon.
    if (!info.exists())
        return {};
    return QFileIconProvider().icon(info).pixmap(size);
}

} // namespace SourceIcons
