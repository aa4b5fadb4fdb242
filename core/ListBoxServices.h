#pragma once

#include <QString>

// What the core and the other windows read and set of one of the main
// window's lists: its rows' cell texts, its selected row, its check boxes and,
// in the source tree, whether a header row is expanded.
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
    // Collapsing a header row hides its rows; expanding it builds them anew.
    virtual bool Expanded(int row) const = 0;
    virtual void setExpanded(int row, bool expanded) = 0;
};
