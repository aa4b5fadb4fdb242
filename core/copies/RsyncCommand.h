#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One rsync run for one item of a copy: everything its command line is made
// of. Interactive and scheduled copies build their runs from the same data;
// they differ only in the remote shell.
struct RsyncRun
{
    qint32 kind = 0;              // DestKindFolder, DestKindComputer or DestKindUserAccount
    bool toThisComputer = false;  // from the destination back here (Receive, Restore)
    QString home;                 // this user's home folder
    QString itemPath;             // the item, relative to the home folder: "Library/Mail"
    QString destinationRoot;      // folder: the chosen folder; user account: that account's home
    QString remoteUser;           // computer: the login there
    QString remoteAddress;        // computer: its address
    QString remoteShell;          // computer and user account: rsync's remote shell
    bool dryRun = false;          // the sizing pass
    // folder: what the disk of the chosen folder keeps
    bool keepsModes = true;       // false: no modes, owners or groups go either way
    bool coarseTimes = false;     // times within a second of each other are the same
    // A real run after its sizing pass: the file of rules (DeletionRules) that
    // lets it delete only what that pass listed. Empty: no rules.
    QString deletionRules;
};

namespace RsyncCommand {

// The sizing pass writes a record of each file in its own format, starting
// with this marker: rsync writes a line feed in a name escaped, so no name
// can start a line, and rsync starts none of its own lines so.
inline constexpr char RecordMarker[] = "::brivel:: ";

// An item ending in ".plist" is a single file; every other item is a folder.
bool isSingleFile(const QString &itemPath);

// rsync's arguments for `run`, the program itself left out. Each operand is one
// argument, unescaped: rsync protects the paths it hands to a remote side,
// except from wildcards, which a remote path has escaped with a backslash.
// Deletions at the target wait for the end of the run ("--delete-delay").
//  - folder: <home>/<item>/ and <root>/<last name of item>/;
//  - user account: <home>/<item>/ and env:<root>/<item>/, the remote shell
//    running the other side as that account, the paths handed to it as they
//    are ("--old-args" twice), which no shell and no wildcard reads;
//  - computer: <home>/<item>/ and <user>@<address>:<item's parent>/<name>/,
//    the parent being "~" for an item directly in the home folder, and
//    starting "~/" when it starts with a "~" itself; an IPv6 address is
//    written in brackets, so that rsync reads it as the host.
// A copy back exchanges the two operands. Every folder operand ends in "/",
// so that a link to a folder is copied as that folder, and a link there is
// kept. An item ending in ".plist" is a single file: no "/" ends its
// operands. Missing parent folders of the target are created below a home
// folder (a receive's, an account's, a computer's), never in or up to a
// chosen folder, which must exist. To or from a folder whose disk keeps no
// modes, no modes, owners or groups are copied: the target's files keep
// theirs, and new ones get the umask's modes. With a disk's coarse times,
// times a second apart count as the same. The sizing pass ends in the record format, "--stats --dry-run"; a run with deletion
// rules reads them from their file ("--from0", "--filter=merge <file>"), which
// the local rsync reads and passes to the receiving side.
QStringList arguments(const RsyncRun &run);

// The remote shell of a copy to a computer that a user watches: RSYNC_RSH of
// `environment` when it is set and not blank, otherwise ssh giving up a
// connection after a while.
QString interactiveSsh(const QProcessEnvironment &environment);
// The remote shell of a copy to another account of this computer that a user
// watches: sudo asks for the password with the prompt "Password:".
QString interactiveSudo(const QString &account);

// The remote shell of a scheduled copy to a computer, which no one attends:
// RSYNC_RSH of `environment` when it is set and not blank, otherwise ssh;
// either way ssh never asks anything (BatchMode).
QString scheduledSsh(const QProcessEnvironment &environment);
// The remote shell of a scheduled copy to another account of this computer:
// sudo never waits for a password.
QString scheduledSudo(const QString &account);

} // namespace RsyncCommand
