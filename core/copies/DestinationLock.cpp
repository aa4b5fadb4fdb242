/*
 * Maps the destination of a copy to a lock file and holds an flock on it. The run gives a key, the
 * key's hash gives the file name, and the open descriptor is the lock itself, so closing it gives
 * the lock up. The folder written for the shell has to name the same place as the one computed
 * here, or scheduled copies and the window's would not exclude each other.
 */
#include "DestinationLock.h"

#include "DestKind.h"
#include "TBAppel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString locksFolderName = QStringLiteral("brivel-copies");

// $XDG_RUNTIME_DIR, or when it is not set the stand-in that the scheduled
// script's shell also uses.
QString runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QStringLiteral("/tmp/runtime-") + TBAppel::UserName(true) : runtime;
}

} // namespace

DestinationLock::~DestinationLock()
{
    unlock();
}

QString DestinationLock::keyOf(const RsyncRun &run)
{
    // The prefixes keep the kinds apart even where their paths are equal, and cleaning the path
    // gives "/mnt/a/" and "/mnt/a" one key.
    switch (run.kind) {
    case DestKindComputer:
        return QStringLiteral("computer:") + run.remoteUser + QLatin1Char('@') + run.remoteAddress;
    case DestKindUserAccount:
        return QStringLiteral("account:") + QDir::cleanPath(run.destinationRoot);
    default:
        return QStringLiteral("folder:") + QDir::cleanPath(run.destinationRoot);
    }
}

QString DestinationLock::fileName(const QString &key)
{
    // The first 32 hex digits, 16 bytes of the hash, make a name of fixed length without the
    // slashes a key may hold.
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(32))
        + QStringLiteral(".lock");
}

QString DestinationLock::filePath(const QString &key)
{
    return runtimeFolder() + QLatin1Char('/') + locksFolderName + QLatin1Char('/') + fileName(key);
}

QString DestinationLock::shellFolder()
{
    return QStringLiteral("\"${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -un)}/") + locksFolderName + QLatin1Char('"');
}

bool DestinationLock::tryLock(const QString &key)
{
    unlock();
    const QString folder = runtimeFolder() + QLatin1Char('/') + locksFolderName;
    ::mkdir(QFile::encodeName(runtimeFolder()).constData(), S_IRWXU);
    ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU);
    const QByteArray path = QFile::encodeName(filePath(key));
    // Close-on-exec matters because a started program that inherited the descriptor would keep the
    // lock after it is closed here.
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        ::close(file);
        return false;
    }
    m_file = file;
    return true;
}

void DestinationLock::unlock()
{
    if (m_file < 0)
        return;
    ::close(m_file);
    m_file = -1;
}
