#include "TBAppel.h"

#include <pwd.h>
#include <unistd.h>

namespace TBAppel {

QString UserName(bool shortName)
{
    const passwd *entry = getpwuid(getuid());
    if (!entry)
        return {};
    const QString login = QString::fromUtf8(entry->pw_name);
    if (shortName)
        return login;
    // The GECOS field holds the full name before its first comma.
    const QString fullName = QString::fromUtf8(entry->pw_gecos).section(QLatin1Char(','), 0, 0);
    return fullName.isEmpty() ? login : fullName;
}

} // namespace TBAppel
