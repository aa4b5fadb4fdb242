#pragma once

#include <QString>
#include <QStringList>

// A program run to its end while the caller waits: executed directly from its
// argument vector (no shell), its standard output and error merged into one
// result text.
class ShellRun
{
public:
    ShellRun(const QString &program, const QStringList &arguments);

    bool started() const;      // false when the program could not be started
    int exitCode() const;      // -1 when it did not start or ended by a signal
    QString result() const;    // what it wrote, decoded as UTF-8

private:
    bool m_started = false;
    int m_exitCode = -1;
    QString m_result;
};
