#pragma once

#include <QProcess>
#include <QStringList>
#include <QtTest>

// The words that /bin/sh makes of `commandLine`, run in `folder`: what the
// command would get as its argument vector.
inline QStringList shellWords(const QString &commandLine, const QString &folder)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf '%s\\0' ") + commandLine});
    if (!shell.waitForFinished() || shell.exitCode() != 0)
        return {QStringLiteral("<the shell failed>")};
    QStringList words = QString::fromUtf8(shell.readAllStandardOutput()).split(QChar(0));
    words.removeLast(); // after the last NUL
    return words;
}
