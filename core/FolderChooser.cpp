/*
 * Hands out the replacement chooser while one is set, and otherwise a dialog object that lives
 * until the program ends.
 */
#include "FolderChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace {

class FolderDialog : public FolderChooser
{
public:
    std::optional<QString> chooseFolder() override
    {
        const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), QString(), QDir::homePath());
        // Qt gives an empty text when the dialog is cancelled.
        if (folder.isEmpty())
            return std::nullopt;
        return folder;
    }
};

// Not owned, so a replacement must be uninstalled before it is destroyed.
FolderChooser *installed = nullptr;

} // namespace

FolderChooser::~FolderChooser() = default;

FolderChooser &folderChooser()
{
    static FolderDialog dialog;
    return installed ? *installed : dialog;
}

void setFolderChooser(FolderChooser *replacement)
{
    installed = replacement;
}
