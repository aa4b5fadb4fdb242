#pragma once

class QWidget;

namespace Resize {

// Gives the window's content the new size, keeping one corner in place:
// anchor 0 top left, 1 top right, 2 bottom left, 3 bottom right. The change
// is animated; any other anchor resizes at once, keeping the top left. When
// the animation ends the window stands exactly at its new place and size and
// is repainted. A new resize of the same window replaces one still running.
void Resize(QWidget *win, int newWidth, int newHeight, int anchor);

} // namespace Resize
