#pragma once

#include "CooperativeThread.h"
#include "DestinationLock.h"
#include "DiskIdentity.h"
#include "FileSystemHabits.h"
#include "FolderIdentity.h"
#include "HeldPassword.h"
#include "KeptOutput.h"
#include "OutputRecords.h"
#include "PtySession.h"
#include "RsyncCommand.h"
#include "RsyncOutput.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <memory>
#include <optional>

class App;
class CopyEngineHost;
class F_Auth;

// The interactive copies of the main window, from the press of a copy button
// to the end of the copy. A copy runs its work list (the ticked applications,
// then the ticked folders) twice, item by item: first every item as an rsync
// dry run, whose totals give the size of the job, then every item for real.
// Dry runs run in DryShell, real runs in ShellSync2; the end of each run starts
// the next one, and FinSync ends the copy.
//
// The window that owns the engine reaches it through the operations below,
// under their own names, and reads the state it paints (StatusValue, Copying).
class CopyEngine : public QObject
{
    Q_OBJECT

public:
    CopyEngine(CopyEngineHost &host, App &app, QObject *parent = nullptr);

    // Starts a copy: back to this computer (Receive, Restore) when `distant`
    // is true, to the destination (Send, Archive) otherwise.
    void LaunchCopy(bool distant);
    // The first entry builds the work list and records the destination; every
    // entry dispatches the next dry run, or, once every item has had its dry
    // run, the first real run.
    void NewCopyAll();
    // Dispatch of a copy to a computer or to another account: asks for the
    // credentials once per copy, then runs the next step.
    void DisplayAuth();
    // The credentials window of this copy: the open one, or a new one.
    class F_Auth &F_Auth();
    // The next step of a copy whose credentials are given, from the
    // destination root on: for another account its home folder, for a
    // computer this user's home folder (the same place there). A name that
    // is no plain account name, or for a copy to another account no account
    // of this computer other than the current user's, refuses the copy.
    void runAuthedStep();
    // Ends the copy, completed when `ok`; the status line stays as the caller
    // set it otherwise.
    void FinSync(bool ok);
    // Sets the status line; the reason of an earlier failure goes with it.
    void StatusIt(const QString &status);
    // A line of the day's log, as it is.
    void log(const QString &message);
    // Ends the copy as the user asked, before or between runs: `reason` in
    // the log, "Copy Canceled" in the status line, and no notice, as nothing
    // failed.
    void cancel(const QString &reason);

    // One step: starts the run of the next item of the current phase, or ends
    // the copy as completed when none is left. CopyAll for a computer,
    // CopyAllLocal for a folder or another account.
    void CopyAll();
    void CopyAllLocal();
    // Prepares a folder destination before a step: a Restore needs a backup of
    // every item, an Archive the item's folder there.
    void LocalArchive();

    // The events of the two shells.
    void DryShell_DataAvailable();
    void DryShell_Completed(int exitStatus);
    void ShellSync2_DataAvailable();
    void ShellSync2_Completed(int exitStatus);

    // The copy state.
    bool DistantLocal = false;    // the direction: true back to this computer
    bool Copying = false;
    qint32 IndexAtCopyStart = 0;  // the destination kind recorded at the start
    bool SkipBuildTmp = false;    // true in the dry-run phase
    // The work list: display name, home-relative path, dry run started, real run started.
    QStringList TmpName;
    QStringList TmpPath;
    QList<bool> AppPrepared;
    QList<bool> AppDone;
    double bytestocopy = 0;       // the job's size: the sum of the dry runs' totals
    double BytesCopied = 0;       // the bytes of the files transferred so far
    bool Authed = false;          // the credentials of this copy have been given
    bool Sessions = false;        // the copy goes to another account of this computer
    QString UserName;             // computer: the login there; another account: that account
    HeldPassword password;        // sent only at a prompt; FinSync forgets it
    QString bonjourName;          // the destination's name
    QString StatusValue;
    QString FailureReason;        // why the copy failed, as rsync, ssh or sudo said; shown beside the status
    QString DossierDistantPath;   // the destination root of the copy
    bool PWed = false;            // the current run has logged in
    KeptOutput TotalRes;          // the output of the current run so far
    bool FirstDataAvailable = false;

    PtySession DryShell;
    PtySession ShellSync2;
    CooperativeThread FolderCopyThread;
    CooperativeThread NetworkCopyThread;

signals:
    // The run of `item` in the current phase is about to start (the checks
    // of a real run come after): what it finds may still change.
    void runStarting(qsizetype item, bool dryRun);

private:
    // The destination as it was when the copy started.
    struct Destination
    {
        QStringList cells;        // columns 0 to 2 of the selected row; an account's name in column 0
        QString folderName;       // folder: its display name
        QString folderReference;  // folder: its coded reference
    };

    void bindShell(PtySession &shell, const quint64 &runCopy, void (CopyEngine::*dataAvailable)(),
                   void (CopyEngine::*completed)(int));
    void FolderCopyThread_Run();
    void NetworkCopyThread_Run();

