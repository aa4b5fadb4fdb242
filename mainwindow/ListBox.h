#pragma once

#include "ListBoxServices.h"

#include <QList>
#include <QStringList>

#include <functional>

// The rows of one of the main window's lists: cell texts, a check box per
// cell, and the selected row. Changing the selection calls `onChange`.
class ListBox : public ListBoxServices
{
public:
    int ListCount() const override { return int(m_rows.size()); }
    QString Cell(int row, int column) const override;
    int ListIndex() const override { return m_listIndex; }
    void setListIndex(int row) override;
    bool CellCheck(int row, int column) const override;
    void setCellCheck(int row, int column, bool checked) override;
    bool Expanded(int row) const override;
    void setExpanded(int row, bool expanded) override;

    void AddRow(const QStringList &cells);
    void DeleteAllRows();

    std::function<void()> onChange;

private:
    struct Row
    {
        QStringList cells;
        QList<int> checkedColumns;
        bool expanded = true;
    };
    QList<Row> m_rows;
    int m_listIndex = -1;
};
