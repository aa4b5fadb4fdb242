#pragma once

#include <QString>
#include <QStringList>

// Text of a shell script that stands for given words, whatever they hold.
namespace ShellWords {

// `word` in single quotes, each single quote in it written as '\''.
QString quoted(const QString &word);
// Each word quoted, joined by one blank: a command line that runs exactly
// the argument vector `words`.
QString joined(const QStringList &words);

} // namespace ShellWords
