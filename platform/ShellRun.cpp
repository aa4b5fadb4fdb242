#include "ShellRun.h"

#include <QProcess>

ShellRun::ShellRun(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    m_started = process.waitForStarted(-1);
    if (!m_started)
        return;
    process.waitForFinished(-1);
    m_result = QString::fromUtf8(process.readAll());
    if (process.exitStatus() == QProcess::NormalExit)
        m_exitCode = process.exitCode();
}

bool ShellRun::started() const
{
    return m_started;
}

int ShellRun::exitCode() const
{
    return m_exitCode;
}

QString ShellRun::result() const
{
    return m_result;
}
