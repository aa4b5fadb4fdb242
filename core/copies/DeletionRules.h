#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTemporaryFile;

// The receiving side's rules of a real run that may delete only what its
// sizing pass listed: each listed name at risk, everything else protected,
// so that a file made since, or one that was missing only for a moment, is
// kept. rsync reads them from a file (RsyncRun::deletionRules), each ended by
// a NUL ("--from0"), so any name fits and thousands cost nothing on the
// command line.
namespace DeletionRules {

// The pattern that matches `name` (relative to the target, a folder's ending
// in "/") and nothing else: anchored at the target, its wildcards and, where
// it has any, its backslashes escaped.
QString pattern(const QString &name);
// The rules for `names`, as rsync reads them.
QByteArray text(const QStringList &names);
// Writes the rules for `names` into `file`, opened anew; false when it cannot.
bool write(QTemporaryFile &file, const QStringList &names);

} // namespace DeletionRules
