#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where the window paints its background under the destination-kind chooser,
// from the chooser's left edge to the window's right edge: the dark status
// strip, 31 pixels high, with its text centred under the chooser and the
// add-destination button beyond the chooser's right edge; then, one row
// lower, the light step guide with its three step pictures.
namespace BackgroundGeometry {

constexpr int stripHeight = 31;
// Step pictures are this wide; they stand centred over the step captions.
constexpr int stepPictureWidth = 68;

struct Layout
{
    QRect strip;
    int textBaseline = 0;
    // The add-destination button: where its picture is drawn and where a
    // press (strictly inside) holds it down.
    QRect addButton;
    QRect guide;
    // The step pictures' corners, in the guide's own coordinates.
    QList<QPoint> steps;
};

// For the chooser at `topBar` in a content `size` large, over an action bar
// `bottombarHeight` high.
Layout layout(const QRect &topBar, QSize size, int bottombarHeight);

// The strip text's left edge, for a text `textWidth` wide centred under the chooser.
int textLeft(const QRect &topBar, qreal textWidth);

} // namespace BackgroundGeometry
