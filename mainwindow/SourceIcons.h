#pragma once

#include <QPixmap>
#include <QString>

// Icons of the sources, looked up on the desktop.
namespace SourceIcons {

// The icon theme's icon of the application known by that key name, looked up
// in lower case with hyphens for blanks ("Address Book": "address-book");
// null when the theme has none.
QPixmap application(const QString &keyName, int size);
// The icon of the file or folder at `path`; null when there is no such item.
QPixmap item(const QString &path, int size);

} // namespace SourceIcons
