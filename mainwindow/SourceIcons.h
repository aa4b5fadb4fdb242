#pragma once

#include <QPixmap>
#include <QString>

// Icons of the sources, looked up on the desktop.
namespace SourceIcons {

// The icon theme's icon of the application known by that key name: for a
// built-in application, its desktop counterpart's icon or the freedesktop
// icon of what it holds ("Mail": "thunderbird", else "internet-mail"); for
// another, the key name in lower case with hyphens for blanks ("Text Edit":
// "text-edit"). Null when the theme has none.
QPixmap application(const QString &keyName, int size);
// The icon of the file or folder at `path`; null when there is no such item.
QPixmap item(const QString &path, int size);

} // namespace SourceIcons
