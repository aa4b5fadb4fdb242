#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// The one running instance of the program for this user. The first start
// listens on a local socket in the user's runtime folder, where only the user
// can reach it; a later start finds it there, asks it to come to the front
// and gives way. A socket left by an instance that crashed is replaced.
class RunningInstance : public QObject
{
    Q_OBJECT

public:
    // `name` names the socket and its lock in the runtime folder.
    explicit RunningInstance(const QString &name, QObject *parent = nullptr);

    // Called at start, before anything else of the program runs. True when
    // this process is now the running instance, or when no private runtime
    // folder allows the check (the program then runs unguarded, and says so
    // on standard error). False when another instance of this user runs and
    // has been asked to come to the front: this process should then exit.
    bool claim();

signals:
    // A later start asks this instance to come to the front.
    void activationRequested();

private:
    void answerLaterStarts();

    QString m_name;
    QLocalServer *m_server = nullptr;
};
