#pragma once

#include "ListboxGeometry.h"

#include <QStringList>
#include <QWidget>

// The list of the floating panels: one column of text rows over translucent
// black stripes, the selected row bold on an opaque blue gradient, a grey
// line along the bottom, and, when the rows do not fit, a dark scroll bar of
// pictures at the right edge (track, thumb, an up and a down arrow at the
// bottom). Clicking or dragging over the rows selects; the arrows, the track
// (five rows a press), the thumb and the wheel scroll.
//
// Signals: CellAction(row) then Change after every release in the list
// (row = ListIndex, which may be -1); CellAction from EditCell; Change from
// RemoveRow and every scroll step.
class TransparentListbox : public QWidget
{
    Q_OBJECT

public:
    explicit TransparentListbox(QWidget *parent = nullptr);

    // Height of every row; below 1 the list shows no rows.
    qint32 RowHeight = 0;
    // The rows' texts.
    QStringList Content;
    // Size in pixels of the rows' text.
    qint32 TextSize = 12;
    // The selected row, -1 for none: setting it neither repaints nor signals.
    qint32 ListIndex = -1;
    // The row shown at the top.
    qint32 ScrollingIndex = 0;
    // The arrow shown pressed: 0 none, 1 up, 2 down.
    qint32 ArrowSBPressed = 0;
    // The current press began on the scroll bar strip.
    bool ArrowSBDragging = false;
    // A press on the track is being dragged: the thumb follows the pointer,
    // from InitialY, where the press was, and InitialScrollingIndex.
    bool ScrollBarDragging = false;
    qint32 InitialY = 0;
    qint32 InitialScrollingIndex = 0;

    // The index of the last row, -1 when there is none.
    qint32 LastIndex() const { return qint32(Content.size()) - 1; }
    // Where the scroll bar and its thumb lie now.
    ListboxGeometry::Layout layout() const;

    // Appends a row; raises nothing and leaves the selection as it is.
    void AddRow(const QString &text);
    QString Cell(qint32 row) const;
    // Replaces a row's text, then raises CellAction(row).
    void EditCell(qint32 row, const QString &text);
    // Removes a row and raises Change. The selection keeps its number, so
    // it goes to the row that moves up, except that a selection that would
    // lie past the last row goes with its row, and removing the selected
    // last row leaves no row selected. A scroll position past the end of
    // the new scroll range moves back to its end.
    void RemoveRow(qint32 row);
    // Removes every row and scrolls back to the top; raises nothing and
    // leaves ListIndex as it is.
    void DeleteAllRows();
    // Scrolls by `delta` rows within the scroll range, then raises Change
    // (also for a delta of 0, which does not repaint).
    void IncrementScrollingIndex(qint32 delta);
    // Scrolls to `value` within the scroll range, then raises Change.
    void SetScrollingValue(qint32 value);

signals:
    void CellAction(int row);
    void Change();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    ListboxGeometry::Layout layout(const ListboxGeometry::PieceHeights &pieces) const;
    qint32 limitedToScrollRange(qint64 value) const;
    void selectRowAt(int y);

    // Wheel rotation not yet turned into whole steps.
    int m_wheelRemainder = 0;
};
