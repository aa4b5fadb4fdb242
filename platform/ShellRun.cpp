#include "ShellRun.h"

#include <QDeadlineTimer>
#include <QProcess>

namespace {

// How long a killed program gets to be gone.
constexpr int killWait = 2000;

} // namespace

ShellRun::ShellRun(const QString &program, const QStringList &arguments, int timeout)
{
    const QDeadlineTimer deadline(timeout);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A program that reads its standard input gets its end at once.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    m_started = process.waitForStarted(int(deadline.remainingTime()));
    if (!m_started)
        return;
    if (!process.waitForFinished(int(deadline.remainingTime()))) {
        m_timedOut = true;
        process.kill();
        process.waitForFinished(killWait);
    }
    m_result = QString::fromUtf8(process.readAll());
    if (!m_timedOut && process.exitStatus() == QProcess::NormalExit)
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

bool ShellRun::timedOut() const
{
    return m_timedOut;
}

QString ShellRun::result() const
{
    return m_result;
}
