// The engine's life: its construction, the start and the end of a copy, the
// status line.

#include "CopyEngine.h"

#include "App.h"
#include "CopyEngineHost.h"
#include "LogValue.h"
#include "Prompt.h"
#include "Strings.h"
#include "SystemScripts.h"

namespace {

// A record of a terminal's output: a line feed ends the line before it.
QStringView withoutLineFeeds(QStringView record)
{
    // Only the ends are stripped: "\nabc\n" gives "abc", while a line feed between two letters
    // stays.
    while (record.startsWith(QLatin1Char('\n')))
        record = record.mid(1);
    while (record.endsWith(QLatin1Char('\n')))
        record.chop(1);
    return record;
}

} // namespace

CopyEngine::CopyEngine(CopyEngineHost &host, App &app, QObject *parent)
    : QObject(parent)
    , FolderCopyThread([this] { FolderCopyThread_Run(); })
    , NetworkCopyThread([this] { NetworkCopyThread_Run(); })
    , m_host(host)
    , m_app(app)
{
    bindShell(DryShell, m_dryRunCopy, &CopyEngine::DryShell_DataAvailable, &CopyEngine::DryShell_Completed);
    bindShell(ShellSync2, m_realRunCopy, &CopyEngine::ShellSync2_DataAvailable, &CopyEngine::ShellSync2_Completed);
}

// The events of a run reach their handler only while the copy the run belongs to goes on.
void CopyEngine::bindShell(PtySession &shell, const quint64 &runCopy, void (CopyEngine::*dataAvailable)(),
                           void (CopyEngine::*completed)(int))
{
    // runCopy refers to m_dryRunCopy or m_realRunCopy itself, so each event compares the number
    // held at that moment. Captured by value, it would stay at the 0 it has during construction.
    connect(&shell, &PtySession::DataAvailable, this, [this, &runCopy, dataAvailable] {
        if (runCopy == m_copy)
            (this->*dataAvailable)();
    });
    connect(&shell, &PtySession::Completed, this, [this, &runCopy, completed](int exitStatus) {
        if (runCopy == m_copy)
            (this->*completed)(exitStatus);
    });
}

void CopyEngine::LaunchCopy(bool distant)
{
    DistantLocal = distant;
    NewCopyAll();
}

void CopyEngine::StatusIt(const QString &status)
{
    StatusValue = status;
    FailureReason.clear();
    m_host.refreshBottombar();
}

void CopyEngine::FinSync(bool ok)
{
    QString notice;
    if (ok) {
        StatusIt(Strings::CopyCompletedStr());
        notice = Strings::CopyCompletedStr();
    } else if (!m_canceled) {
        notice = Strings::SomeErrorsOccuredStr() + QLatin1Char(' ') + Strings::PleaseCheckLogFileStr();
    }
    // Cleared for the next copy, whose failure must give a notice again.
    m_canceled = false;
    if (!notice.isEmpty() && m_app.GrowlEnabled && m_app.GrowlInstalled)
        runSystemScript(ScriptNumber::Notification, {QStringLiteral("NotifBrivel"), QStringLiteral("Brivel"), notice});

    Authed = false;
    Copying = false;
    PWed = false;
    password.forget();
    // From here the number no longer matches the runs of this copy, so whatever the shells still
    // deliver while they are closed below is dropped by the handlers of bindShell.
    ++m_copy;
    FolderCopyThread.Kill();
    NetworkCopyThread.Kill();
    m_host.cleanDiscoveredComputers();
    ShellSync2.Close();
    DryShell.Close();
    // The lock and the rules file are given up only after both Close calls, because a real run
    // depends on both.
    m_destinationLock.unlock();
    m_deletionRules.reset();
    m_host.setProgressVisible(false);
    m_host.setProgressMaximum(0);
    m_host.setProgressValue(0);
    BytesCopied = 0;
    bytestocopy = 0;
    Sessions = false;
    // With this false, the next NewCopyAll goes through startCopy; left true, it would carry on
    // with the old work list and destination.
    SkipBuildTmp = false;
    m_host.refreshWindow();
    m_host.CheckPB1Enabling();
    FirstDataAvailable = false;
    log(QStringLiteral("Copy finished"));
}

void CopyEngine::refuse(const QString &message)
{
    // m_canceled stays false here, so unlike cancel a refusal still gives the failure notice.
    prompt().message(message);
    abandon(Strings::CopyCanceledStr(), logValue(message));
}

void CopyEngine::cancel(const QString &reason)
{
    // Set before abandon, because FinSync reads it to leave out the notice and then resets it.
    m_canceled = true;
    abandon(Strings::CopyCanceledStr(), reason);
}

QString CopyEngine::failedCopyStatus()
{
    return Strings::SomeErrorsOccuredStr() + QLatin1Char(' ') + Strings::CopyCanceledStr() + QLatin1Char('.');
}

void CopyEngine::abandon(const QString &status, const QString &reason, const QString &shownReason)
{
    log(reason);
    StatusIt(status);
    // Must follow StatusIt, which clears FailureReason; FinSync(false) then leaves both texts
    // standing.
    FailureReason = shownReason;
    FinSync(false);
}

void CopyEngine::log(const QString &message)
{
    m_app.WriteToLog(message);
}

void CopyEngine::logOutput(const QString &output)
{
    const QString &secret = password.text();
    // An empty password has to leave here: contains would accept it, and every blank record would
    // count as equal to it.
    if (secret.isEmpty() || !output.contains(secret)) {
        m_app.WriteToLog(output);
        return;
    }
    QStringList records = output.split(QLatin1Char('\r'));
    for (QString &record : records) {
        // With the password "abc", the record "\nabc" is logged as "\n********", while "abcd" is
        // logged unchanged.
        if (withoutLineFeeds(record) == secret)
            record.replace(secret, QStringLiteral("********"));
    }
    m_app.WriteToLog(records.join(QLatin1Char('\r')));
}

void CopyEngine::logWholeOutput()
{
    const QByteArray gap = "\r\r\r";
    // Masking needs the output as one string, so only output that holds the password is joined.
    // This branch empties TotalRes itself; on the other one takeBlocks does.
    if (!password.isEmpty() && TotalRes.contains(password.text())) {
        logOutput(QString::fromLatin1(gap) + TotalRes.toString() + QString::fromLatin1(gap));
        TotalRes.clear();
        return;
    }
    m_app.WriteUtf8ToLog(QList<QByteArray>{gap} + TotalRes.takeBlocks() + QList<QByteArray>{gap});
}
