#pragma once

#include <QString>

// What the program knows about itself: its version and where it is installed.
namespace ApplicationInfo {

// The long version text, for example "1.0.0".
QString longVersion();
// The short version text, digits separated by points, for example "1.0.0":
// what the update check compares and the bug report sends.
QString shortVersion();
// The running executable's path.
QString executableFile();
// The name the program shows for itself: the executable's file name.
QString displayName();
// The name of the program's desktop entry ("<name>.desktop") and of its icon
// in the icon theme.
QString desktopEntry();
// "Resources" beside the folder that holds the executable: Brivel/bin/Brivel
// gives Brivel/Resources.
QString resourcesFolder();
// Makes resourcesFolder() answer `path` (tests, whose executables lie elsewhere);
// an empty path restores the default.
void setResourcesFolder(const QString &path);

} // namespace ApplicationInfo
