#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the copy reads in the output of rsync and of the ssh or sudo under it:
// rsync 3 and rsync 2.6 alike. A record is one text between carriage returns
// (OutputRecords); every test ignores letter case.
namespace RsyncOutput {

// rsync has started to work, so whatever asked for a password is done:
// "sending incremental file list", "receiving incremental file list" or
// "building file list", line ends and blanks around them not counted.
bool isLogin(const QString &record);

// The end of the output asks for a password: it holds "password:".
bool isPasswordPrompt(const QString &tail);

// The end of the output is ssh asking whether to go on connecting to a
// computer it does not know.
bool asksAboutHostKey(const QString &tail);

// The key of a computer that ssh has not seen before, as ssh shows it.
struct HostKey
{
    QString host;        // as ssh names it: "office.example (10.0.0.9)"
    QString keyType;     // "ED25519", "ECDSA", "RSA"
    QString fingerprint; // "SHA256:…"

    bool operator==(const HostKey &) const = default;
};
// When the end of the output is ssh asking whether to go on connecting to a
// computer it does not know, the key it shows in `output` (the run's output
// so far); a part ssh did not show is left empty. None otherwise.
std::optional<HostKey> hostKeyQuestion(const QString &tail, const QString &output);

// For the last progress line of one transferred file, the file's size in bytes:
// the number in front of " 100%" in a record that holds " (xfr#" (rsync 3) or
// " (xfer#" (rsync 2.6); digits may be grouped ("1,234,567"). None for any
// other record.
std::optional<qint64> transferredBytes(const QString &record);

// The size of the files of the run, from the summary rsync prints after the
// list of files: the number that follows "total size is " at the start of the
// last record that also holds "  speedup is ", the largest number when it
// overflows; 0 when there is none. A file of the list never counts, whatever
// its name.
qint64 totalSize(const QString &output);

// Why a failed run failed, as the first message of rsync, ssh or sudo in
// `output` tells it: the system's error text of a message that ends with one
// ("No space left on device"), or the message without the name of the program
// that gave it; empty when there is none.
QString failureReason(const QString &output);

// The exit status of a run that succeeded: 0, or 24 (files that vanished meanwhile).
bool exitedWell(int exitStatus);

enum class RunVerdict {
    Succeeded,
    Failed,
    AuthenticationFailed,
    CannotConnect,
    HostNotTrusted,
    HostKeyChanged,
};
// How a finished run went. Its exit status alone tells whether it succeeded:
// 0, or 24 (files that vanished meanwhile). A failed run is told apart by what
// ssh and sudo said before rsync began (the records before the login), which
// the names of files never are: HostKeyChanged when ssh warns that the
// computer's key has changed; HostNotTrusted when it refused the computer's
// key; AuthenticationFailed when the output ends asking for a password, or
// ssh or sudo gave up on the passwords; CannotConnect when ssh could not reach
// the computer (refused, timed out, unknown name, no route); otherwise Failed.
RunVerdict verdict(const QString &output, int exitStatus);

// What a dry run would delete at its target, and what its source holds.
struct Deletions
{
    qint64 files = 0;         // deleted entries other than folders
    qint64 folders = 0;
    QStringList names;        // every deleted name, relative to the target, a folder's ending in "/"
    qint64 sourceEntries = 0; // the entries of the source, its own folder left out
    qint64 targetKept = 0;    // those the target holds already: the run does not create them
};
// The counts come from the summary that --stats prints after the file list
// ("Number of files: 4 (reg: 2, dir: 2)", "Number of created files: 1 (reg: 1)",
// "Number of deleted files: 3 (reg: 2, dir: 1)"), so that no file name can
// make them; an rsync that does not count deletions there gives them by its
// deletion records. The names come from those records, in the format of
// RsyncCommand::RecordMarker, which no file name can imitate; they are only
// looked for when something is deleted.
Deletions deletions(const QString &output);

} // namespace RsyncOutput
