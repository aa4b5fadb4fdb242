#pragma once

#include "App.h"
#include "ApplicationInfo.h"
#include "ProfilesTable.h"

#include "InertMainWindow.h"
#include "TestHome.h"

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
