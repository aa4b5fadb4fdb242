#pragma once

#include <QImage>

#include <memory>

// The pictures the program ships in its resources folder, each loaded once
// and kept for the life of the process.
using Picture = std::shared_ptr<const QImage>;

// The PNG file at `path` with its alpha channel as the picture's mask; null
// when it cannot be read.
Picture OpenAsPictureWithMask(const QString &path);

// Background of the selected rows of the source tree; null when it cannot be loaded.
Picture BlueGradientFinder();
// Background of the main window's top bar; null when it cannot be loaded.
Picture walllight();
