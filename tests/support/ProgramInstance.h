#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

// The built program, started on the offscreen platform in a home of its own:
// HOME, the XDG folders and XDG_RUNTIME_DIR below `root`, made when missing.
// It is killed when the object goes.
class ProgramInstance : public QProcess
{
public:
    ProgramInstance(const QString &executable, const QString &root,
                    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
    {
        const QString home = root + QStringLiteral("/home");
        const QString runtime = root + QStringLiteral("/runtime");
        QDir().mkpath(home);
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        setProcessEnvironment(environment);
        setProcessChannelMode(QProcess::ForwardedErrorChannel);
        start(executable, {});
    }
    ~ProgramInstance() override
    {
        kill();
        waitForFinished();
    }
};
