/*
 * Holds the rows, selection and scroll position of the list and changes them on behalf of callers
 * and the mouse code. Scrolling methods and row removal pass the new position through one clamp,
 * which takes its range from the row count, row height and widget height of that moment.
 */
#include "TransparentListbox.h"

#include "BlackScrollBar.h"

#include <algorithm>

TransparentListbox::TransparentListbox(QWidget *parent)
    : QWidget(parent)
{
}

ListboxGeometry::Layout TransparentListbox::layout() const
{
    return layout(BlackScrollBar::load(ArrowSBPressed).heights());
}

ListboxGeometry::Layout TransparentListbox::layout(const ListboxGeometry::PieceHeights &pieces) const
{
    return ListboxGeometry::layout(qint32(Content.size()), RowHeight, size(), ScrollingIndex, pieces);
}

qint32 TransparentListbox::limitedToScrollRange(qint64 value) const
{
    // With 20 rows of 18 pixels in a height of 100, five whole rows fit and the range ends at 15.
    const qint64 end = ListboxGeometry::scrollEnd(qint32(Content.size()), RowHeight, height());
    return qint32(std::clamp<qint64>(value, 0, end));
}

void TransparentListbox::AddRow(const QString &text)
{
    Content.append(text);
    update();
}

QString TransparentListbox::Cell(qint32 row) const
{
    return Content.at(row);
}

void TransparentListbox::EditCell(qint32 row, const QString &text)
{
    // The row must exist; the index is not checked here.
    Content[row] = text;
    update();
    emit CellAction(row);
}

void TransparentListbox::RemoveRow(qint32 row)
{
    // Tested before the removal, while LastIndex still counts the row.
    if (row == ListIndex && row == LastIndex())
        ListIndex = -1;
    Content.removeAt(row);
    // With ten rows and row 9 selected, removing row 2 leaves 8 as the last index, and the
    // selection follows its text there.
    ListIndex = qMin(ListIndex, LastIndex());
    // Fewer rows may end the scroll range sooner: no row stays hidden above.
    ScrollingIndex = limitedToScrollRange(ScrollingIndex);
    update();
    emit Change();
}

void TransparentListbox::DeleteAllRows()
{
    Content.clear();
    ScrollingIndex = 0;
    update();
}

void TransparentListbox::IncrementScrollingIndex(qint32 delta)
{
    if (delta != 0) {
        // The sum is made in 64 bits so that a very large delta is clamped instead of overflowing.
        ScrollingIndex = limitedToScrollRange(qint64(ScrollingIndex) + delta);
        update();
    }
    emit Change();
}

void TransparentListbox::SetScrollingValue(qint32 value)
{
    ScrollingIndex = limitedToScrollRange(value);
    update();
    emit Change();
}
