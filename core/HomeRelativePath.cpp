/*
 * Judges the path purely as text, without looking at the disk.
 */
#include "HomeRelativePath.h"

#include <QStringList>

namespace HomeRelativePath {

bool isValid(const QString &path)
{
    if (path.isEmpty())
        return false;
    for (const QChar c : path) {
        if (c.category() == QChar::Other_Control || c == QLatin1Char('\\'))
            return false;
    }
    // Empty pieces are kept by the split, so "/a", "a/" and "a//b" are all refused.
    for (const QString &segment : path.split(QLatin1Char('/'))) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return false;
    }
    return true;
}

} // namespace HomeRelativePath
