#pragma once

#include "App.h"
#include "SourceTree.h"

#include <QStringList>
#include <QtTest>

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

// Each row of the tree as "text|kind|tag|tick", the tag empty for a header row.
inline QStringList rows(const SourceTree &tree)
{
    QStringList described;
    for (int row = 0; row < tree.ListCount(); ++row)
        described.append(QStringLiteral("%1|%2|%3|%4")
                             .arg(tree.Cell(row, 0), tree.Cell(row, 1), tree.RowTag(row).toString(),
                                  tree.CellCheck(row, 0) ? QStringLiteral("x") : QString()));
    return described;
}

// Clicks the check box of row `row` at its centre.
inline void clickCheckBox(SourceTree &tree, int row)
{
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.checkBoxRect(row).center());
}
