#pragma once

#include <QString>
#include <QStringList>

// Words written so that a POSIX shell reads each back as exactly one word.
namespace ShellQuote {

// `text` in single quotes, each quote in it written as '\'': the form that
// generated scripts give every value they hold.
QString quoted(const QString &text);
// Each word quoted, joined by one blank: a command line that runs exactly
// the argument vector `words`.
QString quotedWords(const QStringList &words);

// `text` unchanged when it holds only characters a shell leaves alone,
// otherwise quoted: the form that reads best in the log.
QString word(const QString &text);
// A program and its arguments as one command line of such words.
QString commandLine(const QString &program, const QStringList &arguments);

} // namespace ShellQuote
