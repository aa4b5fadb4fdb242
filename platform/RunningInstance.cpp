#include "RunningInstance.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bounds of the waits at start, before the event loop runs.
constexpr int lockWait = 5000;    // for another start that is claiming at the same moment
constexpr int connectWait = 2000;
constexpr int answerWait = 3000;  // for the running instance to take the request

// The user's runtime folder ($XDG_RUNTIME_DIR, or Qt's stand-in for it) when
// it is a folder of this user's that no one else may enter; empty otherwise.
QString privateFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    struct stat status;
    if (folder.isEmpty() || ::lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return {};
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::getuid() || (status.st_mode & (S_IRWXG | S_IRWXO)))
        return {};
    return folder;
}

void warn(const QString &why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why + QStringLiteral("; running without looking for another instance")));
}

} // namespace

RunningInstance::RunningInstance(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

bool RunningInstance::claim()
{
    const QString folder = privateFolder();
    if (folder.isEmpty()) {
        warn(QStringLiteral("No private runtime folder"));
        return true;
    }
    const QString socket = folder + QLatin1Char('/') + m_name + QStringLiteral(".instance");

    // Two starts at the same moment take turns, so that only one replaces a
    // stale socket and listens.
    QLockFile turn(socket + QStringLiteral(".lock"));
    if (!turn.tryLock(lockWait)) {
        warn(QStringLiteral("Cannot lock %1").arg(turn.fileName()));
        return true;
    }

    QLocalSocket running;
    running.connectToServer(socket);
    if (running.waitForConnected(connectWait)) {
        // The running instance comes to the front and closes the connection.
        running.waitForDisconnected(answerWait);
        return false;
    }

    // Nobody answers: whatever is there was left by an instance that ended.
    QLocalServer::removeServer(socket);
    m_server = new QLocalServer(this);
    if (!m_server->listen(socket)) {
        warn(QStringLiteral("Cannot listen on %1: %2").arg(socket, m_server->errorString()));
        return true;
    }
    connect(m_server, &QLocalServer::newConnection, this, &RunningInstance::answerLaterStarts);
    return true;
}

void RunningInstance::answerLaterStarts()
{
    while (QLocalSocket *later = m_server->nextPendingConnection()) {
        emit activationRequested();
        later->disconnectFromServer();
        later->deleteLater();
    }
}
