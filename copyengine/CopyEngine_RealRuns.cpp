// What a real run may do: only what its dry run saw. Before each real run its
// item's folders must be the ones the dry run saw, its source must not have
// emptied since, and the run may delete only what the dry run listed.

#include "CopyEngine.h"

#include "DeletionRules.h"
#include "DestKind.h"
#include "LogValue.h"
#include "RsyncCommand.h"
#include "SpecialFolders.h"
#include "StandartMethods.h"
#include "Strings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

bool isEmptyFolder(const QString &path)
{
    return QFileInfo(path).isDir()
        && QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

CopyEngine::ItemFolders CopyEngine::itemFolders(qsizetype item) const
{
    // A single file is saved anew under its name by the programs that write
    // it: the folder it lies in is what must stay the same.
    const bool singleFile = RsyncCommand::isSingleFile(TmpPath[item]);
    const auto folderOf = [singleFile](const QString &path) { return singleFile ? QFileInfo(path).path() : path; };
    ItemFolders folders;
    folders.here = folderOf(StandartMethods::AddFinFileAutoSave(SpecialFolders::home(), TmpPath[item], false));
    // At a computer or in another account the folders are not this user's to look at.
    if (IndexAtCopyStart == DestKindFolder)
        folders.there = folderOf(StandartMethods::AddFinFileAutoSave(DossierDistantPath, TmpPath[item], true));
    folders.hereIdentity = FolderIdentity::of(folders.here);
    if (!folders.there.isEmpty())
        folders.thereIdentity = FolderIdentity::of(folders.there);
    return folders;
}

bool CopyEngine::itemAsPrepared(qsizetype item)
{
    const ItemFolders now = itemFolders(item);
    const ItemFolders &then = m_itemFolders[item];
    QString problem;
    if (now.hereIdentity != then.hereIdentity || now.here != then.here)
        problem = Strings::ItemFolderChangedStr().arg(TmpName[item], now.here);
    else if (now.thereIdentity != then.thereIdentity || now.there != then.there)
        problem = Strings::ItemFolderChangedStr().arg(TmpName[item], now.there);
    else if (const QString source = DistantLocal ? now.there : now.here;
             !source.isEmpty() && m_deletions[item].sourceEntries > 0 && isEmptyFolder(source))
        problem = Strings::SourceEmptiedStr().arg(TmpName[item], source);
    if (problem.isEmpty())
        return true;
    abandon(failedCopyStatus(), logValue(problem), problem);
    return false;
}

QString CopyEngine::deletionRulesOf(qsizetype item)
{
    m_deletionRules = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/brivel-rules-XXXXXX"));
    if (DeletionRules::write(*m_deletionRules, m_deletions[item].names))
        return m_deletionRules->fileName();
    const QString why = m_deletionRules->errorString();
    abandon(failedCopyStatus(), QStringLiteral("Cannot write the deletion rules: ") + logValue(why), why);
    return {};
}
