#pragma once

#include <QString>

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

// For the last progress line of one transferred file, the file's size in bytes:
// the number in front of " 100%" in a record that holds " (xfr#" (rsync 3) or
// " (xfer#" (rsync 2.6); digits may be grouped ("1,234,567"). None for any
// other record.
std::optional<qint64> transferredBytes(const QString &record);

// The number that follows the first "total size is " at the start of a record:
// the size of the files of the run; 0 when there is none.
qint64 totalSize(const QString &output);

enum class RunVerdict { Succeeded, Failed, AuthenticationFailed, CannotConnect };
// How a finished run went, tested in this order: Failed when a record starts
// with "rsync error:"; AuthenticationFailed when the output ends asking for a
// password; CannotConnect when ssh could not reach the computer; Failed when
// the exit status is neither 0 nor 24 (files that vanished meanwhile);
// otherwise Succeeded.
RunVerdict verdict(const QString &output, int exitStatus);

} // namespace RsyncOutput
