#pragma once

#include <QString>
#include <QStringList>

// Names in one folder that differ only in letter case ("Report.txt" and
// "report.txt"), which a case-blind disk holds as one file.
namespace CaseTwins {

// Each pair below `root` (which is searched through, links not followed), as
// "<path of the first>" and "<path of the second>" relative to `root`; at
// most `limit` pairs.
QList<std::pair<QString, QString>> below(const QString &root, qsizetype limit);

} // namespace CaseTwins
