#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window may stand: its title row and its content on the available
// area of a screen (the screen less its panels).
namespace WindowPlace {

// The top-left corner of a window's content, as near to `wanted` as can be,
// at which the content of `size`, framed by `frame`, lies whole within one of
// `areas`; a window larger than an area keeps its top-left corner, and so its
// title row, within it. `wanted` unchanged when there is no area.
QPoint nearestInside(QPoint wanted, QSize size, const QMargins &frame, const QList<QRect> &areas);

// The same for `window`, a top-level window, on the available areas of the
// attached screens. Until the window system has framed the window, a window
// with a title bar is taken to have one of the style's height.
QPoint nearestOnScreen(const QWidget &window, QPoint wanted);

} // namespace WindowPlace
