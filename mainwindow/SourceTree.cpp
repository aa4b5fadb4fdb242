/*
 * Draws the source rows by hand and diverts the presses that MouseDown takes. paintEvent fills the
 * viewport, then the base class calls drawRow for the rows to be painted, which draws background,
 * disclosure mark and text in that order. A row's look is read anew from its cells, check mark,
 * tag and selection at each paint, so a change needs no more than a repaint. pressTaken decides at
 * each press whether the moves and the release after it become MouseDrag and MouseUp or go to the
 * list.
 */
#include "SourceTree.h"

#include "App.h"
#include "Fonts.h"
#include "SourceIcons.h"
#include "SpecialFolders.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStyleOption>

namespace {

// Where an item row's icon stands in the row, and its size.
constexpr QPoint iconPlace(30, 2);
constexpr int iconPixels = 16;
const QColor activeFill(214, 221, 229);
const QColor inactiveFill(232, 232, 232);
const QColor headerText(96, 110, 128);

QFont treeFont(bool bold)
{
    QFont font = Fonts::named(QStringLiteral("Lucida Grande"), 11);
    font.setBold(bold);
    return font;
}

// A folder's name is typed where it is drawn, to the right of its icon. The
// check marks are the window's to change, never the delegate's.
class NameEditing : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // setCellCheck makes rows checkable, and the base delegate would toggle such a row's mark on a
    // click.
    bool editorEvent(QEvent *, QAbstractItemModel *, const QStyleOptionViewItem &, const QModelIndex &) override
    {
        return false;
    }

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        QRect place = option.rect;
        // Moves only the left edge, to 30 + 16 = 46; the right edge stays at the row's end.
        place.setLeft(iconPlace.x() + iconPixels);
        editor->setGeometry(place);
    }
};

} // namespace

SourceTree::SourceTree(const Picture &selectionBackground, QWidget *parent)
    : ListBox(3, 20, parent)
    , m_selectionBackground(selectionBackground)
{
    setRootIsDecorated(true);
    setIndentation(15);
    setItemDelegate(new NameEditing(this));
    viewport()->setAutoFillBackground(false);
}

bool SourceTree::activeLook() const
{
    // The same picture is meant, not a similar one; without any background the look is inactive.
    return m_selectionBackground && m_selectionBackground == BlueGradientFinder();
}

QRect SourceTree::checkBoxRect(int row) const
{
    const Picture &box = checkBoxPicture(row);
    const QSize size = box ? box->size() : QSize();
    const QRect cell = rowRect(row);
    // Centred in the row: a box 14 pixels high in a row of 20 starts 3 below its top. Without a
    // picture the size is invalid and the rectangle empty.
    return QRect(QPoint(9, cell.top() + (cell.height() - size.height()) / 2), size);
}

const Picture &SourceTree::checkBoxPicture(int row) const
{
    const bool ticked = CellCheck(row, 0);
    // Tested before the press mark, so a row in a disabled tree or an inactive window never shows
    // as pressed.
    if (!isEnabled() || !isActiveWindow())
        return ticked ? pictures.CheckDisabled : pictures.UnCheckDisabled;
    const bool pressed = Cell(row, 2) == QLatin1String("1");
    if (ticked)
        return pressed ? pictures.CheckPress : pictures.Check;
    return pressed ? pictures.UncheckPress : pictures.Uncheck;
}

// An application shows its icon from the desktop, else a built-in one its
// own picture and another the stand-in application picture; a folder its own icon while it exists, else FolderImg.
QPixmap SourceTree::icon(int row) const
{
    const App *app = App::instance();
    const int entry = RowTag(row).toInt();
    const QString kind = Cell(row, 1);
    if (app && kind == QLatin1String("1")) {
        const QPixmap own = SourceIcons::item(SpecialFolders::home() + QLatin1Char('/') + app->FolderFinPath.value(entry),
                                              iconPixels);
        if (!own.isNull())
            return own;
        return pictures.FolderImg ? QPixmap::fromImage(*pictures.FolderImg) : QPixmap();
    }
    if (app && (kind == QLatin1String("-1") || kind == QLatin1String("0"))) {
        const QString keyName = app->DefaultName.value(entry);
        const QPixmap own = SourceIcons::application(keyName, iconPixels);
        if (!own.isNull())
            return own;
        const Picture drawn = kind == QLatin1String("-1") ? pictures.BuiltInImg.value(keyName) : Picture();
        const Picture standIn = drawn ? drawn : pictures.ApplicationImg;
        return standIn ? QPixmap::fromImage(*standIn) : QPixmap();
    }
    return {};
}

