/*
 * Gathers the scroll bar's pictures and reports the heights the list's layout needs; the two
 * middle pieces are left out, being stretched to fit.
 */
#include "BlackScrollBar.h"

#include "HudPictures.h"

namespace {

MaskedPicture piece(const char *name)
{
    return HudPictures::load(QStringLiteral("BlackScrollBar/") + QLatin1String(name) + QStringLiteral(".png"));
}

} // namespace

// The order must match the struct's member order, which this list fills by position. With
// arrowPressed 0 both arrows look normal.
BlackScrollBar BlackScrollBar::load(int arrowPressed)
{
    return {
        piece("blkScrollerBackVT"),
        piece("blkScrollerBackVM"),
        piece(arrowPressed == 1 ? "blkScrollerBackVBUpSelected" : "blkScrollerBackVBUp"),
        piece(arrowPressed == 2 ? "blkScrollerBackVBDownSelected" : "blkScrollerBackVBDown"),
        piece("blkScrollerKnobVT"),
        piece("blkScrollerKnobVM"),
        piece("blkScrollerKnobVB"),
    };
}

ListboxGeometry::PieceHeights BlackScrollBar::heights() const
{
    return {trackTop.height(), upArrow.height(), downArrow.height(), thumbTop.height(), thumbBottom.height()};
}
