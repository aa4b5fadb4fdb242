/*
 * Checks a path in one pass of refusal(), from which isValid() takes its answer, so that the test
 * and the logged reason cannot disagree.
 */
#include "HomeRelativePath.h"

#include "ListedName.h"

#include <QStringList>

namespace HomeRelativePath {

bool isValid(const QString &path)
{
    return !refusal(path);
}

std::optional<QString> refusal(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("is empty");
    // A path is written into the same lists and files as a name.
    if (std::optional<QString> character = ListedName::refusal(path))
        return character;
    if (path.startsWith(QLatin1Char('/')))
        return QStringLiteral("is not below the home folder");
    bool emptyOrDot = false;
    for (const QString &segment : path.split(QLatin1Char('/'))) {
        if (segment == QLatin1String(".."))
            return QStringLiteral("is not below the home folder");
        // Only noted here, because a later ".." is the weightier reason: "a//.." is reported as
        // not below the home folder, "Library//Mail" as having an empty segment.
        emptyOrDot = emptyOrDot || segment.isEmpty() || segment == QLatin1String(".");
    }
    if (emptyOrDot)
        return QStringLiteral("has an empty or \".\" segment");
    return std::nullopt;
}

} // namespace HomeRelativePath
