#pragma once

#include <QImage>

// The program's pictures, drawn in code.
namespace Artwork {

// Background of a selected row of the source tree: a blue vertical gradient
// with a lighter top edge.
QImage blueGradientFinder();
// Background of the main window's top bar: a light brushed-metal gradient.
QImage wallLight();

} // namespace Artwork
