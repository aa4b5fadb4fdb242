#pragma once

#include <QString>
#include <QStringList>

// Names in one folder that differ only in letter case ("Report.txt" and
// "report.txt"), which a case-blind disk holds as one file; and names of a
// copy that differ only in case from its source's, which rsync writes through
// on such a disk and then deletes as not in the source.
namespace CaseTwins {

// Each pair below `root` (which is searched through, links not followed), as
// "<path of the first>" and "<path of the second>" relative to `root`; at
// most `limit` pairs.
QList<std::pair<QString, QString>> below(const QString &root, qsizetype limit);

// Each name in `copy` that is not in `source` but differs only in case from
// a name there, beside it, as "<path in source>" and "<path in copy>"
// relative to the two; searched through the folders of the same name on both
// sides, links not followed; at most `limit` pairs.
QList<std::pair<QString, QString>> renamed(const QString &source, const QString &copy, qsizetype limit);

} // namespace CaseTwins
