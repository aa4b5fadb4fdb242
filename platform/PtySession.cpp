#include "PtySession.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStringEncoder>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// How long Close() waits for the program to end after asking it to, then
// after killing it.
constexpr int terminateWait = 1000;
constexpr int killWait = 1000;

// The most output read per wake-up. After a wake-up that found less, the
// terminal is read again only at the next turn of the event loop: any longer
// wait holds up a program that writes line by line, such as rsync.
constexpr qsizetype maximumRead = 64 * 1024;
constexpr int gatheringWait = 0;

// A NULL-terminated vector of C strings that owns its text.
class CStringVector
{
public:
    void append(const QByteArray &text)
    {
        m_texts.push_back(text);
    }
    char **data()
    {
        m_pointers.clear();
        for (QByteArray &text : m_texts)
            m_pointers.push_back(text.data());
        m_pointers.push_back(nullptr);
        return m_pointers.data();
    }

private:
    std::vector<QByteArray> m_texts;
    std::vector<char *> m_pointers;
};

QString findProgram(const QString &program, const QProcessEnvironment &environment)
{
    if (program.contains(QLatin1Char('/')))
        return program;
    const QString path = environment.value(QStringLiteral("PATH"));
    return QStandardPaths::findExecutable(
        program, path.isEmpty() ? QStringList() : path.split(QLatin1Char(':'), Qt::SkipEmptyParts));
}

// The system call itself: Debian 12's <sys/pidfd.h> declares it without C linkage.
int openProcessFd(pid_t pid)
{
    return int(syscall(SYS_pidfd_open, pid, 0));
}

// Input waiting for the terminal may hold a secret, so its bytes are wiped
// before the memory that held them is given back or reused: the buffer grows
// into a new one and wipes the old, and what has been sent is wiped at once.
void clearWiping(QByteArray &buffer)
{
    if (!buffer.isEmpty())
        explicit_bzero(buffer.data(), buffer.size());
    buffer.clear();
}

void appendWiping(QByteArray &buffer, QByteArrayView bytes)
{
    if (buffer.capacity() - buffer.size() < bytes.size()) {
        QByteArray larger;
        larger.reserve(2 * (buffer.size() + bytes.size()));
        larger.append(QByteArrayView(buffer));
        clearWiping(buffer);
        buffer.swap(larger);
    }
    buffer.append(bytes);
}

void removeFrontWiping(QByteArray &buffer, qsizetype count)
{
    char *data = buffer.data();
    const qsizetype rest = buffer.size() - count;
    std::memmove(data, data + count, rest);
    explicit_bzero(data + rest, count);
    buffer.truncate(rest);
}

// Waits at most `milliseconds` for the process of the pidfd to end.
bool waitForExit(int processFd, int milliseconds)
{
    struct pollfd ended = {processFd, POLLIN, 0};
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        const int ready = ::poll(&ended, 1, int(deadline.remainingTime()));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

int exitStatusOf(int waitStatus)
{
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    return WEXITSTATUS(waitStatus);
}

// In the child, between fork and exec: only async-signal-safe calls. An exec
// that fails sends its errno through `errorPipe`, which exec closes otherwise.
[[noreturn]] void execChild(const char *path, char **argv, char **envp, int errorPipe)
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    execve(path, argv, envp);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(errorPipe, &error, sizeof error);
    _exit(127);
}

// Forks a child on a new pseudo-terminal and executes `path` in it. Gives the
// child's pid, the terminal's master side and a pidfd of the child; -1 with
// errno set when the fork or the exec failed.
pid_t startOnTerminal(const char *path, char **argv, char **envp, int *master, int *processFd)
{
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0)
        return -1;
    struct winsize size = {};
    size.ws_row = 24;
    size.ws_col = 80;
    const pid_t pid = forkpty(master, nullptr, nullptr, &size);
    if (pid == 0)
        execChild(path, argv, envp, errorPipe[1]);
    const int forkError = errno;
    ::close(errorPipe[1]);
    if (pid < 0) {
        ::close(errorPipe[0]);
        errno = forkError;
        return -1;
    }

    // The child writes to the pipe only when exec failed; exec closes it.
    int execError = 0;
    ssize_t got;
    do
        got = ::read(errorPipe[0], &execError, sizeof execError);
    while (got < 0 && errno == EINTR);
    ::close(errorPipe[0]);
    *processFd = got == sizeof execError ? -1 : openProcessFd(pid);
    if (*processFd < 0) {
        const int error = got == sizeof execError ? execError : errno;
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        ::close(*master);
        errno = error;
        return -1;
    }
    return pid;
}

} // namespace

