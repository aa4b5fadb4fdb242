#pragma once

#include "ListBox.h"
#include "StoredPictures.h"

#include <QHash>

#include <functional>

// The tree of sources: a header row for the applications and one for the
// other sources, each with its rows below it. Every row carries its kind in
// hidden cell 1 (empty for a header row, "-1" built-in application, "0"
// catalogue application, "1" added folder), its press mark in hidden cell 2
// ("1" while its check box is drawn pressed) and, as its tag, the index of
// its entry in the source table.
//
// The tree paints its rows itself: the fill of the window's state, the
// selection picture, the icon, the check box and the text.
class SourceTree : public ListBox
{
    Q_OBJECT

public:
    // The check-box pictures, and the icons shown where a folder's or an
    // application's own icon cannot be had: a built-in application's own
    // picture by its key name, else the stand-in application picture.
    struct Pictures
    {
        Picture Check, CheckPress, CheckDisabled;
        Picture Uncheck, UncheckPress, UnCheckDisabled;
        Picture FolderImg, ApplicationImg;
        QHash<QString, Picture> BuiltInImg;
    };

    // `selectionBackground` is read at every paint: the selected row's
    // background, which is the stored BlueGradientFinder picture itself while
    // the window is active.
    SourceTree(const Picture &selectionBackground, QWidget *parent);

    Pictures pictures;

    // Where row `row`'s check box is drawn, in the list's own coordinates.
    QRect checkBoxRect(int row) const;
    // The band of x in which a press lands on a check box: 9 < x < 27.
    static bool inCheckBoxZone(int x) { return x > 9 && x < 27; }

    // A press in the list, given the list's coordinates; returns true to take
    // the press, which then does nothing else and is followed by MouseDrag
    // and MouseUp.
    std::function<bool(int x, int y)> MouseDown;

signals:
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The window is drawn active: the selection background is the stored
    // BlueGradientFinder picture itself.
    bool activeLook() const;
    bool pressTaken(QMouseEvent *event);
    void CellBackgroundPaint(QPainter &g, int row, const QRect &cell) const;
    void CellTextPaint(QPainter &g, int row, const QRect &cell) const;
    void drawDisclosure(QPainter &g, int row, const QRect &cell) const;
    const Picture &checkBoxPicture(int row) const;
    QPixmap icon(int row) const;

    const Picture &m_selectionBackground;
    bool m_pressTaken = false;
};
