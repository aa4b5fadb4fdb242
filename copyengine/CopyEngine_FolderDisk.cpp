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

#include <utility>

namespace {

// The pairs of names that a refusal shows.
constexpr qsizetype twinsShown = 5;

using NamePairs = QList<std::pair<QString, QString>>;

// The first pairs, quoted; "..." after them when there are more.
QString quotedPairs(const NamePairs &pairs)
{
    QStringList quoted;
    for (const auto &[first, second] : pairs.mid(0, twinsShown))
        quoted.append(QStringLiteral("\"%1\" and \"%2\"").arg(first, second));
    if (pairs.size() > twinsShown)
        quoted.append(QStringLiteral("..."));
    return quoted.join(QStringLiteral(", "));
}

NamePairs swapped(NamePairs pairs)
{
    for (auto &[first, second] : pairs)
        std::swap(first, second);
    return pairs;
}

// Why the item `name`, at `here` and on the disk at `there`, cannot be copied
// to (or, when `back`, from) a disk that folds case; empty when it can.
QString mergingNames(const QString &name, const QString &here, const QString &there, bool back)
{
    if (!back) {
        if (const NamePairs twins = CaseTwins::below(here, twinsShown + 1); !twins.isEmpty())
            return Strings::CaseTwinsStr().arg(name, quotedPairs(twins));
    }
    const NamePairs renamed = back ? swapped(CaseTwins::renamed(there, here, twinsShown + 1))
                                   : CaseTwins::renamed(here, there, twinsShown + 1);
    return renamed.isEmpty() ? QString() : Strings::CaseRenamedStr().arg(name, quotedPairs(renamed));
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
    if (m_folderHabits.foldsCase)
        leaveOutMergingNames();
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
    cancel(QStringLiteral("The disk of the last copy is not there"));
    return false;
}

// Each item whose names the disk would merge is left out of the copy: names
// in an Archive's source that differ only in case, and names of the item here
// and on the disk that differ only in case, which rsync would write through
// and then delete at the target as not in the source. The others go on, and
// the copy ends failed, saying why.
void CopyEngine::leaveOutMergingNames()
{
    const QString home = SpecialFolders::home();
    for (qsizetype k = TmpPath.size() - 1; k >= 0; --k) {
        const QString failure =
            mergingNames(TmpName[k], StandartMethods::AddFinFileAutoSave(home, TmpPath[k], false),
                         StandartMethods::AddFinFileAutoSave(DossierDistantPath, TmpPath[k], true), DistantLocal);
        if (failure.isEmpty())
            continue;
        m_itemFailures.prepend(failure);
        log(logValue(failure));
        leaveOut(k);
    }
}

void CopyEngine::leaveOut(qsizetype item)
{
    TmpName.removeAt(item);
    TmpPath.removeAt(item);
    AppPrepared.removeAt(item);
    AppDone.removeAt(item);
    m_deletions.removeAt(item);
    m_itemFolders.removeAt(item);
}

void CopyEngine::rememberFolderDisk()
{
    if (!m_folderDisk)
        return;
    if (const std::optional<QString> problem = DestinationDisks::remember(DossierDistantPath, {*m_folderDisk, m_folderHabits}))
        log(QStringLiteral("Cannot remember the destination folder's disk: ") + logValue(*problem));
}
