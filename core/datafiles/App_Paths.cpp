/*
 * Turns a folder into its path below the home folder, or into nothing when it lies elsewhere.
 */
#include "App.h"

#include "HomeRelativePath.h"
#include "SpecialFolders.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> App::GenPathForSave(const QString &folder) const
{
    const QString home = QDir::cleanPath(SpecialFolders::home());
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The closing slash keeps "/home/anna" from counting as below "/home/ann", and also refuses
    // the home folder itself.
    const QString prefix = home.endsWith(QLatin1Char('/')) ? home : home + QLatin1Char('/');
    if (!path.startsWith(prefix))
        return std::nullopt;
    const QString relative = path.mid(prefix.size());
    if (!HomeRelativePath::isValid(relative))
        return std::nullopt;
    return relative;
}
