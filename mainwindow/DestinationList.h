#pragma once

#include "DestListRow.h"
#include "ListBox.h"

// The destination list: rows of three cells (DestListRow), drawn on white and
// light grey stripes, with a help tag on a row that no copy can go to.
class DestinationList : public ListBox
{
    Q_OBJECT

public:
    explicit DestinationList(QWidget *parent);

    using ListBox::AddRow;
    void AddRow(const DestListRow &row);
    // Row `row` becomes `content`: its cells, its editability and its help tag.
    void setRow(int row, const DestListRow &content);
    // The three cells of row `row`; empty outside the list.
    QStringList cells(int row) const;
    // Whether a copy can go to row `row`.
    bool isDestination(int row) const;

signals:
    // A press on row `row`, at x, y within its cell; the list handles it afterwards.
    void CellClick(int row, int column, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void CellBackgroundPaint(QPainter &g, int row) const;
};
