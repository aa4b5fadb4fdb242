#pragma once

#include <QString>
#include <QStringList>

// Words written so that a POSIX shell reads each back as exactly one word.
namespace ShellQuote {

// `text` unchanged when it holds only characters a shell leaves alone,
// otherwise in single quotes, each quote in it written as '\''.
QString word(const QString &text);
// A program and its arguments as one command line of quoted words.
QString commandLine(const QString &program, const QStringList &arguments);

} // namespace ShellQuote
