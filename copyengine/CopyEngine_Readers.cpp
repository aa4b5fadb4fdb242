// The readers of the two shells: each piece of output as it arrives, and the
// end of each run.

#include "CopyEngine.h"

#include "CopyEngineHost.h"
#include "CopyEngineTexts.h"
#include "DestKind.h"
#include "HostKeyQuestion.h"
#include "LogValue.h"
#include "ProgressScale.h"
#include "Strings.h"

#include <QPointer>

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
    answerPrompts(DryShell);
}

void CopyEngine::DryShell_Completed(int exitStatus)
{
    QString output = TotalRes.toString();
    TotalRes.clear();
    output += DryShell.ReadAll();
    bytestocopy += double(RsyncOutput::totalSize(output));
    PWed = false;
    FirstDataAvailable = false;
    const RunVerdict verdict = RsyncOutput::verdict(output, exitStatus);
    if (verdict != RunVerdict::Succeeded) {
        endFailedRun(verdict, exitStatus, output);
        return;
    }
    keepDeletions(output);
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
        answerPrompts(ShellSync2);
}

void CopyEngine::ShellSync2_Completed(int exitStatus)
{
    // The whole output goes to the log once more. It may be long: it is read
    // as text only when the run failed, to tell how.
    TotalRes.append(ShellSync2.ReadAll());
    const QString output = RsyncOutput::exitedWell(exitStatus) ? QString() : TotalRes.toString();
    logWholeOutput();
    const RunVerdict verdict = RsyncOutput::verdict(output, exitStatus);
    if (verdict != RunVerdict::Succeeded && verdict != RunVerdict::CannotConnect) {
        endFailedRun(verdict, exitStatus, output);
        return;
    }
    log(QStringLiteral("Copy completed"));
    if (verdict == RunVerdict::CannotConnect)
        endFailedRun(verdict, exitStatus, output);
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
    logOutput(piece);
    TotalRes.append(piece);
    return m_records.add(piece);
}

// ssh and sudo read the password with the terminal's echo off: only then is
// the password typed, so that it can never show in the output. It is typed
// once per run: asked again, it was refused.
void CopyEngine::answerPrompts(PtySession &shell)
{
    const QString tail = m_records.tail();
    // The output so far is read as text only when ssh asks.
    if (const std::optional<RsyncOutput::HostKey> key = RsyncOutput::asksAboutHostKey(tail)
            ? RsyncOutput::hostKeyQuestion(tail, TotalRes.toString())
            : std::nullopt) {
        m_records.clear();
        askAboutHostKey(shell, *key);
        return;
    }
    if (!RsyncOutput::isPasswordPrompt(tail))
        return;
    if (m_passwordSent) {
        abandon(statusOf(RunVerdict::AuthenticationFailed), QStringLiteral("The password was refused"));
        return;
    }
    if (!shell.WriteSecretLine(password.text()))
        return;
    log(QStringLiteral("Sending password"));
    m_passwordSent = true;
    m_records.clear();
}

// The run waits for the answer; it goes to that run only.
void CopyEngine::askAboutHostKey(PtySession &shell, const RsyncOutput::HostKey &key)
{
    log(QStringLiteral("Asking whether to trust the %1 key %2 of %3")
            .arg(logValue(key.keyType), logValue(key.fingerprint), logValue(key.host)));
    const QPointer<CopyEngine> self(this);
    const quint64 run = m_run;
    hostKeyQuestion().ask(m_host.widget(), key, [self, run, &shell](bool trusted) {
        if (!self || self->m_run != run || !shell.isRunning())
            return;
        self->log(trusted ? QStringLiteral("The key is trusted") : QStringLiteral("The key is not trusted"));
        shell.WriteLine(trusted ? QStringLiteral("yes") : QStringLiteral("no"));
    });
}

void CopyEngine::progressStep(qint64 bytes)
{
    BytesCopied += double(bytes);
    if (const std::optional<qint32> value = progressValue(BytesCopied, bytestocopy))
        m_host.setProgressValue(*value);
}

// Beside "Some errors occured. Copy Canceled.", why; the other statuses say it.
void CopyEngine::endFailedRun(RunVerdict verdict, int exitStatus, const QString &output)
{
    abandon(statusOf(verdict), QStringLiteral("rsync ended with exit status ") + QString::number(exitStatus),
            verdict == RunVerdict::Failed ? RsyncOutput::failureReason(output) : QString());
}

QString CopyEngine::statusOf(RunVerdict verdict)
{
    switch (verdict) {
    case RunVerdict::AuthenticationFailed:
        return Strings::AuthFailedStr() + QStringLiteral(". ") + Strings::CopyCanceledStr() + QLatin1Char('.');
    case RunVerdict::CannotConnect:
        return Strings::CheckFireWallStr();
    case RunVerdict::HostNotTrusted:
        return CopyEngineTexts::HostNotTrustedStr();
    case RunVerdict::HostKeyChanged:
        return CopyEngineTexts::HostKeyChangedStr();
    default:
        return failedCopyStatus();
    }
}
