#include "SourceIcons.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>

namespace SourceIcons {

QPixmap application(const QString &keyName, int size)
{
    const QString themeName = keyName.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    return QIcon::fromTheme(themeName).pixmap(size);
}

QPixmap item(const QString &path, int size)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return QFileIconProvider().icon(info).pixmap(size);
}

} // namespace SourceIcons
