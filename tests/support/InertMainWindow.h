#pragma once

#include "DestKind.h"
#include "MainWindowServices.h"

#include <QWidget>

#include <functional>
#include <memory>

// A list without rows, whose changes go nowhere.
class EmptyListBox : public ListBoxServices
{
public:
    int ListCount() const override { return 0; }
    QString Cell(int, int) const override { return {}; }
    int ListIndex() const override { return -1; }
    void setListIndex(int) override {}
    bool CellCheck(int, int) const override { return false; }
    void setCellCheck(int, int, bool) override {}
    bool Expanded(int) const override { return false; }
    void setExpanded(int, bool) override {}
};

// A main window with empty lists that does nothing by itself: tests set its
// work list and its discovered computers, and watch its Show calls. Its
// widget is never shown.
class InertMainWindow : public MainWindowServices
{
public:
    void Show() override
    {
        if (onShow)
            onShow();
    }
    // Made on first use, so that tests without widgets need no QApplication.
    QWidget &widget() override
    {
        if (!m_widget)
            m_widget = std::make_unique<QWidget>();
        return *m_widget;
    }
    qint32 Index() const override { return DestKindNone; }
    void TopBarGoesToIndex(qint32) override {}
    void CheckPB1Enabling() override {}
    void setProfilesOpen(bool open) override { profilesOpen = open; }
    ListBoxServices &Listbox2() override { return m_list; }
    void setPendingDestination(qint32, const QString &) override {}
    QString pendingDestination() const override { return {}; }
    const ListBoxServices &BonjourList() const override { return discovered; }
    ListBoxServices &ListBox3() override { return m_list; }
    QStringList TmpPath() const override { return workList; }

    // Rows of cell texts, with no selection and no check boxes.
    class Rows : public EmptyListBox
    {
    public:
        int ListCount() const override { return int(rows.size()); }
        QString Cell(int row, int column) const override { return rows.value(row).value(column); }
        QList<QStringList> rows;
    };

    QStringList workList;
    // Each row: "service name - address", the service name, the address.
    Rows discovered;
    std::function<void()> onShow;
    bool profilesOpen = false;

private:
    std::unique_ptr<QWidget> m_widget;
    Rows m_list;
};
