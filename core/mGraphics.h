#pragma once

#include <QColor>

class QPainter;

namespace mGraphics {

// Fills rows top to top + height, both included, with a vertical gradient from
// `topColour` to `bottomColour`, one line per row across the painter's device.
// The first row is exactly `topColour`, the last exactly `bottomColour`; a
// height of 0 paints one row of `topColour`, a negative height nothing. The
// painter's pen is left at the colour of the last row.
void gradient(QPainter &g, int top, int height, const QColor &topColour, const QColor &bottomColour);

} // namespace mGraphics
