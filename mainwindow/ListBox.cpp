#include "ListBox.h"

QString ListBox::Cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows[row].cells.value(column);
}

void ListBox::setListIndex(int row)
{
    const int wanted = row >= 0 && row < m_rows.size() ? row : -1;
    if (wanted == m_listIndex)
        return;
    m_listIndex = wanted;
    if (onChange)
        onChange();
}

bool ListBox::CellCheck(int row, int column) const
{
    return row >= 0 && row < m_rows.size() && m_rows[row].checkedColumns.contains(column);
}

void ListBox::setCellCheck(int row, int column, bool checked)
{
    if (row < 0 || row >= m_rows.size())
        return;
    QList<int> &columns = m_rows[row].checkedColumns;
    columns.removeAll(column);
    if (checked)
        columns.append(column);
}

bool ListBox::Expanded(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows[row].expanded;
}

void ListBox::setExpanded(int row, bool expanded)
{
    if (row >= 0 && row < m_rows.size())
        m_rows[row].expanded = expanded;
}

void ListBox::AddRow(const QStringList &cells)
{
    m_rows.append({cells, {}});
}

void ListBox::DeleteAllRows()
{
    m_rows.clear();
    m_listIndex = -1;
}
