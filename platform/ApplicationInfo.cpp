/*
 * Answers version and entry name from compile-time constants and derives names and folders from
 * the executable's path, with one override shared by the resources functions.
 */
#include "ApplicationInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString &resourcesFolderOverride()
{
    // Built at first use, so it does not depend on the order in which other files' statics are set
    // up.
    static QString path;
    return path;
}

} // namespace

namespace ApplicationInfo {

QString longVersion()
{
    return QStringLiteral(BRIVEL_VERSION);
}

QString shortVersion()
{
    return QStringLiteral(BRIVEL_VERSION);
}

QString executableFile()
{
    return QCoreApplication::applicationFilePath();
}

QString displayName()
{
    return QFileInfo(executableFile()).fileName();
}

QString desktopEntry()
{
    return QStringLiteral(BRIVEL_DESKTOP_ENTRY);
}

QString resourcesFolder()
{
    if (!resourcesFolderOverride().isEmpty())
        return resourcesFolderOverride();
    const QDir binFolder = QFileInfo(executableFile()).dir();
    // For example, /opt/Brivel/bin/../Resources becomes /opt/Brivel/Resources.
    return QDir::cleanPath(binFolder.absoluteFilePath(QStringLiteral("../Resources")));
}

void setResourcesFolder(const QString &path)
{
    resourcesFolderOverride() = path;
}

} // namespace ApplicationInfo
