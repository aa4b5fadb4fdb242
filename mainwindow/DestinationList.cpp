/*
 * Keeps destination rows in a ListBox, with the "no copy" mark stored on the item itself, and
 * paints stripes beneath the base class's drawing. setRow is the one place that writes a
 * DestListRow's content, for new and changed rows alike, so cells, help tag and mark change
 * together.
 */
#include "DestinationList.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int cellCount = 3;
constexpr int listRowHeight = 30;
constexpr int notDestinationRole = Qt::UserRole + 2;
const QColor evenRow(255, 255, 255);
const QColor oddRow(243, 243, 243);

} // namespace

DestinationList::DestinationList(QWidget *parent)
    : ListBox(cellCount, listRowHeight, parent)
{
}

void DestinationList::AddRow(const DestListRow &row)
{
    ListBox::AddRow(row.cells);
    // The base call fills the cells only; setRow adds the editability, the help tag and the mark,
    // and relies on the new row being the last.
    setRow(ListCount() - 1, row);
}

void DestinationList::setRow(int row, const DestListRow &content)
{
    QTreeWidgetItem *item = itemOfRow(row);
    if (!item)
        return;
    // A missing cell is written as empty, so nothing of the row's former content stays behind.
    for (int column = 0; column < cellCount; ++column)
        setCell(row, column, content.cells.value(column));
    setCellEditable(row, content.editable);
    item->setToolTip(0, content.whyNoDestination);
    // isDestination reads this mark, so a row filled through the inherited AddRow, which never
    // sets it, counts as a destination.
    item->setData(0, notDestinationRole, !content.whyNoDestination.isEmpty());
}

QStringList DestinationList::cells(int row) const
{
    if (!itemOfRow(row))
        return {};
    return {Cell(row, 0), Cell(row, 1), Cell(row, 2)};
}

bool DestinationList::isDestination(int row) const
{
    const QTreeWidgetItem *item = itemOfRow(row);
    return item && !item->data(0, notDestinationRole).toBool();
}

// The stripes go on below the last row, down to the bottom of the list.
void DestinationList::paintEvent(QPaintEvent *event)
{
    {
        // The block ends this painter before the base class paints on the same viewport, as only
        // one may be active there at a time.
        QPainter g(viewport());
        // The extra row covers one cut off at the bottom: 300 pixels at 30 a row, unscrolled, give
        // 11, so a list of 4 paints rows 4 to 10.
        const int bottom = ScrollPosition() + viewport()->height() / DefaultRowHeight() + 1;
        for (int row = ListCount(); row < bottom; ++row)
            CellBackgroundPaint(g, row);
    }
    ListBox::paintEvent(event);
}

// The stripes lie under the list's own drawing of the selection and the text.
void DestinationList::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    CellBackgroundPaint(*painter, rowOfItem(itemFromIndex(index)));
    ListBox::drawRow(painter, option, index);
}

void DestinationList::CellBackgroundPaint(QPainter &g, int row) const
{
    g.fillRect(rowRect(row), row % 2 == 0 ? evenRow : oddRow);
}

void DestinationList::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const int row = rowOfItem(itemAt(at));
    if (row >= 0) {
        const QRect cell = rowRect(row);
        // Sent before the base class handles the press, so a receiver still sees the selection as
        // it was.
        emit CellClick(row, 0, at.x() - cell.left(), at.y() - cell.top());
    }
    ListBox::mousePressEvent(event);
}
