// Copies to and from a folder: the destination folder and what each step
// needs there.

#include "CopyEngine.h"

#include "FolderReference.h"
#include "LogValue.h"
#include "RsyncCommand.h"
#include "StandartMethods.h"
#include "Strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// A backup worth restoring: a folder with something in it, or a file that is not empty.
bool holdsData(const QString &backup)
{
    const QFileInfo info(backup);
    // Hidden and system entries count, so a folder that holds nothing but a dot file is still a
    // backup.
    if (info.isDir())
        return !QDir(backup).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // A path that does not exist is neither folder nor file and gives false, as does a file of 0
    // bytes.
    return info.isFile() && info.size() > 0;
}

} // namespace

void CopyEngine::FolderCopyThread_Run()
{
    DossierDistantPath = FolderReference::resolve(StandartMethods::Decode(m_destination.folderReference));
    if (DossierDistantPath.isEmpty()) {
        refuse(Strings::TheFileDoesntSeemsToExistStr().replace(QLatin1String("xxx"), m_destination.folderName));
        return;
    }
    if (!refuseOverlap(DossierDistantPath, m_destination.folderName, true))
        return;
    // The flag is set before the check, so checkFolderDisk runs at the first dispatch of a copy
    // and later dispatches skip it; startCopy clears it again.
    if (!std::exchange(m_folderChecked, true) && !checkFolderDisk())
        return;
    LocalArchive();
}

void CopyEngine::LocalArchive()
{
    // Every item is looked at, not just the next to run, so a Restore with one missing backup
    // stops before any run of this step. On false, prepareFolderItem has already ended the copy.
    for (qsizetype k = 0; k < TmpPath.size(); ++k) {
        if (!prepareFolderItem(k))
            return;
    }
    CopyAllLocal();
}

bool CopyEngine::prepareFolderItem(qsizetype item)
{
    const QString target = StandartMethods::AddFinFileAutoSave(DossierDistantPath, TmpPath[item], true);
    if (DistantLocal) {
        // A Restore from nothing would delete the data here.
        if (holdsData(target))
            return true;
        refuse(Strings::NothingRestoreForStr() + QLatin1Char(' ') + TmpName[item] + QStringLiteral(". ")
               + Strings::CopyCanceledStr() + QLatin1Char('.'));
        return false;
    }
    if (RsyncCommand::isSingleFile(TmpPath[item]))
        return true;
    std::error_code error;
    // A folder that already exists sets no error, so repeating this at each dispatch does no harm.
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(target).toStdString()), error);
    if (!error)
        return true;
    const QString why = QString::fromStdString(error.message());
    // The log gets the path and the cause, the status line only the cause beside it.
    abandon(failedCopyStatus(), QStringLiteral("Cannot create the folder ") + logValue(target) + QStringLiteral(": ") + why,
            why);
    return false;
}
