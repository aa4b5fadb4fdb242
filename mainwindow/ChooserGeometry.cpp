/*
 * Computes the chooser's picture positions, shades and highlight strength, and the outcome of
 * presses and kind switches, as pure functions of the values passed in. The layout takes a resting
 * place per kind and, during a slide, interpolates between two of them by PercentValue. A press or
 * switch changes nothing itself: it returns a Change, which the caller has to apply to its own
 * state.
 */
#include "ChooserGeometry.h"

namespace ChooserGeometry {

namespace {

// The highlight's right-hand resting place assumes a picture this wide.
constexpr int assumedHighlightWidth = 200;

bool isKind(qint32 kind)
{
    return kind >= DestKindFolder && kind <= DestKindUserAccount;
}

int truncated(qreal value)
{
    return int(value);
}

// The kind whose resting place a move toward `state.Index` starts from.
qint32 startKind(const State &state)
{
    // Neighbours of the computers can only be reached from the computers, so StartIndex matters
    // only for a move to the computers, which may come from either side.
    if (state.Index != DestKindComputer)
        return DestKindComputer;
    return state.StartIndex == DestKindFolder ? DestKindFolder : DestKindUserAccount;
}

bool areNeighbours(qint32 a, qint32 b)
{
    const auto outer = [](qint32 kind) { return kind == DestKindFolder || kind == DestKindUserAccount; };
    return (a == DestKindComputer && outer(b)) || (b == DestKindComputer && outer(a));
}

// The highlight's move from the kind shown to its neighbour `kind`; a move to
// the computers records the kind it starts from.
Change stepTo(const State &state, qint32 kind)
{
    return {kind, kind == DestKindComputer ? state.Index : state.StartIndex, true, false};
}

// `resting` slid from the start kind's place toward the shown kind's.
int slid(const State &state, const auto &resting)
{
    // Example: at W = 320 the strip rests at 30 for the folders and -70 for the computers. A
    // quarter of the way from the former to the latter, remaining is 75 and the result is -70 + 75
    // x 100 / 100 = 5.
    const qreal end = resting(state.Index);
    const qreal start = resting(startKind(state));
    const qreal remaining = 100 - state.PercentValue;
    return truncated(end + remaining * (start - end) / 100);
}

} // namespace

int pictureX(qint32 kind)
{
    // Spreads the pictures evenly over the strip: (460 - 128) / 2 = 166 apart, so at 0, 166 and
    // 332.
    return (kind - DestKindFolder) * (stripWidth - kindPictureWidth) / 2;
}

int captionX(qint32 kind, qreal captionWidth)
{
    return truncated(pictureX(kind) + (kindPictureWidth - captionWidth) / 2);
}

int shadeWidth(int W)
{
    return truncated((closedWidth - W) / 2.0);
}

int highlightGrey(int W)
{
    return truncated(255 * (100 - (closedWidth - W) / 2.0) / 100);
}

qreal restingHighlightX(qint32 kind, int W, int highlightWidth)
{
    switch (kind) {
    case DestKindFolder:
        return -6;
    case DestKindComputer:
        return (W - highlightWidth) / 2.0;
    default:
        // Mirrors the folders' place: a 200 pixel picture stands out 6 pixels past the right edge,
        // as it does past the left at -6.
        return W + 6 - assumedHighlightWidth;
    }
}

// At W = 520 all three places come to 30, so the strip stands still when the kind changes; at 320
// they are 30, -70 and -170, which brings the kind shown to the middle or near its edge.
qreal restingStripX(qint32 kind, int W)
{
    switch (kind) {
    case DestKindFolder:
        return 30;
    case DestKindComputer:
        return (W - stripWidth) / 2.0;
    default:
        return W - 30 - stripWidth;
    }
}

Layout layout(const State &state, int W, int highlightWidth)
{
    Layout result;
    const auto highlightAt = [W, highlightWidth](qint32 kind) { return restingHighlightX(kind, W, highlightWidth); };
    const auto stripAt = [W](qint32 kind) { return restingStripX(kind, W); };
    if (state.sliding) {
        // A slide with no kind shown leaves both places empty, so neither highlight nor strip is
        // drawn.
        if (isKind(state.Index)) {
            result.highlightX = slid(state, highlightAt);
            result.stripX = slid(state, stripAt);
        }
    } else if (isKind(state.Index)) {
        result.highlightX = truncated(highlightAt(state.Index));
        result.stripX = truncated(stripAt(state.Index));
    } else if (state.Index == DestKindNone) {
        // With no kind shown the strip stays where the kind shown before left it.
        result.stripX = truncated(stripAt(isKind(state.OldIndex) ? state.OldIndex : DestKindFolder));
    }
    const int D = shadeWidth(W);
    // D is 100 at W = 320 and 0 at 520, where no shade is left to draw. The outer kinds get no
    // shade on their own side, since no neighbour lies there.
    if (D > 0 && state.Index != DestKindNone) {
        result.shadeWidth = D;
        result.leftShade = state.Index != DestKindFolder;
        result.rightShade = state.Index != DestKindUserAccount;
    }
    result.highlightGrey = highlightGrey(W);
    return result;
}

Change press(const State &state, qint32 Timermode, int x, int W)
{
    Change result{state.Index, state.StartIndex, false, false};
    // The middles of the gaps between the kind shown and its neighbours.
    const qreal middleLeft = (W - kindPictureWidth) / 2.0 - 19;
    const qreal middleRight = (W - kindPictureWidth) / 2.0 + kindPictureWidth + 19;
    switch (state.Index) {
    case DestKindNone:
        // Only a closed or opening drawer lets the press choose a kind, by thirds of the bar;
        // otherwise the drawer is set moving and the kind stays none.
        if (Timermode == 0) {
            if (x < W / 3.0)
                result.Index = DestKindFolder;
            else if (x > W / 3.0 && x < 2 * W / 3.0)
                result.Index = DestKindComputer;
            else
                result.Index = DestKindUserAccount;
        }
        result.drawer = true;
        break;
    case DestKindFolder:
        // The folder picture ends at 30 + 128 = 158, and half the gap to the next picture is 19,
        // which gives 177. At W = 320 the bounds for the computers are 77 and 243, and the one for
        // the accounts is 143.
        if (x > 177)
            result = stepTo(state, DestKindComputer);
        break;
    case DestKindComputer:
        if (x < middleLeft)
            result = stepTo(state, DestKindFolder);
        else if (x > middleRight)
            result = stepTo(state, DestKindUserAccount);
        break;
    case DestKindUserAccount:
        if (x < W - 30 - kindPictureWidth - 19)
            result = stepTo(state, DestKindComputer);
        break;
    default:
        break;
    }
    return result;
}

Change switchTo(const State &state, qint32 kind)
{
    // The caller must rule out the kind already shown: going from none to none would still report
    // a moving drawer.
    if (state.Index == DestKindNone || kind == DestKindNone)
        return {kind, state.StartIndex, false, true};
    if (areNeighbours(state.Index, kind))
        return stepTo(state, kind);
    return {state.Index, state.StartIndex, false, false};
}

} // namespace ChooserGeometry
