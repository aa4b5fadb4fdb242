#pragma once

#include <QString>

// The user's special folders, from the XDG base-directory variables.
namespace SpecialFolders {

QString home();
// $XDG_CONFIG_HOME, default ~/.config: holds the preferences file.
QString preferences();
// $XDG_DATA_HOME, default ~/.local/share: the program keeps its data in "Brivel" there.
QString applicationSupport();
// $XDG_STATE_HOME, default ~/.local/state: the program keeps its logs in "Brivel" there.
QString logs();

} // namespace SpecialFolders
