#pragma once

#include "ListboxGeometry.h"
#include "MaskedPicture.h"

// The pictures of the list's scroll bar, in the resources folder's
// "BlackScrollBar": the track (top end, stretched middle, up and down arrow,
// each arrow also pressed) and the thumb (top, stretched middle, bottom).
struct BlackScrollBar
{
    // The pictures as they are now, with the up arrow pressed when
    // `arrowPressed` is 1 and the down arrow when it is 2. A missing
    // picture is null, and 0 high.
    static BlackScrollBar load(int arrowPressed);

    ListboxGeometry::PieceHeights heights() const;

    MaskedPicture trackTop;
    MaskedPicture trackMiddle;
    MaskedPicture upArrow;
    MaskedPicture downArrow;
    MaskedPicture thumbTop;
    MaskedPicture thumbMiddle;
    MaskedPicture thumbBottom;
};
