#pragma once

#include <QFont>
#include <QString>

namespace Fonts {

// The font of that name at a size in pixels. "Lucida Grande" and "System" are
// the desktop's own font; a size of 0 or less keeps the desktop's size.
QFont named(const QString &name, int pixelSize);

} // namespace Fonts
