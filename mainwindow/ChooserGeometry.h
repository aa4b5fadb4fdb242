#pragma once

#include "DestKind.h"

#include <QtGlobal>

#include <optional>

// Where the destination-kind chooser draws its parts, and what a press on it
// does, for a bar W pixels wide. The bar is 520 wide while the destination
// drawer is closed and 320 while it is open.
//
// The kind strip holds the three kinds' pictures side by side; the highlight
// stands behind the kind shown. Both rest at a place of their own for each
// kind and slide in a straight line from the place of the kind a move starts
// from to the place of the kind shown.
namespace ChooserGeometry {

// Width of the kind strip, and of each kind's picture in it.
constexpr int stripWidth = 460;
constexpr int kindPictureWidth = 128;
// Top of the kind pictures and baseline of their captions, in the strip.
constexpr int kindPictureTop = 46;
constexpr int captionBaseline = 184;
// The bar's width with the drawer closed.
constexpr int closedWidth = 520;

// What the chooser draws from.
struct State
{
    qint32 Index = DestKindNone; // the kind shown
    qint32 OldIndex = DestKindNone; // the kind shown before; places the strip while no kind is shown
    qint32 StartIndex = DestKindNone; // the kind a move to the computers starts from: the folders or the accounts
    qint32 PercentValue = 0; // progress of the move, 0 to 100
    bool sliding = false; // the highlight's move is running
};

struct Layout
{
    std::optional<int> highlightX; // none: no highlight
    std::optional<int> stripX; // none: no strip
    // The edge shades: D pixels wide, black fading toward the bar's middle.
    int shadeWidth = 0;
    bool leftShade = false;
    bool rightShade = false;
    // The grey of the highlight's mask: 255 invisible, 0 opaque.
    int highlightGrey = 255;
};

// The left edges, in the strip, of kind `kind`'s picture and of its caption
// `captionWidth` wide, centred under it.
int pictureX(qint32 kind);
int captionX(qint32 kind, qreal captionWidth);

// D: the width of each edge shade, trunc((520 - W) / 2).
int shadeWidth(int W);
// The highlight's mask grey, trunc(255 x (100 - (520 - W) / 2) / 100): the
// highlight grows from invisible at 520 to opaque at 320.
int highlightGrey(int W);

// The resting places of kind `kind` (1 to 3), before truncation: the
// highlight, `highlightWidth` wide, and the strip.
qreal restingHighlightX(qint32 kind, int W, int highlightWidth);
qreal restingStripX(qint32 kind, int W);

// Everything the chooser draws, for its state and width.
Layout layout(const State &state, int W, int highlightWidth);

// What a press on the chooser, or a switch of kind without one, changes.
struct Change
{
    qint32 Index = DestKindNone;
    qint32 StartIndex = DestKindNone;
    // A move between neighbouring kinds: PercentValue goes back to 0 and the highlight's move starts.
    bool step = false;
    // The drawer is set moving: it opens when closed, closes when open.
    bool drawer = false;
};

// A press at x on the bar W wide, `Timermode` telling whether the drawer is
// open or closing (1) or else closed or opening (0).
Change press(const State &state, qint32 Timermode, int x, int W);

// A switch to `kind`, another kind than the one shown: from or to no kind the
// drawer moves, between neighbouring kinds the highlight moves, and a switch
// between the folders and the accounts, or to a kind outside the three while
// one is shown, changes nothing.
Change switchTo(const State &state, qint32 kind);

} // namespace ChooserGeometry
