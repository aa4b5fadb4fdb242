#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A systemd user service manager of the test's own, for as long as the
// object lives, with the environment the test has when it is made (its HOME
// and XDG folders). These machines were not booted with systemd, so it runs
// in a mount namespace of its own in which /run/systemd/system says it was;
// this needs root. XDG_RUNTIME_DIR points to a private folder meanwhile, so
// that `systemctl --user` reaches this manager.
class UserManager
{
public:
    UserManager();
    ~UserManager();

    UserManager(const UserManager &) = delete;
    UserManager &operator=(const UserManager &) = delete;

    // Why the manager does not answer; empty when it does.
    QString error() const { return m_error; }

    // `systemctl --user` with `arguments`: its exit code and its output.
    struct Run
    {
        int exitCode;
        QString output;
    };
    static Run systemctl(const QStringList &arguments);

private:
    QTemporaryDir m_folder;
    QProcess m_manager;
    QByteArray m_savedRuntime;
    QString m_error;
};