PtySession::PtySession(QObject *parent)
    : QObject(parent)
{
    m_gathering.setSingleShot(true);
    m_gathering.setInterval(gatheringWait);
    connect(&m_gathering, &QTimer::timeout, this, [this] {
        if (m_outputNotifier && !m_outputEnded)
            m_outputNotifier->setEnabled(true);
    });
}

PtySession::~PtySession()
{
    Close();
}

bool PtySession::Execute(const QString &program, const QStringList &arguments,
                         const QProcessEnvironment &environment)
{
    if (isRunning()) {
        m_error = QStringLiteral("a program is still running in this session");
        return false;
    }
    const QString path = findProgram(program, environment);
    if (path.isEmpty()) {
        m_error = QStringLiteral("program not found: %1").arg(program);
        return false;
    }

    // Everything the child needs is built before the fork.
    const QByteArray nativePath = path.toLocal8Bit();
    CStringVector argv;
    argv.append(program.toLocal8Bit());
    for (const QString &argument : arguments)
        argv.append(argument.toLocal8Bit());
    CStringVector envp;
    for (const QString &variable : environment.toStringList())
        envp.append(variable.toLocal8Bit());

    int master = -1;
    int processFd = -1;
    const pid_t pid = startOnTerminal(nativePath.constData(), argv.data(), envp.data(), &master, &processFd);
    if (pid < 0) {
        m_error = QStringLiteral("cannot start %1: %2").arg(program, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }

    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    ++m_run;
    m_master = master;
    m_processFd = processFd;
    m_pid = pid;
    m_outputEnded = false;
    m_reaped = false;
    m_exitStatus = 0;
    m_output.clear();
    m_decoder = QStringDecoder(QStringDecoder::Utf8);
    m_error.clear();

    m_outputNotifier = new QSocketNotifier(master, QSocketNotifier::Read, this);
    connect(m_outputNotifier, &QSocketNotifier::activated, this, &PtySession::readOutput);
    m_inputNotifier = new QSocketNotifier(master, QSocketNotifier::Write, this);
    m_inputNotifier->setEnabled(false);
    connect(m_inputNotifier, &QSocketNotifier::activated, this, &PtySession::flushInput);
    m_exitNotifier = new QSocketNotifier(processFd, QSocketNotifier::Read, this);
    connect(m_exitNotifier, &QSocketNotifier::activated, this, &PtySession::reap);
    return true;
}

bool PtySession::isRunning() const
{
    return m_pid != 0;
}

pid_t PtySession::processId() const
{
    return m_pid;
}

QString PtySession::errorString() const
{
    return m_error;
}

QString PtySession::ReadAll()
{
    return std::exchange(m_output, QString());
}

void PtySession::Write(const QString &text)
{
    if (m_master < 0)
        return;
    appendWiping(m_pendingInput, text.toUtf8());
    flushInput();
}

bool PtySession::WriteSecretLine(const QString &secret)
{
    if (!isEchoOff())
        return false;
    // Encoded straight into a buffer of its final size, so that no copy of
    // the secret is left behind in memory given back.
    QStringEncoder encoder(QStringEncoder::Utf8);
    QByteArray line(encoder.requiredSpace(secret.size()) + 1, Qt::Uninitialized);
    char *end = encoder.appendToBuffer(line.data(), secret);
    *end++ = '\r';
    appendWiping(m_pendingInput, QByteArrayView(line.constData(), end - line.constData()));
    explicit_bzero(line.data(), line.size());
    flushInput();
    return true;
}

void PtySession::WriteLine(const QString &text)
{
    Write(text + QLatin1Char('\r'));
}

bool PtySession::isEchoOff() const
{
    struct termios modes;
    return m_master >= 0 && tcgetattr(m_master, &modes) == 0 && !(modes.c_lflag & ECHO);
}

void PtySession::Close()
{
    if (!isRunning())
        return;
    // The group is signalled only while its leader is not reaped: until then
    // its number cannot name another process group.
    if (!m_reaped) {
        const pid_t pid = m_pid;
        ::killpg(pid, SIGTERM);
        const bool ended = waitForExit(m_processFd, terminateWait);
        // What is left of the group, or a leader that ignored the request.
        ::killpg(pid, SIGKILL);
        if (ended || waitForExit(m_processFd, killWait)) {
            while (waitpid(pid, nullptr, WNOHANG) < 0 && errno == EINTR) {
            }
        }
    }
    // Closing the master hangs the terminal up, which also reaches processes
    // of the session that we may not signal, such as those sudo runs.
    endRun();
}

void PtySession::readOutput()
{
    // All that is ready, up to a bounded share per wake-up, so that a program
    // that writes without pause cannot starve the rest of the event loop.
    QByteArray &chunk = m_readBuffer;
    chunk.resize(maximumRead);
    qsizetype filled = 0;
    while (filled < maximumRead) {
        const ssize_t got = ::read(m_master, chunk.data() + filled, size_t(maximumRead - filled));
        if (got > 0) {
            filled += got;
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            // EAGAIN: all read for now. EIO or 0: every process has closed
            // the terminal and its last output has been read.
            if (got == 0 || errno != EAGAIN) {
                m_outputEnded = true;
                m_outputNotifier->setEnabled(false);
            }
            break;
        }
    }
    if (filled > 0)
        m_output += m_decoder.decode(QByteArrayView(chunk.constData(), filled));
    // A program writes line by line on a terminal: after a wake-up that did
    // not fill the share, its next lines are left to gather until the rest
    // of the event loop has had its turn.
    if (!m_outputEnded && filled < maximumRead) {
        m_outputNotifier->setEnabled(false);
        m_gathering.start();
    }
    const quint64 run = m_run;
    if (filled > 0)
        emit DataAvailable();
    if (run == m_run && m_outputEnded)
        completeWhenDone();
}

void PtySession::flushInput()
{
    while (!m_pendingInput.isEmpty()) {
        const ssize_t written = ::write(m_master, m_pendingInput.constData(), m_pendingInput.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            // The terminal's input queue is full: go on when it has room. Any
            // other error means the program is gone; its end is on its way.
            if (errno == EAGAIN)
                m_inputNotifier->setEnabled(true);
            else
                clearWiping(m_pendingInput);
            return;
        }
        removeFrontWiping(m_pendingInput, written);
    }
    m_inputNotifier->setEnabled(false);
}

void PtySession::reap()
{
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) != m_pid)
        return;
    m_reaped = true;
    m_exitStatus = exitStatusOf(status);
    m_exitNotifier->setEnabled(false);
    // The program has ended: what it wrote last is read now rather than left
    // to gather.
    if (m_gathering.isActive()) {
        m_gathering.stop();
        readOutput();
        return;
    }
    completeWhenDone();
}

void PtySession::completeWhenDone()
{
    if (!m_outputEnded || !m_reaped)
        return;
    const int status = m_exitStatus;
    endRun();
    emit Completed(status);
}

void PtySession::endRun()
{
    // The notifiers may be the senders of the signal being handled.
    for (QSocketNotifier *notifier : {m_outputNotifier, m_inputNotifier, m_exitNotifier}) {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    m_outputNotifier = m_inputNotifier = m_exitNotifier = nullptr;
    m_gathering.stop();
    ::close(m_master);
    ::close(m_processFd);
    m_master = m_processFd = -1;
    m_pid = 0;
    clearWiping(m_pendingInput);
    ++m_run;
}
