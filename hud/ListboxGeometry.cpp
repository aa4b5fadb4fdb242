#include "ListboxGeometry.h"

#include <QtMath>

namespace {

// The thumb is its rows' share of the track plus 17 pixels and its two ends,
// but it travels only the rows' share: near the end of the scroll range, and
// with few rows at all, it would reach over the arrows below the track. It
// stops at the track's end instead, where the up arrow begins, and is never
// longer than the way from its first place down to there.
void keepThumbOnTrack(ListboxGeometry::Layout &layout, int trackEnd, const ListboxGeometry::PieceHeights &pieces)
{
    const int firstTop = pieces.trackTop - pieces.thumbTop - 2;
    const int longest = qMax(0, trackEnd - firstTop);
    if (layout.SBHeight > longest) {
        layout.SBHeight = longest;
        layout.thumbMiddle = qMax(0, longest - pieces.thumbTop - pieces.thumbBottom);
    }
    layout.SBTop = qMin(layout.SBTop, trackEnd - layout.SBHeight);
}

} // namespace

namespace ListboxGeometry {

int scrollEnd(int rowCount, int rowHeight, int height)
{
    return rowHeight < 1 ? 0 : qMax(0, rowCount - height / rowHeight);
}

Layout layout(int rowCount, int rowHeight, QSize size, int scrollingIndex, const PieceHeights &pieces)
{
    const int w = size.width();
    const int h = size.height();
    Layout result;
    result.rowWidth = w;
    result.backgroundWidth = w;
    if (rowHeight < 1)
        return result;
    result.hasScrollBar = qint64(rowCount) * rowHeight > h;
    result.scrollEnd = scrollEnd(rowCount, rowHeight, h);
    if (!result.hasScrollBar)
        return result;
    result.rowWidth = w - scrollBarWidth;
    // The column next to the bar gets no stripe.
    result.backgroundWidth = w - scrollBarWidth - 1;
    const double n = rowCount;
    result.track = h - pieces.trackTop - pieces.downArrow - pieces.upArrow;
    result.thumbMiddle = result.track * h / (n * rowHeight) + 17;
    result.SBHeight = int(result.thumbMiddle + pieces.thumbTop + pieces.thumbBottom);
    result.SBTop = int(pieces.trackTop - pieces.thumbTop - 2 + result.track * scrollingIndex / n);
    result.Rapport = result.track / n;
    keepThumbOnTrack(result, h - pieces.upArrow - pieces.downArrow, pieces);
    return result;
}

int rowAt(int y, int rowHeight, int scrollingIndex, int rowCount)
{
    if (rowHeight < 1)
        return -1;
    const qint64 row = qint64(qFloor(double(y) / rowHeight)) + scrollingIndex;
    return row >= 0 && row < rowCount ? int(row) : -1;
}

bool onScrollBar(int x, int width, const Layout &layout)
{
    return layout.hasScrollBar && x > width - scrollBarWidth;
}

BarZone barZone(int y, int height)
{
    if (y > height - 31 && y < height - 17)
        return BarZone::UpArrow;
    if (y > height - 17 && y < height)
        return BarZone::DownArrow;
    if (y > 3 && y < height - 32)
        return BarZone::Track;
    return BarZone::None;
}

} // namespace ListboxGeometry
