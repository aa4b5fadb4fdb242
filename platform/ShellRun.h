#pragma once

#include <QString>
#include <QStringList>

// A program run to its end while the caller waits: executed directly from its
// argument vector (no shell), its standard input empty, its standard output
// and error merged into one result text. The wait is bounded: a program still
// running after `timeout` milliseconds is killed.
class ShellRun
{
public:
    static constexpr int defaultTimeout = 30000;

    ShellRun(const QString &program, const QStringList &arguments, int timeout = defaultTimeout);

    bool started() const;      // false when the program could not be started
    int exitCode() const;      // -1 when it did not start, ended by a signal or was killed
    bool timedOut() const;     // it was killed for running past the timeout
    QString result() const;    // what it wrote, decoded as UTF-8

private:
    bool m_started = false;
    bool m_timedOut = false;
    int m_exitCode = -1;
    QString m_result;
};
