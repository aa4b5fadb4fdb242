/*
 * Starts a systemd user manager inside a mount namespace and waits until it answers. The
 * constructor prepares the folders and XDG_RUNTIME_DIR, launches the manager and polls it through
 * systemctl; whatever goes wrong ends up in m_error. The destructor stops the manager first and
 * then restores the variable.
 */
#include "UserManager.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <unistd.h>

UserManager::UserManager()
    : m_savedRuntime(qgetenv("XDG_RUNTIME_DIR"))
{
    if (geteuid() != 0) {
        m_error = QStringLiteral("a systemd user manager needs root here, for its mount namespace");
        return;
    }
    const QString runtime = m_folder.filePath(QStringLiteral("runtime"));
    const QString runSystemd = m_folder.filePath(QStringLiteral("run-systemd"));
    QDir().mkpath(runtime);
    QDir().mkpath(runSystemd + QStringLiteral("/system"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Set before the start, because the manager and each later systemctl call inherit it and must
    // agree on the folder.
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());

    // sh execs into the manager, so the process is the manager's.
    m_manager.setProcessChannelMode(QProcess::MergedChannels);
    // After the script, "sh" becomes $0 and the folder $1, so the path needs no quoting of its own
    // inside the script.
    m_manager.start(QStringLiteral("unshare"),
                    {QStringLiteral("-m"), QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("mount --bind \"$1\" /run/systemd && exec /lib/systemd/systemd --user"),
                     QStringLiteral("sh"), runSystemd});
    if (!m_manager.waitForStarted()) {
        m_error = QStringLiteral("unshare did not start: ") + m_manager.errorString();
        return;
    }
    const QDeadlineTimer deadline(60000);
    // The deadline is looked at only after a failed call, and a manager that has exited ends the
    // wait at once.
    while (systemctl({QStringLiteral("show"), QStringLiteral("--property=Version")}).exitCode != 0) {
        if (deadline.hasExpired() || m_manager.state() == QProcess::NotRunning) {
            m_error = QStringLiteral("systemd --user did not answer: ") + QString::fromUtf8(m_manager.readAll());
            return;
        }
        QThread::msleep(50);
    }
}

UserManager::~UserManager()
{
    if (m_manager.state() != QProcess::NotRunning) {
        m_manager.terminate();
        // Ten seconds to shut down in order, then it is killed.
        if (!m_manager.waitForFinished(10000))
            m_manager.kill();
        m_manager.waitForFinished();
    }
    if (m_savedRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
}

UserManager::Run UserManager::systemctl(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + arguments);
    // This also fails when systemctl cannot be started at all.
    if (!process.waitForFinished(30000))
        return {-1, QStringLiteral("systemctl did not finish")};
    // A crash has no meaningful exit code, so it is reported as -1 too.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}
