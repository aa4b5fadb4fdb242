// The readers of the two shells: each piece of output as it arrives, and the
// end of each run.

#include "CopyEngine.h"

#include "CopyEngineHost.h"
#include "DestKind.h"
#include "ProgressScale.h"
#include "Strings.h"

#include <utility>

using RsyncOutput::RunVerdict;

void CopyEngine::DryShell_DataAvailable()
{
    if (!FirstDataAvailable) {
        log(QStringLiteral("FirstDataAvailable For Dry Run"));
        FirstDataAvailable = true;
    }
    const QStringList records = takeOutput(DryShell);
    if (PWed)
        return;
    for (const QString &record : records) {
        if (RsyncOutput::isLogin(record)) {
            PWed = true;
            log(QStringLiteral("Logged in, starting dry run"));
            return;
        }
    }
    answerPasswordPrompt(DryShell);
}

void CopyEngine::DryShell_Completed(int exitStatus)
{
    QString output = std::exchange(TotalRes, QString());
    output += DryShell.ReadAll();
    bytestocopy += double(RsyncOutput::totalSize(output));
    PWed = false;
    FirstDataAvailable = false;
    const RunVerdict verdict = RsyncOutput::verdict(output, exitStatus);
    if (verdict != RunVerdict::Succeeded) {
        endFailedRun(verdict, exitStatus);
        return;
    }
    NewCopyAll();
}

void CopyEngine::ShellSync2_DataAvailable()
{
    if (!FirstDataAvailable) {
        log(QStringLiteral("FirstDataAvailable"));
        FirstDataAvailable = true;
    }
    for (const QString &record : takeOutput(ShellSync2)) {
        if (const std::optional<qint64> bytes = RsyncOutput::transferredBytes(record)) {
            progressStep(*bytes);
        } else if (!PWed && RsyncOutput::isLogin(record)) {
            PWed = true;
            log(QStringLiteral("Logged in, starting copy"));
        }
    }
    if (!PWed)
        answerPasswordPrompt(ShellSync2);
}

void CopyEngine::ShellSync2_Completed(int exitStatus)
{
    QString output = std::exchange(TotalRes, QString());
    output += ShellSync2.ReadAll();
    const QString gap = QStringLiteral("\r\r\r");
    log(gap + output + gap);
    const RunVerdict verdict = RsyncOutput::verdict(output, exitStatus);
    if (verdict == RunVerdict::Failed || verdict == RunVerdict::AuthenticationFailed) {
        endFailedRun(verdict, exitStatus);
        return;
    }
    log(QStringLiteral("Copy completed"));
    if (verdict == RunVerdict::CannotConnect)
        endFailedRun(verdict, exitStatus);
    else if (IndexAtCopyStart == DestKindComputer)
        CopyAll();
    else
        CopyAllLocal();
}

// Logs the new piece of output and keeps it for the end of the run; gives the
// records it completes.
QStringList CopyEngine::takeOutput(PtySession &shell)
{
    const QString piece = shell.ReadAll();
    log(piece);
    TotalRes += piece;
    return m_records.add(piece);
}

// ssh and sudo read the password with the terminal's echo off: only then is
// the password typed, so that it can never show in the output.
void CopyEngine::answerPasswordPrompt(PtySession &shell)
{
    if (!RsyncOutput::isPasswordPrompt(m_records.tail()) || !shell.isEchoOff())
        return;
    log(QStringLiteral("Sending password"));
    shell.Write(password + QLatin1Char('\r'));
    m_records.clear();
}

void CopyEngine::progressStep(qint64 bytes)
{
    BytesCopied += double(bytes);
    if (const std::optional<qint32> value = progressValue(BytesCopied, bytestocopy))
        m_host.setProgressValue(*value);
}

void CopyEngine::endFailedRun(RunVerdict verdict, int exitStatus)
{
    QString status;
    switch (verdict) {
    case RunVerdict::AuthenticationFailed:
        status = Strings::AuthFailedStr() + QStringLiteral(". ") + Strings::CopyCanceledStr() + QLatin1Char('.');
        break;
    case RunVerdict::CannotConnect:
        status = Strings::CheckFireWallStr();
        break;
    default:
        status = failedCopyStatus();
        break;
    }
    abandon(status, QStringLiteral("rsync ended with exit status ") + QString::number(exitStatus));
}
