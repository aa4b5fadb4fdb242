#pragma once

#include "App.h"

#include <QStringList>

// Catalogue applications and added folders for the source tables, after the
// built-in applications that the start-up put there.

inline void addCatalogueApps(App &app, const QStringList &names)
{
    for (const QString &name : names) {
        app.DefaultName.append(name);
        app.Noms.append(name);
        app.FinPath.append(QStringLiteral("Library/") + name);
        app.AppToDo.append(false);
    }
}

// Each folder lies at Documents/<name> under the home folder.
inline void addFolders(App &app, const QStringList &names)
{
    for (const QString &name : names) {
        app.FolderName.append(name);
        app.FolderFinPath.append(QStringLiteral("Documents/") + name);
        app.FolderToDo.append(false);
    }
}
