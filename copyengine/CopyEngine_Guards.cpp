// What keeps a copy from deleting what the user did not ask to replace:
// sources that are not there, folders that overlap, and a question before
// the real runs delete.

#include "CopyEngine.h"

#include "CopyEngineTexts.h"
#include "CopyOverlap.h"
#include "LogValue.h"
#include "Prompt.h"
#include "SpecialFolders.h"
#include "StandartMethods.h"
#include "Strings.h"

#include <QFileInfo>

namespace {

// The deleted names that the question shows.
constexpr qsizetype namesShown = 5;

QString quotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted.append(QLatin1Char('"') + name + QLatin1Char('"'));
    return quoted.join(QStringLiteral(", "));
}

} // namespace

bool CopyEngine::refuseMissingSources()
{
    // A copy back here makes the items that are missing.
    if (DistantLocal)
        return true;
    const QString home = SpecialFolders::home();
    QStringList missing;
    for (qsizetype k = 0; k < TmpPath.size(); ++k) {
        if (!QFileInfo::exists(StandartMethods::AddFinFileAutoSave(home, TmpPath[k], false)))
            missing.append(TmpName[k]);
    }
    if (missing.isEmpty())
        return true;
    refuse(CopyEngineTexts::canceled(Strings::SourcesNotFoundStr().arg(quotedList(missing))));
    return false;
}

bool CopyEngine::refuseOverlap(const QString &destination, const QString &destinationName, bool flat)
{
    const QString reason = CopyOverlap::reason(
        CopyOverlap::onDisk(SpecialFolders::home(), destination, destinationName, flat, TmpName, TmpPath));
    if (reason.isEmpty())
        return true;
    refuse(CopyEngineTexts::canceled(reason));
    return false;
}

void CopyEngine::keepDeletions(const QString &output)
{
    // The dry run that has just ended is the last one started.
    m_deletions[AppPrepared.lastIndexOf(true)] = RsyncOutput::deletions(output);
}

bool CopyEngine::deletionsAgreed()
{
    QStringList items;
    QStringList names;
    qint64 files = 0;
    qint64 folders = 0;
    for (qsizetype k = 0; k < m_deletions.size(); ++k) {
        const RsyncOutput::Deletions &item = m_deletions[k];
        const qint64 deleted = item.files + item.folders;
        // Back here every deletion counts; at the destination only more than
        // the run keeps there, as when the source is empty or the destination
        // held something else of the item's name.
        if (deleted == 0 || (!DistantLocal && deleted <= item.targetKept))
            continue;
        items.append(TmpName[k]);
        files += item.files;
        folders += item.folders;
        names += item.names.mid(0, namesShown - names.size());
    }
    if (items.isEmpty())
        return true;
    log(QStringLiteral("The copy would delete %1 files and %2 folders of %3")
            .arg(QString::number(files), QString::number(folders), logValue(quotedList(items))));
    if (files + folders > names.size())
        names.append(QStringLiteral("..."));
    const QString question = (DistantLocal ? Strings::DeleteHereStr() : Strings::DeleteThereStr())
                                 .arg(quotedList(items), QString::number(files), QString::number(folders),
                                      names.join(QLatin1Char('\n')));
    if (prompt().question(question, Strings::DeleteAndCopyStr(), Strings::CancelStr())) {
        log(QStringLiteral("The deletions are agreed"));
        return true;
    }
    cancel(QStringLiteral("The deletions are not agreed"));
    return false;
}
