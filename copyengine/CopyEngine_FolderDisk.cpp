// The disk of a folder destination: what it keeps of the copied files, and
// whether it is the disk of the folder's last copy.

#include "CopyEngine.h"

#include "CaseTwins.h"
#include "DestinationDisks.h"
#include "LogValue.h"
#include "Prompt.h"
#include "SpecialFolders.h"
#include "StandartMethods.h"
#include "Strings.h"

namespace {

// The pairs of names that a refusal shows.
constexpr qsizetype twinsShown = 5;

QString quotedPairs(const QList<std::pair<QString, QString>> &twins)
{
    QStringList pairs;
    for (const auto &[first, second] : twins)
        pairs.append(QStringLiteral("\"%1\" and \"%2\"").arg(first, second));
    return pairs.join(QStringLiteral(", "));
}

} // namespace

bool CopyEngine::checkFolderDisk()
{
    m_folderHabits = FileSystemHabits::probe(DossierDistantPath);
    m_folderDisk = DiskIdentity::of(DossierDistantPath);
    log(QStringLiteral("The destination folder's disk: %1, %2, %3")
            .arg(m_folderDisk ? logValue(m_folderDisk->identity) : QStringLiteral("unknown"),
                 m_folderHabits.keepsModes ? QStringLiteral("keeps modes") : QStringLiteral("keeps no modes"),
                 m_folderHabits.foldsCase ? QStringLiteral("folds case") : QStringLiteral("tells case apart")));
    if (!sameDiskAsLastCopy())
        return false;
    if (m_folderHabits.foldsCase && !DistantLocal)
        leaveOutCaseTwins();
    return true;
}

bool CopyEngine::sameDiskAsLastCopy()
{
    const std::optional<DestinationDisks::Disk> last = DestinationDisks::of(DossierDistantPath);
    if (!last || (m_folderDisk && m_folderDisk->identity == last->disk.identity))
        return true;
    log(QStringLiteral("The destination folder was on the disk %1 at its last copy, and is on %2 now")
            .arg(logValue(last->disk.identity),
                 m_folderDisk ? logValue(m_folderDisk->identity) : QStringLiteral("an unknown one")));
    if (prompt().question(Strings::DiskNotConnectedStr().arg(m_destination.folderName, last->disk.name),
                          Strings::CopyAnywayStr(), Strings::CancelStr())) {
        log(QStringLiteral("The copy goes to the other disk"));
        return true;
    }
    abandon(Strings::CopyCanceledStr(), QStringLiteral("The disk of the last copy is not there"));
    return false;
}

// Each item whose source holds names that differ only in case is left out
// of the copy; the others go on, and the copy ends failed, saying why.
void CopyEngine::leaveOutCaseTwins()
{
    const QString home = SpecialFolders::home();
    for (qsizetype k = TmpPath.size() - 1; k >= 0; --k) {
        const auto twins =
            CaseTwins::below(StandartMethods::AddFinFileAutoSave(home, TmpPath[k], false), twinsShown + 1);
        if (twins.isEmpty())
            continue;
        QString pairs = quotedPairs(twins.mid(0, twinsShown));
        if (twins.size() > twinsShown)
            pairs += QStringLiteral(", ...");
        m_itemFailures.prepend(Strings::CaseTwinsStr().arg(TmpName[k], pairs));
        log(logValue(m_itemFailures.first()));
        TmpName.removeAt(k);
        TmpPath.removeAt(k);
        AppPrepared.removeAt(k);
        AppDone.removeAt(k);
        m_deletions.removeAt(k);
    }
}

void CopyEngine::rememberFolderDisk()
{
    if (!m_folderDisk)
        return;
    if (const std::optional<QString> problem = DestinationDisks::remember(DossierDistantPath, {*m_folderDisk, m_folderHabits}))
        log(QStringLiteral("Cannot remember the destination folder's disk: ") + logValue(*problem));
}
