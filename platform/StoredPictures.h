#pragma once

#include <QImage>

#include <memory>

// The pictures the program ships in its resources folder, each loaded once
// and kept for the life of the process.
using Picture = std::shared_ptr<const QImage>;

// Background of the selected rows of the source tree; null when it cannot be loaded.
Picture BlueGradientFinder();
// Background of the main window's top bar; null when it cannot be loaded.
Picture walllight();
