/*
 * Looks up the environment again at each call and caches nothing, so a changed variable takes
 * effect at once. The paths are only computed: no folder is created or checked here.
 */
#include "SpecialFolders.h"

#include <QDir>

namespace {

// An XDG variable counts only when it holds an absolute path.
QString xdgFolder(const char *variable, const char *defaultBelowHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    // An unset, empty or relative value ends here: with home /home/u, ".config" gives
    // /home/u/.config.
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + QLatin1String(defaultBelowHome));
}

} // namespace

namespace SpecialFolders {

QString home()
{
    return QDir::homePath();
}

QString preferences()
{
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

QString applicationSupport()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

QString logs()
{
    return xdgFolder("XDG_STATE_HOME", ".local/state");
}

} // namespace SpecialFolders
