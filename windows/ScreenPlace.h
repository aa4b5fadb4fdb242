#pragma once

#include <QPoint>
#include <QSize>

// Where a window of that size stands on the main screen, as the top-left
// corner of its content. Fractions of a pixel are dropped.

// Centred both ways.
QPoint centredOnMainScreen(QSize size);
// Centred across, with a third of the spare height above it and two thirds below.
QPoint highOnMainScreen(QSize size);
