/*
 * Maps flat row numbers onto a tree of headers and their child rows. The accessors resolve a row
 * through itemOfRow, and the signals report rows through rowOfItem; a missing row reads as empty,
 * and setting its cells, tag or check mark does nothing. m_childRows, kept by the model's signals,
 * makes ListCount cheap and lets both lookups skip the walk over the headers in a flat list.
 * Expanding, collapsing or removing rows shifts the numbers below, so a row number must not be
 * kept across such a change.
 */
#include "ListBox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

constexpr int tagRole = Qt::UserRole + 1;
// The hidden cells, and the check marks of cells other than the shown one,
// are data of the shown cell: the list offers no column that is not shown.
constexpr int hiddenCheckRole = Qt::UserRole + 16;
// Columns are added to these bases: check marks of columns 1 to 15 take UserRole + 17 to + 31, and
// cells start at UserRole + 33 for column 1. A check mark in column 17 would share its role with
// cell 1.
constexpr int hiddenCellRole = Qt::UserRole + 32;

int checkRoleOf(int column)
{
    return column == 0 ? int(Qt::CheckStateRole) : hiddenCheckRole + column;
}

} // namespace

ListBox::ListBox(int columnCount, int rowHeight, QWidget *parent)
    : QTreeWidget(parent)
    , m_rowHeight(rowHeight)
    , m_cellCount(columnCount)
{
    setColumnCount(1);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(SingleSelection);
    // Per-item scrolling makes the scroll bar's value a row number; ScrollPosition, rowRect and
    // rowAtY depend on it.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(false);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed);

    connect(this, &QTreeWidget::itemExpanded, this, &ListBox::expanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &ListBox::collapsed);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_quietSelection)
            emit Change();
    });
    // The number of rows below headers, kept up to date however rows come and go.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        if (parent.isValid())
            m_childRows += last - first + 1;
    });
    // Counted before the removal, while a header's children can still be asked for: removing a
    // header with 3 rows takes 3 off, and the header itself was never in the count.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &parent, int first, int last) {
                if (parent.isValid()) {
                    m_childRows -= last - first + 1;
                    return;
                }
                for (int top = first; top <= last; ++top)
                    m_childRows -= model()->rowCount(model()->index(top, 0));
            });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { m_childRows = 0; });
}

int ListBox::ListCount() const
{
    return topLevelItemCount() + m_childRows;
}

// While no header holds rows, row numbers are the list's own indexes; the
// walk over the headers is left for a tree with rows below its headers.
QTreeWidgetItem *ListBox::itemOfRow(int row) const
{
    if (row < 0)
        return nullptr;
    if (m_childRows == 0)
        return topLevelItem(row);
    // With header A holding 2 rows and then header B, row 3 becomes 2 past A, is not below 2,
    // becomes 0 past A's rows, and so finds B.
    for (int top = 0; top < topLevelItemCount(); ++top) {
        QTreeWidgetItem *header = topLevelItem(top);
        if (row == 0)
            return header;
        --row;
        if (row < header->childCount())
            return header->child(row);
        row -= header->childCount();
    }
    return nullptr;
}

int ListBox::rowOfItem(const QTreeWidgetItem *item) const
{
    if (!item || item->treeWidget() != this)
        return -1;
    const QTreeWidgetItem *header = item->parent();
    // The model finds an item's index among its siblings without a search.
    const int index = indexFromItem(item).row();
    const int top = header ? indexFromItem(header).row() : index;
    // Starts from the headers above and adds their rows: child 1 of the second header, after a
    // first header with 2 rows, gives 1 + 2 + 1 + 1 = 5.
    int row = top;
    if (m_childRows > 0) {
        for (int earlier = 0; earlier < top; ++earlier)
            row += topLevelItem(earlier)->childCount();
    }
    return header ? row + 1 + index : row;
}

QString ListBox::Cell(int row, int column) const
{
    const QTreeWidgetItem *item = itemOfRow(row);
    if (!item)
        return {};
    return column == 0 ? item->text(0) : item->data(0, hiddenCellRole + column).toString();
}

void ListBox::setCell(int row, int column, const QString &text)
{
    if (QTreeWidgetItem *item = itemOfRow(row))
        setCellOf(*item, column, text);
}

void ListBox::setCellOf(QTreeWidgetItem &item, int column, const QString &text)
{
    if (column == 0)
        item.setText(0, text);
    else if (column < m_cellCount)
        item.setData(0, hiddenCellRole + column, text);
}

// Goes by the selection and not by the current item, because clearSelection leaves the current
// item in place.
int ListBox::ListIndex() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : rowOfItem(selected.first());
}

void ListBox::setListIndex(int row)
{
    // A row that does not exist, such as -1, clears the selection.
    if (QTreeWidgetItem *item = itemOfRow(row))
        setCurrentItem(item);
    else
        clearSelection();
}

bool ListBox::CellCheck(int row, int column) const
{
    const QTreeWidgetItem *item = itemOfRow(row);
    return item && item->data(0, checkRoleOf(column)).toInt() == Qt::Checked;
}

