#pragma once

#include "App.h"
#include "ApplicationInfo.h"
#include "FolderReference.h"
#include "ProfilesTable.h"
#include "StandartMethods.h"

#include "InertMainWindow.h"
#include "TestHome.h"

#include <QDir>
#include <QList>
#include <QStringList>

// What the scheduler's tests share: an application opened in a fresh home,
// and rows of the profile table.

// A fresh home with the application opened in it: registered, its log
// open, its resources folder the build's, its profile table read (empty);
// and a main window that lists the discovered computers a test gives it.
struct Scene
{
    Scene()
    {
        app.registerInstance();
        app.InitLog();
        app.MyResourcesFolder = ApplicationInfo::resourcesFolder();
        app.ChargeProfiles();
    }
    void addComputer(const QString &serviceName, const QString &address)
    {
        window.discovered.rows.append({serviceName + QStringLiteral(" - ") + address, serviceName, address});
    }

    TestHome home;
    App app;
    InertMainWindow window;
};

struct ProfileRow
{
    QString name = {};
    qint32 kind = 1;
    QString dest = {};
    QString appsPath = {};
    QString foldersPath = {};
    qint32 mode = 1;
    qint32 hours = 1;
    QString day = QStringLiteral("0-0");
    QString apps = {};
};

inline void addProfile(const ProfileRow &row)
{
    using namespace StandartMethods;
    SaveNames.append(row.name);
    SaveAppsToDo.append(row.apps);
    SaveFoldersToDo.append(QString());
    SaveAppsPath.append(row.appsPath);
    SaveFoldersPath.append(row.foldersPath);
    SaveIndex.append(row.kind);
    SaveDest.append(row.dest);
    AutoSyncMode.append(row.mode);
    EveryHours.append(row.hours);
    EveryDay.append(row.day);
}

// The folder "Backup" in the home, as a folder profile's destination.
inline QString backupDest(const TestHome &home)
{
    const QString folder = home.home() + QStringLiteral("/Backup");
    QDir().mkpath(folder);
    return QStringLiteral("Backup\\") + StandartMethods::Code(FolderReference::save(folder));
}

// The file names in a folder.
inline QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
