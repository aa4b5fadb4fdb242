/*
 * Tests a folder's file system on one temporary file: looks it up under another letter case, then
 * sets a mode and a time and reads each back.
 */
#include "FileSystemHabits.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Differs from modes such as 0644 or 0755 that a mount may report for all its files.
constexpr mode_t probeMode = 0604;
constexpr time_t oddSecond = 1000000001;

bool keepsMode(const QByteArray &path)
{
    struct stat status {};
    return ::chmod(path.constData(), probeMode) == 0 && ::stat(path.constData(), &status) == 0
        && (status.st_mode & 07777) == probeMode;
}

bool keepsOddSecond(const QByteArray &path)
{
    const struct timespec times[2] = {{oddSecond, 0}, {oddSecond, 0}};
    struct stat status {};
    return ::utimensat(AT_FDCWD, path.constData(), times, 0) == 0 && ::stat(path.constData(), &status) == 0
        && status.st_mtim.tv_sec == oddSecond;
}

} // namespace

FileSystemHabits FileSystemHabits::probe(const QString &folder)
{
    QTemporaryFile file(folder + QStringLiteral("/.Brivel-Probe-XXXXXX"));
    if (!file.open())
        return {false, false, true};
    // Closing leaves the file on disk for the checks by path; it is removed when the object goes
    // out of scope.
    file.close();
    const QString path = file.fileName();
    // The capitals in the template ensure that the lower-case name is a different one.
    const QString other = QFileInfo(path).path() + QLatin1Char('/') + QFileInfo(path).fileName().toLower();
    const QByteArray encoded = QFile::encodeName(path);
    return {QFileInfo::exists(other), keepsMode(encoded), !keepsOddSecond(encoded)};
}