// A row whose shown cell has a check mark reads as one that can be checked.
void ListBox::setCellCheck(int row, int column, bool checked)
{
    if (QTreeWidgetItem *item = itemOfRow(row)) {
        item->setData(0, checkRoleOf(column), checked ? Qt::Checked : Qt::Unchecked);
        if (column == 0)
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        InvalidateCell(row);
    }
}

void ListBox::setListName(const QString &name)
{
    setAccessibleName(name);
    setHeaderLabels({name});
}

QVariant ListBox::RowTag(int row) const
{
    const QTreeWidgetItem *item = itemOfRow(row);
    return item ? item->data(0, tagRole) : QVariant();
}

void ListBox::setRowTag(int row, const QVariant &tag)
{
    if (QTreeWidgetItem *item = itemOfRow(row))
        item->setData(0, tagRole, tag);
}

bool ListBox::Expanded(int row) const
{
    const QTreeWidgetItem *item = itemOfRow(row);
    return item && item->isExpanded();
}

void ListBox::setExpanded(int row, bool expanded)
{
    if (QTreeWidgetItem *item = itemOfRow(row))
        item->setExpanded(expanded);
}

// AddRow looks at m_expanding, which is set only while the signal is being handled. The outer
// value is put back so that, when filling header A expands header B, B's rows go to B and the
// later ones to A again.
void ListBox::expanded(QTreeWidgetItem *item)
{
    QTreeWidgetItem *const outer = m_expanding;
    m_expanding = item;
    emit ExpandRow(rowOfItem(item));
    m_expanding = outer;
}

// Deletes the child items, so pointers to them end here; the removal signal brings m_childRows
// down.
void ListBox::collapsed(QTreeWidgetItem *item)
{
    qDeleteAll(item->takeChildren());
}

QTreeWidgetItem *ListBox::newRow(const QString &text) const
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    // rowRect and rowAtY calculate with m_rowHeight, so every row must be given this height.
    item->setSizeHint(0, QSize(0, m_rowHeight));
    item->setFlags(item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
    return item;
}

void ListBox::AddRow(const QStringList &cells)
{
    QTreeWidgetItem *item = newRow(cells.value(0));
    for (int column = 1; column < cells.size(); ++column)
        setCellOf(*item, column, cells[column]);
    if (m_expanding)
        m_expanding->addChild(item);
    else
        addTopLevelItem(item);
}

void ListBox::AddFolder(const QString &text)
{
    QTreeWidgetItem *item = newRow(text);
    // A childless item has no indicator by default, and the user could not expand the header to
    // have it filled.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    addTopLevelItem(item);
}

void ListBox::RemoveRow(int row)
{
    // Asked before the delete, after which the numbers shift and the view may have selected a
    // neighbour.
    const bool selected = row == ListIndex();
    delete itemOfRow(row);
    // No neighbour takes the selection over.
    if (selected)
        clearSelection();
}

void ListBox::DeleteAllRows()
{
    m_quietSelection = true;
    clear();
    m_quietSelection = false;
}

void ListBox::setCellEditable(int row, bool editable)
{
    if (QTreeWidgetItem *item = itemOfRow(row))
        item->setFlags(editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
}

void ListBox::EditCell(int row)
{
    if (QTreeWidgetItem *item = itemOfRow(row)) {
        scrollToItem(item);
        editItem(item, 0);
    }
}

void ListBox::InvalidateCell(int row)
{
    viewport()->update(rowRect(row));
}

int ListBox::ScrollPosition() const
{
    return verticalScrollBar()->value();
}

// With rows 20 pixels high and row 3 at the top, row 5 starts at y = 40; rows above the top get a
// negative y.
QRect ListBox::rowRect(int row) const
{
    return QRect(0, (row - ScrollPosition()) * m_rowHeight, viewport()->width(), m_rowHeight);
}

int ListBox::rowAtY(int y) const
{
    // In the same list y = 45 gives 3 + 2 = row 5, while y = 40 lies on a line and gives -1.
    if (y <= 0 || y % m_rowHeight == 0)
        return -1;
    const int row = ScrollPosition() + y / m_rowHeight;
    return row < ListCount() ? row : -1;
}

bool ListBox::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool editing = QTreeWidget::edit(index, trigger, event);
    // A persistent index follows its row when others come or go, and turns invalid when the row is
    // removed.
    if (editing)
        m_editing = index;
    return editing;
}

void ListBox::commitData(QWidget *editor)
{
    // The base class writes the typed text to the item first, so a CellAction handler reads the
    // new text from Cell.
    QTreeWidget::commitData(editor);
    if (m_editing.isValid())
        emit CellAction(rowOfItem(itemFromIndex(m_editing)), m_editing.column());
}

void ListBox::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QPersistentModelIndex edited = m_editing;
    QTreeWidget::closeEditor(editor, hint);
    // Only the hint for a discarded edit counts; an editor closed after a commit raises no
    // EditCanceled.
    if (hint == QAbstractItemDelegate::RevertModelCache && edited.isValid())
        emit EditCanceled(rowOfItem(itemFromIndex(edited)));
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    emit KeyDown(event->text());
    QTreeWidget::keyPressEvent(event);
}
