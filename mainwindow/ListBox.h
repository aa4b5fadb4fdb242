#pragma once

#include "ListBoxServices.h"

#include <QStringList>
#include <QTreeWidget>
#include <QVariant>

// A list of rows addressed by number, as the main window's lists are used:
// one visible column and hidden cells beyond it (kept as data of the shown
// cell, so that assistive technology is offered only what is shown), a check
// mark kept per cell (the list draws none itself), a tag per row, and single
// selection.
//
// Rows may be expandable header rows. A header row holds rows only while it
// is expanded: collapsing it removes them, and expanding it raises ExpandRow,
// during which every added row becomes a child of that header. Rows are
// numbered from the top as they stand, children directly below their header.
class ListBox : public QTreeWidget, public ListBoxServices
{
    Q_OBJECT

public:
    // `columnCount` cells per row, of which only the first is shown.
    ListBox(int columnCount, int rowHeight, QWidget *parent);

    int ListCount() const override;
    QString Cell(int row, int column) const override;
    int ListIndex() const override;
    void setListIndex(int row) override;
    bool CellCheck(int row, int column) const override;
    void setCellCheck(int row, int column, bool checked) override;
    bool Expanded(int row) const override;
    void setExpanded(int row, bool expanded) override;

    // Adds a row with these cells, at the end of the list or, during
    // ExpandRow, at the end of the expanding header's rows.
    void AddRow(const QStringList &cells);
    // Adds a collapsed header row at the end of the list.
    void AddFolder(const QString &text);
    // Removes a row; when it was the selected one, none is selected after.
    void RemoveRow(int row);
    // Removes every row; no Change is raised for the selection it drops.
    void DeleteAllRows();

    void setCell(int row, int column, const QString &text);
    // The name assistive technology reads for the list and its one column.
    void setListName(const QString &name);
    QVariant RowTag(int row) const;
    void setRowTag(int row, const QVariant &tag);
    // Whether the user may edit the row's shown cell in place.
    void setCellEditable(int row, bool editable);
    void EditCell(int row);
    // Repaints one row.
    void InvalidateCell(int row);

    // The first row shown, and the height of every row.
    int ScrollPosition() const;
    int DefaultRowHeight() const { return m_rowHeight; }
    // Where row `row` stands in the list's own coordinates (its viewport),
    // whether or not it is scrolled into view.
    QRect rowRect(int row) const;
    // The row whose open band holds `y`; -1 on the line between two rows,
    // above the first row or below the last.
    int rowAtY(int y) const;

    QTreeWidgetItem *itemOfRow(int row) const;
    int rowOfItem(const QTreeWidgetItem *item) const;

signals:
    // The selected row has changed.
    void Change();
    // Header row `row` has just become expanded.
    void ExpandRow(int row);
    // The user has finished editing the cell.
    void CellAction(int row, int column);
    // The user has given up editing the cell (Escape): nothing was changed.
    void EditCanceled(int row);
    // A key was typed; the list handles it afterwards as usual.
    void KeyDown(const QString &key);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTreeWidgetItem *newRow(const QString &text) const;
    void setCellOf(QTreeWidgetItem &item, int column, const QString &text);
    void expanded(QTreeWidgetItem *item);
    void collapsed(QTreeWidgetItem *item);

    const int m_rowHeight;
    const int m_cellCount;
    QTreeWidgetItem *m_expanding = nullptr;
    QPersistentModelIndex m_editing;
    bool m_quietSelection = false;
    int m_childRows = 0; // rows below header rows
};