void SourceTree::paintEvent(QPaintEvent *event)
{
    {
        // The area below the last row shows the fill alone.
        QPainter g(viewport());
        // This painter must end with its block, because the base class opens its own on the same
        // viewport.
        g.fillRect(event->rect(), activeLook() ? activeFill : inactiveFill);
    }
    ListBox::paintEvent(event);
}

void SourceTree::drawRow(QPainter *painter, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int row = rowOfItem(itemFromIndex(index));
    const QRect cell = rowRect(row);
    // The painter is shared by all rows: without save and restore, the font, pen and smoothing set
    // for one row would carry over to the next.
    painter->save();
    CellBackgroundPaint(*painter, row, cell);
    if (Cell(row, 1).isEmpty())
        drawDisclosure(*painter, row, cell);
    CellTextPaint(*painter, row, cell);
    painter->restore();
}

void SourceTree::CellBackgroundPaint(QPainter &g, int row, const QRect &cell) const
{
    g.fillRect(cell, activeLook() ? activeFill : inactiveFill);
    const bool header = Cell(row, 1).isEmpty();
    if (header)
        return;
    if (itemOfRow(row)->isSelected() && m_selectionBackground) {
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        // Stretches the picture over the whole row. It goes on after the fill and before the icon
        // and check box, which would otherwise be covered.
        g.drawImage(cell, *m_selectionBackground);
    }
    const QPixmap rowIcon = icon(row);
    if (!rowIcon.isNull())
        g.drawPixmap(cell.topLeft() + iconPlace, rowIcon);
    if (const Picture &box = checkBoxPicture(row))
        g.drawImage(checkBoxRect(row).topLeft(), *box);
}

void SourceTree::drawDisclosure(QPainter &g, int row, const QRect &cell) const
{
    QStyleOption option;
    option.initFrom(this);
    option.rect = QRect(cell.left(), cell.top(), indentation(), cell.height());
    // The style draws an expand mark only for a branch that has children, and this state says so
    // even while the collapsed header holds none.
    option.state |= QStyle::State_Children;
    if (Expanded(row))
        option.state |= QStyle::State_Open;
    style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &g, this);
}

// Header rows are drawn at the first level of indent, embossed: a white copy
// one pixel below the text. Item rows are drawn at the second level, to the
// right of their icon.
void SourceTree::CellTextPaint(QPainter &g, int row, const QRect &cell) const
{
    const QString text = Cell(row, 0);
    if (Cell(row, 1).isEmpty()) {
        const int x = cell.left() + indentation();
        g.setFont(treeFont(true));
        g.setPen(Qt::white);
        g.drawText(x, cell.top() + 15, text);
        g.setPen(headerText);
        g.drawText(x, cell.top() + 14, text);
        return;
    }
    const bool selected = itemOfRow(row)->isSelected();
    g.setFont(treeFont(selected));
    g.setPen(selected ? QColor(Qt::white) : QColor(Qt::black));
    // With an indent of 15 the text starts at x = 48, two pixels past the icon, which ends at 30 +
    // 16 = 46.
    g.drawText(cell.left() + 2 * indentation() + 18, cell.top() + 14, text);
}

bool SourceTree::pressTaken(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Set anew at every press, so an earlier press leaves nothing behind. MouseDown is asked only
    // for the left button, and while it is unset every press goes to the list.
    m_pressTaken = event->button() == Qt::LeftButton && MouseDown && MouseDown(at.x(), at.y());
    return m_pressTaken;
}

void SourceTree::mousePressEvent(QMouseEvent *event)
{
    if (!pressTaken(event))
        ListBox::mousePressEvent(event);
}

// Qt sends the second press of a quick pair as a double click and not as a press; asking MouseDown
// here too keeps fast clicks on a check box from being lost.
void SourceTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!pressTaken(event))
        ListBox::mouseDoubleClickEvent(event);
}

void SourceTree::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressTaken) {
        ListBox::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    emit MouseDrag(at.x(), at.y());
}

void SourceTree::mouseReleaseEvent(QMouseEvent *event)
{
    // The release of another button goes to the list and leaves a taken left press going on.
    if (!m_pressTaken || event->button() != Qt::LeftButton) {
        ListBox::mouseReleaseEvent(event);
        return;
    }
    // Cleared before the signal, so that a MouseUp handler that runs further events finds the
    // press over.
    m_pressTaken = false;
    const QPoint at = event->position().toPoint();
    emit MouseUp(at.x(), at.y());
}
