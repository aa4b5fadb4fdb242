#pragma once

#include <QFont>

// The desktop's own font, at a size in pixels (0 keeps its own size), bold or not.
QFont systemFont(int pixelSize = 0, bool bold = false);
