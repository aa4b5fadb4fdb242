#pragma once

#include <QString>

// What the core reads and sets of one of the main window's lists: its rows'
// cell texts, its selected row and its check boxes.
class ListBoxServices
{
public:
    virtual ~ListBoxServices() = default;

    virtual int ListCount() const = 0;
    // The text of a cell; empty outside the list.
    virtual QString Cell(int row, int column) const = 0;
    // The selected row, -1 when none is selected.
    virtual int ListIndex() const = 0;
    virtual void setListIndex(int row) = 0;
    virtual bool CellCheck(int row, int column) const = 0;
    virtual void setCellCheck(int row, int column, bool checked) = 0;
};
