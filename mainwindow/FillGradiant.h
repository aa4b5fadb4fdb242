#pragma once

#include <QColor>

class QPainter;

// Fills the rectangle width x height at (left, top) of g with a gradient from
// `startColour` to `endColour`: from left to right when `horizontal`, else
// from top to bottom. Column (or row) i of n gets the colour at i / n, each
// channel truncated, so the last one shows the colour at (n - 1) / n and never
// quite `endColour`. An empty rectangle draws nothing.
void FillGradiant(QPainter &g, int left, int top, int width, int height, const QColor &startColour,
                  const QColor &endColour, bool horizontal);
