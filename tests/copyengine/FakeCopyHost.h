#pragma once

#include "CopyEngineHost.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

// The window around a copy engine, as far as the engine sees it: a
// destination kind, a destination list, and a progress bar whose every value
// is kept. Its widget is made on first use, so that tests without windows
// need no QApplication.
class FakeCopyHost : public CopyEngineHost
{
public:
    class Rows : public ListBoxServices
    {
    public:
        int ListCount() const override { return int(rows.size()); }
        QString Cell(int row, int column) const override { return rows.value(row).value(column); }
        int ListIndex() const override { return selected; }
        void setListIndex(int row) override { selected = row; }
        bool CellCheck(int, int) const override { return false; }
        void setCellCheck(int, int, bool) override {}
        bool Expanded(int) const override { return false; }
        void setExpanded(int, bool) override {}

        QList<QStringList> rows;
        int selected = -1;
    };

    QWidget &widget() override
    {
        if (!m_widget)
            m_widget = std::make_unique<QWidget>();
        return *m_widget;
    }
    qint32 Index() const override { return index; }
    ListBoxServices &Listbox2() override { return list; }
    bool isDestination(int row) const override { return !notDestinations.contains(row); }
    void setProgressVisible(bool visible) override { progressVisible = visible; }
    void setProgressMaximum(qint32 maximum) override { progressMaximum = maximum; }
    void setProgressValue(qint32 value) override { progressValues.append(value); }
    void refreshBottombar() override {}
    void refreshWindow() override {}
    void CheckPB1Enabling() override { ++enablingChecks; }
    void cleanDiscoveredComputers() override { ++discoveryCleanings; }

    qint32 index = 0;
    Rows list;
    QList<int> notDestinations;
    bool progressVisible = false;
    qint32 progressMaximum = 0;
    QList<qint32> progressValues;
    int enablingChecks = 0;
    int discoveryCleanings = 0;

private:
    std::unique_ptr<QWidget> m_widget;
};
