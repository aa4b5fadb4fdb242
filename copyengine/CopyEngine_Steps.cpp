// The copy steps: one rsync run for the next item of the current phase.

#include "CopyEngine.h"

#include "App.h"
#include "DestKind.h"
#include "LogValue.h"
#include "Prompt.h"
#include "ShellQuote.h"
#include "SpecialFolders.h"
#include "Strings.h"

#include <QProcessEnvironment>

namespace {

// rsync's messages in English and its numbers grouped the same way every time.
QProcessEnvironment childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the other LC_ variables, so the user's language cannot change the
    // output that RsyncOutput searches.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return environment;
}

} // namespace

void CopyEngine::CopyAll()
{
    runNextItem(true);
}

void CopyEngine::CopyAllLocal()
{
    runNextItem(false);
}

// Starts at most one run and returns; when a real run ends well, ShellSync2_Completed calls
// CopyAll or CopyAllLocal again for the next item.
void CopyEngine::runNextItem(bool remote)
{
    const bool dryRun = SkipBuildTmp;
    QList<bool> &started = dryRun ? AppPrepared : AppDone;
    // The first item not yet started: flags of true, false, false give 1. With none left indexOf
    // gives -1, and the phase is over.
    const qsizetype item = started.indexOf(false);
    if (item < 0) {
        log(remote ? QStringLiteral("Quit CopyAll") : QStringLiteral("Quit CopyAllLocal"));
        if (!dryRun && IndexAtCopyStart == DestKindFolder)
            rememberFolderDisk();
        finishRuns();
        return;
    }

    const QProcessEnvironment environment = childEnvironment();
    RsyncRun run = runOf(item, remote, environment);
    if (!holdDestination(run))
        return;
    emit runStarting(item, dryRun);
    PWed = false;
    if (!dryRun)
        StatusIt(Strings::CopyFilesStr() + QStringLiteral(" : ") + TmpName[item]);
    log(QStringLiteral("Starting copying files for ") + logValue(TmpName[item]));
    if (dryRun) {
        // Taken before the dry run starts, so that itemAsPrepared also notices a folder exchanged
        // while the dry run was reading.
        m_itemFolders[item] = itemFolders(item);
    } else if (!itemAsPrepared(item) || (run.deletionRules = deletionRulesOf(item)).isEmpty()) {
        // Either call has already abandoned the copy when it fails; an empty rules name means that
        // the file could not be written.
        return;
    }
    const QString program = m_app.MyResourcesFolder + QStringLiteral("/rsync");
    const QStringList arguments = RsyncCommand::arguments(run);
    log(QStringLiteral("The command is: ") + logValue(ShellQuote::commandLine(program, arguments)));

    TotalRes.clear();
    m_records.clear();
    m_passwordSent = false;
    // A host key answer still pending for an earlier run carries the old number, so
    // askAboutHostKey drops it.
    ++m_run;
    PtySession &shell = dryRun ? DryShell : ShellSync2;
    if (!shell.Execute(program, arguments, environment)) {
        abandon(failedCopyStatus(), QStringLiteral("Cannot run rsync: ") + logValue(shell.errorString()),
                shell.errorString());
        return;
    }
    (dryRun ? m_dryRunCopy : m_realRunCopy) = m_copy;
    // Set only once the shell has started: keepDeletions takes the last true flag as the dry run
    // that ended.
    started[item] = true;
}

void CopyEngine::finishRuns()
{
    // Items that leaveOutMergingNames took out make the copy end as failed, even when the others
    // were copied.
    if (m_itemFailures.isEmpty()) {
        FinSync(true);
        return;
    }
    const QString message = m_itemFailures.join(QStringLiteral("\n\n"));
    prompt().message(message);
    abandon(Strings::SomeErrorsOccuredStr(), logValue(message));
}

RsyncRun CopyEngine::runOf(qsizetype item, bool remote, const QProcessEnvironment &environment) const
{
    RsyncRun run;
    run.toThisComputer = DistantLocal;
    run.home = SpecialFolders::home();
    run.itemPath = TmpPath[item];
    run.destinationRoot = DossierDistantPath;
    run.dryRun = SkipBuildTmp;
    if (remote) {
        run.kind = DestKindComputer;
        run.remoteUser = UserName;
        run.remoteAddress = m_app.IP;
        run.remoteShell = RsyncCommand::interactiveSsh(environment);
    } else if (Sessions) {
        run.kind = DestKindUserAccount;
        run.remoteShell = RsyncCommand::interactiveSudo(UserName);
    } else {
        run.kind = DestKindFolder;
        // Both habits are what checkFolderDisk probed at the destination folder.
        run.keepsModes = m_folderHabits.keepsModes;
        run.coarseTimes = m_folderHabits.coarseTimes;
    }
    return run;
}
