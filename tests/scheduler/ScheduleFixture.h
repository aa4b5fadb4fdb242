#pragma once

#include "App.h"
#include "ApplicationInfo.h"
#include "ProfilesTable.h"

#include "InertMainWindow.h"

#include <QList>
#include <QStringList>

// What the scheduler's tests share: an application with its log open, a
// main window that lists discovered computers, and rows of the profile table.

// The registered application, its log open, its resources folder the
// build's, its profile table read (from a fresh home: empty). Make a
// TestHome first.
struct OpenedApp
{
    OpenedApp()
    {
        app.registerInstance();
        app.InitLog();
        app.MyResourcesFolder = ApplicationInfo::resourcesFolder();
        app.ChargeProfiles();
    }
    App app;
};

// The main window, listing the discovered computers a test gives it.
class ComputersWindow : public InertMainWindow
{
public:
    void addComputer(const QString &serviceName, const QString &address)
    {
        m_computers.rows.append({serviceName + QStringLiteral(" - ") + address, serviceName, address});
    }
    const ListBoxServices &BonjourList() const override { return m_computers; }

private:
    class Computers : public ListBoxServices
    {
    public:
        int ListCount() const override { return int(rows.size()); }
        QString Cell(int row, int column) const override { return rows.value(row).value(column); }
        int ListIndex() const override { return -1; }
        void setListIndex(int) override {}
        bool CellCheck(int, int) const override { return false; }
        void setCellCheck(int, int, bool) override {}
        bool Expanded(int) const override { return false; }
        void setExpanded(int, bool) override {}
        QList<QStringList> rows;
    };
    Computers m_computers;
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
};

inline void addProfile(const ProfileRow &row)
{
    using namespace StandartMethods;
    SaveNames.append(row.name);
    SaveAppsToDo.append(QString());
    SaveFoldersToDo.append(QString());
    SaveAppsPath.append(row.appsPath);
    SaveFoldersPath.append(row.foldersPath);
    SaveIndex.append(row.kind);
    SaveDest.append(row.dest);
    AutoSyncMode.append(row.mode);
    EveryHours.append(row.hours);
    EveryDay.append(row.day);
}
