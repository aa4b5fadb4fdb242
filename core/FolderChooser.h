#pragma once

#include <QString>

#include <optional>

// The one way the program asks the user to pick a folder, so that tests can
// answer in its place without a dialog.
class FolderChooser
{
public:
    virtual ~FolderChooser();
    // The absolute path of the folder the user chose; none when they cancelled.
    virtual std::optional<QString> chooseFolder() = 0;
};

// The installed chooser; the desktop's folder dialog unless a test installed another.
FolderChooser &folderChooser();
// Installs `replacement` (not owned); null restores the folder dialog.
void setFolderChooser(FolderChooser *replacement);
