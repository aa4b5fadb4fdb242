#pragma once

#include <QSize>

// Where the parts of a TransparentListbox lie: one set of pure functions that
// its painting, its mouse handling and the tests all use. n rows of height R
// in a list of W x H pixels have a scroll bar exactly when n x R > H; the
// scroll range is 0 ... max(0, n - H / R), its end showing the last row whole
// at the bottom.
namespace ListboxGeometry {

// Width of the scroll bar strip at the list's right edge; the thumb is 13
// pixels wide, one pixel in from the strip's left.
constexpr int scrollBarWidth = 15;
constexpr int thumbWidth = 13;

// Heights of the scroll bar's pictures in use.
struct PieceHeights
{
    int trackTop = 0;
    int upArrow = 0;
    int downArrow = 0;
    int thumbTop = 0;
    int thumbBottom = 0;
};

struct Layout
{
    bool hasScrollBar = false;
    // The last value of the scroll range, which starts at 0.
    int scrollEnd = 0;
    // Width of the rows and of the striped background.
    int rowWidth = 0;
    int backgroundWidth = 0;
    // Only with a scroll bar: the length of the track's middle, the thumb's
    // stretched middle, the thumb's height and top (never over the arrows),
    // and track pixels per row.
    double track = 0;
    double thumbMiddle = 0;
    int SBHeight = 0;
    int SBTop = 0;
    double Rapport = 0;
};

// The last value of the scroll range; 0 for a row height below 1.
int scrollEnd(int rowCount, int rowHeight, int height);

// A row height below 1 shows no rows and needs no scroll bar.
Layout layout(int rowCount, int rowHeight, QSize size, int scrollingIndex, const PieceHeights &pieces);

// The row at height y, counted with the row at the top being
// `scrollingIndex`; -1 where there is no row.
int rowAt(int y, int rowHeight, int scrollingIndex, int rowCount);

// A press at x belongs to the scroll bar strip (its first column still
// belongs to the rows).
bool onScrollBar(int x, int width, const Layout &layout);

enum class BarZone { None, UpArrow, DownArrow, Track };
// Which part of the strip lies at height y; the arrows are 14 and 17 pixels
// high at the bottom, the track runs from 4 to H - 33.
BarZone barZone(int y, int height);

} // namespace ListboxGeometry