    // NewCopyAll's first entry; false when the copy was refused.
    bool startCopy();
    void buildWorkList();
    bool recordDestination();
    // The computer's address in the destination recorded at the start.
    QString recordedAddress() const;
    bool refuseCollidingItems();
    // A source that is not there would leave an empty folder of its name.
    bool refuseMissingSources();
    // Refuses a copy whose folders overlap (CopyOverlap) between this home and
    // `destination`, the items there by their last name when `flat`.
    bool refuseOverlap(const QString &destination, const QString &destinationName, bool flat);
    void dispatch();
    void showCredentials();
    // Why the credentials given cannot be used; empty when they can.
    QString credentialsRefusal() const;

    // The step of CopyAll and CopyAllLocal.
    void runNextItem(bool remote);
    RsyncRun runOf(qsizetype item, bool remote, const QProcessEnvironment &environment) const;

    // What a real run may do: only what its dry run saw.
    // The item's folders here and, for a folder copy, at the destination (for
    // a single file, the folders it lies in).
    struct ItemFolders
    {
        QString here;
        QString there;
        std::optional<FolderIdentity> hereIdentity;
        std::optional<FolderIdentity> thereIdentity;
    };
    ItemFolders itemFolders(qsizetype item) const;
    // Before the item's real run: false, the copy ended naming the item, when
    // its folders are not those its dry run saw, or its source has emptied since.
    bool itemAsPrepared(qsizetype item);
    // The file of rules that lets the item's real run delete only what its dry
    // run listed; empty, the copy ended, when it cannot be written.
    QString deletionRulesOf(qsizetype item);
    // Takes the lock of the destination of `run` for this copy, once; false,
    // the copy ended saying so, when another copy holds it.
    bool holdDestination(const RsyncRun &run);
    bool prepareFolderItem(qsizetype item);
    // Before the first run to or from a folder: what its disk keeps, a
    // question when it is not the disk of the folder's last copy (false when
    // the user cancelled, which has ended the copy), and, on a disk that
    // folds case, the items whose names would merge there left out.
    bool checkFolderDisk();
    bool sameDiskAsLastCopy();
    void leaveOutMergingNames();
    // Takes the item out of the work list and of every list kept beside it.
    void leaveOut(qsizetype item);
    // After the last real run to or from a folder.
    void rememberFolderDisk();
    // Ends the copy whose runs are done: completed, or failed when items were left out.
    void finishRuns();

    // Reading a run's output.
    QStringList takeOutput(PtySession &shell);
    // Answers what the output ends asking: whether to trust a computer's
    // key, or the password, once per run.
    void answerPrompts(PtySession &shell);
    void askAboutHostKey(PtySession &shell, const RsyncOutput::HostKey &key);
    // Logs output of a run. The password is typed only while the terminal
    // does not echo, so it never comes back; should it all the same, a
    // record that is exactly the password is masked, and nothing else.
    void logOutput(const QString &output);
    // Logs the whole output of a real run once more, between blank lines,
    // straight from where it is kept, which it empties.
    void logWholeOutput();
    void progressStep(qint64 bytes);
    // What the dry run that has just ended would delete.
    void keepDeletions(const QString &output);
    // Asks before the real runs when they would delete here (a copy back to
    // this computer) or delete at the destination more than an item's source
    // holds; false when the user cancelled, which has ended the copy.
    bool deletionsAgreed();
    void endFailedRun(RsyncOutput::RunVerdict verdict, int exitStatus, const QString &output);
    static QString statusOf(RsyncOutput::RunVerdict verdict);

    // Ends the copy before or between runs: `message` in a box and in the
    // log, "Copy Canceled" in the status line.
    void refuse(const QString &message);
    // Ends the copy: `reason` in the log, `status` in the status line and
    // `shownReason` beside it.
    void abandon(const QString &status, const QString &reason, const QString &shownReason = {});
    // "Some errors occured. Copy Canceled."
    static QString failedCopyStatus();

    CopyEngineHost &m_host;
    App &m_app;
    Destination m_destination;
    // Per item of the work list, what its dry run would delete.
    QList<RsyncOutput::Deletions> m_deletions;
    // Why items were left out of this copy.
    QStringList m_itemFailures;
    // A folder destination's disk, found before its first run.
    bool m_folderChecked = false;
    FileSystemHabits m_folderHabits;
    std::optional<DiskIdentity> m_folderDisk;
    // Per item of the work list, its folders as its dry run found them.
    QList<ItemFolders> m_itemFolders;
    // The deletion rules of the current real run.
    std::unique_ptr<QTemporaryFile> m_deletionRules;
    DestinationLock m_destinationLock;
    OutputRecords m_records;
    // Numbers the copies; each run remembers the copy it belongs to, so that
    // events of a stopped or earlier copy are set aside.
    quint64 m_copy = 0;
    quint64 m_dryRunCopy = 0;
    quint64 m_realRunCopy = 0;
    // Numbers the runs, so that an answer comes only to the run that asked.
    quint64 m_run = 0;
    bool m_passwordSent = false; // in the current run
    bool m_canceled = false;     // the user has cancelled the copy that ends
    QPointer<class F_Auth> m_auth;
};
